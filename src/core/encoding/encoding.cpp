#include "core/encoding/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "core/config/program_folder.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"

namespace kestrix {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kGbkCodes = 23940;  // 126 leads x 190 trails
constexpr std::size_t kGbknEntries = 7944;
constexpr std::size_t kGbEntries = 8178;     // 87 x 94
constexpr std::size_t kBig5Entries = 14758;  // 94 x 157

// The six Shift-JIS arrays of GBKN.dat, one after another in the file.
struct SjisArray {
    unsigned firstLead;
    unsigned lastLead;
    int skip;  // codes of the first row before the array starts
    int entries;
    std::size_t offset;  // first entry in the file
};
constexpr SjisArray kSjisArrays[] = {
    {0x81, 0x84, 0, 690, 0},     {0x87, 0x87, 0, 92, 690},   {0x88, 0x9F, 94, 4418, 782},
    {0xE0, 0xEA, 0, 1980, 5200}, {0xED, 0xEE, 0, 376, 7180}, {0xFA, 0xFC, 0, 388, 7556},
};

struct JisGbkTables {
    std::array<std::uint16_t, kGbkCodes> jisn{};
    std::array<std::uint16_t, kGbknEntries> gbkn{};
    bool loaded = false;
};

struct GbBig5Tables {
    std::array<std::uint16_t, kGbEntries> gb{};
    std::array<std::uint16_t, kBig5Entries> big5{};
    std::array<std::uint16_t, 2 * kGbkCodes> forms{};
    std::array<std::uint16_t, kGbkCodes> gbkBig5{};
    bool loaded = false;
    std::optional<fs::path> folder;  // where the last load looked
};

JisGbkTables gJisGbk;
GbBig5Tables gGbBig5;

// The tables of `folder` were not loaded; `files` has one line for each file at fault. The folder
// is named as an absolute path, since a relative one says little to whoever reads the message.
Problem TablesNotLoaded(const fs::path& folder, std::string files) {
    std::error_code ec;
    fs::path shown = fs::absolute(folder, ec);
    if (ec)
        shown = folder;
    return {msg::kCodeTablesNotLoaded, std::move(shown), std::move(files)};
}

// Reads a whole table file into `entries`; on failure appends a line naming the file.
bool ReadTable(const fs::path& folder, const char* name, std::size_t count,
               std::vector<std::uint16_t>& entries, std::string& problems) {
    const std::size_t size = count * 2;
    const auto bytes = ReadFileBytes(folder / name, size);
    std::string problem;
    if (!bytes) {
        problem = bytes.problem().kind == ProblemKind::Missing ? msg::kCodeTableMissing
                                                               : msg::kCodeTableUnreadable;
        problem += name;
    } else if (bytes->size() < size) {
        problem = msg::Fill(msg::kCodeTableShort,
                            {name, std::to_string(bytes->size()), std::to_string(size)});
    } else {
        entries.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            entries[k] = static_cast<std::uint16_t>((*bytes)[2 * k] | (*bytes)[2 * k + 1] << 8);
        }
        return true;
    }
    if (!problems.empty())
        problems += '\n';
    problems += problem;
    return false;
}

template <std::size_t N>
void Store(std::array<std::uint16_t, N>& target, const std::vector<std::uint16_t>& source,
           std::size_t from = 0) {
    std::copy(source.begin() + static_cast<std::ptrdiff_t>(from),
              source.begin() + static_cast<std::ptrdiff_t>(from + N), target.begin());
}

// An entry's bytes: two (high first) above 0xFF, else one, 0 included.
inline void Put(std::string& out, std::uint16_t entry) {
    if (entry > 0xFF)
        out.push_back(static_cast<char>(entry >> 8));
    out.push_back(static_cast<char>(entry & 0xFF));
}

inline unsigned Byte(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Index of a code-page-936 two-byte unit starting at i in a 190-column table, or none when the
// byte at i starts a one-byte unit.
inline std::optional<std::size_t> GbkIndex(std::string_view text, std::size_t i) {
    const unsigned lead = Byte(text, i);
    if (lead < 0x81 || lead > 0xFE || i + 1 >= text.size())
        return std::nullopt;
    const unsigned trail = Byte(text, i + 1);
    if (trail >= 0x40 && trail <= 0x7E)
        return (lead - 0x81) * 190 + (trail - 0x40);
    if (trail >= 0x80 && trail <= 0xFE)
        return (lead - 0x81) * 190 + (trail - 0x41);
    return std::nullopt;
}

// Index of a GB2312 two-byte unit starting at i in the 94-column table GB.DAT, or none.
inline std::optional<std::size_t> GbIndex(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size())
        return std::nullopt;
    const unsigned first = Byte(text, i);
    const unsigned second = Byte(text, i + 1);
    if (first >= 0xA1 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE)
        return (first - 0xA1) * 94 + (second - 0xA1);
    return std::nullopt;
}

