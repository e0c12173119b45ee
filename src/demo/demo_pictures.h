#pragma once
// Pictures of the demo game: portraits and items drawn so that each shows its index, stored the
// way the game stores them (block textures or plain 32-bit pixels).

#include <cstdint>
#include <vector>

#include <QImage>

namespace kestrix::demo {

enum class PortraitSet { Main, Extended };

// Portrait `index` of a set drawn into the top-left w x h of a side x side image; the rest of the
// image is background.
QImage DrawPortrait(PortraitSet set, int index, int w, int h, int side);

// Item picture `index` drawn into the top-left w x h of a wp x hp image.
QImage DrawItem(int index, int w, int h, int wp, int hp);

// The texture of `image` (square, side a multiple of 4) as 16-byte blocks whose colour half the
// game decodes back to the picture; the alpha half is opaque.
std::vector<std::uint8_t> EncodeBlocks(const QImage& image);

// `image` as 12 unused bytes (plain portraits only) and blue, green, red, 0 per pixel.
std::vector<std::uint8_t> PlainPixels(const QImage& image, bool withPrefix);

}  // namespace kestrix::demo
