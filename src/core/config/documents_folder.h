#pragma once
// The user's documents folder as the game sees it: "C:\users\<user>\Documents" inside a Wine
// prefix, the native documents folder ("/home/<user>/Documents") without one, as program path
// strings.

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrix {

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

}  // namespace kestrix
