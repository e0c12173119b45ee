#pragma once
// Little-endian fields and bounded reads shared by the picture library readers.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

namespace kestrix {

inline std::uint16_t LoadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t LoadI16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(LoadU16(p));
}
inline std::int32_t LoadI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

// Reads `count` bytes at `offset`; whatever lies past the end of the file reads as zero bytes.
void ReadZeroPadded(std::istream& in, std::uint64_t offset, std::uint8_t* out, std::size_t count);

// Reads a table of `count` entries of `entryBytes` at `at` into `out`. False, without allocating,
// when the table does not lie completely inside a file of `fileSize` bytes.
bool ReadTable(std::istream& in, std::uint64_t fileSize, std::int64_t at, std::int64_t count,
               std::size_t entryBytes, std::vector<std::uint8_t>& out);

}  // namespace kestrix
