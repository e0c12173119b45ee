#include "core/items/item_file.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/config/paths.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_text.h"

namespace kestrix {

namespace fs = std::filesystem;

namespace {

std::int16_t GetI16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}
std::int32_t GetI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
void PutI16(std::uint8_t* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}
void PutI32(std::uint8_t* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}
std::string GetText(const std::uint8_t* p, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(p), n);
}
void PutText(std::uint8_t* p, const std::string& text, std::size_t n) {
    std::fill_n(p, n, std::uint8_t{0});
    std::memcpy(p, text.data(), std::min(n, text.size()));
}

template <std::size_t N>
std::array<std::string, N> ToCp936(const std::array<const char*, N>& utf8) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = Utf8ToCp936(utf8[i]);
    return out;
}

const std::string& Pick(const auto& table, int index) {
    static const std::string empty;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return empty;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::array<std::uint8_t, kItemHeaderBytes> ItemFileHeader() {
    std::array<std::uint8_t, kItemHeaderBytes> header{};
    std::memcpy(header.data(), "NOBU13EDIT_V7   ", 16);
    PutI32(header.data() + 16, 7);
    return header;
}

ItemRecord ParseItemRecord(const std::uint8_t* p) {
    ItemRecord r;
    std::copy_n(p, 14, r.kept0.begin());
    std::copy_n(p + 14, 2, r.kept14.begin());
    r.kept16 = GetI16(p + 16);
    std::copy_n(p + 18, 8, r.kept18.begin());
    r.enabled = GetI32(p + 26);
    r.itemName = GetText(p + 30, kItemNameBytes);
    r.itemReading = GetText(p + 45, kItemReadingBytes);
    r.itemBiography = GetText(p + 78, kItemBiographyBytes);
    r.kept231 = GetI16(p + 231);
    r.itemPicture = GetI32(p + 233);
    r.itemLevel = GetI32(p + 237);
    r.itemKind = GetI32(p + 241);
    r.itemOrigin = GetI32(p + 245);
    return r;
}

void WriteItemRecord(const ItemRecord& r, std::uint8_t* p) {
    std::copy(r.kept0.begin(), r.kept0.end(), p);
    std::copy(r.kept14.begin(), r.kept14.end(), p + 14);
    PutI16(p + 16, r.kept16);
    std::copy(r.kept18.begin(), r.kept18.end(), p + 18);
    PutI32(p + 26, r.enabled);
    PutText(p + 30, r.itemName, kItemNameBytes);
    PutText(p + 45, r.itemReading, kItemReadingBytes);
    PutText(p + 78, r.itemBiography, kItemBiographyBytes);
    PutI16(p + 231, r.kept231);
    PutI32(p + 233, r.itemPicture);
    PutI32(p + 237, r.itemLevel);
    PutI32(p + 241, r.itemKind);
    PutI32(p + 245, r.itemOrigin);
}

Bytes SerializeItemFile(const ItemDataFile& file) {
    Bytes out(kItemFileBytes, 0);
    std::copy(file.header.begin(), file.header.end(), out.begin());
    for (std::size_t i = 0; i < kItemSlots; ++i) {
        WriteItemRecord(file.items[i], out.data() + kItemHeaderBytes + i * kItemRecordBytes);
    }
    return out;
}

std::string ShowItemText(std::string_view field, Edition edition) {
    return FromGameText(field.substr(0, field.find('\0')), edition);
}

bool IsItemNameEmpty(const ItemRecord& record, Edition edition) {
    if (record.itemName.empty() || record.itemName[0] == '\0')
        return true;
    return TrimSpaces(ShowItemText(record.itemName, edition)).empty();
}

ItemLoadResult LoadItemFile(const fs::path& path, Edition edition) {
    ItemLoadResult result;
    std::error_code ec;
    result.existed = fs::exists(path, ec);
    Bytes data;
    if (result.existed) {
        auto read =
            fs::is_regular_file(path, ec) ? ReadFileBytes(path, kItemFileBytes) : std::nullopt;
        if (!read) {
            result.reason = "无法读取物品文件：" + path.string();
            return result;
        }
        data = std::move(*read);
    }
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
        record.itemReading = reading;
        record.itemReading.resize(kItemReadingBytes, '\0');
    }
    file.header = ItemFileHeader();
    result.ok = true;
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

int ItemLevelToOption(int itemLevel) {
    return kItemLevelCount - itemLevel;
}
int OptionToItemLevel(int option) {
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
