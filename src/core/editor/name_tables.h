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
#include "core/io/problem.h"
#include "core/officer/officer_record.h"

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

    // The row of an officer number (none for −1 and numbers that name no row).
    static std::optional<int> RowOfOfficer(std::int32_t officerNumber);
    // The officer number the picker writes for a row: −1 for row 0 (and for no row).
    static std::int32_t OfficerOfRow(int row);

    // The row a new officer gets in the roster.
    static RosterRow NewOfficerRow(const OfficerSlot& slot, Edition edition);
    // Rows 1193 .. 1500, 1506 .. 1600, 1666, 1692 .. 2000, 2071 .. 2200 and 2213 .. 2240.
    static bool IsPlaceholderRow(int row);
    // The built-in row used while no table file is loaded: row 0 with the column titles, the
    // placeholder rows, and "武将<officer number>" with abilities 1 for every other row.
    static RosterRow StandInRow(int row);

  private:
    std::vector<RosterRow> rows_;
};

// Officer numbers from here on name new officers: 10000 + slot.
inline constexpr std::int32_t kFirstNewOfficerNumber = 10000;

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
