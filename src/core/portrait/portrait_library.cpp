/*
 * Opens a portrait library and draws its pictures. OpenPortraitLibrary reads the header and copies
 * the offset and size tables into a PortraitLibrary, and refuses the file when a count is below 1
 * or a table lies outside it. SizeOf is the one check on an index; both FormatOf and
 * PortraitDrawer::Draw pass through it before they touch offsets_. Each draw reopens the file by
 * its path and reads the picture's 44-byte header for its format word. It then decodes compressed
 * blocks or copies plain texels, and turns them into RGB.
 */
#include "core/portrait/portrait_library.h"

#include <algorithm>
#include <fstream>

#include "core/io/messages.h"
#include "core/portrait/binary_reading.h"

namespace kestrix {

namespace fs = std::filesystem;

// The header count and both vectors are checked separately, because the two tables have their own
// counts. An index passes only when it is below all three.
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
    // Bytes past the file's end read as zero, so a short header gives format 0 instead of failing.
    // The format word sits at byte 36 of the header.
    ReadZeroPadded(in, static_cast<std::uint64_t>(at), head, sizeof head);
    return LoadU16(head + 36);
}

struct PortraitLibraryOpener {
    static Outcome<PortraitLibrary> Open(const fs::path& path) {
        const auto refused = [&path](std::string why,
                                     ProblemKind kind = ProblemKind::Damaged) {
            // Every refusal has the same headline and path. Only the reason and the kind change,
            // and the kind is Damaged unless one is passed.
            return Problem{msg::kPortraitLibraryNotOpened, path, std::move(why), kind};
        };
        std::uint8_t head[kLibraryHeaderBytes];
        auto file = OpenLibraryFile(
            path, head, {msg::kLibraryMissing, msg::kFileUnreadable, msg::kLibraryTooShort});
        if (!file) {
            // The file's own problem becomes the reason: what is wrong, and the system's word.
            std::string why = file.problem().what;
            // The system's reason is added in parentheses only when there is one.
            if (!file.problem().reason.empty())
                why += "（" + file.problem().reason + "）";
            return refused(std::move(why), file.problem().kind);
        }
        PortraitLibrary library;
        library.path_ = path;
        LibraryHeader& h = library.header_;
        // The tag is bytes 0..3. The image count, offset table position, size count and size table
        // position are 32-bit integers at bytes 4, 8, 12 and 16. The rest of the 32 bytes is not
        // kept.
        std::copy_n(head, 4, h.tag.begin());
        h.imageCount = LoadI32(head + 4);
        h.offsetTableAt = LoadI32(head + 8);
        h.sizeCount = LoadI32(head + 12);
        h.sizeTableAt = LoadI32(head + 16);
        // A zero or negative count is refused here, so ReadEntries is never asked for a negative
        // number of entries.
        if (h.imageCount < 1 || h.sizeCount < 1)
            return refused(msg::kLibraryEmpty);
        // A table must lie inside the file; this also bounds what is allocated for it.
        if (!ReadEntries(
                file->in, file->size, h.offsetTableAt, h.imageCount, kImageOffsetEntryBytes,
                [](const std::uint8_t* e) { return ImageOffsetEntry{LoadI32(e)}; },
                library.offsets_)) {
            return refused(msg::kLibraryOffsetsOutside);
        }
        if (!ReadEntries(file->in, file->size, h.sizeTableAt, h.sizeCount, kImageSizeEntryBytes,
                         LoadSizeEntry, library.sizes_)) {
            return refused(msg::kLibrarySizesOutside);
        }
        return library;
    }
};

Outcome<PortraitLibrary> OpenPortraitLibrary(const fs::path& path) {
    return PortraitLibraryOpener::Open(path);
}

Outcome<RgbImage> PortraitDrawer::Draw(const PortraitLibrary& library, int index) {
    // A picture that is not whole is damage.
    const auto fail = [&library](const char* why, ProblemKind kind = ProblemKind::Damaged) {
        return Problem{why, library.path(), {}, kind};
    };
    const auto size = library.SizeOf(index);
    if (!size)
        return fail(msg::kPictureIndexOutside, ProblemKind::Refused);
    const std::int32_t at = library.offsets()[static_cast<std::size_t>(index)].imageAt;
    // The offset is signed and comes straight from the file, so it can be negative.
    if (at < 0)
        return fail(msg::kPicturePositionInvalid);
    std::ifstream in(library.path(), std::ios::binary);
    if (!in)
        return fail(msg::kFileUnreadable, ProblemKind::Io);

    std::uint8_t head[kImageHeaderBytes];
    ReadZeroPadded(in, static_cast<std::uint64_t>(at), head, sizeof head);
    const std::uint16_t format = LoadU16(head + 36);

    // Example: width 40 gives side 64, which is remembered. A later width of 300 gives 0 and
    // reuses 64. With no earlier side, the picture is refused.
    int side = PortraitTextureSide(size->width);
    if (side == 0) {
        side = lastSide_;
    } else {
        lastSide_ = side;
    }
    if (side == 0)
        return fail(msg::kPictureWidthWithoutSide);
    // This runs after the side is chosen, so width 0 still sets lastSide_ to 128 before it is
    // refused.
    if (size->width <= 0 || size->height <= 0)
        return fail(msg::kPictureSizeEmpty);

    RgbImage image;
    // The picture is cut to the texture. Width 300 drawn with a kept side of 128 comes out 128
    // wide.
    image.width = std::min<int>(size->width, side);
    image.height = std::min<int>(size->height, side);
    const std::uint64_t dataAt = static_cast<std::uint64_t>(at) + kImageHeaderBytes;
    const std::size_t rowBytes = static_cast<std::size_t>(side) * 4;

    std::vector<std::uint8_t> texels;
    if (format == kBlockTextureFormat) {
        // Blocks cover 4x4 texels, so the height rounds up. Height 50 gives 13 block rows of
        // side/4 blocks and 52 decoded texel rows.
        const int blockRows = (image.height + 3) / 4;
        std::vector<std::uint8_t> blocks(static_cast<std::size_t>(blockRows) * (side / 4) *
                                         kTextureBlockBytes);
        ReadZeroPadded(in, dataAt, blocks.data(), blocks.size());
        texels.resize(rowBytes * static_cast<std::size_t>(blockRows) * 4);
        DecodeBlockRows(blocks.data(), side, blockRows, texels.data());
    } else {
        texels.resize(rowBytes * static_cast<std::size_t>(image.height));
        // Plain texels start 12 bytes after the picture header, and only the rows shown are read.
        ReadZeroPadded(in, dataAt + kPlainPictureSkipBytes, texels.data(), texels.size());
    }
    // Compressed texels are red, green, blue; plain pixels blue, green, red.
    TexelsToRgb(texels.data(), rowBytes, format != kBlockTextureFormat, image);
    return image;
}

}  // namespace kestrix
