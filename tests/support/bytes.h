#pragma once
// Files written from bytes and little-endian values put into hand-built bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/io/file_io.h"

namespace kestrix::test {

// Writes `bytes` as the whole file, making the folders above it first.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
void WriteBytes(const std::filesystem::path& file, const Bytes& bytes);

// The whole file as text; "<missing>" when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

// Little-endian values at `at`, growing `bytes` when it is too short.
void Poke16(Bytes& bytes, std::size_t at, std::uint16_t value);
void Poke32(Bytes& bytes, std::size_t at, std::uint32_t value);

// `more` after the end of `to`.
void Append(Bytes& to, const Bytes& more);

}  // namespace kestrix::test
