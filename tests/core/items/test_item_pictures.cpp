/*
 * Tests opening the item picture library and drawing its pictures. The header gives the picture
 * count at offset 12, the size table at 16 and the bank at 32. The bank holds a count at +16, then
 * a first array of that many int32 values that the reader skips, then picture offsets counted from
 * the start of the offset array. OpenItemPictureLibrary checks this layout and turns the offsets
 * into file positions for PictureAt. DrawItemPicture reads the pixels 20 bytes after a picture's
 * position and crops the stored side to the size from the table.
 */
#include <gtest/gtest.h>

#include "core/io/messages.h"
#include "core/items/item_pictures.h"
#include "core/portrait/fixtures.h"
#include "core/portrait/library_writer.h"

namespace kestrix {
namespace {

using testing::Damage;
using testing::PixelAt;
using testing::Pixels;
using testing::Poke16;
using testing::Poke32;
using testing::Rgb;

class ItemPicturesTest : public testing::ScratchFolderTest {
  protected:
    // The picture drawn; a refused draw fails the test and gives an empty picture.
    static RgbImage Drawn(const ItemPictureLibrary& library, int index) {
        // A refused draw is recorded as a failure here rather than asserted, so the loop carries
        // on to the other pictures.
        Outcome<RgbImage> drawn = DrawItemPicture(library, index);
        if (!drawn) {
            ADD_FAILURE() << "picture " << index << ": " << drawn.problem().what;
            return {};
        }
        return std::move(*drawn);
    }
};

TEST_F(ItemPicturesTest, BankRuleSkipsTheFirstArray) {
    // Hand-built: bank of 3 with a first array of garbage and pictures stored in reverse order.
    Bytes file(64, 0);
    // The size table starts at 64, right after the header, and has 3 entries of 12 bytes, so the
    // bank starts at 100. The offset array follows the bank's 28 bytes and its first array of 3
    // values, at 140.
    const std::size_t sizeTableAt = 64, bankAt = sizeTableAt + 3 * 12;
    const std::size_t offsetsAt = bankAt + 28 + 3 * 4;
    Poke32(file, 12, 3);
    Poke32(file, 16, sizeTableAt);
    Poke32(file, 32, bankAt);
    for (int i = 0; i < 3; ++i) {
        // Width and height are int16 values at entry offsets 4 and 6.
        Poke16(file, sizeTableAt + 12 * i + 4, 7);  // 7 x 7 pictures: 8 x 8 stored
        Poke16(file, sizeTableAt + 12 * i + 6, 7);
        Poke32(file, bankAt + 28 + 4 * i, 0xDEADBEEF);
    }
    Poke32(file, bankAt + 16, 3);
    const std::size_t picturesAt = offsetsAt + 3 * 4;
    // A picture is a 20-byte head and then 8 x 8 pixels of 4 bytes, 276 bytes in all.
    const std::size_t pictureBytes = 20 + 8 * 8 * 4;
    for (int i = 0; i < 3; ++i) {
        // Picture i is stored at slot 2 - i, so the order of the offsets, not the order in the
        // file, decides which picture an index gets.
        const std::size_t at = picturesAt + static_cast<std::size_t>(2 - i) * pictureBytes;
        // Each stored offset is counted from the start of the offset array, while PictureAt
        // returns the absolute position.
        Poke32(file, offsetsAt + 4 * i, static_cast<std::uint32_t>(at - offsetsAt));
        file.resize(std::max(file.size(), at + pictureBytes));
        const auto pixels = Pixels(8, 8, static_cast<std::uint8_t>(100 + i));
        std::copy(pixels.begin(), pixels.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(at + 20));
    }
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened) << opened.problem().Text();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(
            opened->PictureAt(i),
            static_cast<std::int64_t>(picturesAt + static_cast<std::size_t>(2 - i) * pictureBytes));
        const RgbImage image = Drawn(*opened, i);
        ASSERT_EQ(image.width, 7);
        // Each pixel carries its own coordinates and the picture's fill value, so the corner pixel
        // checks both where it was read and which picture was drawn.
        EXPECT_EQ(PixelAt(image, 6, 6), (Rgb{6, 6, 100 + i}));
    }
}

