#pragma once
// Where the game's files are: ZAD.INI, the registry (user.reg of the Wine prefix off Windows),
// My Documents, and the mapping of the program's Windows-style path strings to native paths.
// Path strings are code-page-936 bytes joined exactly the way the game's tools join them;
// warnings and messages are UTF-8 for the user.
//
// Program path strings. Every path the program forms is a code-page-936 string, joined by plain
// concatenation with "\" as the separator ("C:\KOEI\Nobunaga13\" + "grp\KAO_l.N13"). It becomes a
// file-system path only in NativePath, when a file is opened, tested or listed:
//   - "\" and "/" are both separators;
//   - "X:" at the start goes through the Wine prefix's dosdevices/x: link (C: falls back to
//     drive_c when the link is missing); on Windows the string is used as it is;
//   - a string that starts with "/" is already native: it takes no drive mapping;
//   - every component that does not exist under its exact name is looked up without regard to
//     letter case ("edit_kao_m.N13" finds "EDIT_KAO_M.n13", "Zad.ini" finds "ZAD.INI");
//   - a relative string stays relative to the current folder;
//   - a string the file system cannot hold (a NUL byte) maps to an empty path: nothing is found.
// GetMyDoc answers in the same form: "C:\users\<user>\Documents" inside a Wine prefix — the folder
// the game itself sees — and the native documents folder ("/home/<user>/Documents") without one.

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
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

    // Large, middle, small; formed from the folder with its spaces trimmed.
    std::array<std::string, 3> KaoLibPaths() const;
    std::array<std::string, 3> EditKaoLibPaths() const;
};

struct IniResult {
    std::string value;    // untrimmed, empty when not found or on an error
    std::string warning;  // "无法加载配置文件！" + file name when the file could not be read
};

// One lookup in an INI file: the first line is never searched, the key matches as a
// case-insensitive prefix, the value is everything after the key and one more character.
// The file is opened, scanned and closed on every call. Line ends may be CR LF, LF or CR; a line
// longer than kMaxConfigLine bytes is not understood and is skipped. An empty file, a folder or
// anything that is not a regular file counts as a file error.
IniResult LoadIni(std::string_view fileName, std::string_view key);

inline constexpr std::size_t kMaxConfigLine = 64 * 1024;

// The numeric value of a text the way the game's tools read numbers: blanks, tabs and line feeds
// are ignored, then an optional sign, digits, a fraction and an exponent (or &H / &O radix
// prefixes); reading stops at the first other character. Empty or non-numeric text is 0.
double LeadingNumber(std::string_view text);

// Removes leading and trailing spaces (only spaces, as the program's tools trim).
std::string TrimSpaces(std::string_view text);

enum class RegistryRoot { CurrentUser };
// A string value of the registry, empty on any failure, in code-page-936 bytes.
std::string ReadRegistryString(RegistryRoot root, std::string_view subKey,
                               std::string_view valueName);

// The Wine prefix: WINEPREFIX when it is set, else ~/.wine. Whether it exists is for the caller to
// see. Empty on Windows.
std::filesystem::path WinePrefix();

// A string value ("name"="text") of a Wine registry file such as user.reg, in code-page-936 bytes.
// Key and value names compare without regard to case; empty when the file, the key or the value is
// missing, when the value is not a plain string, or when the file is not a Wine registry file.
std::string ReadWineRegistryString(const std::filesystem::path& registryFile,
                                   std::string_view subKey, std::string_view valueName);

// The user's documents folder, without a trailing separator, as a program path string.
std::string GetMyDoc();

// The documents folder inside a Wine prefix as the game sees it ("C:\users\<user>\Documents", or
// "My Documents" when only that one exists). The user is `user` when drive_c/users holds that
// folder, else the first folder there other than Public. Empty when the prefix has no user folder.
std::string WineDocumentsFolder(const std::filesystem::path& prefix, std::string_view user);

// The XDG documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs in configHome), else
// home/Documents; a native path as a program path string, without a trailing separator.
std::string XdgDocumentsFolder(const std::filesystem::path& home,
                               const std::filesystem::path& configHome);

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

// The native file-system path of a program path string (see above); the second form uses the
// given Wine prefix instead of WinePrefix().
std::filesystem::path NativePath(std::string_view path);
std::filesystem::path NativePath(std::string_view path, const std::filesystem::path& winePrefix);

// A native path as a program path string (code-page-936 bytes); characters that code page 936
// lacks become '?'.
std::string ProgramPathString(const std::filesystem::path& native);

// Whether a file exists at a program path string; an empty path or a folder is false.
bool FileExists(std::string_view path);

enum class LibraryCheck { Ok, MainMissing, ExtendedMissing };
// The three main portrait libraries first, then the three extended ones.
LibraryCheck CheckLibraries(const PathSettings& paths);

// The folder of the running executable, as a native path.
std::filesystem::path ProgramFolder();

// The user's own folder for Kestrix's settings: XDG config home/kestrix (~/.config/kestrix). Empty
// on Windows, where the program folder is the player's.
std::filesystem::path UserConfigFolder();

}  // namespace kestrix
