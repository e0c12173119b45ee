#pragma once
// Whether the portrait libraries the editor needs are where the paths say.

#include "core/config/load_path.h"

namespace kestrix {

enum class LibraryCheck { Ok, MainMissing, ExtendedMissing };
// The three main portrait libraries first, then the three extended ones.
LibraryCheck CheckLibraries(const PathSettings& paths);

}  // namespace kestrix
