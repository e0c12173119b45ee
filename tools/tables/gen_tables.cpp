// Writes the code tables the programs read beside themselves:
//   JISN.dat     GBK -> Shift-JIS, 23940 entries
//   GBKN.dat     Shift-JIS -> GBK, six arrays, 7944 entries
//   GB.DAT       GB2312 -> BIG5 (Traditional form), 8178 entries
//   BIG5.DAT     BIG5 -> GB2312 (Simplified form), 14758 entries
//   GBKFORM.dat  code page 936 -> Traditional form, then -> Simplified form, 2 x 23940 entries
//   GBKBIG5.dat  code page 936 -> BIG5 (Traditional form), 23940 entries, for the codes outside
//                GB2312 that GB.DAT cannot reach
// All entries are little-endian 16-bit codes (two-byte codes as lead * 256 + trail).
//
// Every entry goes through Unicode: the character of a source code (ICU's converter of the source
// set) is written as the same character when the target set has it, and only otherwise as its
// variant (OpenCC's character dictionaries; for Shift-JIS also the reviewed Japanese forms of
// jp_variants.txt, each checked against Unihan's variant data). An assigned character without
// counterpart becomes a visible placeholder, never 0: a 0 in a fixed-width game field would cut the
// name there.
//
// Usage: kestrix_gen_tables OUTPUT_FOLDER OPENCC_DATA_FOLDER UNIHAN_VARIANTS_BZ2 JP_VARIANTS_TXT

#include <bzlib.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <Lexicon.hpp>
#include <MarisaDict.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/encoding/encoding.h"

namespace {

namespace fs = std::filesystem;

using Code = std::uint16_t;
using Table = std::vector<Code>;

// Visible placeholders for characters without counterpart, and for unassigned source codes.
constexpr Code kSjisPlaceholder = 0x81AC;  // 〓
constexpr Code kGbkPlaceholder = 0xA1FE;   // 〓
constexpr Code kBig5Placeholder = 0xA1BC;  // □ (BIG5 has no 〓)
// Except in GBKN.dat: there an unassigned code reads as the full-width space that the reader
// gives any code without a place in its tables.
constexpr Code kGbkFullWidthSpace = 0xA1A1;

bool IsPrivateUse(char32_t c) {
    return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

// One ICU converter that answers only exact round-trip mappings.
class Codec {
  public:
    explicit Codec(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open(name, &status));
        if (U_FAILURE(status) || !converter_) {
            throw std::runtime_error(std::string("ICU has no converter ") + name);
        }
        status = U_ZERO_ERROR;
        ucnv_setToUCallBack(converter_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
        ucnv_setFromUCallBack(converter_.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                              nullptr, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("ICU setup failed: ") + name);
    }

    // The one character of a two-byte code; none when unassigned or user-defined.
    std::optional<char32_t> Decode(Code code) const {
        const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        UChar units[4];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter_.get());
        const int32_t n = ucnv_toUChars(converter_.get(), units, 4, bytes, 2, &status);
        if (U_FAILURE(status) || n < 1)
            return std::nullopt;
        char32_t c = 0;
        int32_t i = 0;
        U16_NEXT(units, i, n, c);
        if (i != n || IsPrivateUse(c) || c == 0xFFFD)
            return std::nullopt;
        return c;
    }

    // The code of a character in this set (one or two bytes); none when the set lacks it.
    std::optional<Code> Encode(char32_t c) const {
        UChar units[2];
        int32_t n = 0;
        UBool error = false;
        U16_APPEND(units, n, 2, c, error);
        if (error)
            return std::nullopt;
        char bytes[8];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter_.get());
        const int32_t len =
            ucnv_fromUChars(converter_.get(), bytes, sizeof bytes, units, n, &status);
        if (U_FAILURE(status) || len < 1 || len > 2)
            return std::nullopt;
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        if (len == 1)
            return b0;
        return static_cast<Code>(b0 << 8 | static_cast<unsigned char>(bytes[1]));
    }

    // A two-byte code only: entries that must keep the text's byte length.
    std::optional<Code> EncodeDouble(char32_t c) const {
        const auto code = Encode(c);
        if (code && *code > 0xFF)
            return code;
        return std::nullopt;
    }

