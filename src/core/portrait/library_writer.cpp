/*
 * Builds whole library files in memory in the two container layouts: a portrait library of header,
 * offset table, size table and pictures, and an item picture library with a bank of byte counts
 * and relative offsets. Each builder first adds up the total size and allocates a zero-filled
 * buffer, then writes fields at fixed byte positions, so every field it does not set stays zero.
 */
#include "core/portrait/library_writer.h"

#include <algorithm>
#include <cstring>

#include "core/io/fields.h"

namespace kestrix {

namespace {

// Writes a field at byte `at` of `out`, which must already be large enough; both builders size the
// buffer before any Put.
void Put16(Bytes& out, std::size_t at, std::uint16_t v) {
    StoreU16(out.data() + at, v);
}
void Put32(Bytes& out, std::size_t at, std::uint32_t v) {
    StoreU32(out.data() + at, v);
}

}  // namespace

Bytes BuildPortraitLibrary(const std::vector<LibraryPicture>& pictures) {
    const std::size_t count = pictures.size();
    const std::size_t offsetTableAt = 32;
    // With two pictures the offset table starts at 32, the size table at 48 and the first
    // picture's data at 72.
    const std::size_t sizeTableAt = offsetTableAt + 8 * count;
    std::size_t total = sizeTableAt + 12 * count;
    for (const auto& picture : pictures) {
        // A picture that shares another's data adds no bytes of its own.
        if (picture.sameDataAs < 0)
            total += 44 + picture.data.size();
    }
    Bytes out(total, 0);
    std::memcpy(out.data(), "KAO\0", 4);
    Put32(out, 4, static_cast<std::uint32_t>(count));
    Put32(out, 8, static_cast<std::uint32_t>(offsetTableAt));
    Put32(out, 12, static_cast<std::uint32_t>(count));
    Put32(out, 16, static_cast<std::uint32_t>(sizeTableAt));
    std::vector<std::size_t> placedAt(count);
    std::size_t at = sizeTableAt + 12 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const LibraryPicture& picture = pictures[i];
        if (picture.sameDataAs >= 0) {
            // Reuses the earlier picture's placement, so two offset-table entries point at one
            // copy of the data.
            placedAt[i] = placedAt[static_cast<std::size_t>(picture.sameDataAs)];
        } else {
            placedAt[i] = at;
            Put16(out, at + 36, picture.format);
            std::copy(picture.data.begin(), picture.data.end(),
                      out.begin() + static_cast<std::ptrdiff_t>(at + 44));
            at += 44 + picture.data.size();
        }
        Put32(out, offsetTableAt + 8 * i, static_cast<std::uint32_t>(placedAt[i]));
        Put16(out, sizeTableAt + 12 * i + 4, static_cast<std::uint16_t>(picture.width));
        Put16(out, sizeTableAt + 12 * i + 6, static_cast<std::uint16_t>(picture.height));
    }
    return out;
}

Bytes BuildItemPictureLibrary(const std::vector<ItemPictureSource>& pictures) {
    const std::size_t count = pictures.size();
    const std::size_t sizeTableAt = 64;
    const std::size_t bankAt = sizeTableAt + 12 * count;
    const std::size_t offsetsAt = bankAt + 28 + 4 * count;
    std::size_t total = offsetsAt + 4 * count;
    for (const auto& picture : pictures)
        total += 20 + picture.pixels.size();
    Bytes out(total, 0);
    std::memcpy(out.data(), "KAHOU13", 7);
    Put32(out, 12, static_cast<std::uint32_t>(count));
    Put32(out, 16, static_cast<std::uint32_t>(sizeTableAt));
    Put32(out, 32, static_cast<std::uint32_t>(bankAt));
    Put32(out, bankAt + 16, static_cast<std::uint32_t>(count));
    std::size_t at = offsetsAt + 4 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const ItemPictureSource& picture = pictures[i];
        Put16(out, sizeTableAt + 12 * i + 4, static_cast<std::uint16_t>(picture.width));
        Put16(out, sizeTableAt + 12 * i + 6, static_cast<std::uint16_t>(picture.height));
        Put32(out, bankAt + 28 + 4 * i, static_cast<std::uint32_t>(20 + picture.pixels.size()));
        // Offsets are stored relative to the start of the offset array: for one picture of 16
        // pixel bytes the bank header is at 76, the array at 108 and the picture at 112, stored as
        // offset 4 with byte count 36.
        Put32(out, offsetsAt + 4 * i, static_cast<std::uint32_t>(at - offsetsAt));
        std::copy(picture.pixels.begin(), picture.pixels.end(),
                  out.begin() + static_cast<std::ptrdiff_t>(at + 20));
        at += 20 + picture.pixels.size();
    }
    return out;
}

}  // namespace kestrix
