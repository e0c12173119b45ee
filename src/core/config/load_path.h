#pragma once
// The paths of the game's files for one edition, read from ZAD.INI, the registry and My Documents.
// Path strings are code-page-936 bytes joined exactly the way the game's tools join them (see
// native_path.h); warnings are UTF-8 for the user.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/documents_folder.h"
#include "core/config/edition.h"
#include "core/config/registry.h"

namespace kestrix {

struct PathSettings {
    std::string GamePath;      // game folder, ending with "\"
    std::string WjDatPath;     // EDATA000.13q
    std::string EditKaoPath;   // folder of the extended portrait libraries, ending with "\"
    std::string BushouFolder;  // exchange files, ending with "\"
    std::string KDataPath;     // KDATA000.13T

    // Large, middle, small; formed from the folder with its spaces trimmed.
    std::array<std::string, 3> KaoLibPaths() const;
    std::array<std::string, 3> EditKaoLibPaths() const;
};

// Where LoadPath takes the registry and My Documents from. The default asks the system; tests hand
// in fixed answers.
struct PathEnvironment {
    std::function<std::string(RegistryRoot, std::string_view, std::string_view)>
        readRegistryString = ReadRegistryString;
    std::function<std::string()> getMyDoc = GetMyDoc;
};

struct LoadPathResult {
    PathSettings paths;
    std::vector<std::string> warnings;  // one per failed LoadIni call, in order
};
// Resolves the paths of an edition from programFolder + "\Zad.ini", the registry and My Documents.
// programFolder is a program path string (see ProgramPathString). Editions other than JP and TC
// leave everything empty.
LoadPathResult LoadPath(Edition edition, std::string_view programFolder);
LoadPathResult LoadPath(Edition edition, std::string_view programFolder,
                        const PathEnvironment& environment);

// The registry key (under HKEY_CURRENT_USER) and the My Documents sub-folder of an edition.
std::string_view InstallKey(Edition edition);
std::string_view MyDocSubFolder(Edition edition);

}  // namespace kestrix
