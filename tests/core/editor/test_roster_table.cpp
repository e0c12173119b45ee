// The roster table a player installs: the checks of an import, the preference of the installed
// table over the shipped one, and export.
#include "core/editor/roster_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/config/program_folder.h"
#include "core/editor/officer_workspace.h"
#include "editor_fixtures.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

using testing::Utf8;

// Registers the code-table environment with gtest, so its setup runs once before any test in this
// binary.
[[maybe_unused]] ::testing::Environment* const kTables =
    ::testing::AddGlobalTestEnvironment(new testing::CodeTablesEnvironment);

namespace fs = std::filesystem;

// Row 0 of a sound table has eight tab-separated cells. The "no title row" case swaps it for a row
// of numbers and expects a complaint about the first row.
const std::string kTitleRow = "无\tCG\t統率\t武勇\t知略\t政治\t无\t血族";

// Row r of a sound table, with a line of our own for row `bad`.
std::string TableText(int rows, int bad = -1, const std::string& badLine = {},
                      char separator = '\t') {
    // The comment line shifts every row down by one in the file, so row r is reported at file line
    // r + 2. For example, row 3 appears as "第 5 行" and row 9 as "第 11 行".
    std::string text = "# a player's table\n";
    for (int r = 0; r < rows; ++r) {
        std::string line;
        if (r == bad) {
            line = badLine;
        } else if (r == 0) {
            line = kTitleRow;
        } else {
            const std::string name = "名" + std::to_string(r);
            // Every generated cell is valid. The portrait is r % 1192, the abilities are 1, 120, 3
            // and 4 within 1..120, and column 7 repeats the name. The clan is r % 1000 on odd rows
            // and empty on even rows, so both an empty and a filled clan cell must pass.
            line = name + "\t" + std::to_string(r % 1192) + "\t1\t120\t3\t4\t" + name + "\t" +
                   (r % 2 == 0 ? "" : std::to_string(r % 1000));
        }
        // Runs after the row is built, so the same builder also yields CSV. A badLine already
        // written with commas has no tabs and passes through unchanged.
        if (separator != '\t') {
            for (char& c : line) {
                if (c == '\t')
                    c = separator;
            }
        }
        text += line + "\n";
    }
    return text;
}

// One refused import: a label for failure messages, the whole file text, and a fragment the reason
// must contain.
struct ImportCase {
    const char* what;
    std::string text;
    const char* expected;  // a line of the reason
};

