/*
 * Lights the officer list's three lamps by checking on disk the two groups of three libraries and
 * the edit-data file.
 */
#include "core/list/status_lamps.h"

#include <algorithm>

#include "core/config/native_path.h"

namespace kestrix {

namespace {

bool AllExist(const std::array<std::string, 3>& files) {
    // A group's lamp is lit only when all three of its files exist; one missing file turns it off.
    return std::all_of(files.begin(), files.end(),
                       [](const std::string& file) { return FileExists(file); });
}

}  // namespace

StatusLamps ReadStatusLamps(const PathSettings& paths) {
    return {AllExist(paths.KaoLibPaths()), AllExist(paths.EditKaoLibPaths()),
            FileExists(paths.WjDatPath)};
}

}  // namespace kestrix
