#include "core/editor/name_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/config/program_folder.h"
#include "editor_fixtures.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

using testing::Gbk;
using testing::Utf8;

// gtest takes ownership of the environment and sets it up once, before the first test. The pointer
// is held only so that the registration runs during static initialisation.
[[maybe_unused]] ::testing::Environment* const kTables =
    ::testing::AddGlobalTestEnvironment(new testing::CodeTablesEnvironment);

namespace fs = std::filesystem;

// Expected UTF-8 text of each cell in one roster row. row is the zero-based index passed to
// HistoricalRoster::Row.
struct RowCase {
    int row;
    const char* name;
    const char* portrait;
    const char* leadership;
    const char* valour;
    const char* intellect;
    const char* politics;
    const char* bloodClan;
};

// An ASSERT only leaves this helper, so the caller's loop goes on with the next case instead of
// dereferencing a null row. The name is checked against both name and nameCopy because a row
// carries it in two cells.
void ExpectRow(const HistoricalRoster& roster, const RowCase& c) {
    const RosterRow* row = roster.Row(c.row);
    ASSERT_NE(row, nullptr) << "row " << c.row;
    EXPECT_EQ(Utf8(row->name), c.name) << "row " << c.row;
    EXPECT_EQ(Utf8(row->nameCopy), c.name) << "row " << c.row;
    EXPECT_EQ(Utf8(row->portraitNumber), c.portrait) << "row " << c.row;
    EXPECT_EQ(Utf8(row->leadership), c.leadership) << "row " << c.row;
    EXPECT_EQ(Utf8(row->valour), c.valour) << "row " << c.row;
    EXPECT_EQ(Utf8(row->intellect), c.intellect) << "row " << c.row;
    EXPECT_EQ(Utf8(row->politics), c.politics) << "row " << c.row;
    EXPECT_EQ(Utf8(row->bloodClan), c.bloodClan) << "row " << c.row;
}

TEST(HistoricalRoster, ShippedTableHoldsTheKnownRowsPlaceholdersAndStandIns) {
    HistoricalRoster roster;
    const Outcome<> loaded = roster.LoadBuiltInRows(ProgramFolder() / kRosterTableFile);
    ASSERT_TRUE(loaded.ok()) << loaded.problem().Text();
    ASSERT_EQ(roster.RowCount(), HistoricalRoster::kBuiltInRows);

    const RowCase known[] = {
        {0, "无", "CG", "統率", "武勇", "知略", "政治", "血族"},
        {1, "蠣崎季広", "75", "68", "49", "76", "79", "0"},
        {339, "织田信长", "0", "100", "89", "94", "97", "44"},
        {1192, "世良田元信", "1191", "89", "62", "102", "92", "42"},
        {1193, "", "", "1", "1", "1", "1", ""},
        {1664, "浅井茶々", "4000", "12", "42", "79", "80", "44"},
        {2306, "三田井亲武", "7015", "76", "81", "89", "68", "999"},
        {338, "", "", "1", "1", "1", "1", ""},
    };
    for (const auto& c : known)
        ExpectRow(roster, c);

    int placeholders = 0;
    int standIns = 0;
    for (int r = 0; r < roster.RowCount(); ++r) {
        const bool knownRow = r == 0 || r == 1 || r == 339 || r == 1192 || r == 1664 || r == 2306;
        if (!knownRow) {
            // This holds for placeholder rows too, so StandInRow(r) yields the placeholder's cells
            // when r is a placeholder index.
            EXPECT_EQ(*roster.Row(r), HistoricalRoster::StandInRow(r)) << "row " << r;
        }
        placeholders += HistoricalRoster::IsPlaceholderRow(r) ? 1 : 0;
        standIns += roster.IsStandInRow(r) ? 1 : 0;
        EXPECT_EQ(roster.IsStandInRow(r), !knownRow && !HistoricalRoster::IsPlaceholderRow(r))
            << "row " << r;
    }
    EXPECT_EQ(placeholders, 871);
    EXPECT_EQ(standIns, 2307 - 871 - 6);
}

