#include "core/portrait/texture.h"

#include <array>
#include <cstring>

namespace kestrix {

namespace {

// round(v * 8.22) and round(v * 4.047) in integers, so that the one exact half (red 25 -> 205.5)
// rounds up as the game does.
constexpr std::array<std::uint8_t, 32> MakeExpand5() {
    std::array<std::uint8_t, 32> table{};
    for (unsigned v = 0; v < 32; ++v)
        table[v] = static_cast<std::uint8_t>((v * 822 + 50) / 100);
    return table;
}
constexpr std::array<std::uint8_t, 64> MakeExpand6() {
    std::array<std::uint8_t, 64> table{};
    for (unsigned v = 0; v < 64; ++v)
        table[v] = static_cast<std::uint8_t>((v * 4047 + 500) / 1000);
    return table;
}
constexpr auto kExpand5 = MakeExpand5();
constexpr auto kExpand6 = MakeExpand6();

// A texel as it lies in memory: red, green, blue, 255.
inline std::uint32_t PackTexel(unsigned r, unsigned g, unsigned b) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b), 0xFF};
    std::uint32_t texel;
    std::memcpy(&texel, bytes, 4);
    return texel;
}

// Two thirds of the way from a to b, rounded to the nearest integer (a third never ties).
inline unsigned Third(unsigned a, unsigned b) {
    return (2 * a + b + 1) / 3;
}

}  // namespace

std::uint8_t Expand5(unsigned value) {
    return kExpand5[value & 31];
}
std::uint8_t Expand6(unsigned value) {
    return kExpand6[value & 63];
}

int PortraitTextureSide(int width) {
    if (width >= 1 && width <= 63)
        return 64;
    if (width == 0 || (width >= 64 && width <= 128))
        return 128;
    if (width >= 129 && width <= 256)
        return 256;
    return 0;
}

int ItemPictureSide(int size) {
    if (size < 0 || size > 2048)
        return 0;
    if (size == 0)
        return 128;
    // Below 64 a size equal to a power of two takes the next side; from 64 up it fits its own.
    int side = size < 64 ? 8 : 128;
    if (size < 64) {
        while (side <= size)
            side *= 2;
    } else {
        while (side < size)
            side *= 2;
    }
    return side;
}

void DecodeBlockRows(const std::uint8_t* blocks, int side, int blockRows, std::uint8_t* rgba) {
    const int blocksPerRow = side / 4;
    const std::size_t rowStride = static_cast<std::size_t>(side);
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx, blocks += kTextureBlockBytes) {
            const unsigned c0 = blocks[8] | (blocks[9] << 8);
            const unsigned c1 = blocks[10] | (blocks[11] << 8);
            const unsigned r0 = kExpand5[c0 >> 11], g0 = kExpand6[(c0 >> 5) & 63],
                           b0 = kExpand5[c0 & 31];
            const unsigned r1 = kExpand5[c1 >> 11], g1 = kExpand6[(c1 >> 5) & 63],
                           b1 = kExpand5[c1 & 31];
            const std::uint32_t palette[4] = {
                PackTexel(r0, g0, b0), PackTexel(r1, g1, b1),
                PackTexel(Third(r0, r1), Third(g0, g1), Third(b0, b1)),
                PackTexel(Third(r1, r0), Third(g1, g0), Third(b1, b0))};
            std::uint8_t* dst = rgba + (static_cast<std::size_t>(4 * by) * rowStride + 4 * bx) * 4;
            for (int y = 0; y < 4; ++y, dst += rowStride * 4) {
                const unsigned bits = blocks[12 + y];
                const std::uint32_t row[4] = {palette[bits & 3], palette[(bits >> 2) & 3],
                                              palette[(bits >> 4) & 3], palette[bits >> 6]};
                std::memcpy(dst, row, sizeof row);
            }
        }
    }
}

}  // namespace kestrix
