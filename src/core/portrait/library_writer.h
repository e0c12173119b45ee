#pragma once
// Writing picture libraries in the game's containers, for the demo game, tests and benchmarks.

#include <cstdint>
#include <vector>

#include "core/io/file_io.h"

namespace kestrix {

struct LibraryPicture {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::uint16_t format = 0;        // 0x0810 for block textures
    std::vector<std::uint8_t> data;  // everything after the 44-byte picture header
    int sameDataAs = -1;             // >= 0: point at that earlier picture's data instead
};

// A portrait library: header, offset table, size table, then the pictures in order.
Bytes BuildPortraitLibrary(const std::vector<LibraryPicture>& pictures);

struct ItemPictureSource {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::vector<std::uint8_t> pixels;  // Wp x Hp pixels of blue, green, red, unused
};

// An item picture library: 64-byte header, size table, bank header, the two bank arrays (the
// first holds each picture's byte count) and the pictures, each after a 20-byte header.
Bytes BuildItemPictureLibrary(const std::vector<ItemPictureSource>& pictures);

}  // namespace kestrix
