// Black-box tests of `kestrix-cli roster`: rows of the shipped table and, with --file, the new
// officers of an edit-data file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/officer/officer_fixtures.h"
#include "support/cli_run.h"

namespace kestrix {
namespace {

using test::Cli;

struct RowCase {
    std::vector<std::string> args;
    const char* expected;  // the whole output
};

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

TEST(CliRosterTest, NewOfficersOfAnEditDataFile) {
    const test::TempFolder dir("cli-roster");
    const auto path = dir.path() / "EDATA000.13q";
    Bytes file = test::OddHeader();
    for (int seed : {1, 2}) {
        OfficerSlot slot = test::MakeSlot(seed);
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
    EXPECT_NE(Cli({"roster", "row", "2308", "--file", (dir.path() / "none").string()}).status, 0);
    EXPECT_NE(Cli({"roster", "row", "2308", "--edition", "jp"}).status, 0);
}

}  // namespace
}  // namespace kestrix
