/*
 * Opens the item picture library and draws one picture at a time. The opener reads the 64-byte
 * header for the picture count, size-table offset and bank offset. It then reads the size entries,
 * the bank header's count and the bank's array of offsets, and refuses the file with a separate
 * message when any of them does not lie inside it. SizeOf and PictureAt bounds-check an index
 * against those tables, and DrawItemPicture combines them to read one picture's texels through a
 * fresh stream.
 */
#include "core/items/item_pictures.h"

#include <fstream>

#include "core/io/messages.h"
#include "core/portrait/binary_reading.h"

namespace kestrix {

namespace fs = std::filesystem;

std::optional<ImageSizeEntry> ItemPictureLibrary::SizeOf(int index) const {
    // Both the header's count and the entries actually held must cover the index.
    if (index < 0 || index >= header_.pictureCount)
        return std::nullopt;
    if (static_cast<std::size_t>(index) >= sizes_.size())
        return std::nullopt;
    return sizes_[static_cast<std::size_t>(index)];
}

std::optional<std::int64_t> ItemPictureLibrary::PictureAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bankOffsets_.size())
        return std::nullopt;
    // Summed in 64 bits so large stored values cannot overflow. With bankAt 1000, bankCount 3 and
    // offset 40 the picture starts at 1000 + 28 + 12 + 40 = 1080.
    const std::int64_t at = std::int64_t{header_.bankAt} + std::int64_t{kItemBankHeaderBytes} +
                            4 * std::int64_t{header_.bankCount} +
                            bankOffsets_[static_cast<std::size_t>(index)];
    // A negative bank offset can place the picture before the file's start.
    if (at < 0)
        return std::nullopt;
    return at;
}

struct ItemPictureLibraryOpener {
    // A friend of the library, so it can fill the private tables directly.
    static Outcome<ItemPictureLibrary> Open(const fs::path& path) {
        std::uint8_t head[kItemPictureHeaderBytes];
        auto file = OpenLibraryFile(path, head,
                                    {msg::kItemPicturesMissing, msg::kItemPicturesFileUnreadable,
                                     msg::kItemPicturesTooShort});
        if (!file)
            return file.problem();
        ItemPictureLibrary library;
        library.path_ = path;
        ItemPictureHeader& h = library.header_;
        h.pictureCount = LoadI32(head + 12);
        h.pictureSizeTableAt = LoadI32(head + 16);
        h.bankAt = LoadI32(head + 32);
        // A count of zero or below is refused before any table is read.
        if (h.pictureCount < 1)
            return Problem{msg::kItemPicturesEmpty, {}, {}, ProblemKind::Damaged};
        if (!ReadEntries(file->in, file->size, h.pictureSizeTableAt, h.pictureCount,
                         kImageSizeEntryBytes, LoadSizeEntry, library.sizes_))
            return Problem{msg::kItemPictureSizesOutside, {}, {}, ProblemKind::Damaged};
        std::vector<std::uint8_t> bank;
        // The 28-byte bank header is read as a single entry; its count sits at byte 16.
        if (!ReadTable(file->in, file->size, h.bankAt, 1, kItemBankHeaderBytes, bank))
            return Problem{msg::kItemPictureBankOutside, {}, {}, ProblemKind::Damaged};
        h.bankCount = LoadI32(bank.data() + 16);
        // The offsets follow the bank header and a first array of bankCount 4-byte values that is
        // skipped.
        const std::int64_t offsetsAt = std::int64_t{h.bankAt} + std::int64_t{kItemBankHeaderBytes} +
                                       4 * std::int64_t{h.bankCount};
        // A negative bank count is refused before it can size a read.
        if (h.bankCount < 0 || !ReadEntries(file->in, file->size, offsetsAt, h.bankCount, 4,
                                            LoadI32, library.bankOffsets_))
            return Problem{msg::kItemPictureOffsetsOutside, {}, {}, ProblemKind::Damaged};
        return library;
    }
};

Outcome<ItemPictureLibrary> OpenItemPictureLibrary(const fs::path& path) {
    return ItemPictureLibraryOpener::Open(path);
}

Outcome<RgbImage> DrawItemPicture(const ItemPictureLibrary& library, int index) {
    // A picture that is not whole is damage.
    const auto fail = [&library](const char* why, ProblemKind kind = ProblemKind::Damaged) {
        return Problem{why, library.path(), {}, kind};
    };
    const auto size = library.SizeOf(index);
    if (!size)
        return fail(msg::kPictureIndexOutside, ProblemKind::Refused);
    const auto at = library.PictureAt(index);
    if (!at)
        return fail(msg::kPicturePositionInvalid);
    // A side of 0 refuses the picture; otherwise the side, not the width, sets how many bytes each
    // stored row takes.
    const int sideW = ItemPictureSide(size->width);
    const int sideH = ItemPictureSide(size->height);
    if (sideW == 0 || sideH == 0)
        return fail(msg::kItemPictureTooLarge);
    if (size->width == 0 || size->height == 0)
        return fail(msg::kPictureSizeEmpty);
    std::ifstream in(library.path(), std::ios::binary);
    if (!in)
        return fail(msg::kItemPicturesFileUnreadable, ProblemKind::Io);

    RgbImage image;
    image.width = size->width;
    image.height = size->height;
    // Four bytes per texel: a side of 64 gives 256-byte rows, and a height of 40 reads 10240
    // bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(sideW) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(image.height));
    // The 20-byte prefix before the texels is skipped, and bytes past the file's end read as
    // zeros, which show as black.
    ReadZeroPadded(in, static_cast<std::uint64_t>(*at) + kItemPicturePrefixBytes, pixels.data(),
                   pixels.size());
    TexelsToRgb(pixels.data(), rowBytes, true, image);
    return image;
}

}  // namespace kestrix
