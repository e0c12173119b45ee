// `cmake --install` into a temporary prefix, then the installed programs run from there: the
// commands on bin/ reach the program folder, which finds its code tables and data beside itself
// whatever the working folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/bytes.h"
#include "support/cli_run.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"

namespace {

namespace fs = std::filesystem;
using kestrix::test::Cli;
using kestrix::test::TempFolder;

// Every test reads one installation made once for the whole suite; the tests only look at it or
// run from it, so sharing it keeps the suite to a single `cmake --install`.
class InstallTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Held through a static pointer so the folder outlives SetUpTestSuite and stays for all
        // tests until TearDownTestSuite deletes it.
        prefix_ = new TempFolder;
        // With .program set to the CMake command, the arguments form `cmake --install <build dir>
        // --prefix <temp folder>`.
        const auto run = Cli({"--install", KESTRIX_BUILD_DIR, "--prefix", prefix_->path().string()},
                             {.program = KESTRIX_CMAKE_COMMAND});
        ASSERT_EQ(run.status, 0) << run.Joined();
    }
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }
    // Joins a prefix-relative path such as bin/kestrix-cli to the installation.
    static fs::path Installed(const fs::path& relative) { return prefix_->path() / relative; }

    static TempFolder* prefix_;
};

TempFolder* InstallTest::prefix_ = nullptr;

TEST_F(InstallTest, CommandsReachTheProgramFolder) {
    const struct {
        const char* command;
        const char* program;
    } cases[] = {{"bin/kestrix", "lib/kestrix/Kestrix"},
                 {"bin/kestrix-zad", "lib/kestrix/Zad"},
                 {"bin/kestrix-cli", "lib/kestrix/kestrix-cli"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A command that is no symlink ends the whole test here, so the later commands are not
        // checked.
        ASSERT_TRUE(fs::is_symlink(Installed(c.command)));
        // fs::equivalent follows the link, so the command must land on the very program file in
        // lib/kestrix.
        EXPECT_TRUE(fs::equivalent(Installed(c.command), Installed(c.program)));
        const auto perms = fs::status(Installed(c.program)).permissions();
        EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    }
}

TEST_F(InstallTest, DataFilesDesktopEntriesAndIconsAreInstalled) {
    for (const char* file :
         {"lib/kestrix/JISN.dat", "lib/kestrix/GBKN.dat", "lib/kestrix/GB.DAT",
          "lib/kestrix/BIG5.DAT", "lib/kestrix/GBKFORM.dat", "lib/kestrix/Bk.N13",
          "lib/kestrix/roster.tsv", "share/applications/kestrix.desktop",
          "share/applications/kestrix-zad.desktop", "share/icons/hicolor/48x48/apps/kestrix.png",
          "share/icons/hicolor/48x48/apps/kestrix-zad.png",
          "share/icons/hicolor/scalable/apps/kestrix.svg"}) {
        EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
    }
    // Nothing of the build's own (tests, a player's Zad.ini) goes with the programs.
    for (const auto& entry : fs::directory_iterator(Installed("lib/kestrix"))) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with("test_")) << name;
        EXPECT_FALSE(name.starts_with("bench_")) << name;
    }
    EXPECT_FALSE(fs::exists(Installed("lib/kestrix/Zad.ini")));
}

TEST_F(InstallTest, InstalledCliConvertsWithTheInstalledTables) {
    // An empty working folder, so the tables can only be found beside the installed program.
    TempFolder elsewhere;
    // 织田信长 in GBK becomes 織田信長 in Shift-JIS only through the tables.
    const auto run = Cli({"convert", "GbkToSjis"}, {.input = "\xD6\xAF\xCC\xEF\xD0\xC5\xB3\xA4",
                                                    .workingFolder = elsewhere.path(),
                                                    .program = Installed("bin/kestrix-cli")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Eight bytes: the four characters in Shift-JIS, two bytes each.
    EXPECT_EQ(run.out, "\x90\x44\x93\x63\x90\x4D\x92\xB7");
}

}  // namespace
