#pragma once
// Single-officer exchange files (.13B written by the game, .13P by us): a 16-byte header and one
// slot. Reading refuses a file that is not a whole exchange file, so that junk never reaches the
// editor as an officer of zeros.
//
// The exchange buffer: the program keeps one ExchangeFile for the whole run. Import reads into it
// and export builds into it, so the fields export does not set (keptWord, keptShort, a portrait
// number outside the storing table) carry the last imported file's values, 0 before any import.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/io/file_io.h"
#include "core/officer/officer_record.h"

namespace kestrix {

inline constexpr std::size_t kExchangeHeaderSize = 16;
using ExchangeHeader = std::array<std::uint8_t, kExchangeHeaderSize>;

struct ExchangeFile {
    ExchangeHeader header{};
    OfficerSlot slot;
};

struct ExchangeRead {
    bool complete = false;  // header and slot were all there
};

// Reads header and slot into `buffer`; bytes missing from a short file read as 0x00.
ExchangeRead ParseExchange(std::span<const std::uint8_t> data, ExchangeFile& buffer);

// Why `data` is not a whole exchange file (UTF-8, for the player), or nothing when it is: the
// header's tag, then one complete slot. Up to kMaxSlotSize - kMinSlotSize bytes may follow the
// slot, the tail an export of a shorter officer leaves of the file it overwrote; more is not one
// officer.
std::optional<std::string> ExchangeDamage(std::span<const std::uint8_t> data);

// Reads a whole exchange file into `buffer`. A file that cannot be read or is not a whole exchange
// file is a problem naming the file and why, and leaves the buffer unchanged.
Outcome<> ReadExchangeFile(const std::filesystem::path& path, ExchangeFile& buffer);

// Export: sets the header to "NOBU13EDIT_V7" and three spaces, then writes header and slot
// (387..395 bytes) from offset 0 of `path`; an existing file is overwritten, bytes beyond the new
// content are kept. Never leaves a half-written file; a failure comes back with its reason.
Bytes ExchangeImage(const ExchangeFile& buffer);
Outcome<> WriteExchangeFile(const std::filesystem::path& path, ExchangeFile& buffer);

}  // namespace kestrix
