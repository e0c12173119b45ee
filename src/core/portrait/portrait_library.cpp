#include "core/portrait/portrait_library.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/portrait/binary_reading.h"

namespace kestrix {

namespace fs = std::filesystem;

std::optional<ImageSizeEntry> PortraitLibrary::SizeOf(int index) const {
    if (index < 0 || index >= header_.imageCount)
        return std::nullopt;
    if (static_cast<std::size_t>(index) >= sizes_.size())
        return std::nullopt;
    if (static_cast<std::size_t>(index) >= offsets_.size())
        return std::nullopt;
    return sizes_[static_cast<std::size_t>(index)];
}

std::optional<std::uint16_t> PortraitLibrary::FormatOf(int index) const {
    if (!SizeOf(index))
        return std::nullopt;
    const std::int32_t at = offsets_[static_cast<std::size_t>(index)].imageAt;
    std::ifstream in(path_, std::ios::binary);
    if (!in || at < 0)
        return std::nullopt;
    std::uint8_t head[kImageHeaderBytes];
    ReadZeroPadded(in, static_cast<std::uint64_t>(at), head, sizeof head);
    return LoadU16(head + 36);
}

struct PortraitLibraryOpener {
    static OpenLibraryResult Open(const fs::path& path) {
        OpenLibraryResult result;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            result.reason = "文件不存在或不是普通文件：" + path.string();
            return result;
        }
        const std::uint64_t fileSize = fs::file_size(path, ec);
        std::ifstream in(path, std::ios::binary);
        if (ec || !in) {
            result.reason = "无法读取文件：" + path.string();
            return result;
        }
        if (fileSize < kLibraryHeaderBytes) {
            result.reason = "文件太短，没有完整的文件头";
            return result;
        }
        std::uint8_t head[kLibraryHeaderBytes];
        ReadZeroPadded(in, 0, head, sizeof head);
        PortraitLibrary library;
        library.path_ = path;
        LibraryHeader& h = library.header_;
        std::copy_n(head, 4, h.tag.begin());
        h.imageCount = LoadI32(head + 4);
        h.offsetTableAt = LoadI32(head + 8);
        h.sizeCount = LoadI32(head + 12);
        h.sizeTableAt = LoadI32(head + 16);
        if (h.imageCount < 1 || h.sizeCount < 1) {
            result.reason = "图片数小于1";
            return result;
        }
        // A table must lie inside the file; this also bounds what is allocated for it.
        std::vector<std::uint8_t> table;
        if (!ReadTable(in, fileSize, h.offsetTableAt, h.imageCount, kImageOffsetEntryBytes,
                       table)) {
            result.reason = "偏移表超出文件范围";
            return result;
        }
        library.offsets_.resize(static_cast<std::size_t>(h.imageCount));
        for (std::size_t i = 0; i < library.offsets_.size(); ++i) {
            library.offsets_[i].imageAt = LoadI32(&table[i * kImageOffsetEntryBytes]);
        }
        if (!ReadTable(in, fileSize, h.sizeTableAt, h.sizeCount, kImageSizeEntryBytes, table)) {
            result.reason = "尺寸表超出文件范围";
            return result;
        }
        library.sizes_.resize(static_cast<std::size_t>(h.sizeCount));
        for (std::size_t i = 0; i < library.sizes_.size(); ++i) {
            const std::uint8_t* entry = &table[i * kImageSizeEntryBytes];
            library.sizes_[i] = {LoadI16(entry + 4), LoadI16(entry + 6)};
        }
        result.library = std::move(library);
        return result;
    }
};

OpenLibraryResult OpenPortraitLibrary(const fs::path& path) {
    return PortraitLibraryOpener::Open(path);
}

RgbImage PortraitDrawer::Draw(const PortraitLibrary& library, int index, std::string* reason) {
    auto fail = [reason](const char* why) {
        if (reason)
            *reason = why;
        return RgbImage{};
    };
    const auto size = library.SizeOf(index);
    if (!size)
        return fail("图片索引超出范围");
    const std::int32_t at = library.offsets()[static_cast<std::size_t>(index)].imageAt;
    if (at < 0)
        return fail("图片位置无效");
    std::ifstream in(library.path(), std::ios::binary);
    if (!in)
        return fail("无法读取文件");

    std::uint8_t head[kImageHeaderBytes];
    ReadZeroPadded(in, static_cast<std::uint64_t>(at), head, sizeof head);
    const std::uint16_t format = LoadU16(head + 36);

    int side = PortraitTextureSide(size->width);
    if (side == 0) {
        side = lastSide_;
    } else {
        lastSide_ = side;
    }
    if (side == 0)
        return fail("图片宽度无效，且之前没有绘制过图片");
    if (size->width <= 0 || size->height <= 0)
        return fail("图片尺寸为空");

    RgbImage image;
    image.width = std::min<int>(size->width, side);
    image.height = std::min<int>(size->height, side);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    const std::uint64_t dataAt = static_cast<std::uint64_t>(at) + kImageHeaderBytes;
    const auto rowTexels = static_cast<std::size_t>(side);

    std::vector<std::uint8_t> texels;
    constexpr std::size_t texelBytes = 4;
    if (format == kBlockTextureFormat) {
        const int blockRows = (image.height + 3) / 4;
        std::vector<std::uint8_t> blocks(static_cast<std::size_t>(blockRows) * (side / 4) *
                                         kTextureBlockBytes);
        ReadZeroPadded(in, dataAt, blocks.data(), blocks.size());
        texels.resize(rowTexels * 4 * static_cast<std::size_t>(blockRows) * 4);
        DecodeBlockRows(blocks.data(), side, blockRows, texels.data());
    } else {
        texels.resize(rowTexels * 4 * static_cast<std::size_t>(image.height));
        ReadZeroPadded(in, dataAt + kPlainPictureSkipBytes, texels.data(), texels.size());
    }
    // Compressed texels are red, green, blue; plain pixels blue, green, red.
    const bool bgr = format != kBlockTextureFormat;
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src =
            texels.data() + static_cast<std::size_t>(y) * rowTexels * texelBytes;
        for (int x = 0; x < image.width; ++x, src += texelBytes, out += 3) {
            out[0] = bgr ? src[2] : src[0];
            out[1] = src[1];
            out[2] = bgr ? src[0] : src[2];
        }
    }
    return image;
}

}  // namespace kestrix
