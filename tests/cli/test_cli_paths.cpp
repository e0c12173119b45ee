// kestrix-cli paths, run as a user runs it: the program copied into its own folder with a Zad.ini
// beside it, a Wine prefix in WINEPREFIX whose folders differ in case from the program's literals.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/io/file_io.h"
#include "core/settool/zad_ini.h"
#include "support/bytes.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"

namespace {

namespace fs = std::filesystem;
using kestrix::test::TempFolder;
using kestrix::test::UserRegText;
using kestrix::test::WriteBytes;

// A run of the program with its output and its errors cut into lines.
struct CliLines {
    // -1 until a run fills it in.
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

std::string ReadAll(const fs::path& file) {
    const auto bytes = kestrix::ReadFileBytes(file);
    // A file that cannot be read gives the text <missing>, which no expected content equals.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    // std::getline splits at '\n' and drops it, so a final newline makes no empty last line; a
    // '\r' would stay in the line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each test gets its own root folder holding the program's folder bin/, a Wine prefix pfx/ and a
// home/.
class CliPaths : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(bin_);
        // Copied so the program folder is bin_, where a Zad.ini is looked for; owner_all is added
        // so the copy can be run.
        fs::copy_file(KESTRIX_CLI_BINARY, bin_ / "kestrix-cli");
        fs::permissions(bin_ / "kestrix-cli", fs::perms::owner_all, fs::perm_options::add);

        // Two install keys in the prefix's user.reg: the jp edition under Nobunaga13pk and the tc
        // edition under Nobunaga13PK Tc, each path ending in a backslash.
        WriteBytes(prefix_ / "user.reg",
                   UserRegText({{"Software\\KOEI\\Nobunaga13pk\\Install", "InstallInfo",
                                 u"C:\\Program Files\\KOEI\\Nobunaga13PK\\"},
                                {"Software\\KOEI\\Nobunaga13PK Tc\\Install", "InstallInfo",
                                 u"C:\\遊戲\\信長之野望13PK\\"}}));
        fs::create_directories(prefix_ / "dosdevices");
        fs::create_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
        // Library names in mixed case, under folders GRP and grp, unlike the program's literals
        // such as grp\KAO_l.N13, so a path is only found when matched without regard to case.
        for (const char* f : {"kao_l.n13", "KAO_M.N13", "kao_s.n13", "EDIT_KAO_L.N13",
                              "edit_kao_m.n13", "EDIT_KAO_S.N13"}) {
            WriteBytes(JpGame() / "GRP" / f, "x");
            WriteBytes(prefix_ / "drive_c" / "遊戲" / "信長之野望13PK" / "grp" / f, "x");
        }
        // The jp edit data file matches the expected EDIT\SETDATA\EDATA000.13q only without regard
        // to case; the tc one differs from its literal in more letters.
        WriteBytes(Docs() / "KOEI" / "Nobunaga13" / "EDIT" / "SETDATA" / "edata000.13Q", "x");
        WriteBytes(Docs() / "KOEI" / "NOBUNAGA13 TC" / "edit" / "SetData" / "EDATA000.13Q", "x");
        // As Zad writes it: upper-case name, CR LF.
        WriteBytes(bin_ / "ZAD.INI",
                   "[Nobunaga13]\r\n;1为自动读取注册表\r\n\r\nAUTOREADPATH=1\r\n");
    }

    fs::path JpGame() const {
        // Differs in case from the registry's Program Files\KOEI\Nobunaga13PK.
        return prefix_ / "drive_c" / "PROGRAM FILES" / "koei" / "NOBUNAGA13PK";
    }
    fs::path Docs() const { return prefix_ / "drive_c" / "users" / "tester" / "Documents"; }

    CliLines RunPaths(const std::string& edition) {
        // XDG_CONFIG_HOME gets no value and HOME points into the root, so a user Zad.ini can only
        // come from root_/home/.config; the working folder is the root, not bin_.
        const kestrix::test::CliRun run = kestrix::test::Cli(
            {"paths", "--edition", edition}, {.environment = {{"XDG_CONFIG_HOME", std::nullopt},
                                                              {"WINEPREFIX", prefix_.string()},
                                                              {"HOME", (root_ / "home").string()},
                                                              {"USER", "tester"}},
                                              .workingFolder = root_.path(),
                                              .program = bin_ / "kestrix-cli"});
        return {run.status, Lines(run.out), Lines(run.err)};
    }

