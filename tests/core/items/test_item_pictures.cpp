#include <gtest/gtest.h>

#include "core/items/item_pictures.h"
#include "core/portrait/fixtures.h"
#include "core/portrait/library_writer.h"

namespace kestrix {
namespace {

using testing::Poke16;
using testing::Poke32;
using testing::Rgb;

Rgb PixelAt(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return {p[0], p[1], p[2]};
}

// Wp x Hp pixels where pixel (x, y) is coloured (x, y, tag).
std::vector<std::uint8_t> Pixels(int wp, int hp, std::uint8_t tag) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(wp) * hp * 4, 0xEE);
    for (int y = 0; y < hp; ++y) {
        for (int x = 0; x < wp; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * wp + x) * 4];
            p[0] = tag;
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x);
        }
    }
    return pixels;
}

class ItemPicturesTest : public testing::ScratchFolderTest {};

TEST_F(ItemPicturesTest, BankRuleSkipsTheFirstArray) {
    // Hand-built: bank of 3 with a first array of garbage and pictures stored in reverse order.
    Bytes file(64, 0);
    const std::size_t sizeTableAt = 64, bankAt = sizeTableAt + 3 * 12;
    const std::size_t offsetsAt = bankAt + 28 + 3 * 4;
    Poke32(file, 12, 3);
    Poke32(file, 16, sizeTableAt);
    Poke32(file, 32, bankAt);
    for (int i = 0; i < 3; ++i) {
        Poke16(file, sizeTableAt + 12 * i + 4, 7);  // 7 x 7 pictures: 8 x 8 stored
        Poke16(file, sizeTableAt + 12 * i + 6, 7);
        Poke32(file, bankAt + 28 + 4 * i, 0xDEADBEEF);
    }
    Poke32(file, bankAt + 16, 3);
    const std::size_t picturesAt = offsetsAt + 3 * 4;
    const std::size_t pictureBytes = 20 + 8 * 8 * 4;
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = picturesAt + static_cast<std::size_t>(2 - i) * pictureBytes;
        Poke32(file, offsetsAt + 4 * i, static_cast<std::uint32_t>(at - offsetsAt));
        file.resize(std::max(file.size(), at + pictureBytes));
        const auto pixels = Pixels(8, 8, static_cast<std::uint8_t>(100 + i));
        std::copy(pixels.begin(), pixels.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(at + 20));
    }
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened.library) << opened.reason;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(
            opened.library->PictureAt(i),
            static_cast<std::int64_t>(picturesAt + static_cast<std::size_t>(2 - i) * pictureBytes));
        const RgbImage image = DrawItemPicture(*opened.library, i);
        ASSERT_EQ(image.width, 7);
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
        ASSERT_TRUE(opened.library);
        const RgbImage image = DrawItemPicture(*opened.library, 0);
        ASSERT_EQ(image.width, c.w);
        ASSERT_EQ(image.height, c.h);
        EXPECT_EQ(PixelAt(image, c.w - 1, c.h - 1), (Rgb{c.w - 1, c.h - 1, 9}));
    }
}

TEST_F(ItemPicturesTest, OversizedAndOutOfRangePicturesAreRefused) {
    Bytes file = BuildItemPictureLibrary(
        {{40, 40, Pixels(64, 64, 1)}, {2049, 10, {}}, {10, -3, {}}, {0, 10, {}}});
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened.library);
    for (const int index : {1, 2, 3, 4, -1}) {
        std::string reason;
        EXPECT_TRUE(DrawItemPicture(*opened.library, index, &reason).empty()) << index;
        EXPECT_FALSE(reason.empty());
    }
}

TEST_F(ItemPicturesTest, PixelsPastTheEndAreBlack) {
    Bytes file = BuildItemPictureLibrary({{40, 40, Pixels(64, 64, 1)}});
    file.resize(file.size() - 64 * 4 * 30);
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened.library);
    const RgbImage image = DrawItemPicture(*opened.library, 0);
    EXPECT_EQ(PixelAt(image, 3, 33), (Rgb{3, 33, 1}));
    EXPECT_EQ(PixelAt(image, 3, 34), (Rgb{0, 0, 0}));
}

TEST_F(ItemPicturesTest, DamagedLibrariesAreRefusedWithAReason) {
    const Bytes good = BuildItemPictureLibrary({{40, 40, Pixels(64, 64, 1)}});
    const std::size_t bankAt = 64 + 12;
    const struct {
        const char* name;
        std::size_t at;
        std::uint32_t value;
    } pokes[] = {
        {"no pictures", 12, 0},
        {"huge picture count", 12, 0x7FFFFFFF},
        {"negative picture count", 12, 0xFFFFFFFF},
        {"size table beyond the file", 16, 0x7FFFFFF0},
        {"bank beyond the file", 32, 0x7FFFFFF0},
        {"negative bank", 32, 0xFFFFFFF0},
        {"huge bank count", bankAt + 16, 0x7FFFFFFF},
        {"negative bank count", bankAt + 16, 0x80000000},
    };
    for (const auto& p : pokes) {
        SCOPED_TRACE(p.name);
        Bytes file = good;
        Poke32(file, p.at, p.value);
        const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
        EXPECT_FALSE(opened.library);
        EXPECT_FALSE(opened.reason.empty());
    }
    for (const Bytes& file : {Bytes{}, Bytes{1}, Bytes(63, 0)}) {
        EXPECT_FALSE(OpenItemPictureLibrary(Write("short.n13", file)).library) << file.size();
    }
    EXPECT_FALSE(OpenItemPictureLibrary(dir_ / "kahou.n13").library);

    // A picture offset that points before the start of the file draws nothing.
    Bytes file = good;
    Poke32(file, bankAt + 28 + 4, 0x80000000);
    const auto opened = OpenItemPictureLibrary(Write("kahou.n13", file));
    ASSERT_TRUE(opened.library);
    EXPECT_TRUE(DrawItemPicture(*opened.library, 0).empty());
}

}  // namespace
}  // namespace kestrix
