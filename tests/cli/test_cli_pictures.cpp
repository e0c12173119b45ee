// Black-box tests of `kestrix-cli demo`, `portrait` and `items`: the demo game is written once and
// read back through the core readers and the commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "core/encoding/encoding.h"
#include "core/io/file_size_limit.h"
#include "core/items/item_file.h"
#include "core/items/item_pictures.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/exchange_file.h"
#include "core/portrait/portrait_library.h"
#include "support/cli_run.h"
#include "support/tables.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using test::Cli;

// Suite fixture whose SetUpTestSuite writes one demo prefix that every test in the suite reads.
// Some tests add their own folders under root_, and RefusesAFolderThatIsNotAnEarlierDemo runs
// `demo` again over the same prefix.
class DemoGameTest : public ::testing::Test {
  protected:
    // The program tables are loaded first. The temporary folder then has to exist before `demo`
    // writes Prefix() inside it, once for the whole suite.
    static void SetUpTestSuite() {
        ASSERT_EQ(test::LoadProgramTables(), "");
        folder_ = std::make_unique<test::TempFolder>("cli-pictures");
        root_ = folder_->path();
        const auto run = Cli({"demo", Prefix().string()});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static fs::path Prefix() { return root_ / "prefix"; }
    // The Wine C: drive's program folder, where the demo puts the portrait and item picture
    // libraries.
    static fs::path Grp() { return Prefix() / "drive_c" / "KOEI" / "Nobunaga13PK" / "grp"; }
    // Takes the first entry under drive_c/users, in whatever order the directory lists them, and
    // returns on the first pass through the loop. With no user folder it returns an empty path.
    // kEditionJP maps to "Nobunaga13"; any other edition maps to "Nobunaga13 Tc".
    static fs::path Edit(Edition edition) {
        for (const auto& user : fs::directory_iterator(Prefix() / "drive_c" / "users")) {
            return user.path() / "Documents" / "KOEI" /
                   (edition == kEditionJP ? "Nobunaga13" : "Nobunaga13 Tc") / "EDIT";
        }
        return {};
    }
    // Static inline members, so every test in the suite sees the one folder and root path set up
    // above.
    static inline std::unique_ptr<test::TempFolder> folder_;
    static inline fs::path root_;
};

// The three base libraries hold 1600 pictures each and the three EDIT libraries 1100 each. Every
// index from 0 to count-1 must draw. Across all six libraries, the texture sides seen must be
// exactly 64, 128 and 256.
TEST_F(DemoGameTest, EveryPictureOfEveryLibraryDraws) {
    const struct {
        const char* file;
        int count;
    } libraries[] = {{"KAO_l.N13", 1600},      {"KAO_M.N13", 1600},      {"KAO_s.N13", 1600},
                     {"EDIT_KAO_l.N13", 1100}, {"EDIT_KAO_M.n13", 1100}, {"EDIT_KAO_s.N13", 1100}};
    std::set<int> sides;
    for (const auto& l : libraries) {
        SCOPED_TRACE(l.file);
        const auto opened = OpenPortraitLibrary(Grp() / l.file);
        ASSERT_TRUE(opened) << opened.problem().Text();
        ASSERT_EQ(opened->header().imageCount, l.count);
        // Becomes true as soon as one picture's format is not kBlockTextureFormat. The expectation
        // below therefore asks each library for at least one such picture.
        bool plain = false;
        PortraitDrawer drawer;
        for (int i = 0; i < l.count; ++i) {
            const Outcome<RgbImage> image = drawer.Draw(*opened, i);
            ASSERT_TRUE(image) << i << ": " << image.problem().what;
            // lastSide() is read after each Draw, so it gives the side of the picture just drawn.
            sides.insert(drawer.lastSide());
            plain = plain || opened->FormatOf(i) != kBlockTextureFormat;
        }
        EXPECT_TRUE(plain) << "compressed and plain pictures are mixed";
    }
    EXPECT_EQ(sides, (std::set<int>{64, 128, 256}));
    // The item picture library holds 73 pictures, indices 0 to 72. The refusal test expects index
    // 73 to exit with status 2.
    const auto items = OpenItemPictureLibrary(Grp() / "kahou.n13");
    ASSERT_TRUE(items) << items.problem().Text();
    ASSERT_EQ(items->header().pictureCount, 73);
    for (int i = 0; i < 73; ++i)
        EXPECT_TRUE(DrawItemPicture(*items, i)) << i;
}

TEST_F(DemoGameTest, WineShapeAndEditFilesOfBothEditions) {
    std::ifstream reg(Prefix() / "user.reg");
    std::string text((std::istreambuf_iterator<char>(reg)), {});
    // rfind(..., 0) == 0 holds only when the text starts with the header.
    EXPECT_EQ(text.rfind("WINE REGISTRY Version 2\n", 0), 0u);
    EXPECT_NE(text.find("[Software\\\\KOEI\\\\Nobunaga13pk\\\\Install]"), std::string::npos);
    EXPECT_NE(text.find("[Software\\\\KOEI\\\\Nobunaga13PK Tc\\\\Install]"), std::string::npos);
    EXPECT_NE(text.find("\"InstallInfo\"=\"C:\\\\KOEI\\\\Nobunaga13PK\\\\\""), std::string::npos);
    EXPECT_EQ(fs::read_symlink(Prefix() / "dosdevices" / "c:"), "../drive_c");

    for (const Edition edition : {kEditionJP, kEditionTC}) {
        SCOPED_TRACE(edition);
        OfficerTable table;
        // Passes only when the load succeeded and the result's missing flag is false.
        const auto load = EditDataFile(Edit(edition) / "SETDATA" / "EDATA000.13q").Load(table);
        ASSERT_TRUE(load.ok() && !load->missing);
        EXPECT_EQ(table.officerCount, 5);
        // Per its message, the first officer's biography has a line of 18 characters, so a 0x0A
        // byte must sit at lineBreak[0].
        EXPECT_EQ(table.slots[0].record.lineBreak[0], 0x0A) << "a biography line of 18 characters";
        EXPECT_EQ(table.slots[1].record.fatherOfficer, 10000);
        EXPECT_EQ(table.slots[2].companion.distribution, 1500);
        for (const char* name : {"HOJO.13B", "YAMADA.13P"}) {
            ExchangeFile buffer;
            EXPECT_TRUE(ReadExchangeFile(Edit(edition) / "BUSHOU" / name, buffer).ok()) << name;
        }
        const auto items = LoadItemFile(Edit(edition) / "SETDATA" / "KDATA000.13T", edition);
        ASSERT_TRUE(items) << items.problem().Text();
        EXPECT_EQ(items->file.itemCount, 5);
    }
}

// Gives a copy of the binary its own folder holding the .dat files beside the build binary and a
// Zad.ini. `paths` is then run from that copy with WINEPREFIX pointing at the demo, and both
// editions must report Libraries=ok.
TEST_F(DemoGameTest, OpensInPathsWithLibrariesOk) {
    // A program folder of its own, with a Zad.ini in registry mode.
    const fs::path bin = root_ / "bin";
    fs::create_directories(bin);
    fs::copy_file(KESTRIX_CLI_BINARY, bin / "kestrix-cli", fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(fs::path(KESTRIX_CLI_BINARY).parent_path())) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".dat" || ext == ".DAT") {
            fs::copy_file(entry.path(), bin / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    // Binary mode keeps the \r\n line ends exactly as written.
    std::ofstream(bin / "Zad.ini", std::ios::binary) << "[Nobunaga13]\r\n\r\nAUTOREADPATH=1\r\n";
    for (const char* edition : {"jp", "tc"}) {
        const auto run = Cli(
            {"paths", "--edition", edition},
            {.environment = {{"WINEPREFIX", Prefix().string()}}, .program = bin / "kestrix-cli"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Libraries=ok"), std::string::npos) << edition << '\n' << run.out;
    }
}

// `demo` must refuse a non-empty folder it did not make: letter.txt stays and no user.reg appears.
// Writing again over the earlier demo prefix must still succeed.
TEST_F(DemoGameTest, RefusesAFolderThatIsNotAnEarlierDemo) {
    const fs::path other = root_ / "documents";
    fs::create_directories(other);
    std::ofstream(other / "letter.txt") << "keep me";
    const auto refused = Cli({"demo", other.string()});
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(fs::exists(other / "letter.txt"));
    EXPECT_FALSE(fs::exists(other / "user.reg"));

    const auto again = Cli({"demo", Prefix().string()});
    EXPECT_EQ(again.status, 0) << again.err;
}

// Both a folder `demo` would create and an existing empty one must fail on KAO_l.N13. The new
// folder is then removed completely; the existing one is kept and left empty.
TEST_F(DemoGameTest, ADemoThatCannotBeWrittenWholeIsRemoved) {
    // The first portrait library is larger than the limit; the marker and user.reg are not.
    const fs::path fresh = root_ / "fresh";
    const fs::path empty = root_ / "empty";
    fs::create_directories(empty);
    for (const fs::path& prefix : {fresh, empty}) {
        SCOPED_TRACE(prefix.string());
        test::CliRun run;
        {
            // 256 * 1024 = 262144 bytes. The braces end the limit before the checks below and
            // before later tests write anything.
            const test::ScopedFileSizeLimit limit(256 * 1024);
            run = Cli({"demo", prefix.string()});
        }
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("KAO_l.N13"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(fresh)) << "a folder the demo created";
    EXPECT_TRUE(fs::is_directory(empty));
    EXPECT_TRUE(fs::is_empty(empty)) << "a folder that was there before";
}

// `portrait info`, `portrait render`, `items render` and `items dump` on the demo's files. Both
// renders write the same out.png.
TEST_F(DemoGameTest, PortraitAndItemCommands) {
    const auto info = Cli({"portrait", "info", (Grp() / "KAO_M.N13").string()});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("imageCount: 1600\n"), std::string::npos);
    // The leading \n makes the row start a line, so 149 or 249 cannot match. The row reads index
    // 49, 64, 64, yes.
    EXPECT_NE(info.out.find("\n49\t64\t64\tyes\n"), std::string::npos) << "width 64";

    const fs::path png = root_ / "out.png";
    EXPECT_EQ(
        Cli({"portrait", "render", (Grp() / "KAO_l.N13").string(), "39", png.string()}).status, 0);
    // More than 100 bytes only shows that something was written.
    EXPECT_GT(fs::file_size(png), 100u);
    EXPECT_EQ(Cli({"items", "render", (Grp() / "kahou.n13").string(), "72", png.string()}).status,
              0);

    const auto dump =
        Cli({"items", "dump", (Edit(kEditionJP) / "SETDATA" / "KDATA000.13T").string(), "--edition",
             "jp"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"itemCount\": 5"), std::string::npos);
    EXPECT_NE(dump.out.find("\"itemName\": \"正宗\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"itemKindCaption\": \"刀劍(武)\""), std::string::npos);
}

// Each refusal ends with one message and the exit code of its kind: 2 refused, 3 missing,
// 4 damaged.
TEST_F(DemoGameTest, CommandsRefuseWhatCannotBeDrawnWithoutFalling) {
    // A one-byte file is too short for a library, so every command given it exits 4.
    const fs::path damaged = root_ / "damaged.N13";
    std::ofstream(damaged) << 'K';
    const fs::path png = root_ / "never.png";
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"portrait", "info", damaged.string()}, 4},
        {{"portrait", "info", (root_ / "none.N13").string()}, 3},
        {{"portrait", "render", damaged.string(), "0", png.string()}, 4},
        {{"portrait", "render", (Grp() / "KAO_s.N13").string(), "1600", png.string()}, 2},
        {{"portrait", "render", (Grp() / "KAO_s.N13").string(), "-1", png.string()}, 2},
        {{"items", "render", damaged.string(), "0", png.string()}, 4},
        {{"items", "render", (Grp() / "kahou.n13").string(), "73", png.string()}, 2},
        {{"items", "dump", root_.string(), "--edition", "tc"}, 4},
        {{"officers", "dump", (root_ / "none.13q").string(), "--edition", "jp"}, 3},
        {{"convert", "NoSuchFunction"}, 2},
    };
    // Besides the status, every refusal's stderr must begin with "kestrix-cli: ". Index 1600
    // equals the image count, so it is out of range like -1. A directory passed to `items dump`
    // counts as damaged.
    for (const auto& c : cases) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << ' ' << c.args[1] << ' ' << run.Joined();
        EXPECT_EQ(run.err.rfind("kestrix-cli: ", 0), 0u) << run.err;
    }
    // No refused render may leave even a partial never.png.
    EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace kestrix
