#include "core/portrait/binary_reading.h"

#include <algorithm>

namespace kestrix {

void ReadZeroPadded(std::istream& in, std::uint64_t offset, std::uint8_t* out, std::size_t count) {
    std::fill_n(out, count, std::uint8_t{0});
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) {
        in.clear();
        return;
    }
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    in.clear();
}

bool ReadTable(std::istream& in, std::uint64_t fileSize, std::int64_t at, std::int64_t count,
               std::size_t entryBytes, std::vector<std::uint8_t>& out) {
    if (at < 0 || count < 0)
        return false;
    const auto bytes = static_cast<std::uint64_t>(count) * entryBytes;
    if (static_cast<std::uint64_t>(at) > fileSize ||
        bytes > fileSize - static_cast<std::uint64_t>(at)) {
        return false;
    }
    out.assign(static_cast<std::size_t>(bytes), 0);
    ReadZeroPadded(in, static_cast<std::uint64_t>(at), out.data(), out.size());
    return true;
}

}  // namespace kestrix