  private:
    struct Closer {
        void operator()(UConverter* c) const { ucnv_close(c); }
    };
    std::unique_ptr<UConverter, Closer> converter_;
};

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0   ? b
                     : extra == 1 ? (b & 0x1F)
                     : extra == 2 ? (b & 0x0F)
                                  : (b & 0x07);
        ++i;
        for (; extra > 0 && i < s.size(); --extra, ++i) {
            c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out.push_back(c);
    }
    return out;
}

// One OpenCC character dictionary: a character and its variants, most common first.
class CharDict {
  public:
    CharDict(const fs::path& folder, const char* file, bool reversed = false) {
        const fs::path path = folder / file;
        std::FILE* fp = std::fopen(path.string().c_str(), "rb");
        if (!fp)
            throw std::runtime_error("cannot open " + path.string());
        opencc::MarisaDictPtr dict;
        try {
            dict = opencc::MarisaDict::NewFromFile(fp);
        } catch (...) {
            std::fclose(fp);
            throw;
        }
        std::fclose(fp);
        for (const auto& entry : *dict->GetLexicon()) {
            const std::u32string key = DecodeUtf8(entry->Key());
            if (key.size() != 1)
                continue;
            for (const auto& value : entry->Values()) {
                const std::u32string v = DecodeUtf8(value);
                if (v.size() != 1)
                    continue;
                if (reversed) {
                    map_[v[0]].push_back(key[0]);
                } else {
                    map_[key[0]].push_back(v[0]);
                }
            }
        }
        if (map_.empty())
            throw std::runtime_error("no characters in " + path.string());
    }

    const std::vector<char32_t>& Variants(char32_t c) const {
        static const std::vector<char32_t> none;
        const auto it = map_.find(c);
        return it == map_.end() ? none : it->second;
    }

  private:
    std::map<char32_t, std::vector<char32_t>> map_;
};

// The whole of a bzip2-compressed file.
std::string ReadBzip2(const fs::path& path) {
    std::FILE* fp = std::fopen(path.string().c_str(), "rb");
    if (!fp)
        throw std::runtime_error("cannot open " + path.string());
    int error = BZ_OK;
    BZFILE* bz = BZ2_bzReadOpen(&error, fp, 0, 0, nullptr, 0);
    std::string text;
    char buffer[1 << 16];
    while (error == BZ_OK) {
        const int n = BZ2_bzRead(&error, bz, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    const bool ok = error == BZ_STREAM_END;
    BZ2_bzReadClose(&error, bz);
    std::fclose(fp);
    if (!ok)
        throw std::runtime_error("cannot decompress " + path.string());
    return text;
}

// Unihan's variant links: field name -> character -> its variants.
class UnihanVariants {
  public:
    explicit UnihanVariants(const fs::path& bz2) {
        std::istringstream lines(ReadBzip2(bz2));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string code;
            std::string field;
            fields >> code >> field;
            const char32_t c = Parse(code);
            for (std::string value; fields >> value;)
                links_[field][c].insert(Parse(value.substr(0, value.find('<'))));
        }
        if (links_.empty())
            throw std::runtime_error("no variants in " + bz2.string());
    }

    bool Links(const std::string& field, char32_t from, char32_t to) const {
        const auto f = links_.find(field);
        if (f == links_.end())
            return false;
        const auto c = f->second.find(from);
        return c != f->second.end() && c->second.contains(to);
    }

  private:
    static char32_t Parse(const std::string& code) {
        if (code.size() < 3 || code.compare(0, 2, "U+") != 0)
            throw std::runtime_error("bad Unihan code " + code);
        return static_cast<char32_t>(std::stoul(code.substr(2), nullptr, 16));
    }
    std::map<std::string, std::map<char32_t, std::set<char32_t>>> links_;
};

// The reviewed Japanese forms: character -> form. A line that Unihan does not back stops the build,
// so the list cannot drift from its source.
std::map<char32_t, char32_t> ReadJapaneseForms(const fs::path& path, const UnihanVariants& unihan) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::map<char32_t, char32_t> forms;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string from;
        std::string to;
        std::string link;
        std::getline(fields, from, '\t');
        std::getline(fields, to, '\t');
        std::getline(fields, link);
        const std::u32string source = DecodeUtf8(from);
        const std::u32string form = DecodeUtf8(to);
        const auto slash = link.find('/');
        const std::string field = link.substr(0, slash);
        const std::u32string via =
            slash == std::string::npos ? source : DecodeUtf8(link.substr(slash + 1));
        const bool viaOk =
            via == source || (via.size() == 1 && source.size() == 1 &&
                              unihan.Links("kTraditionalVariant", source[0], via[0]));
        const bool fieldOk = field == "kZVariant" || field == "kSemanticVariant";
        if (source.size() != 1 || form.size() != 1 || via.size() != 1 || !fieldOk || !viaOk ||
            !unihan.Links(field, via[0], form[0])) {
            throw std::runtime_error(path.filename().string() + " line " + std::to_string(number) +
                                     ": not a Unihan variant: " + line);
        }
        forms[source[0]] = form[0];
    }
    return forms;
}

