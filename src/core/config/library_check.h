#pragma once
// Whether the portrait libraries the editor needs are where the paths say.

#include <string>
#include <vector>

#include "core/config/load_path.h"

namespace kestrix {

enum class LibraryCheck { Ok, MainMissing, ExtendedMissing };
// The three main portrait libraries first, then the three extended ones.
LibraryCheck CheckLibraries(const PathSettings& paths);
// The library files of both sets that are not there, as the paths name them (large, middle,
// small; main set first), so that the player learns which file to look for.
std::vector<std::string> MissingLibraries(const PathSettings& paths);

}  // namespace kestrix
