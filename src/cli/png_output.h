#pragma once
// Writing decoded pictures as PNG files.

#include <string>

#include "core/portrait/texture.h"

namespace kestrix::cli {

// Writes `image` at its own size. False (with `reason` in UTF-8) when the file cannot be written.
bool WritePng(const RgbImage& image, const std::string& path, std::string& reason);

}  // namespace kestrix::cli