// Punctuation that the code pages assign to different code points for the same mark.
const std::vector<std::vector<char32_t>> kSameMarks = {
    {0x00B7, 0x30FB, 0x2027},  // middle dot
    {0x2014, 0x2015},          // em dash
    {0xFF5E, 0x301C},          // wave dash
    {0x2225, 0x2016},          // double vertical line
    {0xFF0D, 0x2212},          // minus
};

void AddWithMarks(std::vector<char32_t>& out, char32_t c) {
    out.push_back(c);
    for (const auto& group : kSameMarks) {
        for (char32_t m : group) {
            if (m != c)
                continue;
            for (char32_t other : group) {
                if (other != c)
                    out.push_back(other);
            }
        }
    }
}

struct Sources {
    Codec gbk{"windows-936"};
    Codec sjis{"windows-31j"};
    Codec big5{"windows-950"};
    Codec gb2312{"GB2312"};
    CharDict toTraditional;
    CharDict toSimplified;
    CharDict toJapanese;
    CharDict fromJapanese;
    CharDict fromSimplified;                     // the Traditional characters of a Simplified one
    std::map<char32_t, char32_t> japaneseForms;  // reviewed, from Unihan

    Sources(const fs::path& opencc, const fs::path& unihan, const fs::path& japaneseList)
        : toTraditional(opencc, "STCharacters.ocd2"),
          toSimplified(opencc, "TSCharacters.ocd2"),
          toJapanese(opencc, "JPVariants.ocd2"),
          fromJapanese(opencc, "JPVariants.ocd2", true),
          fromSimplified(opencc, "TSCharacters.ocd2", true),
          japaneseForms(ReadJapaneseForms(japaneseList, UnihanVariants(unihan))) {}

    // A GB2312 code of a character, as the screen's code page 936 writes it.
    std::optional<Code> EncodeGb2312(char32_t c) const {
        const auto code = gbk.EncodeDouble(c);
        if (!code || (*code >> 8) < 0xA1 || (*code >> 8) > 0xF7 || (*code & 0xFF) < 0xA1) {
            return std::nullopt;
        }
        if (!gb2312.Decode(*code))
            return std::nullopt;  // a GBK addition, not GB2312
        return code;
    }
};

// The first candidate the target set has, or the placeholder.
template <typename EncodeFn>
Code FirstEncodable(const std::vector<char32_t>& candidates, EncodeFn encode, Code placeholder) {
    for (char32_t c : candidates) {
        if (const auto code = encode(c))
            return *code;
    }
    return placeholder;
}

// Two-byte code of code page 936 for index k of a 190-column table.
Code GbkCodeAt(std::size_t k) {
    const auto lead = static_cast<unsigned>(0x81 + k / 190);
    const auto r = static_cast<unsigned>(k % 190);
    return static_cast<Code>(lead << 8 | (r < 63 ? 0x40 + r : 0x41 + r));
}

constexpr std::size_t kGbkCodes = 23940;