// What a list and the editor show for a row: a stand-in by its officer number, a placeholder as
// the empty row it is, every other row by its name; no face without a portrait number.
TEST(HistoricalRoster, StandInsShowTheirOfficerNumberAndNoFace) {
    HistoricalRoster roster;
    ASSERT_TRUE(roster.LoadBuiltInRows(ProgramFolder() / kRosterTableFile).ok());
    OfficerSlot nameless;
    roster.AppendNewOfficerRow(nameless, kEditionJP);
    const struct {
        int row;
        const char* shown;
        bool face;
    } cases[] = {
        {339, "织田信长", true}, {338, "#337", false},   {1193, "", false},
        {2, "#1", false},        {2307, "#10000", true}, {0, "无", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(roster.ShownName(c.row)), c.shown) << "row " << c.row;
        EXPECT_EQ(RosterPicture(c.row, *roster.Row(c.row)).has_value(), c.face) << "row " << c.row;
    }
    // 织田信长's portrait 0 is a face: main-library picture 0.
    EXPECT_EQ(RosterPicture(339, *roster.Row(339)), (PortraitPicture{PortraitSet::Main, 0}));
}

// A portrait cell with a number too small for a double reads as 0, one too large as the largest
// 32-bit number, as every other number beyond that range.
TEST(HistoricalRoster, PortraitNumbersBeyondADoubleReadAsTheirEnds) {
    // Builds a throwaway row whose only varying cell is the portrait, so two results compare equal
    // exactly when the two cells map to the same picture.
    const auto picture = [](const char* cell, int row) {
        return RosterPicture(row, RosterRow{"x", cell, "1", "1", "1", "1", "x", ""});
    };
    // Both a built-in row and the first new-officer row are checked, because RosterPicture takes
    // the row index as well as the cell.
    for (const int row : {339, HistoricalRoster::kFirstNewOfficerRow}) {
        // 1e-400 underflows a double and 1e400 overflows it. They must read like 0 and like
        // 99999999999, a value already past the 32-bit range.
        EXPECT_EQ(picture("1e-400", row), picture("0", row)) << row;
        EXPECT_EQ(picture("1e400", row), picture("99999999999", row)) << row;
    }
}

TEST(HistoricalRoster, PlaceholderRangesEndWhereTheyShould) {
    // Values on both sides of each range end. For example, 1500 is a placeholder while 1501 is
    // not, and 1506 is while 1505 is not, so an end shifted by one fails here.
    for (int r : {1193, 1500, 1506, 1600, 1666, 1692, 2000, 2071, 2200, 2213, 2240}) {
        EXPECT_TRUE(HistoricalRoster::IsPlaceholderRow(r)) << r;
    }
    for (int r : {0, 1192, 1501, 1505, 1601, 1665, 1667, 1691, 2001, 2070, 2201, 2212, 2241}) {
        EXPECT_FALSE(HistoricalRoster::IsPlaceholderRow(r)) << r;
    }
}

// Writes a table file: the comment header, then `rows` lines made by `line`.
template <typename Line>
fs::path WriteTable(const test::TempFolder& folder, const std::string& name, int rows, Line line,
                    const std::string& prefix = "", const std::string& newline = "\n") {
    // Each case gets its own file name, so the damaged tables of one run never share a path.
    const fs::path path = folder / ("kestrix_roster_" + name + ".tsv");
    std::ofstream out(path, std::ios::binary);
    // The prefix comes before the comment header, so a BOM sits at the very start of the file. The
    // header line is not counted in rows.
    out << prefix << "# test table" << newline;
    for (int r = 0; r < rows; ++r)
        out << line(r) << newline;
    return path;
}

// Eight tab-separated cells: name, portrait r, abilities 1 to 4, the name again and an empty blood
// clan. For r = 7 this gives 名7, 7, 1, 2, 3, 4, 名7 and an empty last cell.
std::string GoodLine(int r) {
    return "名" + std::to_string(r) + "\t" + std::to_string(r) + "\t1\t2\t3\t4\t名" +
           std::to_string(r) + "\t";
}

