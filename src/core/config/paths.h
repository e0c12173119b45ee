#pragma once
// Where the game's files are: ZAD.INI, the registry (user.reg of the Wine prefix off Windows),
// My Documents, and the mapping of the program's Windows-style path strings to native paths.
// Path strings are code-page-936 bytes joined exactly the way the game's tools join them;
// warnings and messages are UTF-8 for the user.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/edition.h"

namespace kestrix {

struct PathSettings {
    std::string GamePath;      // game folder, ending with "\"
    std::string WjDatPath;     // EDATA000.13q
    std::string EditKaoPath;   // folder of the extended portrait libraries, ending with "\"
    std::string BushouFolder;  // exchange files, ending with "\"
    std::string KDataPath;     // KDATA000.13T

    // Large, middle, small.
    std::array<std::string, 3> KaoLibPaths() const;
    std::array<std::string, 3> EditKaoLibPaths() const;
};

struct IniResult {
    std::string value;    // untrimmed, empty when not found or on an error
    std::string warning;  // "无法加载配置文件！" + file name when the file could not be read
};

// One lookup in an INI file: the first line is never searched, the key matches as a
// case-insensitive prefix, the value is everything after the key and one more character.
IniResult LoadIni(std::string_view fileName, std::string_view key);

enum class RegistryRoot { CurrentUser };
// A string value of the registry, empty on any failure.
std::string ReadRegistryString(RegistryRoot root, std::string_view subKey,
                               std::string_view valueName);

// The user's documents folder, without a trailing separator.
std::string GetMyDoc();

struct LoadPathResult {
    PathSettings paths;
    std::vector<std::string> warnings;  // one per failed LoadIni call, in order
};
// Resolves the paths of an edition from programFolder + "\Zad.ini", the registry and My Documents.
LoadPathResult LoadPath(Edition edition, std::string_view programFolder);

// The native file-system path of a program path string (see the README on paths).
std::filesystem::path NativePath(std::string_view path);

// Whether a file exists at a program path string; an empty path is false.
bool FileExists(std::string_view path);

enum class LibraryCheck { Ok, MainMissing, ExtendedMissing };
LibraryCheck CheckLibraries(const PathSettings& paths);

// The folder of the running executable, as a native path.
std::filesystem::path ProgramFolder();

}  // namespace kestrix