// Index of a BIG5 two-byte unit starting at i in the 157-column table BIG5.DAT, or none.
inline std::optional<std::size_t> Big5Index(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size())
        return std::nullopt;
    const unsigned first = Byte(text, i);
    const unsigned second = Byte(text, i + 1);
    std::size_t k = kBig5Entries;
    if (first >= 0xA1 && second >= 0x40 && second <= 0x7E) {
        k = (first - 0xA1) * 157 + (second - 0x40);
    } else if (first >= 0xA1 && second >= 0xA1 && second <= 0xFE) {
        k = (first - 0xA1) * 157 + 63 + (second - 0xA1);
    }
    if (k < kBig5Entries)
        return k;
    return std::nullopt;
}

// Puts every two-byte unit that `indexOf` finds through `table`; every other byte is copied.
template <typename IndexOf>
std::string MapUnits(std::string_view text, IndexOf indexOf, std::span<const std::uint16_t> table) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const auto k = indexOf(text, i)) {
            Put(out, table[*k]);
            i += 2;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

// The code-page-936 code of the full-width form of a printable ASCII byte: the full-width space,
// then U+FF01..U+FF5E, which code page 936 keeps in row 0xA3 except for ＄ and ～.
std::uint16_t FullWidthCode(unsigned ascii) {
    if (ascii == ' ')
        return 0xA1A1;
    if (ascii == '$')
        return 0xA1E7;
    if (ascii == '~')
        return 0xA1AB;
    return static_cast<std::uint16_t>(0xA3A1 + (ascii - 0x21));
}

// GbkToSjis of one unit, without the blank-text rule.
void PutSjisUnit(std::string& out, std::string_view text, std::size_t i) {
    if (const auto k = GbkIndex(text, i)) {
        Put(out, gJisGbk.jisn[*k]);
        return;
    }
    const unsigned byte = Byte(text, i);
    if (byte >= 0x20 && byte <= 0x7E) {
        const std::uint16_t code = FullWidthCode(byte);
        const char wide[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        Put(out, gJisGbk.jisn[*GbkIndex(std::string_view(wide, 2), 0)]);
    }
    // Control bytes and stray lead bytes have no place in the game's texts.
}

// SjisToGbk of one two-byte unit: the GBKN.dat entry of its array, a full-width space for a code
// without a place, nothing for a lead byte that no array covers.
void PutGbkOfSjis(std::string& out, unsigned lead, unsigned trail) {
    constexpr std::uint16_t kFullWidthSpace = 0xA1A1;
    const SjisArray* array = nullptr;
    for (const auto& a : kSjisArrays) {
        if (lead >= a.firstLead && lead <= a.lastLead)
            array = &a;
    }
    if (!array)
        return;
    int column = -1;
    if (trail >= 0x40 && trail <= 0x7E)
        column = static_cast<int>(trail - 0x40);
    if (trail >= 0x80 && trail <= 0xFC)
        column = static_cast<int>(trail - 0x41);
    const int index = static_cast<int>(lead - array->firstLead) * 188 + column - array->skip;
    if (column < 0 || index < 0 || index >= array->entries) {
        Put(out, kFullWidthSpace);
    } else {
        Put(out, gJisGbk.gbkn[array->offset + static_cast<std::size_t>(index)]);
    }
}

// The full-width Shift-JIS codes of the half-width katakana 0xA1..0xDF (。「」、・ヲァ … ン゛゜),
// which GBK has only in their full-width form.
constexpr std::uint16_t kFullWidthKatakana[] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348,
    0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A,
    0x834C, 0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360,
    0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374,
    0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389,
    0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};
constexpr unsigned kVoicedMark = 0xDE;      // ﾞ
constexpr unsigned kSemiVoicedMark = 0xDF;  // ﾟ

// The full-width code of the half-width katakana at `i`, with a voiced or semi-voiced mark that
// follows taken into it where the full-width set has the combined letter (ｶﾞ → ガ, ﾊﾟ → パ,
// ｳﾞ → ヴ); `length` tells how many bytes it took.
std::uint16_t FullWidthKatakana(std::string_view text, std::size_t i, std::size_t& length) {
    const unsigned byte = Byte(text, i);
    const auto code = kFullWidthKatakana[byte - 0xA1];
    length = 1;
    if (i + 1 >= text.size())
        return code;
    const unsigned mark = Byte(text, i + 1);
    const bool voicedRow = (byte >= 0xB6 && byte <= 0xC4) || (byte >= 0xCA && byte <= 0xCE);
    if (mark == kVoicedMark && (voicedRow || byte == 0xB3)) {
        length = 2;
        return byte == 0xB3 ? std::uint16_t{0x8394} : static_cast<std::uint16_t>(code + 1);
    }
    if (mark == kSemiVoicedMark && byte >= 0xCA && byte <= 0xCE) {
        length = 2;
        return static_cast<std::uint16_t>(code + 2);
    }
    return code;
}

// SjisToGbk of the one-byte character at `i`: printable ASCII as itself, half-width katakana as
// its full-width form, 0x00 as itself (the game's text ends there); other bytes have no shape
// and give nothing. Returns the bytes taken.
std::size_t PutGbkOfSjisByte(std::string& out, std::string_view text, std::size_t i) {
    const unsigned byte = Byte(text, i);
    if ((byte >= 0x20 && byte <= 0x7E) || byte == 0) {
        out.push_back(text[i]);
        return 1;
    }
    if (byte >= 0xA1 && byte <= 0xDF) {
        std::size_t length = 1;
        const std::uint16_t code = FullWidthKatakana(text, i, length);
        PutGbkOfSjis(out, code >> 8, code & 0xFF);
        return length;
    }
    return 1;
}

bool EnsureGbBig5() {
    // A retry: whoever loaded the tables first has told the player what is missing.
    if (!gGbBig5.loaded)
        (void)LoadGbBig5Tables(gGbBig5.folder ? *gGbBig5.folder : ProgramFolder());
    return gGbBig5.loaded;
}

// The character-form map: every two-byte unit through one half of GBKFORM.dat. The result has
// the byte length of the text, filled with spaces like the locale mapping's buffer.
std::string MapForms(std::string_view text, std::size_t half) {
    if (!EnsureGbBig5())
        return std::string(text);
    std::string out =
        MapUnits(text, GbkIndex, std::span(gGbBig5.forms).subspan(half * kGbkCodes, kGbkCodes));
    out.resize(text.size(), ' ');
    return out;
}

}  // namespace

