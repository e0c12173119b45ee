#pragma once
// Writing decoded pictures as PNG files.

#include <string>

#include "core/io/problem.h"
#include "core/portrait/texture.h"

namespace kestrix::cli {

// Writes picture `index`, drawn as `image`, to `path`. Ends the run with a message when the
// picture could not be drawn or the file cannot be written.
void WritePictureOrFail(const Outcome<RgbImage>& image, int index, const std::string& path);

}  // namespace kestrix::cli