    TempFolder root_;
    fs::path bin_ = root_ / "bin";
    fs::path prefix_ = root_ / "pfx";
};

// Expected output: each name with its value and its native path.
std::vector<std::string> Expected(
    const std::vector<std::pair<std::string, std::pair<std::string, fs::path>>>& rows,
    const std::string& libraries) {
    // Each row gives two lines, name=value then name.native=path; the Libraries line follows, and
    // the caller strips the ZadIni line.
    std::vector<std::string> lines;
    for (const auto& [name, values] : rows) {
        lines.push_back(name + "=" + values.first);
        lines.push_back(name + ".native=" + values.second.string());
    }
    lines.push_back("Libraries=" + libraries);
    return lines;
}

TEST_F(CliPaths, RegistryModeJapaneseEdition) {
    CliLines run = RunPaths("jp");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    // Last, the Zad.ini read.
    ASSERT_FALSE(run.out.empty());
    // The ZAD.INI found in upper case is reported by its full path under the canonical program
    // folder.
    EXPECT_EQ(run.out.back(), "ZadIni=" + (fs::canonical(bin_) / "ZAD.INI").string());
    run.out.pop_back();
    // Values are the registry's and the Documents' text as written, while the .native paths carry
    // the case found on disk.
    const std::string game = "C:\\Program Files\\KOEI\\Nobunaga13PK\\";
    // The tester in this path matches both the USER given to the run and the folder under
    // drive_c/users.
    const std::string docs = "C:\\users\\tester\\Documents\\KOEI\\Nobunaga13\\EDIT\\";
    const fs::path edit = Docs() / "KOEI" / "Nobunaga13" / "EDIT";
    // BUSHOU and KDATA000.13T do not exist on disk, so their native paths keep the literal case.
    EXPECT_EQ(
        run.out,
        Expected(
            {{"GamePath", {game, JpGame() / ""}},
             {"WjDatPath", {docs + "SETDATA\\EDATA000.13q", edit / "SETDATA" / "edata000.13Q"}},
             {"EditKaoPath", {game, JpGame() / ""}},
             {"BushouFolder", {docs + "BUSHOU\\", edit / "BUSHOU" / ""}},
             {"KDataPath", {docs + "SETDATA\\KDATA000.13T", edit / "SETDATA" / "KDATA000.13T"}},
             {"KaoLibPaths[0]", {game + "grp\\KAO_l.N13", JpGame() / "GRP" / "kao_l.n13"}},
             {"KaoLibPaths[1]", {game + "grp\\KAO_M.N13", JpGame() / "GRP" / "KAO_M.N13"}},
             {"KaoLibPaths[2]", {game + "grp\\KAO_s.N13", JpGame() / "GRP" / "kao_s.n13"}},
             {"EditKaoLibPaths[0]",
              {game + "grp\\EDIT_KAO_l.N13", JpGame() / "GRP" / "EDIT_KAO_L.N13"}},
             {"EditKaoLibPaths[1]",
              {game + "grp\\EDIT_KAO_M.n13", JpGame() / "GRP" / "edit_kao_m.n13"}},
             {"EditKaoLibPaths[2]",
              {game + "grp\\EDIT_KAO_s.N13", JpGame() / "GRP" / "EDIT_KAO_S.N13"}}},
            "ok"));
}

TEST_F(CliPaths, RegistryModeTraditionalChineseEdition) {
    const CliLines run = RunPaths("tc");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    ASSERT_EQ(run.out.size(), 24u);
    const fs::path game = prefix_ / "drive_c" / "遊戲" / "信長之野望13PK";
    EXPECT_EQ(run.out[0], "GamePath=C:\\遊戲\\信長之野望13PK\\");
    EXPECT_EQ(run.out[1], "GamePath.native=" + (game / "").string());
    EXPECT_EQ(
        run.out[2],
        "WjDatPath=C:\\users\\tester\\Documents\\KOEI\\Nobunaga13 Tc\\EDIT\\SETDATA\\EDATA000.13q");
    // The tc WjDatPath reads Nobunaga13 Tc\EDIT\SETDATA, which on disk is NOBUNAGA13
    // TC/edit/SetData.
    EXPECT_EQ(
        run.out[3],
        "WjDatPath.native=" +
            (Docs() / "KOEI" / "NOBUNAGA13 TC" / "edit" / "SetData" / "EDATA000.13Q").string());
    EXPECT_EQ(run.out[20], "EditKaoLibPaths[2]=C:\\遊戲\\信長之野望13PK\\grp\\EDIT_KAO_s.N13");
    EXPECT_EQ(run.out[21],
              "EditKaoLibPaths[2].native=" + (game / "grp" / "EDIT_KAO_S.N13").string());
    EXPECT_EQ(run.out[22], "Libraries=ok");
}

TEST_F(CliPaths, MissingLibrariesAreReported) {
    fs::remove(JpGame() / "GRP" / "edit_kao_m.n13");
    // Losing an extended library gives extended missing; once a main library is gone too, main
    // missing is reported instead.
    EXPECT_EQ(RunPaths("jp").out.at(22), "Libraries=extended missing");
    fs::remove(JpGame() / "GRP" / "kao_s.n13");
    EXPECT_EQ(RunPaths("jp").out.at(22), "Libraries=main missing");
}

TEST_F(CliPaths, MissingZadIniWarnsOnceAndTakesFileMode) {
    fs::remove(bin_ / "ZAD.INI");
    const CliLines run = RunPaths("jp");
    EXPECT_EQ(run.status, 0);
    // The error names Zad.ini joined with a backslash to the canonical program folder.
    const std::string iniPath = fs::canonical(bin_).string() + "\\Zad.ini";
    // Exactly one warning line, and the run still exits 0.
    EXPECT_EQ(run.err, std::vector<std::string>{"无法加载配置文件！" + iniPath});
    ASSERT_EQ(run.out.size(), 24u);
    // With no ini the file mode has empty values: GamePath is empty, BushouFolder still comes from
    // Documents, library paths stay relative, and the main libraries are missing.
    EXPECT_EQ(run.out[0], "GamePath=");
    EXPECT_EQ(run.out[1], "GamePath.native=");
    EXPECT_EQ(run.out[6],
              "BushouFolder=C:\\users\\tester\\Documents\\KOEI\\Nobunaga13\\EDIT\\BUSHOU\\");
    EXPECT_EQ(run.out[10], "KaoLibPaths[0]=grp\\KAO_l.N13");
    EXPECT_EQ(run.out[22], "Libraries=main missing");
}

TEST_F(CliPaths, FileModeTakesTheFoldersOfZadIni) {
    // AUTOREADPATH=0 with GAMEPATH in another case than the folders on disk.
    WriteBytes(bin_ / "ZAD.INI",
               "[Nobunaga13]\r\nAUTOREADPATH=0\r\nWJDAT=C:\\users\\tester\\Documents\\KOEI\\"
               "Nobunaga13\\EDIT\\SETDATA\\EDATA000.13q\r\nGAMEPATH=C:\\program files\\KOEI\\"
               "Nobunaga13pk\\\r\nEDITKAOPATH=C:\\Program Files\\KOEI\\Nobunaga13PK\\\r\n");
    const CliLines run = RunPaths("jp");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    ASSERT_EQ(run.out.size(), 24u);
    // The value keeps the ini's case; the native path resolves to the on-disk NOBUNAGA13PK.
    EXPECT_EQ(run.out[0], "GamePath=C:\\program files\\KOEI\\Nobunaga13pk\\");
    EXPECT_EQ(run.out[1], "GamePath.native=" + (JpGame() / "").string());
    EXPECT_EQ(run.out[22], "Libraries=ok");
}

TEST_F(CliPaths, UnknownEditionIsRefused) {
    const CliLines run = RunPaths("kr");
    EXPECT_NE(run.status, 0);
    // An unknown edition prints no paths at all.
    EXPECT_TRUE(run.out.empty());
}

TEST_F(CliPaths, TheUserFoldersZadIniIsReadWhenTheProgramFolderHasNone) {
    fs::remove(bin_ / "ZAD.INI");
    // Without XDG_CONFIG_HOME, the user folder's ini is HOME/.config/kestrix/Zad.ini.
    const fs::path userIni = root_ / "home/.config/kestrix/Zad.ini";
    WriteBytes(userIni, "[Nobunaga13]\r\nAUTOREADPATH=1\r\n");
    const CliLines run = RunPaths("jp");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    ASSERT_EQ(run.out.size(), 24u);
    EXPECT_EQ(run.out[0], "GamePath=C:\\Program Files\\KOEI\\Nobunaga13PK\\");
    EXPECT_EQ(run.out[23], "ZadIni=" + userIni.string());
}

TEST_F(CliPaths, ZadIniInitWritesRegistryModeOnceAndKeepsThePlayersFile) {
    fs::remove(bin_ / "ZAD.INI");
    const auto init = [&] {
        return kestrix::test::Cli({"zadini", "init"},
                                  {.environment = {{"XDG_CONFIG_HOME", std::nullopt},
                                                   {"HOME", (root_ / "home").string()}},
                                   .program = bin_ / "kestrix-cli"});
    };
    // init writes the upper-case ZAD.INI in the canonical program folder.
    const fs::path written = fs::canonical(bin_) / "ZAD.INI";
    auto run = init();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote " + written.string() + " (registry mode)\n");
    // Zad's own bytes for its empty boxes.
    EXPECT_EQ(ReadAll(written), kestrix::ZadIniText(kestrix::ZadIniValues{}));
    // The written file sets registry mode, so a paths run then finds every library.
    EXPECT_EQ(RunPaths("jp").out.at(22), "Libraries=ok");

    // A player's file in file mode is left as it is: init reports Kept and the bytes stay.
    WriteBytes(bin_ / "ZAD.INI", "[Nobunaga13]\r\nAUTOREADPATH=0\r\n");
    run = init();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Kept " + written.string() + "\n");
    EXPECT_EQ(ReadAll(written), "[Nobunaga13]\r\nAUTOREADPATH=0\r\n");
}

}  // namespace
