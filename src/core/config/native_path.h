#pragma once
// Program path strings and the native paths they name. Every path the program forms is a
// code-page-936 string, joined by plain concatenation with "\" as the separator
// ("C:\KOEI\Nobunaga13\" + "grp\KAO_l.N13"). It becomes a file-system path only in NativePath, when
// a file is opened, tested or listed:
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

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrix {

// The native file-system path of a program path string (see above); the second form uses the
// given Wine prefix instead of WinePrefix().
std::filesystem::path NativePath(std::string_view path);
std::filesystem::path NativePath(std::string_view path, const std::filesystem::path& winePrefix);

// A native path as a program path string (code-page-936 bytes); characters that code page 936
// lacks become '?'.
std::string ProgramPathString(const std::filesystem::path& native);

// Whether a file exists at a program path string; an empty path or a folder is false.
bool FileExists(std::string_view path);

}  // namespace kestrix
