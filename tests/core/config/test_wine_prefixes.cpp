// Finding the game's Wine prefixes over a fake home laid out the way Steam (native and Flatpak,
// with a second library), Lutris and Bottles lay out theirs; Steam's library list; the prefix
// offered at start and the one remembered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/wine_prefixes.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/platform.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrix;
using kestrix::test::TempFolder;
using kestrix::test::UserRegText;
using kestrix::test::WriteBytes;

// The two install keys the scan looks for; the expectations below pair the first with kEditionJP
// and the second with kEditionTC.
constexpr const char* kJpKey = "Software\\KOEI\\Nobunaga13pk\\Install";
constexpr const char* kTcKey = "Software\\KOEI\\Nobunaga13PK Tc\\Install";

// A user.reg as a Wine 8 prefix holds it after the game's installer ran: the header, keys of the
// prefix itself before and after the game's, values of other types, the install key spelled in
// lower case by the installer, and a Japanese install folder escaped as Wine escapes it.
constexpr const char* kWineWrittenUserReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\User\\\\S-1-5-21-1834257622-1401585338-1547208462-1000\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Control Panel\\\\Desktop] 1733990000\n"
    "#time=1db4c8e2a4f3c10\n"
    "\"ActiveWndTrkTimeout\"=dword:00000000\n"
    "\"DragFullWindows\"=\"0\"\n"
    "\"UserPreferencesMask\"=hex:10,00,02,80,10,00,00,00\n"
    "\n"
    "[Software\\\\koei\\\\nobunaga13pk\\\\install] 1733990412\n"
    "#time=1db4c8e4f1a2b3c\n"
    "\"InstallInfo\"=\"C:\\\\KOEI\\\\\\x4fe1\\x9577\\x306e\\x91ce\\x671b\\\\\"\n"
    "\"Version\"=dword:00000100\n"
    "\n"
    "[Software\\\\Wine\\\\DllOverrides] 1733990000\n"
    "#time=1db4c8e2a4f3c10\n"
    "\"*d3d9\"=\"native,builtin\"\n";

// Builds a user.reg text with one InstallInfo value under each given key, so one prefix can hold
// one or both editions.
std::string Reg(std::initializer_list<std::pair<const char*, std::u16string>> installs) {
    std::vector<test::RegValue> values;
    for (const auto& [key, path] : installs)
        values.push_back({key, "InstallInfo", path});
    return UserRegText(values);
}

// Each test gets a fresh fake home plus a second folder outside it, so no test sees another's
// prefixes or remembered choice.
class PrefixScanTest : public ::testing::Test {
  protected:
    // Aims the scan's home, data and config folders into the fake home; winePrefixVariable stays
    // unset, and tests that need WINEPREFIX set it on the copy returned here.
    PrefixScanPlaces Places() const {
        PrefixScanPlaces places;
        places.home = home_.path();
        places.dataHome = home_ / ".local/share";
        places.configHome = home_ / ".config";
        return places;
    }
    fs::path Home(const fs::path& relative) const { return home_ / relative; }

    TempFolder home_;
    TempFolder sdCard_;  // a second Steam library outside the home, as on a Steam Deck's card
};

