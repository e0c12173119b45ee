/*
 * Tests the texture helpers. It covers the texture side chosen for a portrait width or an item
 * size, and the widening of 5- and 6-bit channels to 8 bits. It also covers DecodeBlockRows, which
 * turns 16-byte blocks into opaque RGBA, each block filling 4×4 texels. A block holds two 565
 * colours and sixteen 2-bit indices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/portrait/fixtures.h"
#include "core/portrait/texture.h"

namespace kestrix {
namespace {

using testing::Block;
using testing::Rgb;

// Texels are 4 bytes each, in rows of side texels from the top; each read also checks that alpha
// is 255.
Rgb TexelAt(const std::vector<std::uint8_t>& rgba, int side, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
    EXPECT_EQ(p[3], 255) << "every texel is opaque";
    return {p[0], p[1], p[2]};
}

// One block decoded as a 4-texel texture with a single block row: 64 bytes.
std::vector<std::uint8_t> DecodeOne(const std::array<std::uint8_t, 16>& block) {
    std::vector<std::uint8_t> rgba(4 * 4 * 4);
    DecodeBlockRows(block.data(), 4, 1, rgba.data());
    return rgba;
}

// Widths 1 to 63 take 64, widths 0 and 64 to 128 take 128, and 129 to 256 take 256. Larger or
// negative widths give 0, meaning no side.
TEST(TextureSideTest, PortraitSideFollowsTheWidthOnly) {
    const struct {
        int width, side;
    } cases[] = {{1, 64},    {40, 64},   {63, 64},   {0, 128}, {64, 128}, {100, 128},
                 {128, 128}, {129, 256}, {256, 256}, {257, 0}, {-1, 0},   {32767, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PortraitTextureSide(c.width), c.side) << c.width;
}

// Sizes below 64 take the next power of two above them (7 → 8, 8 → 16), and 0 and 64 take 128.
// Each power from 128 up keeps its own side, and sizes above 2048 or below 0 give 0.
TEST(TextureSideTest, ItemSideFollowsEachSize) {
    const struct {
        int size, side;
    } cases[] = {{1, 8},       {7, 8},       {8, 16},    {15, 16},   {16, 32},    {31, 32},
                 {32, 64},     {40, 64},     {63, 64},   {0, 128},   {64, 128},   {128, 128},
                 {129, 256},   {256, 256},   {257, 512}, {512, 512}, {513, 1024}, {1024, 1024},
                 {1025, 2048}, {2048, 2048}, {2049, 0},  {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemPictureSide(c.size), c.side) << c.size;
}

TEST(TextureDecodeTest, ChannelsExpandWithTheGameConstants) {
    // Not bit replication: 3 -> 25 (replication gives 24), 11 -> 45 (replication gives 44).
    const struct { unsigned value, expanded; } red[] = {{0, 0}, {3, 25}, {25, 206}, {31, 255}};
    for (const auto& c : red)
        EXPECT_EQ(Expand5(c.value), c.expanded) << c.value;
    const struct { unsigned value, expanded; } green[] = {{0, 0}, {11, 45}, {32, 130}, {63, 255}};
    for (const auto& c : green)
        EXPECT_EQ(Expand6(c.value), c.expanded) << c.value;
}

// With c0 below c1 the two mixed colours still come out opaque, in swapped thirds: index 2 is 85
// and index 3 is 170.
TEST(TextureDecodeTest, IndexBitsPickFourOpaqueColoursWhateverTheEndOrder) {
    const struct {
        const char* name;
        std::uint16_t c0, c1;
        Rgb row[4];
    } cases[] = {
        {"white over black",
         0xFFFF,
         0x0000,
         {{255, 255, 255}, {0, 0, 0}, {170, 170, 170}, {85, 85, 85}}},
        {"c0 below c1",
         0x0000,
         0xFFFF,
         {{0, 0, 0}, {255, 255, 255}, {85, 85, 85}, {170, 170, 170}}},
        {"equal ends", 0x07E0, 0x07E0, {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}, {0, 255, 0}}},
        // red5 1 -> 8: a third of 8 is 2.67 -> 3 and two thirds 5.33 -> 5.
        {"thirds round to nearest", 0x0800, 0x0000, {{8, 0, 0}, {0, 0, 0}, {5, 0, 0}, {3, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index byte 0xE4 puts indices 0, 1, 2, 3 from left to right; the other rows differ so
        // that a mixed-up row shows.
        const auto rgba = DecodeOne(Block(c.c0, c.c1, {0xE4, 0x00, 0x55, 0x1B}));
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(TexelAt(rgba, 4, x, 0), c.row[x]) << "x=" << x;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(TexelAt(rgba, 4, x, 1), c.row[0]);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(TexelAt(rgba, 4, x, 2), c.row[1]);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(TexelAt(rgba, 4, x, 3), c.row[3 - x]);
    }
}

// 0x1960 holds red 3 and green 11, which expand to 25 and 45; with every index 0, texel (2, 3) is
// c0.
TEST(TextureDecodeTest, PureGreenAndSeparateChannels) {
    const struct {
        std::uint16_t colour;
        Rgb expected;
    } cases[] = {
        {0x07E0, {0, 255, 0}}, {0xF800, {255, 0, 0}}, {0x001F, {0, 0, 255}}, {0x1960, {25, 45, 0}}};
    for (const auto& c : cases) {
        const auto rgba = DecodeOne(Block(c.colour, 0, {0, 0, 0, 0}));
        EXPECT_EQ(TexelAt(rgba, 4, 2, 3), c.expected) << std::hex << c.colour;
    }
}

TEST(TextureDecodeTest, BlocksFillTheTextureRowByRowFromTheTop) {
    // A 16-texel texture of 4 x 4 blocks; block k has red5 = k in every texel.
    constexpr int side = 16;
    std::vector<std::uint8_t> blocks;
    for (int k = 0; k < 16; ++k) {
        // k << 11 puts k in the red bits. Sixteen blocks at side 16 form four rows of four, so
        // block k covers x / 4 = k % 4 and y / 4 = k / 4.
        const auto b = Block(static_cast<std::uint16_t>(k << 11), 0, {0, 0, 0, 0});
        blocks.insert(blocks.end(), b.begin(), b.end());
    }
    std::vector<std::uint8_t> rgba(side * side * 4);
    DecodeBlockRows(blocks.data(), side, 4, rgba.data());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int k = (y / 4) * 4 + x / 4;
            ASSERT_EQ(TexelAt(rgba, side, x, y).r, Expand5(static_cast<unsigned>(k)))
                << x << ',' << y;
        }
    }
}

}  // namespace
}  // namespace kestrix
