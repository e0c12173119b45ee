// `kestrix-cli portrait import` and `restore` as a player's script uses them: an image put into
// the three sizes of a set, drawn back as the game draws it, the first backup kept, the originals
// restored, and every refusal with its exit code and nothing written.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "core/io/file_io.h"
#include "core/portrait/library_writer.h"
#include "core/portrait/picture_import.h"
#include "core/portrait/portrait_library.h"
#include "core/portrait/texture.h"
#include "support/bytes.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using test::Cli;

// A set of three block libraries of four pictures, large, middle and small, in a pattern.
Bytes SetLibrary(int width, int height) {
    const int side = PortraitTextureSide(width);
    std::vector<LibraryPicture> pictures;
    for (int i = 0; i < 4; ++i) {
        LibraryPicture p{static_cast<std::int16_t>(width),
                         static_cast<std::int16_t>(height),
                         kBlockTextureFormat,
                         {}};
        p.data.resize(static_cast<std::size_t>(side) * side);
        for (std::size_t b = 0; b < p.data.size(); ++b)
            p.data[b] = static_cast<std::uint8_t>(b * 13 + i);
        pictures.push_back(std::move(p));
    }
    return BuildPortraitLibrary(pictures);
}

class PortraitImportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        const struct {
            const char* name;
            int width;
            int height;
        } sizes[] = {
            {"EDIT_KAO_l.N13", 112, 128}, {"EDIT_KAO_M.n13", 56, 64}, {"EDIT_KAO_s.N13", 28, 32}};
        for (const auto& s : sizes) {
            libraries_.push_back(dir_ / s.name);
            originals_.push_back(SetLibrary(s.width, s.height));
            test::WriteBytes(libraries_.back(), originals_.back());
        }
        // A wide image: its centred frame is the orange middle, the blue edges fall outside.
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(QColor(20, 40, 220));
        for (int y = 0; y < 200; ++y) {
            for (int x = 120; x < 280; ++x)
                image.setPixelColor(x, y, QColor(240, 140, 20));
        }
        ASSERT_TRUE(image.save(QString::fromStdString(image_.string()), "PNG"));
    }
    std::vector<std::string> Args(std::vector<std::string> head) const {
        for (const fs::path& library : libraries_)
            head.push_back(library.string());
        return head;
    }
    test::TempFolder folder_{"cli-portrait-import"};
    fs::path dir_ = folder_.path();
    fs::path image_ = dir_ / "face.png";
    std::vector<fs::path> libraries_;
    std::vector<Bytes> originals_;
};

TEST_F(PortraitImportCommand, ImportsIntoASetKeepsTheFirstBackupAndRestores) {
    const auto run = Cli(Args({"portrait", "import", image_.string(), "2"}));
    ASSERT_EQ(run.status, 0) << run.Joined();
    for (std::size_t k = 0; k < libraries_.size(); ++k) {
        SCOPED_TRACE(libraries_[k].string());
        auto opened = OpenPortraitLibrary(libraries_[k]);
        ASSERT_TRUE(opened);
        PortraitDrawer drawer;
        const Outcome<RgbImage> drawn = drawer.Draw(*opened, 2);
        ASSERT_TRUE(drawn);
        const std::size_t centre =
            (static_cast<std::size_t>(drawn->height / 2) * drawn->width + drawn->width / 2) * 3;
        EXPECT_NEAR(drawn->pixels[centre], 240, 12);
        EXPECT_NEAR(drawn->pixels[centre + 1], 140, 12);
        EXPECT_NEAR(drawn->pixels[centre + 2], 20, 12);
        EXPECT_EQ(*ReadFileBytes(libraries_[k].string() + ".bak"), originals_[k]);
        // The PNG has no alpha of its own: the blocks keep their alpha halves.
        const PictureTexture where = *FindPictureTexture(libraries_[k], 2);
        const Bytes now = *ReadFileBytes(libraries_[k]);
        for (std::uint64_t b = where.at; b < where.at + where.bytes; b += 16)
            ASSERT_TRUE(
                std::equal(now.begin() + b, now.begin() + b + 8, originals_[k].begin() + b));
    }

    // A second import replaces the picture again but never the backup.
    ASSERT_EQ(Cli(Args({"portrait", "import", image_.string(), "3", "--crop", "0,0,50,50"})).status,
              0);
    for (std::size_t k = 0; k < libraries_.size(); ++k)
        EXPECT_EQ(*ReadFileBytes(libraries_[k].string() + ".bak"), originals_[k]);

    for (const char* index : {"2", "3"}) {
        const auto restored = Cli(Args({"portrait", "restore", index}));
        ASSERT_EQ(restored.status, 0) << restored.Joined();
    }
    for (std::size_t k = 0; k < libraries_.size(); ++k)
        EXPECT_EQ(*ReadFileBytes(libraries_[k]), originals_[k]);
}

// Each refusal: one message, the exit code of its kind, no library changed, no backup made.
TEST_F(PortraitImportCommand, RefusalsChangeNothing) {
    const fs::path text = dir_ / "notes.png";
    std::ofstream(text) << "not a picture";
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {Args({"portrait", "import", (dir_ / "none.png").string(), "1"}), 3},
        {Args({"portrait", "import", text.string(), "1"}), 4},
        {Args({"portrait", "import", image_.string(), "9"}), 2},
        {Args({"portrait", "import", image_.string(), "1", "--crop", "300,0,200,100"}), 2},
        {Args({"portrait", "import", image_.string(), "1", "--crop", "1,2,3"}), 2},
        {Args({"portrait", "restore", "1"}), 3},
    };
    for (const auto& c : cases) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << run.Joined();
        EXPECT_EQ(run.err.rfind("kestrix-cli: ", 0), 0u) << run.err;
        for (std::size_t k = 0; k < libraries_.size(); ++k) {
            EXPECT_EQ(*ReadFileBytes(libraries_[k]), originals_[k]);
            EXPECT_FALSE(fs::exists(libraries_[k].string() + ".bak"));
        }
    }
}

}  // namespace
}  // namespace kestrix
