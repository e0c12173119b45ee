#pragma once
// Reading and crash-safe writing of the game's binary files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "core/io/problem.h"

namespace kestrix {

using Bytes = std::vector<std::uint8_t>;

// Reads at most `maxBytes` bytes from the start of a file. A file that cannot be opened or read is
// a problem saying msg::kFileUnreadable with the system's reason, of kind Missing when the file is
// not there.
Outcome<Bytes> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes = SIZE_MAX);

// The problem of a save of `file` that the system refused with `ec`: the catalogue's sentence for
// its kind (a full disk, a read-only file or disk, a missing folder, a missing permission, else a
// plain failure) and the system's own reason.
Problem SaveProblem(const std::filesystem::path& file, const std::error_code& ec);

// Every file Kestrix writes goes through these two, so that a save killed at any moment, a full
// disk or a refusal of the system leaves the file and its backup usable:
//   - the new content goes to a hidden temporary file beside the file, is forced to the disk and
//     only then renamed over the file: the file is always the old or the complete new bytes;
//   - the backup is written the same way, before the file: an earlier backup survives any crash;
//   - a symbolic link is followed: the file it points to is replaced and the link stays a link;
//   - the file keeps its permissions and (where the system allows it) its owner;
//   - a temporary file left by a killed save is removed by the next save of that file.
// A target without write permission is refused like a read-only file on Windows, whoever runs the
// program; so is a folder or a device. On failure nothing has changed.

// Whether a save's backup replaces an older one (the file as it was before this run), or only the
// first backup is ever made (the file as it was before its first change).
enum class BackupRule { Replace, KeepFirst };

// Writes `data` from offset 0 the way the game's tools rewrite a file: bytes of the old file
// beyond data.size() are kept. With `backupPath` set, the old file (when there is one) is first
// copied there, replacing an older copy (callers pass it on their first save of a run) unless
// `rule` keeps the first.
Outcome<> SaveKeepingTail(const std::filesystem::path& path, const Bytes& data,
                          const std::optional<std::filesystem::path>& backupPath = std::nullopt,
                          BackupRule rule = BackupRule::Replace);

// One stretch of a large file changed: the old file's bytes with `patch()` written over them from
// offset `at`, saved whole or not at all like SaveKeepingTail, with its backup by `rule`. The
// system copies the old bytes while the caller may still be making the patch; `patch` is called
// once, after that copy, and its bytes must end within the old file. The file must exist.
Outcome<> SavePatched(const std::filesystem::path& path, std::uint64_t at,
                      const std::function<std::span<const std::uint8_t>()>& patch,
                      const std::optional<std::filesystem::path>& backupPath, BackupRule rule);

// Replaces a file's whole content, as a text file is rewritten (nothing of the old file is kept).
Outcome<> SaveReplacing(const std::filesystem::path& path, const Bytes& data);

}  // namespace kestrix