Outcome<> LoadJisGbkTables(const fs::path& folder) {
    gJisGbk.loaded = false;
    std::vector<std::uint16_t> gbkn;
    std::vector<std::uint16_t> jisn;
    std::string problems;
    const bool gbknOk = ReadTable(folder, kGbknFile, kGbknEntries, gbkn, problems);
    const bool jisnOk = ReadTable(folder, kJisnFile, kGbkCodes, jisn, problems);
    if (!gbknOk || !jisnOk)
        return TablesNotLoaded(folder, std::move(problems));
    Store(gJisGbk.gbkn, gbkn);
    Store(gJisGbk.jisn, jisn);
    gJisGbk.loaded = true;
    return {};
}

bool JisGbkTablesLoaded() {
    return gJisGbk.loaded;
}

std::string GbkToSjis(std::string_view text) {
    if (!gJisGbk.loaded || IsBlank(text))
        return {};
    std::string out;
    out.reserve(2 * text.size());
    for (std::size_t i = 0; i < text.size(); i += Cp936UnitLength(text, i))
        PutSjisUnit(out, text, i);
    return out;
}

std::string SjisToGbk(std::string_view text) {
    if (!gJisGbk.loaded || IsBlank(text))
        return {};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = Byte(text, i);
        // A 0x7F after a lead byte is a damaged character: it is read as one unit and shown as a
        // full-width space rather than dropped, like any other code without a place.
        if (GameUnitLength(text, i, kEditionJP) == 2 && Byte(text, i + 1) >= 0x40 &&
            Byte(text, i + 1) <= 0xFE) {
            PutGbkOfSjis(out, lead, Byte(text, i + 1));
            i += 2;
        } else {
            i += PutGbkOfSjisByte(out, text, i);
        }
    }
    return out;
}

std::string ToGameText(std::string_view text, Edition edition) {
    if (edition == kEditionJP)
        return GbkToSjis(text);
    if (edition == kEditionTC)
        return ToTraditional(Trim(text), 1);
    return {};
}

std::string FromGameText(std::string_view text, Edition edition) {
    if (edition == kEditionJP)
        return SjisToGbk(text);
    if (edition == kEditionTC)
        return ToSimplified(Trim(text), 1);
    return {};
}

