/*
 * Lets tests write files from raw bytes and build binary data by hand. Both WriteBytes overloads
 * end in the string_view one, which makes the parent folders and replaces the file. Poke16 and
 * Poke32 store values low byte first and grow the buffer with zero bytes when needed. ReadText
 * gives a marker string instead of failing when the file is missing.
 */
#include "support/bytes.h"

#include <fstream>
#include <stdexcept>

namespace kestrix::test {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // trunc replaces any older content, so a shorter write leaves no tail of the previous file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The check comes after close, so a failure while flushing the buffered bytes is also caught.
    if (!out)
        throw std::runtime_error("cannot write the test file " + file.string());
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
    WriteBytes(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ReadText(const fs::path& file) {
    const auto bytes = ReadFileBytes(file);
    // A missing file becomes a readable marker rather than an error, so a comparison against
    // expected text simply fails.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

void Poke16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    // resize fills the new bytes with zeros, so poking past the end leaves a zero gap before the
    // value.
    if (bytes.size() < at + 2)
        bytes.resize(at + 2);
    bytes[at] = static_cast<std::uint8_t>(value);
    // Low byte first: 0x1234 at `at` gives 0x34 then 0x12.
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Poke32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    if (bytes.size() < at + 4)
        bytes.resize(at + 4);
    // Byte i takes bits 8*i to 8*i+7, so 0x11223344 is stored as 44 33 22 11.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace kestrix::test
