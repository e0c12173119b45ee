#pragma once
// Reading and crash-safe writing of the game's binary files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/io/problem.h"

namespace kestrix {

using Bytes = std::vector<std::uint8_t>;

// Reads at most `maxBytes` bytes from the start of a file. nullopt when it cannot be opened.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path,
                                   std::size_t maxBytes = SIZE_MAX);

// Writes `data` from offset 0 the way the game's tools rewrite a file — bytes of the old file
// beyond data.size() are kept — without ever leaving a half-written file: the new content goes to
// a temporary file beside the target, which replaces the target only once everything was written
// and flushed. With `backupPath` set, the old file (when there is one) is first copied there,
// replacing an older copy: callers pass it on their first save of a run. A target without write
// permission is refused like a read-only file on Windows, whoever runs the program.
Outcome<> SaveKeepingTail(const std::filesystem::path& path, const Bytes& data,
                          const std::optional<std::filesystem::path>& backupPath = std::nullopt);

// Replaces a file's whole content, as a text file is rewritten (nothing of the old file is kept),
// with the same guarantees and refusals as SaveKeepingTail: the target is either the old file or
// the complete new one, never a half-written mix.
Outcome<> SaveReplacing(const std::filesystem::path& path, const Bytes& data);

}  // namespace kestrix