std::size_t Cp936UnitLength(std::string_view text, std::size_t i) {
    if (i >= text.size())
        return 0;
    return GbkIndex(text, i) ? 2 : 1;
}

std::string ToGameUnit(std::string_view unit, Edition edition) {
    if (edition == kEditionJP) {
        std::string out;
        if (gJisGbk.loaded && !unit.empty())
            PutSjisUnit(out, unit, 0);
        return out;
    }
    if (edition == kEditionTC)
        return GbToBig5(unit);
    return {};
}

std::size_t GameUnitLength(std::string_view gameText, std::size_t i, Edition edition) {
    if (i >= gameText.size())
        return 0;
    const unsigned lead = Byte(gameText, i);
    const bool twoByte = edition == kEditionJP
                             ? (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)
                             : lead >= 0x81 && lead <= 0xFE;
    return twoByte && i + 1 < gameText.size() ? 2 : 1;
}

std::string_view FitGameText(std::string_view gameText, std::size_t width, Edition edition) {
    std::size_t end = 0;
    while (end < gameText.size()) {
        const std::size_t next = end + GameUnitLength(gameText, end, edition);
        if (next > width)
            break;
        end = next;
    }
    return gameText.substr(0, end);
}

bool IsGamePlaceholder(std::string_view gameUnit, Edition edition) {
    const std::uint16_t placeholder = edition == kEditionJP ? kSjisPlaceholder : kBig5Placeholder;
    return gameUnit.size() == 2 && Byte(gameUnit, 0) == placeholder >> 8 &&
           Byte(gameUnit, 1) == (placeholder & 0xFF);
}

std::size_t AnsiLength(std::string_view text) {
    return text.size();
}

std::string PadAnsi(std::string_view text, std::size_t n, unsigned char padByte) {
    std::string out(text);
    if (out.size() < n)
        out.resize(n, static_cast<char>(padByte));
    return out;
}

Outcome<> LoadGbBig5Tables(const fs::path& folder) {
    gGbBig5.loaded = false;
    gGbBig5.folder = folder;
    std::vector<std::uint16_t> gb;
    std::vector<std::uint16_t> big5;
    std::vector<std::uint16_t> forms;
    std::string problems;
    const bool gbOk = ReadTable(folder, kGbFile, kGbEntries, gb, problems);
    const bool big5Ok = ReadTable(folder, kBig5File, kBig5Entries, big5, problems);
    const bool formsOk = ReadTable(folder, kFormMapFile, 2 * kGbkCodes, forms, problems);
    std::vector<std::uint16_t> gbkBig5;
    const bool gbkBig5Ok = ReadTable(folder, kGbkBig5File, kGbkCodes, gbkBig5, problems);
    if (!gbOk || !big5Ok || !formsOk || !gbkBig5Ok)
        return TablesNotLoaded(folder, std::move(problems));
    Store(gGbBig5.gb, gb);
    Store(gGbBig5.big5, big5);
    Store(gGbBig5.forms, forms);
    Store(gGbBig5.gbkBig5, gbkBig5);
    gGbBig5.loaded = true;
    return {};
}

bool GbBig5TablesLoaded() {
    return gGbBig5.loaded;
}

std::string GbToBig5(std::string_view text) {
    if (!EnsureGbBig5())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const auto k = GbIndex(text, i)) {
            Put(out, gGbBig5.gb[*k]);
            i += 2;
        } else if (const auto g = GbkIndex(text, i)) {
            Put(out, gGbBig5.gbkBig5[*g]);
            i += 2;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

std::string Big5ToGb(std::string_view text) {
    if (!EnsureGbBig5())
        return std::string(text);
    return MapUnits(text, Big5Index, gGbBig5.big5);
}

std::string ToTraditional(std::string_view text, int mode) {
    if (mode == 1)
        return GbToBig5(text);
    if (mode == 2)
        return MapForms(text, 0);
    return {};
}

std::string ToSimplified(std::string_view text, int mode) {
    if (mode == 1)
        return Big5ToGb(text);
    if (mode == 2)
        return MapForms(text, 1);
    return {};
}

Outcome<> LoadAllTables(const fs::path& folder) {
    const Outcome<> jis = LoadJisGbkTables(folder);
    const Outcome<> big5 = LoadGbBig5Tables(folder);
    if (jis && big5)
        return {};
    std::string files = jis ? std::string() : jis.problem().reason;
    if (!big5) {
        if (!files.empty())
            files += '\n';
        files += big5.problem().reason;
    }
    return TablesNotLoaded(folder, std::move(files));
}

}  // namespace kestrix
