/*
 * Reads bounded stretches of a library file, checks that tables lie inside it, opens library files
 * with their leading header bytes, and turns 4-byte texels into packed RGB. ReadTable and
 * OpenLibraryFile read through ReadZeroPadded, which resets the stream flags around each read.
 */
#include "core/portrait/binary_reading.h"

#include <algorithm>
#include <system_error>

namespace kestrix {

namespace fs = std::filesystem;

void ReadZeroPadded(std::istream& in, std::uint64_t offset, std::uint8_t* out, std::size_t count) {
    // Zeroed first, so a read that stops at end of file leaves the rest of `out` zero.
    std::fill_n(out, count, std::uint8_t{0});
    // A fail or eof flag left by an earlier read would make this seek fail, so the flags are
    // cleared first.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) {
        in.clear();
        return;
    }
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    // A short read sets eof and fail; clearing them keeps the stream usable for the next read.
    in.clear();
}

bool ReadTable(std::istream& in, std::uint64_t fileSize, std::int64_t at, std::int64_t count,
               std::size_t entryBytes, std::vector<std::uint8_t>& out) {
    if (at < 0 || count < 0)
        return false;
    const auto bytes = static_cast<std::uint64_t>(count) * entryBytes;
    // Compared against the room left after `at` rather than against `at + bytes`: for a 100-byte
    // file, at 90 and 2 entries of 8 bytes, 16 > 10 refuses.
    if (static_cast<std::uint64_t>(at) > fileSize ||
        bytes > fileSize - static_cast<std::uint64_t>(at)) {
        return false;
    }
    out.assign(static_cast<std::size_t>(bytes), 0);
    ReadZeroPadded(in, static_cast<std::uint64_t>(at), out.data(), out.size());
    return true;
}

Outcome<LibraryFile> OpenLibraryFile(const fs::path& path, std::span<std::uint8_t> head,
                                     const LibraryFileTexts& texts) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return Problem{texts.missing, path, {}, ProblemKind::Missing};
    LibraryFile file;
    file.size = fs::file_size(path, ec);
    if (ec)
        return FileProblem(texts.unreadable, path, ec);
    file.in.open(path, std::ios::binary);
    if (!file.in)
        return Problem{texts.unreadable, path, {}, ProblemKind::Io};
    if (file.size < head.size())
        return Problem{texts.tooShort, path, {}, ProblemKind::Damaged};
    ReadZeroPadded(file.in, 0, head.data(), head.size());
    return file;
}

void TexelsToRgb(const std::uint8_t* texels, std::size_t rowBytes, bool bgr, RgbImage& image) {
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = texels + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < image.width; ++x, src += 4, out += 3) {
            out[0] = bgr ? src[2] : src[0];
            out[1] = src[1];
            out[2] = bgr ? src[0] : src[2];
        }
    }
}

}  // namespace kestrix
