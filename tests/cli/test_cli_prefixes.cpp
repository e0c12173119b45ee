// kestrix-cli prefixes over a fake home: one tab-separated line per prefix and edition, and a
// failure that says so when no prefix holds the game.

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
using kestrix::test::CliOptions;
using kestrix::test::TempFolder;

// Points HOME at the fake home and gives WINEPREFIX, XDG_DATA_HOME and XDG_CONFIG_HOME no value,
// so the search cannot reach the real user's prefixes.
CliOptions InHome(const fs::path& home) {
    return {.environment = {{"HOME", home.string()},
                            {"WINEPREFIX", std::nullopt},
                            {"XDG_DATA_HOME", std::nullopt},
                            {"XDG_CONFIG_HOME", std::nullopt}}};
}

// The demo is placed under Steam's compatdata layout. The output is one line per edition: prefix,
// kind, edition, Windows install path, and native folder with a trailing slash.
TEST(PrefixesCommandTest, ListsTheDemoPrefixInASteamLibrary) {
    TempFolder home;
    const fs::path prefix = home / ".local/share/Steam/steamapps/compatdata/1234/pfx";
    ASSERT_EQ(Cli({"demo", prefix.string()}).status, 0);

    const auto run = Cli({"prefixes"}, InHome(home.path()));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string native = (prefix / "drive_c/KOEI/Nobunaga13PK/").string();
    EXPECT_EQ(run.out, prefix.string() + "\tsteam\tjp\tC:\\KOEI\\Nobunaga13PK\\\t" + native + "\n" +
                           prefix.string() + "\tsteam\ttc\tC:\\KOEI\\Nobunaga13PK\\\t" + native +
                           "\n");
}

// An empty .wine folder holds no game, so the command exits 3, prints nothing to stdout and names
// the problem on stderr.
TEST(PrefixesCommandTest, FailsWhenNoPrefixHoldsTheGame) {
    TempFolder home;
    fs::create_directories(home / ".wine");
    const auto run = Cli({"prefixes"}, InHome(home.path()));
    EXPECT_EQ(run.status, 3);  // missing
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("No Wine prefix"), std::string::npos) << run.err;
}

}  // namespace
