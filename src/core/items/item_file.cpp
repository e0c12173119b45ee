/*
 * Reads, writes and labels the item data file, which is a header followed by kItemSlots fixed-size
 * records. LoadItemFile zero-pads a missing or short file, parses each slot, counts the named
 * items and gives every slot the same reading. ItemFileSaver::Save rewrites the header and asks
 * for a .bak only until its first success. The caption tables are converted to code page 936 once,
 * on first use.
 */
#include "core/items/item_file.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/text/game_text.h"
#include "core/text/text.h"

namespace kestrix {

namespace fs = std::filesystem;

namespace {

template <std::size_t N>
std::array<std::string, N> ToCp936(const std::array<const char*, N>& utf8) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = Utf8ToCp936(utf8[i]);
    return out;
}

// Returns a reference into the static table, or to a static empty string for a negative or
// too-large index, so the result never dangles.
const std::string& Pick(const auto& table, int index) {
    static const std::string empty;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return empty;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::array<std::uint8_t, kItemHeaderBytes> ItemFileHeader() {
    std::array<std::uint8_t, kItemHeaderBytes> header{};
    // The space-padded tag fills the first 16 bytes and the version 7 is stored at offset 16; the
    // rest of the header stays zero.
    std::memcpy(header.data(), "NOBU13EDIT_V7   ", 16);
    StoreI32(header.data() + 16, 7);
    return header;
}

ItemRecord ParseItemRecord(const std::uint8_t* p) {
    ItemRecord r;
    ReadFields(std::span(p, kItemRecordBytes), r);
    return r;
}

void WriteItemRecord(const ItemRecord& r, std::uint8_t* p) {
    WriteFields(r, std::span(p, kItemRecordBytes));
}

Bytes SerializeItemFile(const ItemDataFile& file) {
    Bytes out(kItemFileBytes, 0);
    std::copy(file.header.begin(), file.header.end(), out.begin());
    for (std::size_t i = 0; i < kItemSlots; ++i) {
        // Slot i starts at kItemHeaderBytes + i × kItemRecordBytes, right after the header.
        WriteItemRecord(file.items[i], out.data() + kItemHeaderBytes + i * kItemRecordBytes);
    }
    return out;
}

std::string ShowItemText(std::string_view field, Edition edition) {
    // Only the bytes before the first NUL are shown; with no NUL, find gives npos and substr keeps
    // the whole field.
    return FromGameText(field.substr(0, field.find('\0')), edition);
}

bool IsItemNameEmpty(const ItemRecord& record, Edition edition) {
    // A field that is empty or starts with NUL needs no conversion, and a name that shows only
    // spaces also counts as empty.
    if (record.itemName.empty() || record.itemName[0] == '\0')
        return true;
    return TrimSpaces(ShowItemText(record.itemName, edition)).empty();
}

Outcome<LoadedItemFile> LoadItemFile(const fs::path& path, Edition edition) {
    LoadedItemFile result;
    std::error_code ec;
    Bytes data;
    // A path that does not exist is not an error: data stays empty, and the padding below yields
    // an empty table.
    if (fs::exists(path, ec)) {
        if (!fs::is_regular_file(path, ec))
            return Problem{msg::kItemFileUnreadable, path, {}, ProblemKind::Damaged};
        Outcome<Bytes> read = ReadFileBytes(path, kItemFileBytes);
        if (!read)
            return Problem{msg::kItemFileUnreadable, path, read.problem().reason,
                           read.problem().kind};
        data = std::move(*read);
    }
    // Zero-pads a missing or short file so that every slot parses within the buffer.
    data.resize(kItemFileBytes, 0);
    ItemDataFile& file = result.file;
    std::copy_n(data.begin(), kItemHeaderBytes, result.headerRead.begin());
    const std::string reading = PadAnsi(
        ToGameText(Utf8ToCp936("にじゅうじゅうきょくほてい"), edition), kItemReadingBytes, 0);
    for (std::size_t i = 0; i < kItemSlots; ++i) {
        ItemRecord& record = file.items[i];
        record = ParseItemRecord(data.data() + kItemHeaderBytes + i * kItemRecordBytes);
        if (!IsItemNameEmpty(record, edition))
            ++file.itemCount;
        // Every slot gets the same fixed reading, cut or padded to exactly kItemReadingBytes,
        // whatever the file held.
        record.itemReading = reading;
        record.itemReading.resize(kItemReadingBytes, '\0');
    }
    file.header = ItemFileHeader();
    return result;
}

fs::path ItemBackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += ".bak";
    return backup;
}

Outcome<> ItemFileSaver::Save(const fs::path& path, const ItemDataFile& file) {
    ItemDataFile written = file;
    written.header = ItemFileHeader();
    std::optional<fs::path> backup;
    // Only saves before the first success ask for a backup. A failed save leaves savedOnce_ unset,
    // so the next attempt asks again.
    if (!savedOnce_)
        backup = ItemBackupPath(path);
    Outcome<> result = SaveKeepingTail(path, SerializeItemFile(written), backup);
    if (result)
        savedOnce_ = true;
    return result;
}

std::string StoreItemText(std::string_view screenText, std::size_t width, Edition edition) {
    return StoreText(screenText, width, edition, true);
}

// Level L maps to option kItemLevelCount − L, so the top level is option 0, and a level outside
// 1..kItemLevelCount gives -1.
int ItemLevelToOption(std::int32_t itemLevel) {
    if (itemLevel < 1 || itemLevel > kItemLevelCount)
        return -1;
    return kItemLevelCount - itemLevel;
}
// The inverse mapping; an option outside the list gives level 0.
std::int32_t OptionToItemLevel(int option) {
    if (option < 0 || option >= kItemLevelCount)
        return 0;
    return kItemLevelCount - option;
}

const std::string& ItemKindCaption(int kind) {
    static const auto captions = ToCp936<kItemKindCount>({
        "茶入(政)",   "茶壺(政)",   "茶釜(政)",   "茶碗(政)",   "花入(政)",   "茶杓(政)",
        "香炉(政)",   "水指(政)",   "刀劍(武)",   "槍(武)",     "名馬(武)",   "弓(武)",
        "火繩銃(武)", "管打銃(武)", "短筒(武)",   "大筒(适)",   "具足(统)",   "兜(统)",
        "军旗(统)",   "劍術書(适)", "馬術書(适)", "弓術書(适)", "炮術書(适)", "忍術書(适)",
        "水軍書(适)", "建筑書(政)", "農業書(政)", "商業書(政)", "知識書(知)", "兵法書(知)",
        "軍記書(知)", "醫書(寿)",   "水墨畫(忠)", "彩色畫(忠)", "菓子(忠)",   "香木(忠)",
    });
    return Pick(captions, kind);
}

const std::string& ItemOriginCaption(int origin) {
    static const auto captions = ToCp936<kItemOriginCount>({"日本", "南蛮", "明国"});
    return Pick(captions, origin);
}

const std::string& ItemLevelOptionCaption(int option) {
    static const auto captions =
        ToCp936<kItemLevelCount>({"一等級", "二等級", "三等級", "四等級", "五等級", "六等級",
                                  "七等級", "八等級", "九等級", "十等級"});
    return Pick(captions, option);
}

}  // namespace kestrix
