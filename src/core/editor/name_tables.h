#pragma once
// The three name tables the editor carries itself: the historical-officer roster (built-in rows
// followed by one row per new officer of the loaded edit-data file), the 66 castles and the 101
// distributed-officer names. All texts are code-page-936 bytes; messages are UTF-8.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/edition.h"
#include "core/editor/ability_values.h"
#include "core/io/problem.h"
#include "core/officer/officer_record.h"
#include "core/officer/portrait_numbers.h"
#include "core/text/ui_script.h"

namespace kestrix {

// The table file of built-in roster rows in the program folder (UTF-8, documented at its top).
inline constexpr const char* kRosterTableFile = "roster.tsv";

// One roster row; every cell is text, numbers as decimal text.
struct RosterRow {
    std::string name;  // as the display script shows it
    std::string portraitNumber;
    std::string leadership;
    std::string valour;
    std::string intellect;
    std::string politics;
    std::string nameCopy;  // always the Simplified name
    std::string bloodClan;

    bool operator==(const RosterRow&) const = default;
};

// The eight columns of a roster row in file order: the title row 0 holds (UTF-8), the cell, and
// the name scripts read it by.
struct RosterColumn {
    const char* title;
    std::string RosterRow::*cell;
    const char* key;
};
inline constexpr std::array<RosterColumn, 8> kRosterColumns{{
    {"无", &RosterRow::name, "name"},
    {"CG", &RosterRow::portraitNumber, "portraitNumber"},
    {kAbilities[0].caption, &RosterRow::leadership, "leadership"},
    {kAbilities[1].caption, &RosterRow::valour, "valour"},
    {kAbilities[2].caption, &RosterRow::intellect, "intellect"},
    {kAbilities[3].caption, &RosterRow::politics, "politics"},
    {"无", &RosterRow::nameCopy, "nameCopy"},
    {"血族", &RosterRow::bloodClan, "bloodClan"},
}};
// The column of the roster's ability k (k < kRosterAbilityCount).
constexpr std::size_t RosterAbilityColumn(int k) {
    return 2 + static_cast<std::size_t>(k);
}

// The family name followed by the given name, each shown by the show rule (Simplified).
std::string DisplayNameOf(const OfficerSlot& slot, Edition edition);

class HistoricalRoster {
  public:
    static constexpr int kBuiltInRows = 2307;
    static constexpr int kFirstNewOfficerRow = kBuiltInRows;

    // Starts with the stand-in rows (see StandInRow) until a table file is loaded.
    HistoricalRoster();

    // Replaces the rows with the built-in rows of a table file, dropping any new-officer rows.
    // A missing, damaged or foreign file leaves the stand-in rows and says why.
    Outcome<> LoadBuiltInRows(const std::filesystem::path& tableFile);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Row r, or nullptr when the roster has no such row.
    const RosterRow* Row(int r) const;
    const std::vector<RosterRow>& Rows() const { return rows_; }

    // Removes every row from 2307 on.
    void TrimNewOfficerRows();
    // Appends one row built from a stored officer.
    void AppendNewOfficerRow(const OfficerSlot& slot, Edition edition);
    // Overwrites row 2307 + s; false (and nothing changed) when the roster has no such row.
    bool SetNewOfficerRow(int s, const OfficerSlot& slot, Edition edition);

    // The script the row names are shown in: every name becomes its Simplified copy as that script
    // shows it, and rows added later follow.
    void ShowIn(UiScript script);
    UiScript script() const { return script_; }

    // The row of an officer number (none for −1 and numbers that name no row).
    static std::optional<int> RowOfOfficer(std::int32_t officerNumber);
    // The officer number the picker writes for a row: −1 for row 0 (and for no row).
    static std::int32_t OfficerOfRow(int row);

    // The row a new officer gets in the roster.
    static RosterRow NewOfficerRow(const OfficerSlot& slot, Edition edition);
    // Rows 1193 .. 1500, 1506 .. 1600, 1666, 1692 .. 2000, 2071 .. 2200 and 2213 .. 2240.
    static bool IsPlaceholderRow(int row);
    // The built-in row used while no table file is loaded: row 0 with the column titles, every
    // other row empty with abilities 1.
    static RosterRow StandInRow(int row);

    // A row with no name outside the placeholder ranges: an officer whose data the table lacks.
    bool IsStandInRow(int row) const;
    // How many built-in rows are stand-ins: officers the roster knows only by number.
    int StandInCount() const;
    // The name a list shows for row r: the row's name, or "#<officer number>" for a stand-in.
    std::string ShownName(int row) const;

  private:
    RosterRow Shown(RosterRow row) const;

    std::vector<RosterRow> rows_;
    UiScript script_ = UiScript::GB;
};

// Officer numbers from here on name new officers: 10000 + slot.
inline constexpr std::int32_t kFirstNewOfficerNumber = 10000;

// The portrait roster row `row` shows; none when its portrait cell holds no number (no face
// known). A new officer's row holds the number its record stores, in the record's numbering.
std::optional<PortraitPicture> RosterPicture(int row, const RosterRow& cells);

inline constexpr int kCastleCount = 66;
inline constexpr std::int32_t kDefaultCastle = 36;  // 室町御所
// The name of castle i (0 .. 65); empty for any other value.
std::string CastleName(std::int32_t i);

class DistributedNames {
  public:
    static constexpr int kItemCount = 101;
    static constexpr std::int32_t kFirstDistribution = 1500;  // item 1
    static constexpr std::int32_t kLastDistribution = 1599;   // item 100

    DistributedNames();

    // Item k (0 .. 100); empty for any other k.
    const std::string& Item(int k) const;
    const std::array<std::string, kItemCount>& Items() const { return items_; }

    // The item of a distribution value 1500 .. 1599; none for any other value.
    static std::optional<int> ItemOfDistribution(std::int32_t distribution);

    // Item d − 1499 becomes `name` when d lies in 1500 .. 1599; other values change nothing.
    void SetDistributedName(std::int32_t distribution, std::string_view name);
    // Item d − 1499 goes back to "无配信武将" when d lies in 1500 .. 1599.
    void ResetDistributedName(std::int32_t distribution);

    // The built-in item k.
    static std::string BuiltInItem(int k);

  private:
    std::array<std::string, kItemCount> items_;
};

}  // namespace kestrix
