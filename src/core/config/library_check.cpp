/*
 * Tests whether the portrait library files exist, using FileExists. CheckLibraries stops at the
 * first set with a gap; MissingLibraries lists every absent file of both sets.
 */
#include "core/config/library_check.h"

#include "core/config/native_path.h"

namespace kestrix {

namespace {

bool AllExist(const std::array<std::string, 3>& files) {
    // Middle, large, small: the order the libraries are tested in.
    return FileExists(files[1]) && FileExists(files[0]) && FileExists(files[2]);
}

}  // namespace

LibraryCheck CheckLibraries(const PathSettings& paths) {
    // The main set is tested first, so when both sets lack files the answer is MainMissing.
    if (!AllExist(paths.KaoLibPaths()))
        return LibraryCheck::MainMissing;
    if (!AllExist(paths.EditKaoLibPaths()))
        return LibraryCheck::ExtendedMissing;
    return LibraryCheck::Ok;
}

std::vector<std::string> MissingLibraries(const PathSettings& paths) {
    std::vector<std::string> missing;
    for (const auto& set : {paths.KaoLibPaths(), paths.EditKaoLibPaths()}) {
        for (const std::string& file : set) {
            if (!FileExists(file))
                missing.push_back(file);
        }
    }
    return missing;
}

}  // namespace kestrix
