#pragma once
// Texture decoding shared by the portrait libraries and the item picture library: the colour half
// of 16-byte S3TC blocks with the game's own channel expansion, and the side rules that tell how
// large the stored texture of a picture is.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrix {

// An upright picture, 3 bytes a pixel (red, green, blue), row by row from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
};

inline constexpr std::uint16_t kBlockTextureFormat = 0x0810;
inline constexpr std::size_t kTextureBlockBytes = 16;

// Side of the square portrait texture for a picture width: 1..63 -> 64, 0 and 64..128 -> 128,
// 129..256 -> 256. Any other width has no side of its own (0): the caller keeps the previous one.
int PortraitTextureSide(int width);

// Side of an item picture for one of its sizes: the smallest power of two from 8 to 2048 that is
// above the size (0 gives 128). 0 for a negative size or one above 2048.
int ItemPictureSide(int size);

// The game's 5- and 6-bit channel expansion (x 8.22 and x 4.047, rounded half up).
std::uint8_t Expand5(unsigned value);
std::uint8_t Expand6(unsigned value);

// Decodes `blockRows` rows of side/4 blocks, 16 bytes each, of which only the colour half (bytes
// 8..15) is used. Texels go to `rgba` as red, green, blue, 255, `side` texels a row; every block
// has four opaque colours whatever the order of its two end colours.
void DecodeBlockRows(const std::uint8_t* blocks, int side, int blockRows, std::uint8_t* rgba);

}  // namespace kestrix
