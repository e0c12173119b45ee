#include "core/items/item_pictures.h"

#include <fstream>
#include <system_error>

#include "core/portrait/binary_reading.h"

namespace kestrix {

namespace fs = std::filesystem;

std::optional<ImageSizeEntry> ItemPictureLibrary::SizeOf(int index) const {
    if (index < 0 || index >= header_.pictureCount)
        return std::nullopt;
    if (static_cast<std::size_t>(index) >= sizes_.size())
        return std::nullopt;
    return sizes_[static_cast<std::size_t>(index)];
}

std::optional<std::int64_t> ItemPictureLibrary::PictureAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bankOffsets_.size())
        return std::nullopt;
    const std::int64_t at = std::int64_t{header_.bankAt} + std::int64_t{kItemBankHeaderBytes} +
                            4 * std::int64_t{header_.bankCount} +
                            bankOffsets_[static_cast<std::size_t>(index)];
    if (at < 0)
        return std::nullopt;
    return at;
}

struct ItemPictureLibraryOpener {
    static OpenItemPicturesResult Open(const fs::path& path) {
        OpenItemPicturesResult result;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            result.reason = "物品图片库不存在或不是普通文件：" + path.string();
            return result;
        }
        const std::uint64_t fileSize = fs::file_size(path, ec);
        std::ifstream in(path, std::ios::binary);
        if (ec || !in) {
            result.reason = "无法读取物品图片库：" + path.string();
            return result;
        }
        if (fileSize < kItemPictureHeaderBytes) {
            result.reason = "物品图片库太短，没有完整的文件头";
            return result;
        }
        std::uint8_t head[kItemPictureHeaderBytes];
        ReadZeroPadded(in, 0, head, sizeof head);
        ItemPictureLibrary library;
        library.path_ = path;
        ItemPictureHeader& h = library.header_;
        h.pictureCount = LoadI32(head + 12);
        h.pictureSizeTableAt = LoadI32(head + 16);
        h.bankAt = LoadI32(head + 32);
        if (h.pictureCount < 1) {
            result.reason = "物品图片库中没有图片";
            return result;
        }
        std::vector<std::uint8_t> table;
        if (!ReadTable(in, fileSize, h.pictureSizeTableAt, h.pictureCount, kImageSizeEntryBytes,
                       table)) {
            result.reason = "物品图片尺寸表超出文件范围";
            return result;
        }
        library.sizes_.resize(static_cast<std::size_t>(h.pictureCount));
        for (std::size_t i = 0; i < library.sizes_.size(); ++i) {
            const std::uint8_t* entry = &table[i * kImageSizeEntryBytes];
            library.sizes_[i] = {LoadI16(entry + 4), LoadI16(entry + 6)};
        }
        if (!ReadTable(in, fileSize, h.bankAt, 1, kItemBankHeaderBytes, table)) {
            result.reason = "物品图片库的图片区超出文件范围";
            return result;
        }
        h.bankCount = LoadI32(table.data() + 16);
        const std::int64_t offsetsAt = std::int64_t{h.bankAt} + std::int64_t{kItemBankHeaderBytes} +
                                       4 * std::int64_t{h.bankCount};
        if (h.bankCount < 0 || !ReadTable(in, fileSize, offsetsAt, h.bankCount, 4, table)) {
            result.reason = "物品图片库的图片位置表超出文件范围";
            return result;
        }
        library.bankOffsets_.resize(static_cast<std::size_t>(h.bankCount));
        for (std::size_t i = 0; i < library.bankOffsets_.size(); ++i) {
            library.bankOffsets_[i] = LoadI32(&table[i * 4]);
        }
        result.library = std::move(library);
        return result;
    }
};

OpenItemPicturesResult OpenItemPictureLibrary(const fs::path& path) {
    return ItemPictureLibraryOpener::Open(path);
}

RgbImage DrawItemPicture(const ItemPictureLibrary& library, int index, std::string* reason) {
    auto fail = [reason](const char* why) {
        if (reason)
            *reason = why;
        return RgbImage{};
    };
    const auto size = library.SizeOf(index);
    if (!size)
        return fail("图片索引超出范围");
    const auto at = library.PictureAt(index);
    if (!at)
        return fail("图片位置无效");
    const int sideW = ItemPictureSide(size->width);
    const int sideH = ItemPictureSide(size->height);
    if (sideW == 0 || sideH == 0)
        return fail("图片尺寸无效（宽和高须在0到2048之间）");
    if (size->width == 0 || size->height == 0)
        return fail("图片尺寸为空");
    std::ifstream in(library.path(), std::ios::binary);
    if (!in)
        return fail("无法读取物品图片库");

    RgbImage image;
    image.width = size->width;
    image.height = size->height;
    const std::size_t rowBytes = static_cast<std::size_t>(sideW) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(image.height));
    ReadZeroPadded(in, static_cast<std::uint64_t>(*at) + kItemPicturePrefixBytes, pixels.data(),
                   pixels.size());
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < image.width; ++x, src += 4, out += 3) {
            out[0] = src[2];
            out[1] = src[1];
            out[2] = src[0];
        }
    }
    return image;
}

}  // namespace kestrix
