/*
 * Holds the editor's name tables: the roster rows (built-in rows from a table file, then
 * new-officer rows), the castle names and the distributed-officer names. HistoricalRoster keeps
 * each row's Simplified name in nameCopy and derives name from it through script_, so loading,
 * appending and ShowIn all pass rows through Shown or ToUiScript. Historical officer n maps to row
 * n + 1, and new officer 10000 + s maps to row 2307 + s. Castle names are converted to
 * code-page-936 on each call, while distributed names are converted once, when the object is
 * built.
 */
#include "core/editor/name_tables.h"

#include <algorithm>

#include <utility>

#include "core/editor/roster_table.h"
#include "core/encoding/unicode.h"
#include "core/text/game_text.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

// Inclusive row ranges that count as placeholders, so IsStandInRow does not treat their empty
// names as missing officers.
constexpr std::pair<int, int> kPlaceholderRanges[] = {
    {1193, 1500}, {1506, 1600}, {1666, 1666}, {1692, 2000}, {2071, 2200}, {2213, 2240},
};

// Officer numbers: 0 .. 2305 historical, 2306 the first row after them, 10000 + s new officers.
constexpr std::int32_t kLastHistoricalOfficer = 2306;

std::string Decimal(std::int32_t value) {
    return std::to_string(value);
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
    // On failure rows_ is not touched, so it keeps whatever rows it held before.
    Outcome<std::vector<RosterRow>> rows = ReadRosterTableFile(tableFile, RosterCheck::Layout);
    if (!rows)
        return rows.problem();
    // The whole vector is replaced, so any new-officer rows appended earlier are gone and must be
    // appended again.
    rows_ = std::move(*rows);
    // Under GB the file's name cells stay as read; other scripts rebuild name from nameCopy.
    if (script_ != UiScript::GB) {
        for (RosterRow& row : rows_)
            row = Shown(std::move(row));
    }
    return {};
}

RosterRow HistoricalRoster::Shown(RosterRow row) const {
    row.name = ToUiScript(row.nameCopy, script_);
    return row;
}

// Every row, new-officer rows included, is converted again from nameCopy, so switching scripts
// back and forth loses nothing.
void HistoricalRoster::ShowIn(UiScript script) {
    script_ = script;
    for (RosterRow& row : rows_)
        row.name = ToUiScript(row.nameCopy, script);
}

const RosterRow* HistoricalRoster::Row(int r) const {
    if (r < 0 || r >= RowCount())
        return nullptr;
    return &rows_[static_cast<std::size_t>(r)];
}

void HistoricalRoster::TrimNewOfficerRows() {
    // Only shrinks: a roster shorter than 2307 rows is left as it is.
    if (rows_.size() > static_cast<std::size_t>(kBuiltInRows))
        rows_.resize(kBuiltInRows);
}

void HistoricalRoster::AppendNewOfficerRow(const OfficerSlot& slot, Edition edition) {
    rows_.push_back(Shown(NewOfficerRow(slot, edition)));
}

bool HistoricalRoster::SetNewOfficerRow(int s, const OfficerSlot& slot, Edition edition) {
    // s counts from the first new-officer row; with 2309 rows, s may be 0 or 1.
    if (s < 0 || s >= RowCount() - kFirstNewOfficerRow)
        return false;
    rows_[static_cast<std::size_t>(kFirstNewOfficerRow + s)] = Shown(NewOfficerRow(slot, edition));
    return true;
}

std::optional<int> HistoricalRoster::RowOfOfficer(std::int32_t officerNumber) {
    // Row 0 holds the titles, so historical numbers shift by one: officer 0 is row 1.
    if (officerNumber >= 0 && officerNumber <= kLastHistoricalOfficer)
        return officerNumber + 1;
    if (officerNumber >= kFirstNewOfficerNumber) {
        // e.g. officer 10003 is row 2310; negatives and numbers between the two ranges give none.
        return kFirstNewOfficerRow + (officerNumber - kFirstNewOfficerNumber);
    }
    return std::nullopt;
}

std::int32_t HistoricalRoster::OfficerOfRow(int row) {
    // Row 5 gives officer 4, row 2308 gives officer 10001, and row 0 or a negative row gives −1.
    if (row >= 1 && row < kFirstNewOfficerRow)
        return row - 1;
    if (row >= kFirstNewOfficerRow)
        return kFirstNewOfficerNumber + (row - kFirstNewOfficerRow);
    return -1;
}

