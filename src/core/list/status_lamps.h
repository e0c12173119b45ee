#pragma once
// The status lamps of the officer list: whether the three main portrait libraries, the three
// extended ones and the edit-data file are where the paths say.

#include "core/config/load_path.h"

namespace kestrix {

struct StatusLamps {
    bool mainLibraries = false;
    bool extendedLibraries = false;
    bool editData = false;

    friend bool operator==(const StatusLamps&, const StatusLamps&) = default;
};

// Looks at the file system afresh on every call.
StatusLamps ReadStatusLamps(const PathSettings& paths);

}  // namespace kestrix
