#pragma once
// The folder the program and its data files (code tables, Zad.ini) live in.

#include <filesystem>

namespace kestrix {

// The folder of the running executable, as a native path.
std::filesystem::path ProgramFolder();

// The user's own folder for Kestrix's settings: XDG config home/kestrix (~/.config/kestrix). Empty
// on Windows, where the program folder is the player's.
std::filesystem::path UserConfigFolder();

// The user's own folder for data Kestrix uses instead of its shipped files (a roster table the
// player installed): XDG data home/kestrix (~/.local/share/kestrix); on Windows
// %LOCALAPPDATA%\Kestrix. Empty when no such folder is known.
std::filesystem::path UserDataFolder();

}  // namespace kestrix
