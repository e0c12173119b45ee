/*
 * Tests ReadZadPaths, which reads ZAD.INI as Zad does and returns the values, their source
 * (registry, the file or none) and any warnings. The fixture answers registry lookups and the My
 * Documents folder from fixed values. It also records each registry query, so tests can check
 * which keys are asked for. In registry mode the game and edit-kao folders come from both
 * editions' install keys, and the data files are built under My Documents.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/registry.h"
#include "core/settool/zad_ini.h"
#include "core/settool/zad_paths.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

using test::TempFolder;
using test::WriteBytes;

// Zad's reading against fixed registry and My Documents answers.
class ZadPathsTest : public ::testing::Test {
  protected:
    PathEnvironment Environment() {
        PathEnvironment env;
        // Answers by key alone, ignoring root and value name, and gives an empty string for an
        // unknown key; each call is logged as "key|name".
        env.readRegistryString = [this](RegistryRoot, std::string_view key, std::string_view name) {
            asked_.push_back(std::string(key) + "|" + std::string(name));
            const auto it = registry_.find(std::string(key));
            return it == registry_.end() ? std::string() : it->second;
        };
        env.getMyDoc = [this] { return documents_; };
        return env;
    }
    ZadPathReading Read() { return ReadZadPaths(IniFile(), Environment()); }
    // The file path in the spelling the program uses for paths, as LoadPath also receives it.
    std::string IniFile() const { return ProgramPathString(folder_ / "ZAD.INI"); }

    TempFolder folder_{"zad-paths"};
    // Spaces around the install folders and the documents path show that readings are trimmed.
    std::map<std::string, std::string> registry_ = {
        {std::string(InstallKey(kEditionJP)), "  C:\\KOEI\\N13PK\\ "},
        {std::string(InstallKey(kEditionTC)), "C:\\KOEI\\N13PK TC\\"}};
    std::string documents_ = " C:\\users\\me\\Documents ";
    std::vector<std::string> asked_;
};

// Compares field by field, so a failure names the field that differs.
void ExpectValues(const ZadIniValues& got, const ZadIniValues& want) {
    EXPECT_EQ(got.autoReadPath, want.autoReadPath);
    EXPECT_EQ(got.wjdat, want.wjdat);
    EXPECT_EQ(got.wjdatTc, want.wjdatTc);
    EXPECT_EQ(got.gamePath, want.gamePath);
    EXPECT_EQ(got.gamePathTc, want.gamePathTc);
    EXPECT_EQ(got.editKaoPath, want.editKaoPath);
    EXPECT_EQ(got.editKaoPathTc, want.editKaoPathTc);
}

TEST_F(ZadPathsTest, RegistryModeTakesBothInstallKeysAndZadsSpellingOfTheDataFiles) {
    ZadIniValues saved;  // registry mode, as Zad saves it
    WriteBytes(folder_ / "ZAD.INI", ZadIniText(saved));
    const ZadPathReading r = Read();
    EXPECT_EQ(r.source, PathSource::Registry);
    EXPECT_TRUE(r.warnings.empty());
    ZadIniValues want;
    want.autoReadPath = true;
    // One install folder fills both the game path and the edit-kao path of its edition.
    want.gamePath = want.editKaoPath = "C:\\KOEI\\N13PK\\";
    want.gamePathTc = want.editKaoPathTc = "C:\\KOEI\\N13PK TC\\";
    // The path is My Documents trimmed, then the edition's folder under KOEI, then EDIT\SETDATA
    // and EDATA000.13Q with a capital Q; the TC folder is "Nobunaga13 tc".
    want.wjdat = "C:\\users\\me\\Documents\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13Q";
    want.wjdatTc = "C:\\users\\me\\Documents\\KOEI\\Nobunaga13 tc\\EDIT\\SETDATA\\EDATA000.13Q";
    ExpectValues(r.values, want);
    // Exactly two lookups, both of the InstallInfo value, JP first.
    EXPECT_EQ(asked_,
              (std::vector<std::string>{std::string(InstallKey(kEditionJP)) + "|InstallInfo",
                                        std::string(InstallKey(kEditionTC)) + "|InstallInfo"}));
}

TEST_F(ZadPathsTest, FileModeReadsBackWhatZadSavedTrimmed) {
    ZadIniValues saved;
    saved.autoReadPath = false;
    saved.wjdat = "D:\\jp\\EDATA000.13q";
    saved.wjdatTc = "D:\\tc\\EDATA000.13q";
    saved.gamePath = "E:\\Game JP\\";
    saved.gamePathTc = "E:\\Game TC\\";
    saved.editKaoPath = "F:\\Kao JP\\";
    saved.editKaoPathTc = "F:\\Kao TC\\";
    WriteBytes(folder_ / "ZAD.INI", ZadIniText(saved));
    ZadPathReading r = Read();
    EXPECT_EQ(r.source, PathSource::ZadIni);
    EXPECT_TRUE(r.warnings.empty());
    ExpectValues(r.values, saved);
    // File mode asks the registry nothing.
    EXPECT_TRUE(asked_.empty());

    // Spaces a hand-edited file has around its values are not part of the paths.
    WriteBytes(folder_ / "ZAD.INI",
               "[Nobunaga13]\r\nAUTOREADPATH=0\r\nGAMEPATH= E:\\G\\  \r\nWJDAT=  D:\\x.13q\r\n");
    r = Read();
    EXPECT_EQ(r.values.gamePath, "E:\\G\\");
    EXPECT_EQ(r.values.wjdat, "D:\\x.13q");
    // A key missing from the file reads as empty.
    EXPECT_EQ(r.values.editKaoPathTc, "");
}

// Only 1 chooses the registry, text after the number is ignored, and non-numbers read as 0. Values
// 2 and -1 choose nothing, leaving every value empty and the registry unasked.
TEST_F(ZadPathsTest, ModeValuesReadAsTheGameToolsReadThem) {
    const struct {
        const char* line;
        PathSource source;
    } cases[] = {
        {"AUTOREADPATH=1", PathSource::Registry},
        {"AUTOREADPATH=1;x", PathSource::Registry},
        {"AUTOREADPATH=0", PathSource::ZadIni},
        {"AUTOREADPATH=", PathSource::ZadIni},
        {"AUTOREADPATH=yes", PathSource::ZadIni},
        {";no mode", PathSource::ZadIni},
        {"AUTOREADPATH=2", PathSource::None},
        {"AUTOREADPATH=-1", PathSource::None},
        // Too small for a number reads as 0; too large is no mode.
        {"AUTOREADPATH=1e-400", PathSource::ZadIni},
        {"AUTOREADPATH=1e400", PathSource::None},
    };
    for (const auto& c : cases) {
        WriteBytes(folder_ / "ZAD.INI",
                   "[Nobunaga13]\r\n" + std::string(c.line) + "\r\nGAMEPATH=E:\\G\\\r\n");
        asked_.clear();
        const ZadPathReading r = Read();
        EXPECT_EQ(r.source, c.source) << c.line;
        EXPECT_TRUE(r.warnings.empty()) << c.line;
        if (c.source == PathSource::None) {
            ExpectValues(r.values, ZadIniValues{});
            EXPECT_TRUE(asked_.empty()) << c.line;
        }
    }
}

TEST_F(ZadPathsTest, MissingFileWarnsForEveryLookupAndReadsTheFileMode) {
    const ZadPathReading r = Read();
    // AUTOREADPATH twice (nothing is 0 then), then the six path keys.
    EXPECT_EQ(r.source, PathSource::ZadIni);
    // Eight identical warnings name the file. With nothing read the mode counts as 0, so file mode
    // runs and finds every path empty.
    EXPECT_EQ(r.warnings, std::vector<std::string>(8, "无法加载配置文件！" + IniFile()));
    ZadIniValues empty;
    empty.autoReadPath = false;
    ExpectValues(r.values, empty);
    EXPECT_TRUE(asked_.empty());
}

TEST_F(ZadPathsTest, DataFilesAreTheOnesKestrixOpens) {
    // My Documents as a native folder; the edit-data files in LoadPath's spelling.
    documents_ = ProgramPathString(folder_ / "Documents");
    WriteBytes(folder_ / "ZAD.INI", ZadIniText(ZadIniValues{}));
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        const std::string wjdat =
            LoadPath(edition, ProgramPathString(folder_.path()), Environment()).paths.WjDatPath;
        ASSERT_FALSE(wjdat.empty());
        WriteBytes(NativePath(wjdat), "edit data");
    }
    const ZadPathReading r = Read();
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        const std::string& zad = edition == kEditionJP ? r.values.wjdat : r.values.wjdatTc;
        const std::string kestrixPath =
            LoadPath(edition, ProgramPathString(folder_.path()), Environment()).paths.WjDatPath;
        // Zad's data path must name a file that exists and is the one LoadPath gives Kestrix.
        EXPECT_TRUE(FileExists(zad)) << zad;
        // One file: the same path, or on Windows (names without regard to case) the same file.
#ifdef _WIN32
        EXPECT_TRUE(std::filesystem::equivalent(NativePath(zad), NativePath(kestrixPath))) << zad;
#else
        EXPECT_EQ(NativePath(zad), NativePath(kestrixPath)) << zad;
#endif
    }
}

}  // namespace
}  // namespace kestrix
