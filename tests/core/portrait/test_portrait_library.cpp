/*
 * Opens portrait libraries and draws their pictures with PortraitDrawer. As the hand-built file
 * shows, the header gives the picture count at byte 4 and the offset table's position at 8, and
 * the size count at 12 and the size table's position at 16. Each picture carries its format at
 * byte 36: 0x0810 is decoded as compressed blocks, other formats as plain pixels. The drawer picks
 * a texture side from the width and keeps the last side for widths that have none. Damaged
 * headers, indices and offsets give a Problem rather than a crash.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/io/messages.h"
#include "core/portrait/fixtures.h"
#include "core/portrait/library_writer.h"
#include "core/portrait/portrait_library.h"

namespace kestrix {
namespace {

using testing::Block;
using testing::PixelAt;
using testing::Poke16;
using testing::Poke32;
using testing::Rgb;

// A compressed texture of `side` texels whose every block is `block`.
std::vector<std::uint8_t> UniformBlocks(int side, const std::array<std::uint8_t, 16>& block) {
    // Each 4×4 block is 16 bytes, so side 64 gives 16 × 16 = 256 blocks, 4096 bytes.
    std::vector<std::uint8_t> data;
    for (int k = 0; k < (side / 4) * (side / 4); ++k)
        data.insert(data.end(), block.begin(), block.end());
    return data;
}

class PortraitLibraryTest : public testing::ScratchFolderTest {
  protected:
    // Writes the built bytes to a scratch file named KAO_M.N13 and opens it; a failed open is
    // reported with the problem's text.
    PortraitLibrary OpenBuilt(const std::vector<LibraryPicture>& pictures) {
        auto opened = OpenPortraitLibrary(Write("KAO_M.N13", BuildPortraitLibrary(pictures)));
        EXPECT_TRUE(opened) << opened.problem().Text();
        return std::move(*opened);
    }
    // The picture drawn; a refused draw fails the test and gives an empty picture.
    RgbImage Drawn(const PortraitLibrary& library, int index) {
        Outcome<RgbImage> drawn = drawer_.Draw(library, index);
        if (!drawn) {
            ADD_FAILURE() << "picture " << index << ": " << drawn.problem().what;
            return {};
        }
        return std::move(*drawn);
    }
    // What a refused draw says; empty when the picture was drawn.
    std::string Refusal(const PortraitLibrary& library, int index) {
        const Outcome<RgbImage> drawn = drawer_.Draw(library, index);
        return drawn ? std::string() : drawn.problem().what;
    }
    // One drawer serves the whole test, so lastSide() and the side kept for side-less widths carry
    // over from one draw to the next.
    PortraitDrawer drawer_;
};

TEST_F(PortraitLibraryTest, HandBuiltLibraryWithAKnownBlockDrawsThePredictedColours) {
    // Tables placed after the picture, not where a writer would put them.
    Bytes file(32, 0);
    // The picture starts right after the 32-byte header; its body begins 44 bytes in, after the
    // format word at byte 36.
    const std::size_t imageAt = 32;
    Poke16(file, imageAt + 36, 0x0810);
    file.resize(imageAt + 44);
    const auto block = Block(0xFFFF, 0x0000, {0xE4, 0xE4, 0xE4, 0xE4});
    for (int k = 0; k < 16 * 16; ++k)
        file.insert(file.end(), block.begin(), block.end());
    // The size entry holds the width at +4, the height at +6 and a zero 32-bit word at +8.
    const std::size_t sizeTableAt = file.size();
    Poke16(file, sizeTableAt + 4, 63);  // width 63: a 64-texel texture
    Poke16(file, sizeTableAt + 6, 5);
    Poke32(file, sizeTableAt + 8, 0);
    const std::size_t offsetTableAt = file.size();
    Poke32(file, offsetTableAt, static_cast<std::uint32_t>(imageAt));
    Poke32(file, offsetTableAt + 4, 0xFFFFFFFF);
    // Header: one picture, the offset table's position, one size entry, the size table's position.
    Poke32(file, 4, 1);
    Poke32(file, 8, static_cast<std::uint32_t>(offsetTableAt));
    Poke32(file, 12, 1);
    Poke32(file, 16, static_cast<std::uint32_t>(sizeTableAt));

    auto opened = OpenPortraitLibrary(Write("KAO_l.N13", file));
    ASSERT_TRUE(opened) << opened.problem().Text();
    EXPECT_EQ(opened->FormatOf(0), 0x0810);
    const RgbImage image = Drawn(*opened, 0);
    ASSERT_EQ(image.width, 63);
    ASSERT_EQ(image.height, 5);
    EXPECT_EQ(drawer_.lastSide(), 64);
    // Index byte 0xE4 gives indices 0, 1, 2, 3 across each row. With white and black ends, column
    // x therefore shows colour x % 4: white, black, two thirds white (170) and one third (85).
    const Rgb expected[4] = {{255, 255, 255}, {0, 0, 0}, {170, 170, 170}, {85, 85, 85}};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 63; ++x)
            ASSERT_EQ(PixelAt(image, x, y), expected[x % 4]) << x << ',' << y;
    }
}

TEST_F(PortraitLibraryTest, PlainPicturesSkipTwelveBytesAndSwapBlueAndRed) {
    // Width 40 is stored in a 64-texel texture. The expected (x, y, 7) shows both that the first
    // 12 bytes are skipped and that blue and red trade places.
    const auto library = OpenBuilt({{40, 30, 0x0001, testing::PlainBody(64)}});
    const RgbImage image = Drawn(library, 0);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 30);
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 0}, {0, 29}, {17, 23}, {39, 29}}) {
        EXPECT_EQ(PixelAt(image, x, y), (Rgb{x, y, 7})) << x << ',' << y;
    }
}

TEST_F(PortraitLibraryTest, WidthChoosesTheRowLengthOfTheStoredTexture) {
    // The same plain body read with each width's side: pixel (0, 1) lies side pixels in.
    const struct {
        int width, side;
    } cases[] = {{63, 64}, {64, 128}, {0, 128}, {128, 128}, {129, 256}};
    // Width 63 uses side 64, widths 0 to 128 use 128, and 129 uses 256. With side 128, pixel (0,
    // 1) is pixel 128 of the body, expected as (128, 0, 7).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const auto library =
            OpenBuilt({{static_cast<std::int16_t>(c.width), 2, 0, testing::PlainBody(256)}});
        // A zero width is refused as an empty size, yet the drawer has already chosen side 128.
        if (c.width == 0) {
            EXPECT_EQ(Refusal(library, 0), msg::kPictureSizeEmpty);
            EXPECT_EQ(drawer_.lastSide(), c.side);
            continue;
        }
        const RgbImage image = Drawn(library, 0);
        EXPECT_EQ(drawer_.lastSide(), c.side);
        ASSERT_EQ(image.height, 2);
        // Pixel index `side` of a 256-wide body is (side mod 256, side div 256).
        EXPECT_EQ(PixelAt(image, 0, 1), (Rgb{c.side % 256, c.side / 256, 7}));
    }
}

TEST_F(PortraitLibraryTest, WidthWithoutASideKeepsThePreviousDrawsSide) {
    const auto library = OpenBuilt({{300, 10, 0, testing::PlainBody(64)},
                                    {20, 10, 0, testing::PlainBody(64)},
                                    {-5, 10, 0, testing::PlainBody(64)}});
    // Width 300 has no side, and with no earlier draw there is no side to keep.
    EXPECT_EQ(Refusal(library, 0), msg::kPictureWidthWithoutSide)
        << "no side before the first draw";
    // Drawing width 20 sets the side to 64, which width 300 then reuses.
    ASSERT_TRUE(drawer_.Draw(library, 1));
    const RgbImage wide = Drawn(library, 0);
    // Side 64 kept; the picture is cut to its texture.
    ASSERT_EQ(wide.width, 64);
    EXPECT_EQ(PixelAt(wide, 63, 9), (Rgb{63, 9, 7}));
    // A negative width is refused without changing the kept side.
    EXPECT_EQ(Refusal(library, 2), msg::kPictureSizeEmpty) << "negative width";
    EXPECT_EQ(drawer_.lastSide(), 64);
}

TEST_F(PortraitLibraryTest, RowsBeyondTheTextureAreCut) {
    // Height 200 is cut to the 64 rows a 64-texel texture has; 0x07E0 is pure green.
    auto library = OpenBuilt({{60, 200, 0x0810, UniformBlocks(64, Block(0x07E0, 0, {}))}});
    const RgbImage image = Drawn(library, 0);
    EXPECT_EQ(image.width, 60);
    EXPECT_EQ(image.height, 64);
    EXPECT_EQ(PixelAt(image, 59, 63), (Rgb{0, 255, 0}));
}

TEST_F(PortraitLibraryTest, ReadingPastTheEndGivesBlack) {
    // Only the first 8 texture rows exist in the file; the rest decode from zero bytes.
    auto blocks = UniformBlocks(64, Block(0xFFFF, 0xFFFF, {}));
    // 512 bytes are 32 blocks: two block rows, which cover texel rows 0 to 7.
    blocks.resize(2 * 16 * 16);
    auto plain = testing::PlainBody(64);
    // 12 skipped bytes plus three rows of 64 four-byte pixels, so only rows 0 to 2 exist.
    plain.resize(12 + 64 * 4 * 3);
    for (const auto& picture :
         {LibraryPicture{64 - 1, 20, 0x0810, blocks}, LibraryPicture{64 - 1, 20, 0x0002, plain}}) {
        const auto library = OpenBuilt({picture});
        const RgbImage image = Drawn(library, 0);
        ASSERT_EQ(image.height, 20);
        const int lastRow = picture.format == 0x0810 ? 7 : 2;
        EXPECT_NE(PixelAt(image, 5, lastRow), (Rgb{0, 0, 0}));
        EXPECT_EQ(PixelAt(image, 5, lastRow + 1), (Rgb{0, 0, 0}));
        EXPECT_EQ(PixelAt(image, 62, 19), (Rgb{0, 0, 0}));
    }
}

TEST_F(PortraitLibraryTest, PicturesMayShareData) {
    const auto library = OpenBuilt(
        {{40, 40, 0x0810, UniformBlocks(64, Block(0xF800, 0, {}))}, {20, 10, 0x0810, {}, 0}});
    const RgbImage image = Drawn(library, 1);
    ASSERT_EQ(image.width, 20);
    EXPECT_EQ(PixelAt(image, 19, 9), (Rgb{255, 0, 0}));
}

TEST_F(PortraitLibraryTest, IndicesOutsideEitherTableDrawNothing) {
    // Three offset entries but only two size entries.
    Bytes file = BuildPortraitLibrary({{40, 40, 0, testing::PlainBody(64)},
                                       {40, 40, 0, testing::PlainBody(64)},
                                       {40, 40, 0, testing::PlainBody(64)}});
    // Size count 2 leaves picture 2 with an offset but no size.
    Poke32(file, 12, 2);
    auto opened = OpenPortraitLibrary(Write("KAO_s.N13", file));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(drawer_.Draw(*opened, 1));
    // Every index outside either table, the int extremes included, gets the same Refused problem
    // naming the library's path, and FormatOf gives nothing.
    for (const int index : {-1, 2, 3, INT_MIN, INT_MAX}) {
        const Outcome<RgbImage> drawn = drawer_.Draw(*opened, index);
        ASSERT_FALSE(drawn) << index;
        EXPECT_EQ(drawn.problem(),
                  (Problem{msg::kPictureIndexOutside, opened->path(), {}, ProblemKind::Refused}));
        EXPECT_FALSE(opened->FormatOf(index)) << index;
    }
}

TEST_F(PortraitLibraryTest, PictureOffsetsOutsideTheFile) {
    Bytes file =
        BuildPortraitLibrary({{8, 8, 0x0810, UniformBlocks(64, Block(0xFFFF, 0xFFFF, {}))},
                              {8, 8, 0x0810, UniformBlocks(64, Block(0xFFFF, 0xFFFF, {}))}});
    // The pokes at 32 and 40 overwrite the offsets of pictures 0 and 1.
    Poke32(file, 32, 0x7FFFFFF0);  // far beyond the end: all zero bytes, a black plain picture
    Poke32(file, 40, 0xFFFFFFF0);  // negative: nothing
    auto opened = OpenPortraitLibrary(Write("KAO_l.N13", file));
    ASSERT_TRUE(opened);
    const RgbImage black = Drawn(*opened, 0);
    // The size table is untouched, so the black picture keeps width 8.
    ASSERT_EQ(black.width, 8);
    EXPECT_EQ(PixelAt(black, 7, 7), (Rgb{0, 0, 0}));
    EXPECT_EQ(Refusal(*opened, 1), msg::kPicturePositionInvalid);
}

TEST_F(PortraitLibraryTest, DamagedFilesFailToOpenWithoutCrashing) {
    const Bytes good = BuildPortraitLibrary({{40, 40, 0, testing::PlainBody(64)}});
    // Each entry is a name, a header byte offset and a 32-bit value, poked into a copy of the good
    // file that must then fail to open.
    ExpectEachDamageRefused(
        good,
        {
            {"image count zero", 4, 0},
            {"size count zero", 12, 0},
            {"negative image count", 4, 0x80000000},
            {"huge image count", 4, 0x7FFFFFFF},
            {"huge size count", 12, 0x7FFFFFFF},
            {"offset table beyond the file", 8, 0x7FFFFFF0},
            {"negative offset table", 8, 0xFFFFFFF8},
            {"size table beyond the file", 16, static_cast<std::uint32_t>(good.size() - 4)},
        },
        "damaged.N13", OpenPortraitLibrary);
    // Anything shorter than the 32-byte header, including an empty file, is too short.
    for (const Bytes& file : {Bytes{}, Bytes{0x4B}, Bytes(31, 0xFF)}) {
        const auto opened = OpenPortraitLibrary(Write("short.N13", file));
        ASSERT_FALSE(opened) << file.size();
        EXPECT_EQ(opened.problem().reason, msg::kLibraryTooShort);
    }
    // A folder path fails as a missing library, not as a short one.
    const auto folder = OpenPortraitLibrary(dir_);
    ASSERT_FALSE(folder) << "a folder";
    EXPECT_EQ(folder.problem(), (Problem{msg::kPortraitLibraryNotOpened, dir_, msg::kLibraryMissing,
                                         ProblemKind::Missing}));
}

TEST_F(PortraitLibraryTest, MissingFileIsNotCreated) {
    const auto path = dir_ / "grp" / "EDIT_KAO_M.n13";
    // Opening a file whose folder does not exist fails and creates neither the file nor the
    // folder.
    EXPECT_FALSE(OpenPortraitLibrary(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace kestrix
