// Black-box tests of `kestrix-cli roster`: rows of the shipped table and, with --file, the new
// officers of an edit-data file; import and export of a table of the player's own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/config/program_folder.h"
#include "core/officer/officer_fixtures.h"
#include "support/bytes.h"
#include "support/cli_run.h"
#include "support/environment.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

using test::Cli;

// The shipped table, whatever the developer running the tests has installed for themselves.
const test::TempFolder kNoUserData("cli-roster-user");
// Declared after kNoUserData, so within this file that folder exists before XDG_DATA_HOME points
// at it for every test below.
const test::ScopedEnv kShippedTable("XDG_DATA_HOME", kNoUserData.path().string());

// One command with its exact expected stdout, compared whole.
struct RowCase {
    std::vector<std::string> args;
    const char* expected;  // the whole output
};

// Row 339 is officer 338, so the row number is the officer number plus one. Row 0 is the heading
// row with officer -1. Officer 1192 is row 1193, which has empty texts and abilities of 1.
TEST(CliRosterTest, PrintsARowWithItsOfficerNumber) {
    const char* const nobunaga = R"({
  "row": 339,
  "officer": 338,
  "name": "织田信长",
  "portraitNumber": "0",
  "leadership": "100",
  "valour": "89",
  "intellect": "94",
  "politics": "97",
  "nameCopy": "织田信长",
  "bloodClan": "44"
}
)";
    const RowCase cases[] = {
        {{"roster", "row", "339"}, nobunaga},
        {{"roster", "officer", "338"}, nobunaga},
        {{"roster", "row", "0"}, R"({
  "row": 0,
  "officer": -1,
  "name": "无",
  "portraitNumber": "CG",
  "leadership": "統率",
  "valour": "武勇",
  "intellect": "知略",
  "politics": "政治",
  "nameCopy": "无",
  "bloodClan": "血族"
}
)"},
        {{"roster", "officer", "1192"}, R"({
  "row": 1193,
  "officer": 1192,
  "name": "",
  "portraitNumber": "",
  "leadership": "1",
  "valour": "1",
  "intellect": "1",
  "politics": "1",
  "nameCopy": "",
  "bloodClan": ""
}
)"},
    };
    for (const auto& c : cases) {
        const test::CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.expected) << c.args[1] << " " << c.args[2];
        EXPECT_EQ(run.err, "") << c.args[1] << " " << c.args[2];
    }
}

// Shipped rows run from 0 to 2306, so row 2307, officer 2306 (row 2307) and officer 10000 without
// --file are all refused. Each error must mention 武将.
TEST(CliRosterTest, RefusesRowsThatDoNotExist) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"roster", "row", "2307"},
             {"roster", "row", "-1"},
             {"roster", "officer", "5000"},
             {"roster", "officer", "-1"},
             {"roster", "officer", "2306"},
             {"roster", "officer", "10000"},
         }) {
        const test::CliRun run = Cli(args);
        EXPECT_NE(run.status, 0) << args[2];
        EXPECT_NE(run.err.find("武将"), std::string::npos) << run.err;
    }
}

// Writes an edit-data file with two new officers followed by the terminator. With --file they
// become rows 2307 and 2308, so officer 10001 is row 2308 and row 2309 is refused.
TEST(CliRosterTest, NewOfficersOfAnEditDataFile) {
    const test::TempFolder dir("cli-roster");
    const auto path = dir.path() / "EDATA000.13q";
    Bytes file = test::OddHeader();
    for (int seed : {1, 2}) {
        OfficerSlot slot = test::MakeSlot(seed);
        // Zero-filling both name arrays first leaves every byte after the copied ones as zero.
        slot.record.familyName.fill('\0');
        slot.record.givenName.fill('\0');
        std::memcpy(slot.record.familyName.data(), "\x90\x44\x93\x63", 4);  // 織田
        std::memcpy(slot.record.givenName.data(), seed == 1 ? "\x90\x4d" : "\x90\x6c", 2);
        test::Append(file, test::SlotBytes(slot));
    }
    test::Append(file, test::TerminatorBytes());
    test::WriteBytes(path, file);

    const test::CliRun run =
        Cli({"roster", "officer", "10001", "--file", path.string(), "--edition", "jp"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, R"({
  "row": 2308,
  "officer": 10001,
  "name": "織田人",
  "portraitNumber": "8002",
  "leadership": "12",
  "valour": "22",
  "intellect": "32",
  "politics": "42",
  "nameCopy": "織田人",
  "bloodClan": "2"
}
)");
    EXPECT_EQ(run.err, "");
    EXPECT_NE(Cli({"roster", "row", "2309", "--file", path.string()}).status, 0);
    // A --file that does not exist is refused, and so is --edition without any --file.
    EXPECT_NE(Cli({"roster", "row", "2308", "--file", (dir.path() / "none").string()}).status, 0);
    EXPECT_NE(Cli({"roster", "row", "2308", "--edition", "jp"}).status, 0);
}

}  // namespace
}  // namespace kestrix