TEST(HistoricalRoster, ReadsAPlayersTableWithBomAndCrLf) {
    const test::TempFolder folder("roster");
    // 2307 rows, the built-in count, with a BOM and CRLF endings. The empty blood clan of row 2306
    // shows that the trailing carriage return is not left in the last cell.
    const fs::path path = WriteTable(folder, "crlf", 2307, GoodLine, "\xEF\xBB\xBF", "\r\n");
    HistoricalRoster roster;
    const Outcome<> loaded = roster.LoadBuiltInRows(path);
    // The file is removed before the assertions, which could end the test early.
    fs::remove(path);
    ASSERT_TRUE(loaded.ok()) << loaded.problem().Text();
    ASSERT_EQ(roster.RowCount(), 2307);
    EXPECT_EQ(Utf8(roster.Row(2306)->name), "名2306");
    EXPECT_EQ(roster.Row(2306)->portraitNumber, "2306");
    EXPECT_EQ(roster.Row(2306)->bloodClan, "");
}

// line builds the text of row r. A plain function pointer is enough because none of the lambdas
// below capture anything.
struct DamagedCase {
    const char* what;
    int rows;
    std::string (*line)(int);
};

TEST(HistoricalRoster, DamagedTableKeepsTheStandInsAndSaysWhy) {
    // One row short, one row too many, a row with seven or nine cells instead of eight, and a row
    // whose bytes are not UTF-8.
    const DamagedCase cases[] = {
        {"short", 2306, GoodLine},
        {"long", 2308, GoodLine},
        {"seven_cells", 2307,
         [](int r) { return r == 10 ? std::string("a\t1\t1\t1\t1\t1\ta") : GoodLine(r); }},
        {"nine_cells", 2307, [](int r) { return r == 10 ? GoodLine(r) + "\tx" : GoodLine(r); }},
        {"not_utf8", 2307,
         [](int r) {
             return r == 5 ? std::string("\xD6\xEC\t1\t1\t1\t1\t1\t\xD6\xEC\t") : GoodLine(r);
         }},
    };
    const test::TempFolder folder("roster");
    for (const auto& c : cases) {
        const fs::path path = WriteTable(folder, c.what, c.rows, c.line);
        HistoricalRoster roster;
        roster.AppendNewOfficerRow(OfficerSlot{}, kEditionJP);
        const Outcome<> loaded = roster.LoadBuiltInRows(path);
        fs::remove(path);
        EXPECT_FALSE(loaded.ok()) << c.what;
        // Whatever the damage, the problem text must name the table.
        EXPECT_NE(loaded.problem().Text().find("武将名表"), std::string::npos) << c.what;
        EXPECT_EQ(roster.RowCount(), 2308) << c.what;
        EXPECT_EQ(*roster.Row(339), HistoricalRoster::StandInRow(339)) << c.what;
    }
    HistoricalRoster roster;
    const Outcome<> missing = roster.LoadBuiltInRows(folder / "kestrix_no_roster.tsv");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.problem().Text().find("kestrix_no_roster.tsv"), std::string::npos);
    EXPECT_EQ(Utf8(roster.ShownName(339)), "#338");
}

TEST(HistoricalRoster, OfficerNumbersAndRows) {
    // Officer numbers 0 to 2305 map to row number + 1. New officers map from 10000 to row 2307 +
    // (number - 10000), so 10003 gives 2310 and 10999 gives 3306. Negatives and numbers from 2307
    // to 9999 have no row.
    const std::pair<std::int32_t, std::optional<int>> toRow[] = {
        {0, 1},
        {338, 339},
        {339, 340},
        {2305, 2306},
        {2306, 2307},
        {10000, 2307},
        {10003, 2310},
        {10005, 2312},
        {10999, 3306},
        {-1, std::nullopt},
        {2307, std::nullopt},
        {5000, std::nullopt},
        {9999, std::nullopt},
        {-10000, std::nullopt},
    };
    for (const auto& [number, row] : toRow) {
        EXPECT_EQ(HistoricalRoster::RowOfOfficer(number), row) << "officer " << number;
    }
    // Row 0 and negative rows have no officer and give -1.
    const std::pair<int, std::int32_t> toNumber[] = {
        {0, -1}, {1, 0}, {339, 338}, {2306, 2305}, {2307, 10000}, {2312, 10005}, {-3, -1},
    };
    for (const auto& [row, number] : toNumber) {
        EXPECT_EQ(HistoricalRoster::OfficerOfRow(row), number) << "row " << row;
    }
}