// Six prefixes are expected, in a fixed order: native Steam's own library, then its second
// library, Flatpak Steam's own, then its extra library, then Lutris, then Bottles. Prefix 2000
// (another game) and folder 2001 (no pfx yet) must not appear.
TEST_F(PrefixScanTest, FindsEveryLauncherLayoutOnceInOrder) {
    KESTRIX_LINUX_ONLY();
    const fs::path steam = Home(".local/share/Steam");
    // The installer's lower-case key still counts as the JP edition, and the escaped install
    // folder comes back converted.
    WriteBytes(steam / "steamapps/compatdata/1111/pfx/user.reg", kWineWrittenUserReg);
    // A prefix of another game and a compatdata folder Proton has not filled yet.
    WriteBytes(steam / "steamapps/compatdata/2000/pfx/user.reg",
               Reg({{"Software\\Other\\Install", u"C:\\Other\\"}}));
    fs::create_directories(steam / "steamapps/compatdata/2001");
    // New-form library list: library "0" is the Steam folder itself, with an apps block, and "1"
    // is the outside folder. Listing the main folder again must not make prefix 1111 appear twice.
    WriteBytes(steam / "steamapps/libraryfolders.vdf",
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
                   "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"1111\"\t\t\"123\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
                   "\t\t\"path\"\t\t\"" +
                   sdCard_.path().string() + "\"\n\t\t\"label\"\t\t\"SD\"\n\t}\n}\n");
    WriteBytes(sdCard_ / "steamapps/compatdata/2222/pfx/user.reg", Reg({{kTcKey, u"D:\\Tc\\"}}));
    // Steam's own links to its folder lead to the same prefixes.
    fs::create_directories(Home(".steam"));
    // Both links lead to the Steam folder already scanned, so a scan that followed them without
    // telling them apart would report 1111 three times.
    fs::create_directory_symlink(steam, Home(".steam/steam"));
    fs::create_directory_symlink(steam, Home(".steam/root"));

    const fs::path flatpak = Home(".var/app/com.valvesoftware.Steam/.local/share/Steam");
    WriteBytes(flatpak / "steamapps/compatdata/3333/pfx/user.reg",
               Reg({{kJpKey, u"C:\\Jp\\"}, {kTcKey, u"C:\\Tc\\"}}));
    // Old-form library list: library paths are plain numbered values, next to a
    // TimeNextStatsReport entry that is not a library.
    WriteBytes(flatpak / "steamapps/libraryfolders.vdf",
               "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"1\"\t\t\"" +
                   Home("flatpak-lib").string() + "\"\n}\n");
    WriteBytes(Home("flatpak-lib/steamapps/compatdata/5555/pfx/user.reg"),
               Reg({{kJpKey, u"E:\\Jp\\"}}));

    // The Lutris game file gives its prefix with a leading ~. The expected prefix shows that ~ is
    // taken against places.home, and that user.reg sits in the prefix itself, with no pfx folder.
    WriteBytes(Home(".config/lutris/games/nobunaga-13-1700000000.yml"),
               "game:\n  exe: drive_c/KOEI/Nobunaga13/NOBU13PK.exe\n  prefix: ~/Games/nobunaga-13\n"
               "system: {}\nwine:\n  version: lutris-7.2\n");
    WriteBytes(Home("Games/nobunaga-13/user.reg"), Reg({{kJpKey, u"C:\\Lutris\\"}}));

    WriteBytes(Home(".local/share/bottles/bottles/Nobunaga/user.reg"),
               Reg({{kTcKey, u"C:\\Bottles\\"}}));

    const auto found = FindGamePrefixes(Places());
    struct Expected {
        fs::path prefix;
        PrefixSource source;
        std::vector<std::pair<Edition, std::string>> installs;
    };
    const std::vector<Expected> expected = {
        {steam / "steamapps/compatdata/1111/pfx",
         PrefixSource::Steam,
         {{kEditionJP, "C:\\KOEI\\\xD0\xC5\xE9\x4C\xA4\xCE\xD2\xB0\xCD\xFB\\"}}},
        {sdCard_ / "steamapps/compatdata/2222/pfx",
         PrefixSource::Steam,
         {{kEditionTC, "D:\\Tc\\"}}},
        {flatpak / "steamapps/compatdata/3333/pfx",
         PrefixSource::FlatpakSteam,
         {{kEditionJP, "C:\\Jp\\"}, {kEditionTC, "C:\\Tc\\"}}},
        {Home("flatpak-lib/steamapps/compatdata/5555/pfx"),
         PrefixSource::FlatpakSteam,
         {{kEditionJP, "E:\\Jp\\"}}},
        {Home("Games/nobunaga-13"), PrefixSource::Lutris, {{kEditionJP, "C:\\Lutris\\"}}},
        {Home(".local/share/bottles/bottles/Nobunaga"),
         PrefixSource::Bottles,
         {{kEditionTC, "C:\\Bottles\\"}}},
    };
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of found.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].prefix.string());
        // Compared by fs::equivalent, so a prefix reported through one of the .steam links still
        // matches the path it leads to.
        EXPECT_TRUE(fs::equivalent(found[i].prefix, expected[i].prefix)) << found[i].prefix;
        EXPECT_EQ(found[i].source, expected[i].source);
        ASSERT_EQ(found[i].installs.size(), expected[i].installs.size());
        for (std::size_t j = 0; j < expected[i].installs.size(); ++j) {
            EXPECT_EQ(found[i].installs[j].edition, expected[i].installs[j].first);
            EXPECT_EQ(found[i].installs[j].installPath, expected[i].installs[j].second);
        }
    }
}

// The prefix named by WINEPREFIX comes before ~/.wine even though both hold the game; sdCard_
// serves as that prefix here, with user.reg at its top.
TEST_F(PrefixScanTest, WinePrefixAndHomeWineComeFirst) {
    WriteBytes(Home(".wine/user.reg"), Reg({{kTcKey, u"C:\\Home\\"}}));
    WriteBytes(sdCard_ / "user.reg", Reg({{kJpKey, u"C:\\Var\\"}}));
    auto places = Places();
    places.winePrefixVariable = sdCard_.path();
    const auto found = FindGamePrefixes(places);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].source, PrefixSource::WinePrefixVariable);
    EXPECT_EQ(found[0].installs[0].installPath, "C:\\Var\\");
    EXPECT_EQ(found[1].source, PrefixSource::HomeWine);
    EXPECT_EQ(found[1].installs[0].edition, kEditionTC);
}

