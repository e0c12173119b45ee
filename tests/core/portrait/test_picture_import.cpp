// A player's picture put into a portrait library: only that picture's texture changes, the game
// draws it close to the image, the first backup is kept, restore gives the old bytes back, and
// refusals write nothing.

#include <gtest/gtest.h>
#include <squish.h>

#include <cmath>
#include <filesystem>

#include "core/io/messages.h"
#include "core/portrait/fixtures.h"
#include "core/portrait/library_writer.h"
#include "core/portrait/picture_import.h"
#include "core/portrait/portrait_library.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;

enum class Kind { Blocks, Plain };

// A texture body of `side` in either format, filled with a byte pattern: every byte the import
// must keep is told apart from what an encoder writes.
std::vector<std::uint8_t> PatternBody(Kind kind, int side) {
    const std::size_t bytes =
        static_cast<std::size_t>(side) * side * (kind == Kind::Blocks ? 1 : 4) +
        (kind == Kind::Blocks ? 0 : 12);
    std::vector<std::uint8_t> body(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        body[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return body;
}

// Three pictures of the same size: the import goes to picture 1.
Bytes Library(Kind kind, int width, int height) {
    const int side = PortraitTextureSide(width);
    const std::uint16_t format = kind == Kind::Blocks ? kBlockTextureFormat : 0;
    std::vector<LibraryPicture> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back({static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                            format, PatternBody(kind, side)});
    }
    return BuildPortraitLibrary(pictures);
}

// A photograph-like image: smooth light and shade with fine grain, no alpha of its own.
RgbaImage Photograph(int width, int height) {
    RgbaImage image{width, height, {}, false};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            const int grain = static_cast<int>((x * 73 + y * 151) % 7) - 3;
            const auto channel = [grain](double value) {
                return static_cast<std::uint8_t>(
                    std::clamp(static_cast<int>(value) + grain, 0, 255));
            };
            image.pixels.push_back(channel(128 + 100 * std::sin(6 * u + 2 * v)));
            image.pixels.push_back(channel(100 + 90 * std::cos(4 * v - u)));
            image.pixels.push_back(channel(60 + 150 * u * v));
            image.pixels.push_back(255);
        }
    }
    return image;
}

// A flat-colour drawing: four areas of one colour each.
RgbaImage Drawing(int width, int height) {
    RgbaImage image{width, height, {}, false};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x * 2 >= width;
            const bool lower = y * 3 >= height;
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(right ? 230 : 20),
                                 static_cast<std::uint8_t>(lower ? 180 : 40),
                                 static_cast<std::uint8_t>(right != lower ? 90 : 200), 255});
        }
    }
    return image;
}