TEST_F(ItemPicturesTest, EachSizeChoosesItsOwnSide) {
    const struct {
        std::int16_t w, h;
        int wp, hp;
    } cases[] = {
        {40, 40, 64, 64}, {64, 64, 128, 128}, {8, 8, 16, 16}, {7, 7, 8, 8}, {100, 20, 128, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        const auto opened = OpenItemPictureLibrary(
            Write("kahou.n13", BuildItemPictureLibrary({{c.w, c.h, Pixels(c.wp, c.hp, 9)}})));
        ASSERT_TRUE(opened);
        const RgbImage image = Drawn(*opened, 0);
        ASSERT_EQ(image.width, c.w);
        ASSERT_EQ(image.height, c.h);
        EXPECT_EQ(PixelAt(image, c.w - 1, c.h - 1), (Rgb{c.w - 1, c.h - 1, 9}));
    }
}

TEST_F(ItemPicturesTest, OversizedAndOutOfRangePicturesAreRefused) {
    Bytes file = BuildItemPictureLibrary(
        {{40, 40, Pixels(64, 64, 1)}, {2049, 10, {}}, {10, -3, {}}, {0, 10, {}}});
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened);
    const struct {
        int index;
        const char* what;
        ProblemKind kind;
    } cases[] = {
        {1, msg::kItemPictureTooLarge, ProblemKind::Damaged},
        {2, msg::kItemPictureTooLarge, ProblemKind::Damaged},
        {3, msg::kPictureSizeEmpty, ProblemKind::Damaged},
        {4, msg::kPictureIndexOutside, ProblemKind::Refused},
        {-1, msg::kPictureIndexOutside, ProblemKind::Refused},
    };
    for (const auto& c : cases) {
        const Outcome<RgbImage> drawn = DrawItemPicture(*opened, c.index);
        ASSERT_FALSE(drawn) << c.index;
        EXPECT_EQ(drawn.problem(), (Problem{c.what, opened->path(), {}, c.kind})) << c.index;
    }
}

TEST_F(ItemPicturesTest, PixelsPastTheEndAreBlack) {
    Bytes file = BuildItemPictureLibrary({{40, 40, Pixels(64, 64, 1)}});
    // Dropping 64 * 4 * 30 bytes removes the last 30 of the 64 stored rows, so rows 0 to 33 remain
    // and row 34 reads as black.
    file.resize(file.size() - 64 * 4 * 30);
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened);
    const RgbImage image = Drawn(*opened, 0);
    EXPECT_EQ(PixelAt(image, 3, 33), (Rgb{3, 33, 1}));
    EXPECT_EQ(PixelAt(image, 3, 34), (Rgb{0, 0, 0}));
}

TEST_F(ItemPicturesTest, DamagedLibrariesAreRefusedWithTheirSentence) {
    const Bytes good = BuildItemPictureLibrary({{40, 40, Pixels(64, 64, 1)}});
    // The header is 64 bytes and one size entry takes 12, so the bank starts at 76.
    const std::size_t bankAt = 64 + 12;
    const struct {
        Damage damage;
        const char* what;
    } cases[] = {
        {{"no pictures", 12, 0}, msg::kItemPicturesEmpty},
        {{"huge picture count", 12, 0x7FFFFFFF}, msg::kItemPictureSizesOutside},
        {{"negative picture count", 12, 0xFFFFFFFF}, msg::kItemPicturesEmpty},
        {{"size table beyond the file", 16, 0x7FFFFFF0}, msg::kItemPictureSizesOutside},
        {{"bank beyond the file", 32, 0x7FFFFFF0}, msg::kItemPictureBankOutside},
        {{"negative bank", 32, 0xFFFFFFF0}, msg::kItemPictureBankOutside},
        {{"huge bank count", bankAt + 16, 0x7FFFFFFF}, msg::kItemPictureOffsetsOutside},
        {{"negative bank count", bankAt + 16, 0x80000000}, msg::kItemPictureOffsetsOutside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage.name);
        Bytes file = good;
        Poke32(file, c.damage.at, c.damage.value);
        const Outcome<ItemPictureLibrary> opened = OpenItemPictureLibrary(Write("kahou.n13", file));
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.problem(), (Problem{c.what, {}, {}, ProblemKind::Damaged}));
    }
    // Files shorter than the 64-byte header are refused as too short, the empty file included.
    for (const Bytes& file : {Bytes{}, Bytes{1}, Bytes(63, 0)}) {
        const Outcome<ItemPictureLibrary> opened = OpenItemPictureLibrary(Write("short.n13", file));
        ASSERT_FALSE(opened) << file.size();
        EXPECT_EQ(opened.problem().what, msg::kItemPicturesTooShort);
    }
    // A file that cannot be opened is named.
    for (const auto& path : {dir_ / "kahou.n13", dir_}) {
        // The file is removed before each path, so both an absent file and a folder fail to open
        // and are named with kind Missing.
        std::filesystem::remove(dir_ / "kahou.n13");
        const Outcome<ItemPictureLibrary> opened = OpenItemPictureLibrary(path);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.problem(),
                  (Problem{msg::kItemPicturesMissing, path, {}, ProblemKind::Missing}));
    }

    // A picture offset that points before the start of the file draws nothing.
    Bytes file = good;
    // The first array holds one value here, so the picture's offset sits at bank + 32. 0x80000000
    // reads as a negative offset, which opening accepts but drawing refuses.
    Poke32(file, bankAt + 28 + 4, 0x80000000);
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened);
    const Outcome<RgbImage> drawn = DrawItemPicture(*opened, 0);
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.problem().what, msg::kPicturePositionInvalid);
}

}  // namespace
}  // namespace kestrix
