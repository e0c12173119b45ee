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

// Where Zad.ini lives. The program folder's copy comes first; an installed program folder belongs
// to root, so a player's copy may instead live in their own config folder.
struct ZadIniFolders {
    std::filesystem::path program;
    std::filesystem::path user;   // XDG config home/kestrix; empty when there is no such folder
    bool programWritable = true;  // whether a new file can be made in the program folder
};
// The folders of this run: the given program folder, tried for writing, and UserConfigFolder().
ZadIniFolders ZadIniFoldersOf(const std::filesystem::path& programFolder);

// The file to read: the program folder's when it has one, else the user folder's when it has
// one, else the file Zad would write (so that a warning names where it was looked for).
std::filesystem::path ZadIniToRead(const ZadIniFolders& folders);

// Saves where the file will be read from: over the program folder's file when there is one (its
// failure is the answer: a copy elsewhere would never be read); else into the program folder when
// it is writable, else into the user folder, made when missing. Answers the file written.
Outcome<std::filesystem::path> SaveZadIni(const ZadIniFolders& folders, const ZadIniValues& values);

// Writes ZAD.INI into the folder, replacing the file (under the name it already has, so that no
// second copy in another letter case appears). Nothing of an older, longer file is kept: stale
// lines after the 19 would be read as settings.
Outcome<> SaveZadIni(const std::filesystem::path& folder, const ZadIniValues& values);

}  // namespace kestrix
