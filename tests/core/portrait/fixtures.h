#pragma once
// Fixtures for the picture tests: a scratch folder per test, damaged copies of hand-built
// containers, and pictures made and read pixel by pixel.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/io/file_io.h"
#include "core/portrait/texture.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix::testing {

using test::Poke16;
using test::Poke32;

// A header or table field of a good file set to a value that spoils it.
struct Damage {
    const char* name;
    std::size_t at;
    std::uint32_t value;
};

class ScratchFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) const {
        const auto path = dir_ / name;
        test::WriteBytes(path, bytes);
        return path;
    }
    // Each damage alone, written to `name` and opened with `open`, must be refused with a reason.
    template <typename Open>
    void ExpectEachDamageRefused(const Bytes& good, std::initializer_list<Damage> damages,
                                 const std::string& name, Open open) const {
        for (const auto& d : damages) {
            SCOPED_TRACE(d.name);
            Bytes file = good;
            Poke32(file, d.at, d.value);
            const auto path = Write(name, file);
            const auto opened = open(path);
            ASSERT_FALSE(opened);
            EXPECT_EQ(opened.problem().file, path);
            EXPECT_FALSE(opened.problem().reason.empty());
        }
    }
    test::TempFolder folder_{"pictures"};
    std::filesystem::path dir_ = folder_.path();
};

// A 16-byte block: alpha half filled with a pattern the decoder must ignore, then c0, c1 and the
// four index rows.
inline std::array<std::uint8_t, 16> Block(std::uint16_t c0, std::uint16_t c1,
                                          std::array<std::uint8_t, 4> rows) {
    std::array<std::uint8_t, 16> b{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    b[8] = static_cast<std::uint8_t>(c0);
    b[9] = static_cast<std::uint8_t>(c0 >> 8);
    b[10] = static_cast<std::uint8_t>(c1);
    b[11] = static_cast<std::uint8_t>(c1 >> 8);
    for (int y = 0; y < 4; ++y)
        b[12 + y] = rows[y];
    return b;
}

// wp x hp stored pixels, blue, green, red, unused (0xEE) each, with pixel (x, y) coloured
// (x, y, tag).
inline std::vector<std::uint8_t> Pixels(int wp, int hp, std::uint8_t tag) {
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

// A plain side x side picture body: 12 skipped bytes (0xEE), then Pixels(side, side, 7).
inline std::vector<std::uint8_t> PlainBody(int side) {
    std::vector<std::uint8_t> body(12, 0xEE);
    const auto pixels = Pixels(side, side, 7);
    body.insert(body.end(), pixels.begin(), pixels.end());
    return body;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

inline Rgb PixelAt(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return {p[0], p[1], p[2]};
}

}  // namespace kestrix::testing
