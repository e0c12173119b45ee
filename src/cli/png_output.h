#pragma once
// Writing decoded pictures as PNG files.

#include <string>

#include "core/portrait/texture.h"

namespace kestrix::cli {

// Writes `image` at its own size. False (with `reason` in UTF-8) when the file cannot be written.
bool WritePng(const RgbImage& image, const std::string& path, std::string& reason);

// Writes picture `index`, drawn as `image`, to `path`. Ends the run with a message when nothing
// was drawn (`whyEmpty` then says why) or when the file cannot be written.
void WritePictureOrFail(const RgbImage& image, int index, const std::string& whyEmpty,
                        const std::string& path);

}  // namespace kestrix::cli
