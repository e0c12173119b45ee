#pragma once
// The configuration file ZAD.INI as Zad writes it: 19 lines in code page 936, each ending with
// CR LF, in the program folder. "Zad.ini" (as Kestrix opens it) and "ZAD.INI" (as Zad writes it)
// are one file, whatever the letter case of the name on disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/file_io.h"

namespace kestrix {

struct ZadIniValues {
    bool autoReadPath = true;  // AUTOREADPATH=1: paths from the registry; 0: from this file
    // Code-page-936 path strings; leading and trailing spaces are removed when written.
    std::string wjdat, wjdatTc;              // edit-data files
    std::string gamePath, gamePathTc;        // game folders (also written as BW / BW_TC)
    std::string editKaoPath, editKaoPathTc;  // extended-portrait folders
};

// The bytes of the file.
std::string ZadIniText(const ZadIniValues& values);

// The configuration file in a folder under any letter case of "zad.ini", if there is one.
std::optional<std::filesystem::path> FindZadIni(const std::filesystem::path& folder);

// Writes ZAD.INI into the folder, replacing the file (under the name it already has, so that no
// second copy in another letter case appears). Nothing of an older, longer file is kept: stale
// lines after the 19 would be read as settings.
Outcome<> SaveZadIni(const std::filesystem::path& folder, const ZadIniValues& values);

}  // namespace kestrix