RosterRow HistoricalRoster::NewOfficerRow(const OfficerSlot& slot, Edition edition) {
    const std::string name = DisplayNameOf(slot, edition);
    // name and nameCopy both start as the Simplified display name; the four ability cells stay
    // empty until the loop below fills them.
    RosterRow row{name, Decimal(slot.record.portraitNumber), {}, {}, {}, {},
                  name, Decimal(slot.companion.bloodClan)};
    for (int k = 0; k < kRosterAbilityCount; ++k)
        row.*kRosterColumns[RosterAbilityColumn(k)].cell = Decimal(AbilityField(slot, k));
    return row;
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
        // Titles are UTF-8 in kRosterColumns but cells hold code-page-936 bytes, so each title is
        // converted.
        RosterRow titles;
        for (const RosterColumn& column : kRosterColumns)
            titles.*column.cell = Utf8ToCp936(column.title);
        return titles;
    }
    // Cells in column order: empty name and portrait, abilities 1, and empty nameCopy and blood
    // clan.
    return {"", "", "1", "1", "1", "1", "", ""};
}

bool HistoricalRoster::IsStandInRow(int row) const {
    const RosterRow* cells = Row(row);
    // A name of only spaces also counts as missing, and a placeholder row never counts, even when
    // empty.
    return row > 0 && cells != nullptr && TrimSpaces(cells->nameCopy).empty() &&
           !IsPlaceholderRow(row);
}

int HistoricalRoster::StandInCount() const {
    int count = 0;
    // Bounded by both counts, so a short roster is handled and new-officer rows are never counted.
    for (int row = 1; row < std::min(RowCount(), kBuiltInRows); ++row)
        count += IsStandInRow(row) ? 1 : 0;
    return count;
}

std::string HistoricalRoster::ShownName(int row) const {
    if (IsStandInRow(row)) {
        // e.g. an empty row 42 shows as "#41".
        std::string shown = "#";
        shown += Decimal(OfficerOfRow(row));
        return shown;
    }
    const RosterRow* cells = Row(row);
    return cells == nullptr ? std::string() : cells->name;
}

std::optional<PortraitPicture> RosterPicture(int row, const RosterRow& cells) {
    // Empty in stand-in and placeholder rows, "CG" in the title row: no face is known.
    const std::string cell = TrimSpaces(cells.portraitNumber);
    // Testing the first character keeps the "CG" title cell and empty cells from being read as a
    // number.
    if (cell.empty() || cell.front() < '0' || cell.front() > '9')
        return std::nullopt;
    const std::int32_t number = NumberOfText(cells.portraitNumber);
    // New-officer rows hold the record's own portrait number; built-in rows go through
    // RosterPortraitIndex first.
    if (row >= HistoricalRoster::kFirstNewOfficerRow) {
        const auto shown = ShowStoredPortrait(number);
        return shown ? std::optional(shown->picture) : std::nullopt;
    }
    return PictureOfSelection(RosterPortraitIndex(number));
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
    // Items 0 .. 5 have their own names; items 6 .. 100 all share the same label.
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
    // A static empty string gives an out-of-range k a reference that outlives the call.
    static const std::string kNone;
    if (k < 0 || k >= kItemCount)
        return kNone;
    return items_[static_cast<std::size_t>(k)];
}

std::optional<int> DistributedNames::ItemOfDistribution(std::int32_t distribution) {
    if (distribution < kFirstDistribution || distribution > kLastDistribution)
        return std::nullopt;
    // Distribution 1500 is item 1 and 1599 is item 100; no distribution reaches item 0.
    return distribution - (kFirstDistribution - 1);
}

void DistributedNames::SetDistributedName(std::int32_t distribution, std::string_view name) {
    if (const auto k = ItemOfDistribution(distribution)) {
        // The name is stored as given, with no conversion.
        items_[static_cast<std::size_t>(*k)] = std::string(name);
    }
}

void DistributedNames::ResetDistributedName(std::int32_t distribution) {
    if (const auto k = ItemOfDistribution(distribution)) {
        // Every item gets this one text, so resetting item 3 does not bring back BuiltInItem(3)'s
        // name.
        items_[static_cast<std::size_t>(*k)] = Utf8ToCp936("无配信武将");
    }
}

}  // namespace kestrix