// With no launcher folders and no ~/.wine, the result is an empty list, not an error.
TEST_F(PrefixScanTest, AnEmptyHomeFindsNothing) {
    EXPECT_TRUE(FindGamePrefixes(Places()).empty());
}

// Paths are returned in file order. A "path" inside an apps block is not a library, and an escaped
// quote is unescaped. On damage, the libraries read before it are kept. A leading stray brace,
// 100000 open braces or bytes that are not text all give an empty list.
TEST(SteamLibraryFoldersTest, ReadsBothFormsAndStopsAtDamage) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> libraries;
    } cases[] = {
        {"new form, nested apps ignored",
         "\"libraryfolders\"\n{\n\"0\"\n{\n\"path\" \"/a\"\n\"apps\"\n{\n\"path\" \"/no\"\n}\n}\n"
         "\"1\"\n{\n\"label\" \"\"\n\"path\" \"/b c\"\n}\n}\n",
         {"/a", "/b c"}},
        {"old form",
         "\"LibraryFolders\"\n{\n\"TimeNextStatsReport\" \"1\"\n\"1\" \"/x\"\n}\n",
         {"/x"}},
        {"comments and escapes",
         "// written by Steam\n\"libraryfolders\" { \"0\" { \"path\" \"/q\\\"uote\" } }",
         {"/q\"uote"}},
        {"damaged after the first library",
         "\"libraryfolders\"\n{\n\"0\"\n{\n\"path\" \"/first\"\n}\n\"1\"\n{\n\"path\" \"/unclosed",
         {"/first"}},
        {"stray closing brace", "}\"libraryfolders\" { \"1\" \"/late\" }", {}},
        {"deep nesting", std::string(100000, '{'), {}},
        {"not a vdf", std::string(300, '\xff'), {}},
    };
    // One folder is reused and the file is rewritten for each case.
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "libraryfolders.vdf", c.text);
        const auto libraries = SteamLibraryFolders(folder / "libraryfolders.vdf");
        std::vector<std::string> got;
        for (const auto& l : libraries)
            got.push_back(l.string());
        EXPECT_EQ(got, c.libraries);
    }
    // Both a missing file and a path naming a folder give an empty list.
    EXPECT_TRUE(SteamLibraryFolders(folder / "missing.vdf").empty());
    EXPECT_TRUE(SteamLibraryFolders(folder.path()).empty());
}

// The steps build on one another: the remembered choice written at one step is read at the next
// ones, so their order matters.
TEST_F(PrefixScanTest, OfferAtStart) {
    KESTRIX_LINUX_ONLY();
    const fs::path bottle = Home(".local/share/bottles/bottles/Nobunaga");
    WriteBytes(bottle / "user.reg", Reg({{kJpKey, u"C:\\B\\"}}));

    // Nothing is offered when WINEPREFIX names the prefix.
    auto withVariable = Places();
    // WINEPREFIX suppresses the offer even though a bottle with the game exists.
    withVariable.winePrefixVariable = Home("elsewhere");
    EXPECT_FALSE(PrefixOfferAtStart(withVariable).needed);

    // Without a remembered choice, the prefixes found.
    auto offer = PrefixOfferAtStart(Places());
    EXPECT_TRUE(offer.needed);
    EXPECT_FALSE(offer.remembered);
    ASSERT_EQ(offer.found.size(), 1u);
    EXPECT_EQ(offer.found[0].prefix, bottle);

    // The choice once remembered is taken without a scan.
    ASSERT_TRUE(RememberPrefix(Places(), bottle));
    EXPECT_EQ(RememberedPrefix(Places()), bottle);
    offer = PrefixOfferAtStart(Places());
    EXPECT_TRUE(offer.needed);
    EXPECT_EQ(offer.remembered, bottle);
    EXPECT_TRUE(offer.found.empty());

    // A remembered prefix that lost the game is forgotten: the scan runs again.
    WriteBytes(bottle / "user.reg", Reg({{"Software\\Other", u"C:\\"}}));
    offer = PrefixOfferAtStart(Places());
    EXPECT_FALSE(offer.remembered);
    EXPECT_TRUE(offer.found.empty());

    // ~/.wine with the game needs nothing.
    WriteBytes(Home(".wine/user.reg"), Reg({{kTcKey, u"C:\\W\\"}}));
    EXPECT_FALSE(PrefixOfferAtStart(Places()).needed);
}

// A plain file named .config stands where the config folder would go. Remembering fails with a
// non-empty problem text, and nothing reads back as remembered.
TEST_F(PrefixScanTest, RememberingFailsWhenTheConfigFolderCannotBeMade) {
    WriteBytes(Home(".config"), "a file where the folder should be");
    const auto remembered = RememberPrefix(Places(), Home("prefix"));
    ASSERT_FALSE(remembered);
    EXPECT_FALSE(remembered.problem().what.empty());
    EXPECT_FALSE(RememberedPrefix(Places()));
}

}  // namespace
