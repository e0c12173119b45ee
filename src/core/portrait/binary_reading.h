#pragma once
// Bounded reads and the opening of files shared by the picture library
// readers.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <span>
#include <vector>

#include "core/io/fields.h"
#include "core/io/problem.h"
#include "core/portrait/portrait_library.h"

namespace kestrix {

// An entry of a size table (kImageSizeEntryBytes): width and height at bytes 4 and 6.
inline ImageSizeEntry LoadSizeEntry(const std::uint8_t* entry) {
    return {LoadI16(entry + 4), LoadI16(entry + 6)};
}

// Reads `count` bytes at `offset`; whatever lies past the end of the file reads as zero bytes.
void ReadZeroPadded(std::istream& in, std::uint64_t offset, std::uint8_t* out, std::size_t count);

// Reads a table of `count` entries of `entryBytes` at `at` into `out`. False, without allocating,
// when the table does not lie completely inside a file of `fileSize` bytes.
bool ReadTable(std::istream& in, std::uint64_t fileSize, std::int64_t at, std::int64_t count,
               std::size_t entryBytes, std::vector<std::uint8_t>& out);

// ReadTable, each entry then turned into an Entry by `decode(const std::uint8_t*)`. False, with
// `out` left alone, when the table does not lie inside the file.
template <typename Entry, typename Decode>
bool ReadEntries(std::istream& in, std::uint64_t fileSize, std::int64_t at, std::int64_t count,
                 std::size_t entryBytes, Decode decode, std::vector<Entry>& out) {
    std::vector<std::uint8_t> table;
    if (!ReadTable(in, fileSize, at, count, entryBytes, table))
        return false;
    out.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = decode(&table[i * entryBytes]);
    return true;
}

// A library file open for reading, and its size in bytes.
struct LibraryFile {
    std::ifstream in;
    std::uint64_t size = 0;
};

// What a reader says when its file cannot be opened: sentences of the message catalogue.
struct LibraryFileTexts {
    const char* missing;
    const char* unreadable;
    const char* tooShort;
};

// Opens a regular file of at least head.size() bytes and reads those first bytes into `head`.
// A missing, unreadable or shorter file is the problem of the matching text, naming the file.
Outcome<LibraryFile> OpenLibraryFile(const std::filesystem::path& path,
                                     std::span<std::uint8_t> head, const LibraryFileTexts& texts);

// Turns rows of 4-byte texels, `rowBytes` apart, into the pixels of `image` (whose width and
// height are set): the first three bytes of a texel are red, green, blue, or with `bgr` blue,
// green, red.
void TexelsToRgb(const std::uint8_t* texels, std::size_t rowBytes, bool bgr, RgbImage& image);

}  // namespace kestrix