TEST(HistoricalRoster, NewOfficerRowsFollowTheSlots) {
    OfficerSlot slot = testing::SampleSlot(kEditionJP);
    // Two leading spaces go before the family name, so the name check below shows they are trimmed
    // when the row is built.
    testing::SetBytes(slot.record.familyName, "  " + ToGameText(Gbk("织田"), kEditionJP));
    HistoricalRoster roster;
    roster.AppendNewOfficerRow(slot, kEditionJP);
    ASSERT_EQ(roster.RowCount(), 2308);
    const RosterRow& row = *roster.Row(2307);
    EXPECT_EQ(Utf8(row.name), "織田信長");  // the Japanese forms the file holds
    EXPECT_EQ(row.nameCopy, row.name);
    EXPECT_EQ(row.portraitNumber, "4003");
    EXPECT_EQ(row.leadership + "," + row.valour + "," + row.intellect + "," + row.politics,
              "100,89,94,97");
    EXPECT_EQ(row.bloodClan, "44");

    slot.record.leadership = 5;
    // The first argument counts new-officer rows, not roster rows: 0 is row 2307. With one new
    // row, 1 and -1 are refused and the count is unchanged.
    EXPECT_TRUE(roster.SetNewOfficerRow(0, slot, kEditionJP));
    EXPECT_EQ(roster.Row(2307)->leadership, "5");
    EXPECT_FALSE(roster.SetNewOfficerRow(1, slot, kEditionJP));
    EXPECT_FALSE(roster.SetNewOfficerRow(-1, slot, kEditionJP));
    EXPECT_EQ(roster.RowCount(), 2308);

    // Trimming drops the new-officer rows back to the 2307 built-in rows. A second call on a
    // trimmed roster changes nothing.
    roster.TrimNewOfficerRows();
    EXPECT_EQ(roster.RowCount(), 2307);
    EXPECT_EQ(roster.Row(2307), nullptr);
    roster.TrimNewOfficerRows();
    EXPECT_EQ(roster.RowCount(), 2307);
}

TEST(CastleName, NamesEachIndexAndNothingElse) {
    // Indexes 0 to 65 have names. 66, -1 and far larger values give an empty string rather than
    // failing.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "德山馆"},  {18, "躑躅ケ崎馆"}, {36, "室町御所"}, {50, "勝瑞城"},
        {65, "肝付城"}, {66, ""},           {-1, ""},         {1000000, ""},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(Utf8(CastleName(index)), name) << index;
}

TEST(DistributedNames, SetAndResetOnlyInsideTheRange) {
    // Item i holds the name for distribution number 1499 + i, with i from 1 to 100: 1500 is item
    // 1, 1503 item 4 and 1599 item 100. Item 0 is a fixed entry, and item 101 is past the end and
    // empty.
    DistributedNames names;
    EXPECT_EQ(Utf8(names.Item(0)), "非配信");
    EXPECT_EQ(Utf8(names.Item(5)), "立花\u3000千代");
    EXPECT_EQ(Utf8(names.Item(6)), "无配信武将");
    EXPECT_EQ(Utf8(names.Item(100)), "无配信武将");
    EXPECT_EQ(names.Item(101), "");

    const DistributedNames before = names;
    // Numbers outside 1500 to 1599 must be ignored by both calls, so the list still equals its
    // copy afterwards.
    for (std::int32_t d : {1499, -1, 0, 1600, 2000}) {
        names.SetDistributedName(d, Gbk("某人"));
        names.ResetDistributedName(d);
    }
    EXPECT_EQ(names.Items(), before.Items());

    names.SetDistributedName(1503, Gbk("织田信长"));
    EXPECT_EQ(Utf8(names.Item(4)), "织田信长");
    names.SetDistributedName(1599, Gbk("末"));
    EXPECT_EQ(Utf8(names.Item(100)), "末");
    names.SetDistributedName(1500, Gbk("首"));
    EXPECT_EQ(Utf8(names.Item(1)), "首");
    // Reset puts back the generic default text, not whatever the item held before the set.
    names.ResetDistributedName(1503);
    EXPECT_EQ(Utf8(names.Item(4)), "无配信武将");
}

}  // namespace
}  // namespace kestrix