Table BuildJisn(const Sources& s) {
    Table table(kGbkCodes);
    for (std::size_t k = 0; k < kGbkCodes; ++k) {
        const auto c = s.gbk.Decode(GbkCodeAt(k));
        if (!c) {
            table[k] = kSjisPlaceholder;
            continue;
        }
        // Same character, then Traditional form, then Japanese form.
        std::vector<char32_t> candidates;
        AddWithMarks(candidates, *c);
        const auto& traditional = s.toTraditional.Variants(*c);
        candidates.insert(candidates.end(), traditional.begin(), traditional.end());
        const auto& japanese = s.toJapanese.Variants(*c);
        candidates.insert(candidates.end(), japanese.begin(), japanese.end());
        for (char32_t t : traditional) {
            const auto& jt = s.toJapanese.Variants(t);
            candidates.insert(candidates.end(), jt.begin(), jt.end());
        }
        if (const auto form = s.japaneseForms.find(*c); form != s.japaneseForms.end())
            candidates.push_back(form->second);
        table[k] = FirstEncodable(
            candidates, [&](char32_t x) { return s.sjis.Encode(x); }, kSjisPlaceholder);
    }
    return table;
}

struct SjisArray {
    unsigned firstLead;
    unsigned skip;  // codes of the first row before the array starts
    std::size_t entries;
};
constexpr SjisArray kSjisArrays[] = {
    {0x81, 0, 690},  {0x87, 0, 92},  {0x88, 94, 4418},
    {0xE0, 0, 1980}, {0xED, 0, 376}, {0xFA, 0, 388},
};

Table BuildGbkn(const Sources& s) {
    Table table;
    for (const auto& array : kSjisArrays) {
        for (std::size_t i = 0; i < array.entries; ++i) {
            const std::size_t at = i + array.skip;
            const auto col = static_cast<unsigned>(at % 188);
            const auto lead = static_cast<unsigned>(array.firstLead + at / 188);
            const auto code = static_cast<Code>(lead << 8 | (col < 63 ? 0x40 + col : 0x41 + col));
            const auto c = s.sjis.Decode(code);
            if (!c) {
                // Unassigned inside an array reads like a code outside the arrays.
                table.push_back(kGbkFullWidthSpace);
                continue;
            }
            // Same character, then the form it has outside Japan.
            std::vector<char32_t> candidates;
            AddWithMarks(candidates, *c);
            for (char32_t t : s.fromJapanese.Variants(*c)) {
                candidates.push_back(t);
                const auto& st = s.toSimplified.Variants(t);
                candidates.insert(candidates.end(), st.begin(), st.end());
            }
            const auto& simplified = s.toSimplified.Variants(*c);
            candidates.insert(candidates.end(), simplified.begin(), simplified.end());
            table.push_back(FirstEncodable(
                candidates, [&](char32_t x) { return s.gbk.EncodeDouble(x); }, kGbkPlaceholder));
        }
    }
    return table;
}

// The BIG5 code of a code-page-936 code: the same character, else its Traditional form, else (a
// Traditional character BIG5 lacks) its Simplified form, else the placeholder.
Code Big5OfGbk(const Sources& s, Code code) {
    // The screen's code page decides which character the code is.
    const auto c = s.gbk.Decode(code);
    if (!c)
        return kBig5Placeholder;
    std::vector<char32_t> candidates;
    AddWithMarks(candidates, *c);
    for (char32_t t : s.toTraditional.Variants(*c))
        AddWithMarks(candidates, t);
    // The other Traditional characters that simplify to it (伪 from 偽 when BIG5 lacks 僞).
    for (char32_t t : s.fromSimplified.Variants(*c))
        AddWithMarks(candidates, t);
    for (char32_t t : s.toSimplified.Variants(*c))
        AddWithMarks(candidates, t);
    return FirstEncodable(
        candidates, [&](char32_t x) { return s.big5.EncodeDouble(x); }, kBig5Placeholder);
}

Table BuildGb(const Sources& s) {
    Table table(87 * 94);
    for (std::size_t k = 0; k < table.size(); ++k)
        table[k] = Big5OfGbk(s, static_cast<Code>((0xA1 + k / 94) << 8 | (0xA1 + k % 94)));
    return table;
}