namespace kestrix {
namespace {

// A full table of our own: row r named 名r, with its portrait number and abilities in range.
std::string PlayersTable(const std::string& row339) {
    std::string text = "无\tCG\t統率\t武勇\t知略\t政治\t无\t血族\n";
    for (int r = 1; r < 2307; ++r) {
        const std::string name = "名" + std::to_string(r);
        text += r == 339 ? row339 : name + "\t7\t1\t2\t3\t4\t" + name + "\t";
        text += "\n";
    }
    return text;
}

// Import installs the table under $XDG_DATA_HOME/kestrix/roster.tsv and prints that path. Export
// then writes the table in use. Importing that export and exporting again must reproduce it byte
// for byte, and it must match the installed file.
TEST(CliRosterTest, ImportInstallsTheTableThatExportThenWrites) {
    const test::TempFolder dir("cli-roster");
    const test::CliOptions user{.environment = {{"XDG_DATA_HOME", dir.path().string()}}};
    const auto source = dir.path() / "mine.tsv";
    test::WriteBytes(source, PlayersTable("织田信长\t0\t100\t89\t94\t97\t织田信长\t44"));

    const test::CliRun imported = Cli({"roster", "import", source.string()}, user);
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto installed = dir.path() / "kestrix" / "roster.tsv";
    EXPECT_NE(imported.out.find(installed.string()), std::string::npos) << imported.out;

    // Kestrix now reads the player's table.
    const test::CliRun row = Cli({"roster", "row", "2"}, user);
    EXPECT_NE(row.out.find("\"name\": \"名2\""), std::string::npos) << row.out;

    // Export writes the table in use; exporting that again after an import gives the same file.
    const auto first = dir.path() / "first.tsv";
    ASSERT_EQ(Cli({"roster", "export", first.string()}, user).status, 0);
    ASSERT_EQ(Cli({"roster", "import", first.string()}, user).status, 0);
    const auto second = dir.path() / "second.tsv";
    ASSERT_EQ(Cli({"roster", "export", second.string()}, user).status, 0);
    EXPECT_EQ(test::ReadText(first), test::ReadText(second));
    EXPECT_EQ(test::ReadText(first), test::ReadText(installed));
    EXPECT_NE(test::ReadText(first).find("名2\t7\t1\t2\t3\t4\t名2\t\n"), std::string::npos);
}

TEST(CliRosterTest, ImportRefusesADamagedTableAndKeepsTheInstalledOne) {
    const test::TempFolder dir("cli-roster");
    const test::CliOptions user{.environment = {{"XDG_DATA_HOME", dir.path().string()}}};
    const auto bad = dir.path() / "bad.tsv";
    test::WriteBytes(bad, PlayersTable("织田信长\t0\t150\t89\t94\t97\t织田信长\t44"));
    const test::CliRun refused = Cli({"roster", "import", bad.string()}, user);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("第 340 行：（第 339 行）統率“150”应为 1..120 的整数"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "kestrix"));

    // With none installed, export writes the shipped table.
    const auto shipped = dir.path() / "shipped.tsv";
    ASSERT_EQ(Cli({"roster", "export", shipped.string()}, user).status, 0);
    EXPECT_EQ(test::ReadText(shipped), test::ReadText(ProgramFolder() / "roster.tsv"));
}

}  // namespace
}  // namespace kestrix