// Each case gets its own temporary folder. A refusal must carry the fixed summary in what and the
// located message in reason, and must create no user data folder.
TEST(RosterImport, RefusesADamagedTableLineByLineAndWritesNothing) {
    const ImportCase cases[] = {
        {"short", TableText(2306), "第 2307 行：只有 2306 行，应为 2307 行"},
        {"long", TableText(2308), "第 2309 行：行数多于 2307 行"},
        {"no title row", TableText(2307, 0, "无\tCG\t1\t1\t1\t1\t无\t"),
         "第 2 行：（第 0 行）第一行"},
        {"seven cells", TableText(2307, 5, "甲\t1\t1\t1\t1\t1\t甲"), "第 7 行：有 7 栏，应为 8 栏"},
        {"ability 150", TableText(2307, 9, "甲\t1\t150\t1\t1\t1\t甲\t"),
         "第 11 行：（第 9 行）統率“150”"},
        {"ability 85.5", TableText(2307, 9, "甲\t1\t1\t85.5\t1\t1\t甲\t"), "武勇“85.5”应为 1..120"},
        {"ability 0", TableText(2307, 9, "甲\t1\t1\t1\t1\t0\t甲\t"), "政治“0”应为 1..120"},
        {"empty ability", TableText(2307, 9, "甲\t1\t1\t1\t\t1\t甲\t"), "知略“”应为 1..120"},
        {"portrait 3000", TableText(2307, 3, "甲\t3000\t1\t1\t1\t1\t甲\t"), "头像编号“3000”"},
        {"portrait -1", TableText(2307, 3, "甲\t-1\t1\t1\t1\t1\t甲\t"), "头像编号“-1”"},
        {"clan 1000", TableText(2307, 3, "甲\t1\t1\t1\t1\t1\t甲\t1000"), "血族“1000”"},
        {"names differ", TableText(2307, 3, "甲\t1\t1\t1\t1\t1\t乙\t"),
         "第 5 行：（第 3 行）第 7 栏"},
        {"not in GBK", TableText(2307, 3, "가\t1\t1\t1\t1\t1\t가\t"), "GBK"},
        {"not UTF-8", TableText(2307, 3, "\xD6\xEC\t1\t1\t1\t1\t1\t\xD6\xEC\t"),
         "第 5 行：不是 UTF-8"},
        {"unclosed quote", TableText(2307, 3, "\"甲,1,1,1,1,1,甲,", ','), "第 5 行：引号未闭合"},
        // Written into the installed table, the row would start with "#" and be read as a comment.
        {"name after #", TableText(2307, 3, "\"#甲\",1,1,1,1,1,\"#甲\",", ','),
         "第 5 行：（第 3 行）姓名不能以 # 开头"},
    };
    for (const auto& c : cases) {
        const test::TempFolder folder("roster_import");
        // Only the comma cases contain no tab, so the text alone picks the extension.
        const bool csv = c.text.find('\t') == std::string::npos;
        const fs::path source = folder / (csv ? "table.CSV" : "table.tsv");
        test::WriteBytes(source, c.text);
        // The user data folder sits two levels down, so finding no folder / "data" afterwards
        // shows that no parent directory was created either.
        const fs::path userData = folder / "data" / "kestrix";
        const Outcome<fs::path> installed = InstallRosterTable(source, userData);
        ASSERT_FALSE(installed.ok()) << c.what;
        EXPECT_NE(installed.problem().reason.find(c.expected), std::string::npos)
            << c.what << ":\n"
            << installed.problem().reason;
        EXPECT_EQ(installed.problem().what, "武将名表文件有误，未安装任何内容。") << c.what;
        EXPECT_FALSE(fs::exists(folder / "data")) << c.what;
    }
}

TEST(RosterImport, ReportsEveryProblemUpToAScreenful) {
    std::string text = kTitleRow + "\n";
    for (int r = 1; r < 2307; ++r)
        text += "甲\t1\t0\t1\t1\t1\t甲\t\n";
    const auto parsed = ParseRosterTable(text, RosterCells::Tabs, RosterCheck::Full);
    ASSERT_FALSE(parsed.ok());
    const std::string& reason = parsed.problem().reason;
    EXPECT_EQ(reason.find("第 2 行"), 0u);
    EXPECT_NE(reason.find("第 21 行"), std::string::npos);
    EXPECT_EQ(reason.find("第 22 行"), std::string::npos);
    EXPECT_NE(reason.find("另有 2286 处问题"), std::string::npos);
}

TEST(RosterImport, InstallsACsvTableThatKestrixThenPrefers) {
    const test::TempFolder folder("roster_import");
    // Row 339 quotes a name that contains a comma. It is kept as one cell, and the loaded name
    // below must still contain the comma.
    std::string csv = TableText(2307, 339, "\"织田,信长\",0,100,89,94,97,\"织田,信长\",44", ',');
    const fs::path source = folder / "table.csv";
    // A UTF-8 byte order mark goes before the text, so the import must accept it ahead of the
    // title row.
    test::WriteBytes(source, "\xEF\xBB\xBF" + csv);
    const fs::path userData = folder / "data";
    const Outcome<fs::path> installed = InstallRosterTable(source, userData);
    ASSERT_TRUE(installed.ok()) << installed.problem().Text();
    EXPECT_EQ(*installed, userData / "roster.tsv");
    // Once the file exists in user data under roster.tsv, it is preferred over the shipped table.
    EXPECT_EQ(RosterTableInUse(ProgramFolder(), userData), userData / "roster.tsv");

    HistoricalRoster roster;
    ASSERT_TRUE(LoadRosterInUse(roster, ProgramFolder(), userData).ok());
    EXPECT_EQ(Utf8(roster.Row(339)->name), "织田,信长");
    EXPECT_EQ(roster.Row(339)->bloodClan, "44");
    // The row before the quoted one still holds its generated name, so the quoted commas shifted
    // no rows.
    EXPECT_EQ(Utf8(roster.Row(338)->name), "名338");

    // The workspace of a run reads the installed table too.
    OfficerWorkspace workspace(kEditionJP,
                               {folder / "EDATA000.13q", folder.path(), ProgramFolder(), userData});
    ASSERT_TRUE(workspace.Load().ok());
    EXPECT_EQ(Utf8(workspace.names().roster.Row(2)->name), "名2");
}

