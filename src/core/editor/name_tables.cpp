#include "core/editor/name_tables.h"

#include <utility>

#include "core/encoding/unicode.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/officer/officer_text.h"

namespace kestrix {

namespace {

constexpr int kColumns = 8;
// A complete table is about 100 kB; anything far larger is not a roster table.
constexpr std::size_t kMaxTableBytes = 4 * 1024 * 1024;

constexpr std::pair<int, int> kPlaceholderRanges[] = {
    {1193, 1500}, {1506, 1600}, {1666, 1666}, {1692, 2000}, {2071, 2200}, {2213, 2240},
};

// Officer numbers: 0 .. 2305 historical, 2306 the first row after them, 10000 + s new officers.
constexpr std::int32_t kLastHistoricalOfficer = 2306;

std::string Decimal(std::int32_t value) {
    return std::to_string(value);
}

// Parses the table text into rows, or gives the reason it is not a roster table.
std::optional<std::vector<RosterRow>> ParseTable(std::string_view text, std::string& reason) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<RosterRow> rows;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string where = "第 " + std::to_string(lineNumber) + " 行";
        if (!IsValidUtf8(line)) {
            reason = where + "不是 UTF-8 文本";
            return std::nullopt;
        }
        if (static_cast<int>(rows.size()) == HistoricalRoster::kBuiltInRows) {
            reason = "行数多于 " + std::to_string(HistoricalRoster::kBuiltInRows) + " 行（" +
                     where + "）";
            return std::nullopt;
        }
        std::array<std::string, kColumns> cells;
        int column = 0;
        for (std::size_t start = 0;; ++column) {
            const auto tab = line.find('\t', start);
            if (column < kColumns) {
                cells[static_cast<std::size_t>(column)] = Utf8ToCp936(
                    line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            }
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (column + 1 != kColumns) {
            reason = where + "有 " + std::to_string(column + 1) + " 栏，应为 8 栏";
            return std::nullopt;
        }
        rows.push_back(RosterRow{std::move(cells[0]), std::move(cells[1]), std::move(cells[2]),
                                 std::move(cells[3]), std::move(cells[4]), std::move(cells[5]),
                                 std::move(cells[6]), std::move(cells[7])});
    }
    if (static_cast<int>(rows.size()) != HistoricalRoster::kBuiltInRows) {
        reason = "只有 " + std::to_string(rows.size()) + " 行，应为 " +
                 std::to_string(HistoricalRoster::kBuiltInRows) + " 行";
        return std::nullopt;
    }
    return rows;
}

}  // namespace

std::string DisplayNameOf(const OfficerSlot& slot, Edition edition) {
    return ShowText(slot.record.familyName, edition) + ShowText(slot.record.givenName, edition);
}

HistoricalRoster::HistoricalRoster() {
    rows_.reserve(kBuiltInRows);
    for (int r = 0; r < kBuiltInRows; ++r)
        rows_.push_back(StandInRow(r));
}

Outcome<> HistoricalRoster::LoadBuiltInRows(const std::filesystem::path& tableFile) {
    const auto bytes = ReadFileBytes(tableFile, kMaxTableBytes + 1);
    if (!bytes)
        return Problem{msg::kRosterUnreadable, tableFile, {}};
    std::string reason;
    std::optional<std::vector<RosterRow>> rows;
    if (bytes->size() > kMaxTableBytes) {
        reason = "文件过大";
    } else {
        rows = ParseTable(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), reason);
    }
    if (!rows)
        return Problem{msg::kRosterDamaged, tableFile, reason};
    rows_ = std::move(*rows);
    return {};
}

const RosterRow* HistoricalRoster::Row(int r) const {
    if (r < 0 || r >= RowCount())
        return nullptr;
    return &rows_[static_cast<std::size_t>(r)];
}

void HistoricalRoster::TrimNewOfficerRows() {
    if (rows_.size() > static_cast<std::size_t>(kBuiltInRows))
        rows_.resize(kBuiltInRows);
}

void HistoricalRoster::AppendNewOfficerRow(const OfficerSlot& slot, Edition edition) {
    rows_.push_back(NewOfficerRow(slot, edition));
}

bool HistoricalRoster::SetNewOfficerRow(int s, const OfficerSlot& slot, Edition edition) {
    if (s < 0 || s >= RowCount() - kFirstNewOfficerRow)
        return false;
    rows_[static_cast<std::size_t>(kFirstNewOfficerRow + s)] = NewOfficerRow(slot, edition);
    return true;
}

std::optional<int> HistoricalRoster::RowOfOfficer(std::int32_t officerNumber) {
    if (officerNumber >= 0 && officerNumber <= kLastHistoricalOfficer)
        return officerNumber + 1;
    if (officerNumber >= kFirstNewOfficerNumber) {
        return kFirstNewOfficerRow + (officerNumber - kFirstNewOfficerNumber);
    }
    return std::nullopt;
}

