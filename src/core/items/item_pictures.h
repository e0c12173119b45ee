#pragma once
// The item picture library kahou.n13: a size table and a picture bank of plain 32-bit pictures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/io/problem.h"
#include "core/portrait/portrait_library.h"

namespace kestrix {

inline constexpr std::size_t kItemPictureHeaderBytes = 64;
inline constexpr std::size_t kItemBankHeaderBytes = 28;
inline constexpr std::size_t kItemPicturePrefixBytes = 20;

struct ItemPictureHeader {
    std::int32_t pictureCount = 0;
    std::int32_t pictureSizeTableAt = 0;
    std::int32_t bankAt = 0;
    std::int32_t bankCount = 0;  // from the bank header
};

class ItemPictureLibrary {
  public:
    const std::filesystem::path& path() const { return path_; }
    const ItemPictureHeader& header() const { return header_; }
    const std::vector<ImageSizeEntry>& sizes() const { return sizes_; }
    const std::vector<std::int32_t>& bankOffsets() const { return bankOffsets_; }

    // The size entry of a picture that can be drawn; nullopt outside the tables.
    std::optional<ImageSizeEntry> SizeOf(int index) const;
    // File offset of picture `index` (its 20-byte header): bankAt + 28 + 4 * bankCount +
    // bankOffsets[index]. nullopt outside the tables or when it falls before the file's start.
    std::optional<std::int64_t> PictureAt(int index) const;

  private:
    friend struct ItemPictureLibraryOpener;
    std::filesystem::path path_;
    ItemPictureHeader header_;
    std::vector<ImageSizeEntry> sizes_;
    std::vector<std::int32_t> bankOffsets_;
};

// Reads the header, the size table, the bank header and the bank's offset array (the array before
// it is skipped). A missing or unreadable file (msg::kItemPicturesMissing,
// kItemPicturesFileUnreadable, with the file), a file shorter than the header, no pictures, or a
// table or bank array that does not lie inside the file is refused with its own sentence.
Outcome<ItemPictureLibrary> OpenItemPictureLibrary(const std::filesystem::path& path);

// Picture `index` as its top-left w x h pixels, upright. Pictures wider or taller than 2048 or of
// negative size are refused. Pixels past the end of the file are black. A picture that cannot be
// drawn is a problem naming the library, never an empty picture.
Outcome<RgbImage> DrawItemPicture(const ItemPictureLibrary& library, int index);

}  // namespace kestrix
