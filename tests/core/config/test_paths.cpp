/*
 * Tests the layer that turns program paths (drive letters, backslashes, code-page-936 bytes) into
 * files. It covers NativePath and FileExists inside a Wine prefix, the Wine and XDG Documents
 * lookups, GetMyDoc, LoadPath's choice between registry and INI settings, and the library-file
 * checks. Fixtures build real folder trees in TempFolders. LoadPathTest replaces the registry and
 * My Documents lookups with lambdas over a map, so their answers and the keys asked are known. The
 * tests that use the system's own lookups set environment variables through ScopedEnv.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/documents_folder.h"
#include "core/config/library_check.h"
#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/registry.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/platform.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"

namespace {

namespace fs = std::filesystem;
using kestrix::FileExists;
using kestrix::LoadPath;
using kestrix::NativePath;
using kestrix::PathSettings;
using kestrix::test::RegValue;
using kestrix::test::ScopedEnv;
using kestrix::test::TempFolder;
using kestrix::test::UserRegText;
using kestrix::test::WriteBytes;

// A Wine prefix whose folders are spelled in other letter cases than the program's literals.
class WinePrefixTest : public ::testing::Test {
  protected:
    // Builds the layout the mapper reads: dosdevices holds drive links, with c: pointing into
    // drive_c and d: pointing to a second folder outside the prefix. The files are spelled in
    // other cases than the tests ask for, and Twins holds two names that differ only in case.
    void SetUp() override {
        KESTRIX_LINUX_ONLY();
        fs::create_directories(prefix_ / "dosdevices");
        // The target is relative, resolved against dosdevices, so the link works wherever the
        // temporary prefix is created.
        fs::create_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
        fs::create_symlink(other_.path(), prefix_ / "dosdevices" / "d:");
        WriteBytes(Game() / "GRP" / "EDIT_KAO_M.n13", "x");
        WriteBytes(Game() / "GRP" / "kao_l.n13", "x");
        WriteBytes(other_ / "Data" / "x.bin", "x");
        // The folder name is written here in UTF-8, while the tests address it with code-page-936
        // bytes, so the mapper must convert between the two.
        WriteBytes(prefix_ / "drive_c" / "新武将" / "a.13B", "x");
        WriteBytes(prefix_ / "drive_c" / "Twins" / "a.txt", "x");
        WriteBytes(prefix_ / "drive_c" / "Twins" / "A.TXT", "x");
    }
    fs::path Game() const {
        return prefix_ / "drive_c" / "Program Files" / "KOEI" / "Nobunaga13PK";
    }
    // Passes the fixture's prefix explicitly, so no WINEPREFIX variable is involved.
    fs::path Native(std::string_view path) const { return NativePath(path, prefix_.path()); }

    TempFolder prefix_;
    TempFolder other_;
};

TEST_F(WinePrefixTest, MapsProgramPathsToTheFilesOfThePrefix) {
    struct Case {
        const char* path;
        fs::path expected;
    };
    // Rules the cases fix. The drive letter and each path part match in any case. '/' separators
    // and doubled '\\' or '.' parts are accepted. A part that exists in no case is kept as
    // written, together with everything after it. A trailing separator leaves an empty last part.
    // A drive with no link maps under dosdevices, with the letter in lower case. An empty string
    // gives an empty path.
    const Case cases[] = {
        {"C:\\Program Files\\KOEI\\Nobunaga13PK\\grp\\EDIT_KAO_M.n13",
         Game() / "GRP" / "EDIT_KAO_M.n13"},
        {"c:\\PROGRAM FILES\\koei\\nobunaga13pk\\Grp\\edit_kao_m.N13",
         Game() / "GRP" / "EDIT_KAO_M.n13"},
        {"C:/Program Files/KOEI/Nobunaga13PK/grp/KAO_l.N13", Game() / "GRP" / "kao_l.n13"},
        {"C:\\Program Files\\\\KOEI\\.\\Nobunaga13PK\\grp\\KAO_l.N13",
         Game() / "GRP" / "kao_l.n13"},
        {"D:\\DATA\\X.BIN", other_ / "Data" / "x.bin"},
        {"C:\\\xD0\xC2\xCE\xE4\xBD\xAB\\A.13b", prefix_ / "drive_c" / "新武将" / "a.13B"},
        // Missing from here on: the rest is kept as written.
        {"C:\\Program Files\\Nope\\grp\\KAO_l.N13",
         prefix_ / "drive_c" / "Program Files" / "Nope" / "grp" / "KAO_l.N13"},
        // The exact name wins; among case twins the first in sorted order.
        {"C:\\Twins\\a.txt", prefix_ / "drive_c" / "Twins" / "a.txt"},
        {"C:\\Twins\\a.Txt", prefix_ / "drive_c" / "Twins" / "A.TXT"},
        {"C:\\Program Files\\", prefix_ / "drive_c" / "Program Files" / ""},
        {"E:\\x", prefix_ / "dosdevices" / "e:" / "x"},
        {"", fs::path()},
    };
    // For a.Txt neither twin matches exactly; A.TXT is chosen because 'A' (0x41) sorts before 'a'
    // (0x61).
    for (const auto& c : cases)
        EXPECT_EQ(Native(c.path), c.expected) << c.path;
}

TEST_F(WinePrefixTest, NativeAndRelativePathsTakeNoDriveMapping) {
    // A native prefix with a program-style tail still gets case matching for the tail's parts.
    const std::string native = Game().string() + "\\grp\\Edit_Kao_M.n13";
    EXPECT_EQ(Native(native), Game() / "GRP" / "EDIT_KAO_M.n13");
    // A relative path stays relative and keeps its case, and a leading backslash becomes the
    // file-system root.
    EXPECT_EQ(Native("grp\\KAO_l.N13"), fs::path("grp") / "KAO_l.N13");
    EXPECT_EQ(Native("\\grp\\KAO_l.N13"), fs::path("/grp/KAO_l.N13"));
    // Without a dosdevices link C: is still drive_c.
    TempFolder bare;
    // This prefix has drive_c but no dosdevices folder, and 'games' still finds 'Games', so C:
    // falls back to drive_c.
    fs::create_directories(bare / "drive_c" / "Games");
    EXPECT_EQ(NativePath("C:\\games", bare.path()), bare / "drive_c" / "Games");
}

TEST_F(WinePrefixTest, FileExistsAnswersForFilesOnly) {
    // FileExists takes no prefix argument; it finds the prefix through WINEPREFIX, which ScopedEnv
    // sets here.
    ScopedEnv env("WINEPREFIX", prefix_.path().string());
    EXPECT_TRUE(FileExists("C:\\Program Files\\KOEI\\Nobunaga13PK\\grp\\EDIT_KAO_M.n13"));
    EXPECT_TRUE(FileExists("c:\\program files\\koei\\nobunaga13pk\\GRP\\KAO_L.N13"));
    EXPECT_TRUE(FileExists("D:\\data\\x.bin"));
    // No case spelling of KAO_M.N13 exists in GRP.
    EXPECT_FALSE(FileExists("C:\\Program Files\\KOEI\\Nobunaga13PK\\grp\\KAO_M.N13"));
    EXPECT_FALSE(FileExists("C:\\Program Files\\KOEI\\Nobunaga13PK\\"));  // a folder
    EXPECT_FALSE(FileExists(""));
    // The explicit length keeps the embedded NUL, so the name is not cut short at it; NativePath
    // then gives an empty path and nothing is found.
    EXPECT_FALSE(FileExists(std::string("C:\\Twins\\a.txt\0x", 17)));  // NUL: nothing found
    EXPECT_TRUE(NativePath(std::string("C:\\Twins\\a.txt\0x", 17)).empty());
    EXPECT_FALSE(FileExists("Q:\\nothing\\here"));
    EXPECT_FALSE(FileExists(std::string(5000, 'a')));  // too long for the file system
}

// One prefix layout: folders under drive_c/users, the USER value, and the expected program path,
// empty when no folder qualifies.
struct DocsCase {
    const char* what;
    std::vector<fs::path> folders;  // under drive_c/users
    const char* user;
    std::string expected;  // code-page-936 bytes
};

TEST(WineDocumentsFolder, FindsTheUsersDocuments) {
    KESTRIX_LINUX_ONLY();
    // Rules the cases fix. USER's own folder is preferred; otherwise another user's folder is
    // taken, the first in sorted order, and Public is never chosen. Documents matches in any case
    // and keeps the case found on disk. My Documents is accepted when it is the only one present.
    // A user folder without Documents still yields a path ending in Documents.
    const DocsCase cases[] = {
        {"$USER's Documents",
         {"Public/Documents", "tester/Documents"},
         "tester",
         "C:\\users\\tester\\Documents"},
        {"folders in other case", {"Tester/documents"}, "tester", "C:\\users\\Tester\\documents"},
        {"only My Documents", {"tester/My Documents"}, "tester", "C:\\users\\tester\\My Documents"},
        {"Proton's steamuser",
         {"Public/Documents", "steamuser/Documents"},
         "alice",
         "C:\\users\\steamuser\\Documents"},
        {"no USER", {"steamuser/Documents"}, "", "C:\\users\\steamuser\\Documents"},
        {"first of several users",
         {"zed/Documents", "bob/Documents", "Public"},
         "alice",
         "C:\\users\\bob\\Documents"},
        {"no documents folder yet", {"tester"}, "tester", "C:\\users\\tester\\Documents"},
        {"Chinese user name", {"张三/Documents"}, "张三", "C:\\users\\\xD5\xC5\xC8\xFD\\Documents"},
        {"only Public", {"Public/Documents"}, "tester", ""},
        {"no users folder", {}, "tester", ""},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh prefix, so folders from earlier cases cannot qualify.
        TempFolder prefix;
        fs::create_directories(prefix / "drive_c");
        for (const auto& f : c.folders)
            fs::create_directories(prefix / "drive_c" / "users" / f);
        EXPECT_EQ(kestrix::WineDocumentsFolder(prefix.path(), c.user), c.expected) << c.what;
    }
}

TEST(XdgDocumentsFolder, ReadsUserDirsOrTakesHomeDocuments) {
    KESTRIX_LINUX_ONLY();
    struct Case {
        const char* what;
        std::optional<std::string> userDirs;
        std::string expectedUnderHome;  // empty: an absolute path below
    };
    TempFolder home;
    // Only a quoted XDG_DOCUMENTS_DIR line counts. A leading $HOME is replaced by the home folder
    // and a trailing slash is dropped, and an absolute value is used as given. Anything else,
    // including a missing file or byte garbage, falls back to home/Documents.
    const Case cases[] = {
        {"no user-dirs.dirs", std::nullopt, "Documents"},
        {"relative to $HOME",
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n",
         "Dokumente"},
        {"absolute", "XDG_DOCUMENTS_DIR=\"" + (home / "abs" / "docs").string() + "\"\n", ""},
        {"unquoted value ignored", "XDG_DOCUMENTS_DIR=$HOME/x\n", "Documents"},
        {"garbage", std::string("\x00\xFF\n\"\"\"", 6), "Documents"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's config, so each case sees only its own user-dirs.dirs file or
        // none.
        fs::remove_all(home / ".config");
        if (c.userDirs)
            WriteBytes(home / ".config" / "user-dirs.dirs", *c.userDirs);
        const fs::path expected =
            c.expectedUnderHome.empty() ? home / "abs" / "docs" : home / c.expectedUnderHome;
        EXPECT_EQ(kestrix::XdgDocumentsFolder(home.path(), home / ".config"), expected.string())
            << c.what;
    }
}

// Both forms GetMyDoc answers in must reach the edit-data file through the program's literals.
TEST(GetMyDoc, BothFormsLeadToTheEditDataFile) {
    KESTRIX_LINUX_ONLY();
    // The tail's letter case differs from both trees written below, so FileExists must match every
    // part in any case.
    const std::string tail = "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13q";
    TempFolder root;
    const fs::path prefix = root / "pfx";
    const fs::path home = root / "home";
    WriteBytes(prefix / "drive_c" / "users" / "tester" / "Documents" / "koei" / "Nobunaga13" /
                   "Edit" / "SETDATA" / "edata000.13Q",
               "x");
    WriteBytes(home / "Documents" / "KOEI" / "NOBUNAGA13" / "EDIT" / "setdata" / "EDATA000.13Q",
               "x");
    ScopedEnv user("USER", "tester");
    ScopedEnv homeEnv("HOME", home.string());
    // XDG_CONFIG_HOME is given no value, keeping the outer environment's setting out of the second
    // block's answer.
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    {
        ScopedEnv env("WINEPREFIX", prefix.string());
        EXPECT_EQ(kestrix::GetMyDoc(), "C:\\users\\tester\\Documents");
        EXPECT_TRUE(FileExists(kestrix::GetMyDoc() + tail));
    }
    {
        // A prefix folder without drive_c is no prefix.
        ScopedEnv env("WINEPREFIX", (root / "nothing").string());
        // Without drive_c the answer is the native XDG folder under HOME, and FileExists still
        // reaches the file through the backslash tail joined onto it.
        EXPECT_EQ(kestrix::GetMyDoc(), (home / "Documents").string());
        EXPECT_TRUE(FileExists(kestrix::GetMyDoc() + tail));
    }
}

// LoadPath against fixed registry and My Documents answers.
class LoadPathTest : public ::testing::Test {
  protected:
    // Replaces both system lookups. The registry lambda records each 'key|name' pair asked and
    // answers by key alone, ignoring the root and the value name. My Documents is returned with
    // spaces around it, so the results show the trimming LoadPath does.
    kestrix::LoadPathResult Load(kestrix::Edition edition) {
        kestrix::PathEnvironment env;
        env.readRegistryString = [this](kestrix::RegistryRoot, std::string_view key,
                                        std::string_view name) {
            asked_.push_back(std::string(key) + "|" + std::string(name));
            const auto it = registry_.find(std::string(key));
            return it == registry_.end() ? std::string() : it->second;
        };
        env.getMyDoc = [] { return std::string(" C:\\users\\me\\Documents "); };
        return LoadPath(edition, folder_.path().string(), env);
    }
    void WriteIni(std::string_view text) { WriteBytes(folder_ / "Zad.ini", text); }

    TempFolder folder_;
    // A std::map matches exact bytes, so these keys fix the exact spelling LoadPath must ask for
    // each edition; the values carry spaces that the expected settings have trimmed.
    std::map<std::string, std::string> registry_ = {
        {"Software\\KOEI\\Nobunaga13pk\\Install", "  C:\\KOEI\\N13PK\\ "},
        {"Software\\KOEI\\Nobunaga13PK Tc\\Install", "C:\\KOEI\\N13PK TC\\"}};
    std::vector<std::string> asked_;
};

// ZAD.INI as Zad writes it, with the mode line given.
std::string ZadIni(std::string_view modeLine) {
    // The first line is never searched, so the section header takes that place. Each plain key
    // comes before its _TC twin, because a plain key would prefix-match a _TC line placed first.
    // LoadIni keeps the stray spaces on WJDAT and WJDAT_TC, so the expected settings show LoadPath
    // trimming them.
    std::string lines[] = {"[Nobunaga13]",
                           ";1为自动读取注册表",
                           "",
                           std::string(modeLine),
                           ";当AUTOREADPATH=0 时下面设置有效",
                           ";新武将数据库",
                           "WJDAT=D:\\jp\\EDATA000.13q ",
                           "WJDAT_TC= D:\\tc\\EDATA000.13q",
                           ";注：目标最后面，一定要加 \\",
                           ";例   GAMEPATH=e:\\Nobunaga13\\",
                           ";主头像库路径",
                           "GAMEPATH=E:\\Game JP\\",
                           "GAMEPATH_TC=E:\\Game TC\\",
                           ";扩屏头像库路径",
                           "EDITKAOPATH=F:\\Kao JP\\",
                           "EDITKAOPATH_TC=F:\\Kao TC\\",
                           ";物品库路径",
                           "BW=E:\\Game JP\\",
                           "BW_TC=E:\\Game TC\\"};
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

const std::string kDoc = "C:\\users\\me\\Documents";
// Registry mode: the trimmed registry folder serves as both GamePath and EditKaoPath, and the
// other three fields are the trimmed My Documents answer plus a fixed tail for the edition.
const PathSettings kRegistryJp{"C:\\KOEI\\N13PK\\",
                               kDoc + "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13q",
                               "C:\\KOEI\\N13PK\\", kDoc + "\\KOEI\\Nobunaga13\\EDIT\\BUSHOU\\",
                               kDoc + "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\KDATA000.13T"};
const PathSettings kRegistryTc{
    "C:\\KOEI\\N13PK TC\\", kDoc + "\\KOEI\\Nobunaga13 Tc\\EDIT\\SETDATA\\EDATA000.13q",
    "C:\\KOEI\\N13PK TC\\", kDoc + "\\KOEI\\Nobunaga13 Tc\\EDIT\\BUSHOU\\",
    kDoc + "\\KOEI\\Nobunaga13 Tc\\EDIT\\SETDATA\\KDATA000.13T"};
// File mode takes the game, WJDAT and edit folders from the INI, while BushouFolder and KDataPath
// keep the edition's My Documents defaults.
const PathSettings kFileJp{"E:\\Game JP\\", "D:\\jp\\EDATA000.13q", "F:\\Kao JP\\",
                           kRegistryJp.BushouFolder, kRegistryJp.KDataPath};
const PathSettings kFileTc{"E:\\Game TC\\", "D:\\tc\\EDATA000.13q", "F:\\Kao TC\\",
                           kRegistryTc.BushouFolder, kRegistryTc.KDataPath};
// What a missing INI leaves: the three fields read from the INI are empty, and the two My
// Documents fields are still set.
const PathSettings kFileNoValuesJp{"", "", "", kRegistryJp.BushouFolder, kRegistryJp.KDataPath};

void ExpectPaths(const PathSettings& got, const PathSettings& want, const char* what) {
    EXPECT_EQ(got.GamePath, want.GamePath) << what;
    EXPECT_EQ(got.WjDatPath, want.WjDatPath) << what;
    EXPECT_EQ(got.EditKaoPath, want.EditKaoPath) << what;
    EXPECT_EQ(got.BushouFolder, want.BushouFolder) << what;
    EXPECT_EQ(got.KDataPath, want.KDataPath) << what;
}

TEST_F(LoadPathTest, EveryModeAndEdition) {
    struct Case {
        const char* what;
        std::string ini;
        kestrix::Edition edition;
        PathSettings expected;
    };
    // AUTOREADPATH with a leading number 1 means registry mode, even for '1;registry'. The value
    // 0, a missing key, an empty value, text, or ' = 1' (whose value is '= 1') mean file mode. The
    // values 2 and -1, and edition 2, leave every field empty. A key only on the first line is
    // never seen, so that case falls to file mode.
    const Case cases[] = {
        {"registry mode JP: ZAD.INI folders ignored", ZadIni("AUTOREADPATH=1"), kestrix::kEditionJP,
         kRegistryJp},
        {"registry mode TC", ZadIni("AUTOREADPATH=1"), kestrix::kEditionTC, kRegistryTc},
        {"file mode JP", ZadIni("AUTOREADPATH=0"), kestrix::kEditionJP, kFileJp},
        {"file mode TC", ZadIni("AUTOREADPATH=0"), kestrix::kEditionTC, kFileTc},
        {"key missing: file mode", ZadIni(";no mode"), kestrix::kEditionJP, kFileJp},
        {"empty value: file mode", ZadIni("AUTOREADPATH="), kestrix::kEditionTC, kFileTc},
        {"not a number: file mode", ZadIni("AUTOREADPATH=yes"), kestrix::kEditionJP, kFileJp},
        {"' = ': file mode", ZadIni("AUTOREADPATH = 1"), kestrix::kEditionJP, kFileJp},
        {"leading number 1", ZadIni("AUTOREADPATH=1;registry"), kestrix::kEditionJP, kRegistryJp},
        {"only on line 1: file mode",
         "AUTOREADPATH=1\r\nGAMEPATH=E:\\G\\\r\n",
         kestrix::kEditionJP,
         {"E:\\G\\", "", "", kFileJp.BushouFolder, kFileJp.KDataPath}},
        {"LF line ends", "[Nobunaga13]\nAUTOREADPATH=1\n", kestrix::kEditionJP, kRegistryJp},
        {"value 2: nothing set", ZadIni("AUTOREADPATH=2"), kestrix::kEditionJP, PathSettings{}},
        {"value -1: nothing set", ZadIni("AUTOREADPATH=-1"), kestrix::kEditionTC, PathSettings{}},
        {"other edition: nothing set", ZadIni("AUTOREADPATH=1"), 2, PathSettings{}},
    };
    for (const auto& c : cases) {
        WriteIni(c.ini);
        const auto r = Load(c.edition);
        ExpectPaths(r.paths, c.expected, c.what);
        // A readable INI never warns, even when keys or registry values are missing.
        EXPECT_TRUE(r.warnings.empty()) << c.what;
    }
}

TEST_F(LoadPathTest, RegistryModeAsksTheEditionsKeyAndTakesGamePathForEditKaoPath) {
    WriteIni(ZadIni("AUTOREADPATH=1"));
    Load(kestrix::kEditionTC);
    // asked_ is checked before the second Load adds to it: TC asks one value, InstallInfo under
    // its own key.
    EXPECT_EQ(asked_,
              std::vector<std::string>{"Software\\KOEI\\Nobunaga13PK Tc\\Install|InstallInfo"});
    registry_.clear();  // no registry entry: both folders empty, no warning
    // With the map empty, registry mode leaves both folders empty and does not warn, while the My
    // Documents fields stay set.
    const auto r = Load(kestrix::kEditionJP);
    ExpectPaths(r.paths,
                {"", kRegistryJp.WjDatPath, "", kRegistryJp.BushouFolder, kRegistryJp.KDataPath},
                "registry value missing");
    EXPECT_TRUE(r.warnings.empty());
}

TEST_F(LoadPathTest, MissingZadIniWarnsFiveTimesAndKeepsMyDocumentsDefaults) {
    // With no INI the same warning comes back five times, the file name joined with a backslash.
    // No registry key is asked, so the result is file mode with empty INI fields.
    const auto r = Load(kestrix::kEditionJP);
    ExpectPaths(r.paths, kFileNoValuesJp, "missing Zad.ini");
    const std::string warning = "无法加载配置文件！" + folder_.path().string() + "\\Zad.ini";
    EXPECT_EQ(r.warnings, std::vector<std::string>(5, warning));
    EXPECT_TRUE(asked_.empty());
}

TEST_F(LoadPathTest, ReadsZADINIAsZadWritesIt) {
    // The file on disk is ZAD.INI while the warnings show LoadPath joining Zad.ini, so the name
    // must match in any case.
    WriteBytes(folder_ / "ZAD.INI", ZadIni("AUTOREADPATH=0"));
    const auto r = Load(kestrix::kEditionJP);
    ExpectPaths(r.paths, kFileJp, "ZAD.INI");
    EXPECT_TRUE(r.warnings.empty());
}

// The whole road with the system's own lookups: user.reg and Documents of a Wine prefix.
TEST(LoadPathWithWinePrefix, RegistryAndFileModeForBothEditions) {
    KESTRIX_LINUX_ONLY();
    TempFolder root;
    const fs::path prefix = root / "pfx";
    const fs::path program = root / "bin";
    // UserRegText writes UTF-16 values; LoadPath returns them as code-page-936 bytes, which is why
    // the expected game folders appear as escaped bytes.
    WriteBytes(
        prefix / "user.reg",
        UserRegText({{"Software\\KOEI\\Nobunaga13pk\\Install", "InstallInfo", u"C:\\信长\\"},
                     {"Software\\KOEI\\Nobunaga13PK Tc\\Install", "InstallInfo", u"C:\\遊戲\\"}}));
    fs::create_directories(prefix / "drive_c" / "users" / "steamuser" / "Documents");
    ScopedEnv env("WINEPREFIX", prefix.string());
    // USER names a user without a folder, so the only Documents folder present, under steamuser,
    // is chosen.
    ScopedEnv user("USER", "nobody");

    const std::string doc = "C:\\users\\steamuser\\Documents";
    WriteBytes(program / "Zad.ini", ZadIni("AUTOREADPATH=1"));
    auto jp = LoadPath(kestrix::kEditionJP, program.string());
    ExpectPaths(jp.paths,
                {"C:\\\xD0\xC5\xB3\xA4\\", doc + "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13q",
                 "C:\\\xD0\xC5\xB3\xA4\\", doc + "\\KOEI\\Nobunaga13\\EDIT\\BUSHOU\\",
                 doc + "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\KDATA000.13T"},
                "registry JP");
    auto tc = LoadPath(kestrix::kEditionTC, program.string());
    EXPECT_EQ(tc.paths.GamePath, "C:\\\xDF\x5B\x91\xF2\\");
    EXPECT_EQ(tc.paths.WjDatPath, doc + "\\KOEI\\Nobunaga13 Tc\\EDIT\\SETDATA\\EDATA000.13q");

    // The same program folder switches to file mode once the INI is rewritten, since each call
    // reads the file again.
    WriteBytes(program / "Zad.ini", ZadIni("AUTOREADPATH=0"));
    jp = LoadPath(kestrix::kEditionJP, program.string());
    EXPECT_EQ(jp.paths.GamePath, "E:\\Game JP\\");
    EXPECT_EQ(jp.paths.BushouFolder, doc + "\\KOEI\\Nobunaga13\\EDIT\\BUSHOU\\");
    tc = LoadPath(kestrix::kEditionTC, program.string());
    EXPECT_EQ(tc.paths.EditKaoPath, "F:\\Kao TC\\");
    EXPECT_EQ(tc.paths.KDataPath, doc + "\\KOEI\\Nobunaga13 Tc\\EDIT\\SETDATA\\KDATA000.13T");
}

TEST(PathSettings, LibraryPathsJoinTheTrimmedFolderByPlainConcatenation) {
    PathSettings p;
    p.GamePath = " C:\\G\\ ";
    // Both lists trim the folder and add no separator: 'C:\\E' plus 'grp\\EDIT_KAO_l.N13' gives
    // 'C:\\Egrp\\EDIT_KAO_l.N13'. The mixed case of each file name is part of the expected output.
    p.EditKaoPath = "C:\\E";  // no closing "\": the names run together
    EXPECT_EQ(p.KaoLibPaths(),
              (std::array<std::string, 3>{"C:\\G\\grp\\KAO_l.N13", "C:\\G\\grp\\KAO_M.N13",
                                          "C:\\G\\grp\\KAO_s.N13"}));
    EXPECT_EQ(p.EditKaoLibPaths(),
              (std::array<std::string, 3>{"C:\\Egrp\\EDIT_KAO_l.N13", "C:\\Egrp\\EDIT_KAO_M.n13",
                                          "C:\\Egrp\\EDIT_KAO_s.N13"}));
}

TEST(CheckLibraries, MainLibrariesFirstThenExtended) {
    TempFolder root;
    const fs::path game = root / "game";
    const fs::path kao = root / "kao";
    // The files are created in other cases than the library names, so the check must match names
    // in any case.
    const char* mainFiles[] = {"kao_L.n13", "KAO_M.N13", "Kao_S.n13"};
    const char* extendedFiles[] = {"edit_kao_l.n13", "EDIT_KAO_M.N13", "EDIT_KAO_S.N13"};
    auto makeAll = [&] {
        for (const char* f : mainFiles)
            WriteBytes(game / "GRP" / f, "x");
        for (const char* f : extendedFiles)
            WriteBytes(kao / "Grp" / f, "x");
    };
    struct Case {
        const char* what;
        std::vector<fs::path> removed;
        std::string gamePath;
        kestrix::LibraryCheck expected;
    };
    // MainMissing wins whenever a main file is missing, even if extended ones are missing too;
    // ExtendedMissing appears when all three main files exist but an extended one does not.
    // Without the closing separator the folder name runs into 'grp', so main files are looked for
    // in the wrong place.
    const Case cases[] = {
        {"all six", {}, game.string() + "\\", kestrix::LibraryCheck::Ok},
        {"folder with spaces around", {}, "  " + game.string() + "\\ ", kestrix::LibraryCheck::Ok},
        {"main middle missing",
         {game / "GRP" / "KAO_M.N13"},
         game.string() + "\\",
         kestrix::LibraryCheck::MainMissing},
        {"extended small missing",
         {kao / "Grp" / "EDIT_KAO_S.N13"},
         game.string() + "\\",
         kestrix::LibraryCheck::ExtendedMissing},
        {"both missing",
         {game / "GRP" / "Kao_S.n13", kao / "Grp" / "edit_kao_l.n13"},
         game.string() + "\\",
         kestrix::LibraryCheck::MainMissing},
        {"no game folder", {}, "", kestrix::LibraryCheck::MainMissing},
        {"game folder without closing separator",
         {},
         game.string(),
         kestrix::LibraryCheck::MainMissing},
    };
    for (const auto& c : cases) {
        // All six files are rewritten each round, restoring those the previous case removed.
        makeAll();
        for (const auto& f : c.removed)
            fs::remove(f);
        PathSettings p;
        p.GamePath = c.gamePath;
        // The extended folder always ends in a separator, so only the main side varies between
        // cases.
        p.EditKaoPath = kao.string() + "\\";
        EXPECT_EQ(kestrix::CheckLibraries(p), c.expected) << c.what;
    }
}

}  // namespace
