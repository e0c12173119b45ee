#pragma once
// What the fuzz targets share: a scratch folder of their own, the input written to a file there
// (most readers take a path), the code tables loaded once, and a check that stops the run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace kestrix::fuzz {

// A folder of this process under the system's temporary folder, removed when the process ends.
const std::filesystem::path& ScratchFolder();

// Writes the input to `name` in the scratch folder (replacing what was there) and returns its path.
std::filesystem::path WriteScratchFile(std::string_view name, std::span<const std::uint8_t> data);

// Loads the code tables from the program folder (the fuzz targets are built into it); the run
// stops when they are missing, since every text conversion would then be untested.
void LoadCodeTablesOnce();

// Aborts with a message when a property of the code under test does not hold, so that libFuzzer
// keeps the input as a crash.
void Require(bool holds, const char* what);

}  // namespace kestrix::fuzz
