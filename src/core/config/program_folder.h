#pragma once
// The folder the program and its data files (code tables, Zad.ini) live in.

#include <filesystem>

namespace kestrix {

// The folder of the running executable, as a native path.
std::filesystem::path ProgramFolder();

}  // namespace kestrix
