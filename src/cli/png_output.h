#pragma once
// Writing decoded pictures as PNG files.

#include <string>

#include "core/io/problem.h"
#include "core/portrait/texture.h"

namespace kestrix::cli {

// Writes picture `index`, drawn as `image`, to `path`: a problem when the picture could not be
// drawn or the file cannot be written.
Outcome<> WritePicture(const Outcome<RgbImage>& image, int index, const std::string& path);

}  // namespace kestrix::cli