Table BuildGbkBig5(const Sources& s) {
    Table table(kGbkCodes);
    for (std::size_t k = 0; k < kGbkCodes; ++k)
        table[k] = Big5OfGbk(s, GbkCodeAt(k));
    return table;
}

Table BuildBig5(const Sources& s) {
    Table table(94 * 157);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const auto r = static_cast<unsigned>(k % 157);
        const auto code =
            static_cast<Code>((0xA1 + k / 157) << 8 | (r < 63 ? 0x40 + r : 0xA1 + r - 63));
        const auto c = s.big5.Decode(code);
        if (!c) {
            table[k] = kGbkPlaceholder;
            continue;
        }
        std::vector<char32_t> candidates;
        AddWithMarks(candidates, *c);
        for (char32_t t : s.toSimplified.Variants(*c))
            AddWithMarks(candidates, t);
        // GB2312 first, as the reader expects; a character GB2312 lacks in every form is read as
        // itself (or its Simplified form) from the rest of code page 936 rather than lost.
        Code entry = FirstEncodable(
            candidates, [&](char32_t x) { return s.EncodeGb2312(x); }, kGbkPlaceholder);
        if (entry == kGbkPlaceholder) {
            entry = FirstEncodable(
                candidates, [&](char32_t x) { return s.gbk.EncodeDouble(x); }, kGbkPlaceholder);
        }
        // A Simplified form that several Traditional characters share (胜 of 勝 and 胜) would be
        // stored back as another character: such a character is read as itself instead.
        if (Big5OfGbk(s, entry) != code) {
            if (const auto self = s.gbk.EncodeDouble(*c); self && Big5OfGbk(s, *self) == code)
                entry = *self;
        }
        table[k] = entry;
    }
    return table;
}

// Character forms over code page 936: two-byte codes to two-byte codes, so that a text keeps its
// byte length; a code without another form maps to itself.
Table BuildForms(const Sources& s) {
    Table table(2 * kGbkCodes);
    for (std::size_t k = 0; k < kGbkCodes; ++k) {
        const Code code = GbkCodeAt(k);
        const auto c = s.gbk.Decode(code);
        const auto form = [&](const CharDict& dict) {
            if (!c)
                return code;
            for (char32_t v : dict.Variants(*c)) {
                if (const auto target = s.gbk.EncodeDouble(v))
                    return *target;
            }
            return code;
        };
        table[k] = form(s.toTraditional);
        table[kGbkCodes + k] = form(s.toSimplified);
    }
    return table;
}

void Write(const fs::path& path, const Table& table, std::size_t expectedEntries) {
    if (table.size() != expectedEntries) {
        throw std::runtime_error(path.filename().string() + ": wrong number of entries");
    }
    std::string bytes;
    bytes.reserve(table.size() * 2);
    for (Code code : table) {
        if (code == 0)
            throw std::runtime_error(path.filename().string() + ": entry 0");
        bytes.push_back(static_cast<char>(code & 0xFF));
        bytes.push_back(static_cast<char>(code >> 8));
    }
    const fs::path temp = fs::path(path) += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: kestrix_gen_tables OUTPUT_FOLDER OPENCC_DATA_FOLDER "
                     "UNIHAN_VARIANTS_BZ2 JP_VARIANTS_TXT\n";
        return 2;
    }
    try {
        const fs::path out = argv[1];
        fs::create_directories(out);
        const Sources sources{fs::path(argv[2]), fs::path(argv[3]), fs::path(argv[4])};
        Write(out / kestrix::kJisnFile, BuildJisn(sources), kGbkCodes);
        Write(out / kestrix::kGbknFile, BuildGbkn(sources), 7944);
        Write(out / kestrix::kGbFile, BuildGb(sources), 8178);
        Write(out / kestrix::kBig5File, BuildBig5(sources), 14758);
        Write(out / kestrix::kFormMapFile, BuildForms(sources), 2 * kGbkCodes);
        Write(out / kestrix::kGbkBig5File, BuildGbkBig5(sources), kGbkCodes);
    } catch (const std::exception& e) {
        std::cerr << "kestrix_gen_tables: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
