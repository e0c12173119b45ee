// kestrix-cli convert as a user's script sees it: bytes in, bytes out, exit code and message.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using kestrix::test::Cli;
using kestrix::test::CliRun;
using namespace std::string_literals;

class ConvertCommandTest : public ::testing::Test {
  protected:
    static CliRun Convert(const std::string& function, const std::string& input,
                          const fs::path& program = KESTRIX_CLI_BINARY) {
        return Cli({"convert", function}, {.input = input, .program = program});
    }

    kestrix::test::TempFolder folder_{"cli-convert"};
    fs::path dir_ = folder_.path();
};

TEST_F(ConvertCommandTest, WritesExactlyTheConvertedBytes) {
    const struct {
        const char* function;
        std::string in;
        std::string out;
    } cases[] = {
        {"GbkToSjis",
         "A\xD6\xD0"
         "B"s,
         "\x82\x60\x92\x86\x82\x61"s},  // Ａ中Ｂ: Latin letters are written full-width
        {"ToGameText:jp",
         "A\xD6\xD0"
         "B"s,
         "\x82\x60\x92\x86\x82\x61"s},
        {"SjisToGbk", "\x92\x86"s, "\xD6\xD0"s},
        {"FromGameText:jp", "\x92\x86"s, "\xD6\xD0"s},
        {"GbToBig5", "\0A\xB9\xFA\r\n\xFF"s, "\0A\xB0\xEA\r\n\xFF"s},  // 国 -> 國, the rest copied
        {"ToTraditional:1", "\xB9\xFA"s, "\xB0\xEA"s},
        {"ToGameText:tc", "  \xB9\xFA  "s, "\xB0\xEA"s},  // trimmed
        {"Big5ToGb", "\xB0\xEA\x00"s, "\xB9\xFA\x00"s},
        {"FromGameText:tc", "\xB0\xEA"s, "\xB9\xFA"s},
        {"ToTraditional:2", "\xB9\xFA"s, "\x87\xF8"s},  // 國 in code page 936
        {"ToSimplified:2", "\x87\xF8"s, "\xB9\xFA"s},
        {"ToSimplified:1", "\xB0\xEA"s, "\xB9\xFA"s},
        {"ToTraditional:7", "\xB9\xFA"s, ""},
        {"ToSimplified:-3", "\xB0\xEA"s, ""},
        {"ToTraditional:99999999999999999999", "\xB9\xFA"s, ""},
        {"GbkToSjis", "", ""},
    };
    for (const auto& c : cases) {
        const CliRun run = Convert(c.function, c.in);
        EXPECT_EQ(run.status, 0) << c.function << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.function;
        EXPECT_EQ(run.err, "") << c.function;
    }
}

TEST_F(ConvertCommandTest, UnknownFunctionsFailWithAMessage) {
    for (const char* function : {"Foo", "gbktosjis", "ToTraditional", "ToTraditional:x",
                                 "ToGameText:de", "Foo:1", "ToTraditional:1.5"}) {
        const CliRun run = Convert(function, "\xD6\xD0"s);
        EXPECT_NE(run.status, 0) << function;
        EXPECT_EQ(run.out, "") << function;
        EXPECT_NE(run.err.find(std::string("\"") + function + "\""), std::string::npos)
            << function << ": " << run.err;
    }
}

TEST_F(ConvertCommandTest, ReportListsEachCharacterThatBecomesAnotherOne) {
    const struct {
        const char* function;
        std::string in;
        std::string report;  // UTF-8
    } cases[] = {
        // 值 becomes 値, A its full-width form, the tab vanishes; 田 stays and is not listed.
        {"ToGameText:jp",
         "\xD6\xB5\xCC\xEF"
         "A\t"s,
         "值\t値\nA\tＡ\n\t\t\n"},
        // A lone space is no blank text here: it becomes the full-width space.
        {"GbkToSjis", "\xCC\xEF \xCC\xEF"s, " \t　\n"},
        {"GbkToSjis", "   "s, " \t\n \t\n \t\n"},
        // The Traditional-Chinese edition: 国 becomes 國; 衝 (outside GB2312) stays; the trimmed
        // spaces are not listed.
        {"ToGameText:tc", " \xB9\xFA\xD0\x6E "s, "国\t國\n"},
        {"FromGameText:tc", "\xB0\xEA"s, "國\t国\n"},
        {"ToTraditional:2", "\xB9\xFA"s, "国\t國\n"},
        // A byte that is no character is shown by its value.
        {"GbkToSjis", "\x81"s, "\\x81\t\n"},
        {"GbToBig5", "\xCC\xEF"s, ""},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli({"convert", c.function, "--report"}, {.input = c.in});
        EXPECT_EQ(run.status, 0) << c.function;
        EXPECT_EQ(run.out, c.report) << c.function << " " << testing::PrintToString(c.in);
    }
}

TEST_F(ConvertCommandTest, MissingTablesFailAndNameTheFile) {
    // A copy of the program in a folder without tables.
    const fs::path lonely = dir_ / "kestrix-cli";
    fs::copy_file(KESTRIX_CLI_BINARY, lonely);
    const struct {
        const char* function;
        const char* file;
    } cases[] = {{"GbkToSjis", "JISN.dat"},
                 {"FromGameText:jp", "GBKN.dat"},
                 {"GbToBig5", "GB.DAT"},
                 {"ToSimplified:1", "BIG5.DAT"},
                 {"ToTraditional:2", "GBKFORM.dat"},
                 {"ToGameText:tc", "GBKBIG5.dat"}};
    for (const auto& c : cases) {
        const CliRun run = Convert(c.function, "\xD6\xD0"s, lonely);
        EXPECT_NE(run.status, 0) << c.function;
        EXPECT_EQ(run.out, "") << c.function;
        EXPECT_NE(run.err.find(c.file), std::string::npos) << c.function << ": " << run.err;
        EXPECT_NE(run.err.find(dir_.string()), std::string::npos) << c.function << ": " << run.err;
    }
}

}  // namespace