TEST(RosterImport, ABrokenInstalledTableFallsBackToTheShippedOneAndSaysSo) {
    const test::TempFolder folder("roster_import");
    const fs::path userData = folder / "data";
    fs::create_directories(userData);
    // Only 100 rows, so the installed table fails the full check. Loading reports the problem
    // against that file but still fills the roster from the shipped table, whose row 339 has no
    // comma.
    test::WriteBytes(userData / "roster.tsv", TableText(100));
    HistoricalRoster roster;
    const Outcome<> loaded = LoadRosterInUse(roster, ProgramFolder(), userData);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.problem().file, userData / "roster.tsv");
    EXPECT_EQ(Utf8(roster.Row(339)->name), "织田信长");
    // No user folder, or none installed: the shipped table.
    EXPECT_EQ(RosterTableInUse(ProgramFolder(), {}), ProgramFolder() / kRosterTableFile);
    EXPECT_EQ(RosterTableInUse(ProgramFolder(), folder / "none"),
              ProgramFolder() / kRosterTableFile);
}

TEST(RosterImport, NoUserFolderIsRefused) {
    const test::TempFolder folder("roster_import");
    test::WriteBytes(folder / "t.tsv", TableText(2307));
    // An empty user data path is refused, and what names the user data folder.
    const Outcome<fs::path> installed = InstallRosterTable(folder / "t.tsv", {});
    ASSERT_FALSE(installed.ok());
    EXPECT_NE(installed.problem().what.find("用户数据文件夹"), std::string::npos);
}

TEST(RosterExport, ImportThenExportGivesTheSameFile) {
    const test::TempFolder folder("roster_export");
    // The shipped table is in the form export writes.
    HistoricalRoster shipped;
    ASSERT_TRUE(shipped.LoadBuiltInRows(ProgramFolder() / kRosterTableFile).ok());
    // The appended new-officer row must not change the exported text, because the comparison below
    // is with the shipped file as it is.
    shipped.AppendNewOfficerRow(testing::SampleSlot(kEditionJP), kEditionJP);
    ASSERT_TRUE(ExportRosterTable(shipped, folder / "shipped.tsv").ok());
    EXPECT_EQ(test::ReadText(folder / "shipped.tsv"),
              test::ReadText(ProgramFolder() / kRosterTableFile));

    // A full table of our own: import, load, export.
    const fs::path source = folder / "mine.tsv";
    // The source is the parsed table written back by RosterTableText. The final comparison
    // therefore checks a round trip through install, load and export, not TableText's own layout
    // with its leading comment line.
    test::WriteBytes(source, RosterTableText(*ParseRosterTable(TableText(2307), RosterCells::Tabs,
                                                               RosterCheck::Full)));
    const fs::path userData = folder / "data";
    ASSERT_TRUE(InstallRosterTable(source, userData).ok());
    HistoricalRoster roster;
    ASSERT_TRUE(LoadRosterInUse(roster, ProgramFolder(), userData).ok());
    ASSERT_TRUE(ExportRosterTable(roster, folder / "out.tsv").ok());
    EXPECT_EQ(test::ReadText(folder / "out.tsv"), test::ReadText(source));
}

}  // namespace
}  // namespace kestrix