std::int32_t HistoricalRoster::OfficerOfRow(int row) {
    if (row >= 1 && row < kFirstNewOfficerRow)
        return row - 1;
    if (row >= kFirstNewOfficerRow)
        return kFirstNewOfficerNumber + (row - kFirstNewOfficerRow);
    return -1;
}

RosterRow HistoricalRoster::NewOfficerRow(const OfficerSlot& slot, Edition edition) {
    const std::string name = DisplayNameOf(slot, edition);
    const OfficerRecord& r = slot.record;
    return {name,
            Decimal(r.portraitNumber),
            Decimal(r.leadership),
            Decimal(r.valour),
            Decimal(r.intellect),
            Decimal(r.politics),
            name,
            Decimal(slot.companion.bloodClan)};
}

bool HistoricalRoster::IsPlaceholderRow(int row) {
    for (const auto& [first, last] : kPlaceholderRanges) {
        if (row >= first && row <= last)
            return true;
    }
    return false;
}

RosterRow HistoricalRoster::StandInRow(int row) {
    if (row == 0) {
        const std::string none = Utf8ToCp936("无");
        return {none,
                "CG",
                Utf8ToCp936("統率"),
                Utf8ToCp936("武勇"),
                Utf8ToCp936("知略"),
                Utf8ToCp936("政治"),
                none,
                Utf8ToCp936("血族")};
    }
    if (IsPlaceholderRow(row))
        return {"", "", "1", "1", "1", "1", "", ""};
    const std::string name = Utf8ToCp936("武将") + Decimal(row - 1);
    return {name, "", "1", "1", "1", "1", name, ""};
}

std::string CastleName(std::int32_t i) {
    static constexpr std::array<std::string_view, kCastleCount> kCastles{
        "德山馆",   "三户城",   "石川城",   "高水市城",   "民生城",     "西山城",   "小高城",
        "黑川城",   "桧山城",   "山形城",   "米沢城",     "太田城",     "古河御所", "久留里城",
        "宇都宫城", "箕轮城",   "岩付城",   "小田原城",   "躑躅ケ崎馆", "葛尾城",   "高远城",
        "新发田城", "春日山城", "富山城",   "七尾城",     "尾山御坊",   "一乘谷城", "骏府馆",
        "引马城",   "冈崎城",   "清洲城",   "稻叶山城",   "樱洞城",     "雾山御所", "小谷城",
        "观音寺城", "室町御所", "弓木城",   "八上城",     "岸和田城",   "石山御坊", "筒井城",
        "杂贺城",   "姬路城",   "天神山城", "吉田郡山城", "山口城",     "鸟取城",   "月山富田城",
        "十河城",   "勝瑞城",   "汤築城",   "黑瀬城",     "冈丰城",     "中村御所", "城井谷城",
        "府内城",   "立花山城", "柳川城",   "村中城",     "大村城",     "隈本城",   "人吉城",
        "佐土原城", "清水城",   "肝付城",
    };
    if (i < 0 || i >= kCastleCount)
        return {};
    return Utf8ToCp936(kCastles[static_cast<std::size_t>(i)]);
}

DistributedNames::DistributedNames() {
    for (int k = 0; k < kItemCount; ++k)
        items_[static_cast<std::size_t>(k)] = BuiltInItem(k);
}

std::string DistributedNames::BuiltInItem(int k) {
    static constexpr std::array<std::string_view, 6> kNamed{
        "非配信", "林崎甚助", "北条氏纲", "果心居士", "出雲阿国", "立花\u3000千代",
    };
    if (k < 0 || k >= kItemCount)
        return {};
    if (k < static_cast<int>(kNamed.size())) {
        return Utf8ToCp936(kNamed[static_cast<std::size_t>(k)]);
    }
    return Utf8ToCp936("无配信武将");
}

const std::string& DistributedNames::Item(int k) const {
    static const std::string kNone;
    if (k < 0 || k >= kItemCount)
        return kNone;
    return items_[static_cast<std::size_t>(k)];
}

std::optional<int> DistributedNames::ItemOfDistribution(std::int32_t distribution) {
    if (distribution < kFirstDistribution || distribution > kLastDistribution)
        return std::nullopt;
    return distribution - (kFirstDistribution - 1);
}

void DistributedNames::SetDistributedName(std::int32_t distribution, std::string_view name) {
    if (const auto k = ItemOfDistribution(distribution)) {
        items_[static_cast<std::size_t>(*k)] = std::string(name);
    }
}

void DistributedNames::ResetDistributedName(std::int32_t distribution) {
    if (const auto k = ItemOfDistribution(distribution)) {
        items_[static_cast<std::size_t>(*k)] = Utf8ToCp936("无配信武将");
    }
}

}  // namespace kestrix