// PSNR of the drawn picture against the image, over red, green and blue.
double Psnr(const RgbImage& drawn, const RgbaImage& image) {
    double squares = 0;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    for (std::size_t p = 0; p < pixels; ++p) {
        for (int c = 0; c < 3; ++c) {
            const double d = double(drawn.pixels[p * 3 + c]) - double(image.pixels[p * 4 + c]);
            squares += d * d;
        }
    }
    const double mse = squares / (3.0 * pixels);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

class PictureImportTest : public testing::ScratchFolderTest {
  protected:
    RgbImage Drawn(const fs::path& path, int index) {
        auto opened = OpenPortraitLibrary(path);
        EXPECT_TRUE(opened);
        PortraitDrawer drawer;
        Outcome<RgbImage> drawn = drawer.Draw(*opened, index);
        EXPECT_TRUE(drawn);
        return drawn ? *drawn : RgbImage{};
    }
};

struct Case {
    const char* name;
    Kind kind;
    int width;
    int height;
};

class ReplaceInPlace : public PictureImportTest, public ::testing::WithParamInterface<Case> {};

// Large, middle and small pictures of both formats: the file keeps its length and every byte
// outside the picture's texture; the game draws the photograph and the drawing within 30 dB; a
// second import keeps the first backup; restore gives the original file back.
TEST_P(ReplaceInPlace, KeepsEverythingElseDrawsTheImageAndRestores) {
    const Case c = GetParam();
    const Bytes original = Library(c.kind, c.width, c.height);
    const fs::path path = Write("KAO_l.N13", original);
    auto opened = OpenPortraitLibrary(path);
    ASSERT_TRUE(opened);
    const Outcome<PictureTexture> where = LocatePictureTexture(*opened, 1, original.size());
    ASSERT_TRUE(where) << where.problem().Text();

    for (const RgbaImage& image : {Photograph(c.width, c.height), Drawing(c.width, c.height)}) {
        const Outcome<> imported = ImportPicture(path, 1, image);
        ASSERT_TRUE(imported) << imported.problem().Text();
        const Bytes now = *ReadFileBytes(path);
        ASSERT_EQ(now.size(), original.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const bool inTexture = i >= where->at && i < where->at + where->bytes;
            // Without an alpha of the image's own, the alpha halves of the blocks stay too.
            const bool alphaHalf = inTexture && c.kind == Kind::Blocks && (i - where->at) % 16 < 8;
            if (!inTexture || alphaHalf) {
                ASSERT_EQ(now[i], original[i]) << "byte " << i;
            }
        }
        const RgbImage drawn = Drawn(path, 1);
        EXPECT_GE(Psnr(drawn, image), 30.0);
        // The import dialog's preview is exactly what the game will draw.
        EXPECT_EQ(DrawnAsImported(image, *where).pixels, drawn.pixels);
        EXPECT_EQ(*ReadFileBytes(PortraitBackupPath(path)), original) << "the first backup stays";
    }

    const Outcome<> restored = RestorePicture(path, 1);
    ASSERT_TRUE(restored) << restored.problem().Text();
    EXPECT_EQ(*ReadFileBytes(path), original);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReplaceInPlace,
                         ::testing::Values(Case{"large_blocks", Kind::Blocks, 200, 200},
                                           Case{"middle_blocks", Kind::Blocks, 100, 120},
                                           Case{"small_blocks", Kind::Blocks, 40, 50},
                                           Case{"large_plain", Kind::Plain, 200, 200},
                                           Case{"middle_plain", Kind::Plain, 100, 120},
                                           Case{"small_plain", Kind::Plain, 40, 50}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(PictureImportTest, AnImagesOwnAlphaFillsTheAlphaHalf) {
    const Bytes original = Library(Kind::Blocks, 40, 40);
    const fs::path path = Write("KAO_s.N13", original);
    RgbaImage image = Drawing(40, 40);
    image.hasAlpha = true;
    for (std::size_t p = 3; p < image.pixels.size(); p += 4)
        image.pixels[p] = 0;  // see-through everywhere
    ASSERT_TRUE(ImportPicture(path, 1, image));
    auto opened = OpenPortraitLibrary(path);
    const PictureTexture where = *LocatePictureTexture(*opened, 1, original.size());
    const Bytes now = *ReadFileBytes(path);
    // The first block, read as the standard DXT5 block it is: every texel see-through.
    std::uint8_t rgba[16 * 4];
    squish::Decompress(rgba, now.data() + where.at, squish::kDxt5);
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(rgba[t * 4 + 3], 0) << "texel " << t;
}

// Every refusal names why and leaves the library as it was, without a backup.
TEST_F(PictureImportTest, RefusalsWriteNothing) {
    const Bytes original = Library(Kind::Blocks, 100, 100);
    const Bytes cut(original.begin(), original.end() - 100);
    const struct {
        const char* name;
        Bytes file;
        int index;
        int width;
        ProblemKind kind;
    } cases[] = {
        {"index outside", original, 3, 100, ProblemKind::Refused},
        {"negative index", original, -1, 100, ProblemKind::Refused},
        {"image of another size", original, 1, 99, ProblemKind::Refused},
        {"texture beyond the end", cut, 2, 100, ProblemKind::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("KAO_M.N13", c.file);
        const Outcome<> imported = ImportPicture(path, c.index, Drawing(c.width, 100));
        ASSERT_FALSE(imported);
        EXPECT_EQ(imported.problem().kind, c.kind);
        EXPECT_EQ(*ReadFileBytes(path), c.file);
        EXPECT_FALSE(fs::exists(PortraitBackupPath(path)));
    }

    const fs::path path = Write("KAO_M.N13", original);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Outcome<> readOnly = ImportPicture(path, 1, Drawing(100, 100));
    ASSERT_FALSE(readOnly);
    EXPECT_EQ(readOnly.problem().cause->what, msg::kReadOnly);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(*ReadFileBytes(path), original);

    const Outcome<> noBackup = RestorePicture(path, 1);
    ASSERT_FALSE(noBackup);
    EXPECT_EQ(noBackup.problem().kind, ProblemKind::Missing);
    EXPECT_EQ(*ReadFileBytes(path), original);

    const Outcome<> missing = ImportPicture(dir_ / "none.N13", 1, Drawing(100, 100));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.problem().kind, ProblemKind::Missing);
    EXPECT_FALSE(fs::exists(dir_ / "none.N13"));
}

}  // namespace
}  // namespace kestrix
