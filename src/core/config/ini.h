#pragma once
// Lookups in the program's INI files (ZAD.INI) the way the game's tools make them; values are
// code-page-936 bytes, warnings UTF-8 for the user.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrix {

struct IniResult {
    std::string value;    // untrimmed, empty when not found or on an error
    std::string warning;  // msg::kIniNotLoaded + file name when the file could not be read
};

// One lookup in an INI file: the first line is never searched, the key matches as a
// case-insensitive prefix, the value is everything after the key and one more character.
// The file is opened, scanned and closed on every call. Line ends may be CR LF, LF or CR; a line
// longer than kMaxConfigLine bytes is not understood and is skipped. An empty file, a folder or
// anything that is not a regular file counts as a file error.
IniResult LoadIni(std::string_view fileName, std::string_view key);

inline constexpr std::size_t kMaxConfigLine = 64 * 1024;

}  // namespace kestrix
