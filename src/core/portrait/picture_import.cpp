/*
 * Locates a picture's texture inside a portrait library file, encodes an RGBA image into it as
 * plain pixels or S3TC blocks through libsquish, and writes only those texture bytes back through
 * SavePatched. An import opens the library, locates the texture, checks the image size and reads
 * the texture's current bytes. It then encodes them on a second thread while the save runs, and
 * the save collects them through a callback that waits for that thread. A restore checks that the
 * backup holds the picture at the same offset and size, then patches those bytes back from it.
 * DrawnAsImported runs the same encoder on an empty texture for a preview.
 */
#include "core/portrait/picture_import.h"

#include <squish.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/portrait/texture.h"

namespace kestrix {

namespace fs = std::filesystem;

namespace {

// Sharing a block encoding among threads: at least this many rows of blocks each, at most this
// many.
constexpr int kRowsPerWorker = 8;
constexpr int kMaxWorkers = 8;

// The library file at `path`, opened, with its size.
struct OpenedLibrary {
    PortraitLibrary library;
    std::uint64_t size = 0;
};

// The library opened, with its file's size.
Outcome<OpenedLibrary> OpenLibrary(const fs::path& path) {
    Outcome<PortraitLibrary> opened = OpenPortraitLibrary(path);
    if (!opened)
        return opened.problem();
    std::error_code ec;
    // The size is taken separately so that LocatePictureTexture can check that the texture ends
    // inside the file.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return FileProblem(msg::kFileUnreadable, path, ec);
    return OpenedLibrary{std::move(*opened), size};
}

// Bytes [at, at + size) of a file; a file that ends before is damaged.
Outcome<Bytes> ReadFileRange(const fs::path& path, std::uint64_t at, std::uint64_t size) {
    std::ifstream in(path, std::ios::binary);
    // A failure to open, to seek, or to read all `size` bytes, including a file that ends early,
    // gives the same damaged problem.
    Bytes bytes(static_cast<std::size_t>(size));
    if (in && in.seekg(static_cast<std::streamoff>(at)) &&
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return bytes;
    return Problem{msg::kFileUnreadable, path, {}, ProblemKind::Damaged};
}

}  // namespace

Outcome<PictureTexture> LocatePictureTexture(const PortraitLibrary& library, int index,
                                             std::uint64_t fileSize) {
    const std::optional<ImageSizeEntry> size = library.SizeOf(index);
    if (!size)
        return Problem{msg::kPictureIndexOutside, library.path(), {}, ProblemKind::Refused};
    const std::optional<std::uint16_t> format = library.FormatOf(index);
    const std::int32_t imageAt = library.offsets()[static_cast<std::size_t>(index)].imageAt;
    PictureTexture where;
    where.width = size->width;
    where.height = size->height;
    where.side = PortraitTextureSide(where.width);
    where.blocks = format == kBlockTextureFormat;
    // A block texture holds one byte per texel (16 bytes per 4×4 block) and plain pixels hold
    // four, so a side of 128 gives 16384 or 65536 bytes.
    const auto side = static_cast<std::uint64_t>(where.side);
    where.bytes = where.blocks ? side * side : side * side * 4;
    where.at = static_cast<std::uint64_t>(imageAt) + kImageHeaderBytes +
               (where.blocks ? 0 : kPlainPictureSkipBytes);
    // A missing format also compared unequal to kBlockTextureFormat above; it is rejected here
    // together with a negative offset, a zero side, no rows, or data past the end of the file.
    if (!format || imageAt < 0 || where.width <= 0 || where.height <= 0 || where.side == 0 ||
        where.at + where.bytes > fileSize)
        return Problem{msg::kPictureNoTexture, library.path(), {}, ProblemKind::Damaged};
    return where;
}

Outcome<PictureTexture> FindPictureTexture(const fs::path& path, int index) {
    const Outcome<OpenedLibrary> opened = OpenLibrary(path);
    if (!opened)
        return opened.problem();
    return LocatePictureTexture(opened->library, index, opened->size);
}

void EncodePictureTexture(const RgbaImage& image, const PictureTexture& where,
                          std::span<std::uint8_t> texture, BlockFit fit) {
    const int side = where.side;
    // The texture may be narrower or shorter than the picture; only the part inside the side ×
    // side square is written.
    const int columns = std::min(where.width, side);
    const int rows = std::min(where.height, side);
    const auto pixel = [&image](int x, int y) {
        return image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    };
    if (!where.blocks) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const std::uint8_t* from = pixel(x, y);
                std::uint8_t* to = texture.data() + (static_cast<std::size_t>(y) * side + x) * 4;
                // Red and blue change places between the image's RGBA order and the texture's
                // order; byte 3 keeps the value that was read.
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
            }
        }
        return;
    }
    // Blocks are laid out row by row, side / 4 blocks to a row.
    const int perRow = side / 4;
    // Only texels of the picture steer the fit; the alpha half is the image's own or stays.
    const int flags =
        (image.hasAlpha ? squish::kDxt5 : squish::kDxt3) |
        (fit == BlockFit::Best ? squish::kColourIterativeClusterFit : squish::kColourRangeFit);
    const auto encodeRows = [&](int firstRow, int endRow) {
        for (int by = firstRow; by < endRow; ++by) {
            // Only blocks that start inside the picture's columns are encoded; blocks to the right
            // keep their old bytes.
            for (int bx = 0; bx * 4 < columns; ++bx) {
                std::uint8_t rgba[16 * 4] = {};
                int mask = 0;
                for (int y = 0; y < 4; ++y) {
                    for (int x = 0; x < 4; ++x) {
                        const int px = bx * 4 + x;
                        const int py = by * 4 + y;
                        // Texels outside the picture stay out of the mask, so CompressMasked
                        // leaves them out of the colour choice.
                        if (px >= columns || py >= rows)
                            continue;
                        std::memcpy(rgba + (y * 4 + x) * 4, pixel(px, py), 4);
                        mask |= 1 << (y * 4 + x);
                    }
                }
                std::uint8_t* block =
                    texture.data() +
                    (static_cast<std::size_t>(by) * perRow + bx) * kTextureBlockBytes;
                std::uint8_t encoded[kTextureBlockBytes];
                squish::CompressMasked(rgba, mask, encoded, flags);
                // In DXT3 and DXT5 blocks the first half is alpha and the second half colour;
                // without an alpha of its own, only the colour half is copied and the stored alpha
                // stays.
                const std::size_t from = image.hasAlpha ? 0 : kTextureBlockBytes / 2;
                std::memcpy(block + from, encoded + from, kTextureBlockBytes - from);
            }
        }
    };
    // The best fit is slow enough per block that a large picture is worth sharing among the
    // cores; the rows of blocks are independent.
    const int blockRows = (rows + 3) / 4;
    // hardware_concurrency may report 0, which the clamp turns into one worker. For 256 rows: 64
    // block rows, 64 / 8 = 8, and on 4 cores the min gives 4 workers.
    const int workers = std::clamp(
        std::min(static_cast<int>(std::thread::hardware_concurrency()), blockRows / kRowsPerWorker),
        1, kMaxWorkers);
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<std::size_t>(workers - 1));
    for (int w = 1; w < workers; ++w)
        helpers.emplace_back(encodeRows, blockRows * w / workers, blockRows * (w + 1) / workers);
    // The caller encodes the first range itself; the jthreads in `helpers` join when it is
    // destroyed, so the function returns only after every row is written.
    encodeRows(0, blockRows / workers);
}

RgbImage DrawnAsImported(const RgbaImage& image, const PictureTexture& where, BlockFit fit) {
    // Starts from zeros rather than the file's bytes, so the preview reads no file.
    std::vector<std::uint8_t> texture(static_cast<std::size_t>(where.bytes), 0);
    EncodePictureTexture(image, where, texture, fit);
    const int side = where.side;
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(side) * side * 4, 0);
    if (where.blocks) {
        DecodeBlockRows(texture.data(), side, side / 4, texels.data());
    } else {
        // Plain texels are turned back from blue, green, red into red, green, blue.
        for (std::size_t t = 0; t < texels.size(); t += 4) {
            texels[t] = texture[t + 2];
            texels[t + 1] = texture[t + 1];
            texels[t + 2] = texture[t];
        }
    }
    RgbImage drawn{where.width, where.height, {}};
    // Zero-filled, so rows and columns past the texture's side stay black.
    drawn.pixels.assign(static_cast<std::size_t>(where.width) * where.height * 3, 0);
    for (int y = 0; y < std::min(where.height, side); ++y) {
        for (int x = 0; x < std::min(where.width, side); ++x) {
            const std::uint8_t* from = texels.data() + (static_cast<std::size_t>(y) * side + x) * 4;
            std::memcpy(drawn.pixels.data() + (static_cast<std::size_t>(y) * where.width + x) * 3,
                        from, 3);
        }
    }
    return drawn;
}

fs::path PortraitBackupPath(const fs::path& library) {
    fs::path backup = library;
    // operator+= appends to the whole path, so the backup keeps the library's extension and gains
    // ".bak" after it.
    backup += ".bak";
    return backup;
}

Outcome<> ImportPicture(const fs::path& library, int index, const RgbaImage& image) {
    const Outcome<OpenedLibrary> opened = OpenLibrary(library);
    if (!opened)
        return Because(msg::kPictureNotReplaced, opened.problem());
    const Outcome<PictureTexture> where =
        LocatePictureTexture(opened->library, index, opened->size);
    if (!where)
        return Because(msg::kPictureNotReplaced, where.problem());
    if (image.width != where->width || image.height != where->height ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return Problem{msg::Fill(msg::kPictureImageSizeWrong,
                                 {std::to_string(where->width), std::to_string(where->height)}),
                       library,
                       {},
                       ProblemKind::Refused};
    }
    // The texture as it is (what the image does not cover stays), encoded while the save copies
    // the rest of the library.
    Outcome<Bytes> texture = ReadFileRange(library, where->at, where->bytes);
    if (!texture)
        return Because(msg::kPictureNotReplaced, texture.problem());
    // The encoder writes into `texture` in place while SavePatched starts. If the save returns
    // without asking for the bytes, the jthread's destructor still joins before `texture` is
    // destroyed.
    std::jthread encoder([&] { EncodePictureTexture(image, *where, *texture); });
    const auto encoded = [&]() -> std::span<const std::uint8_t> {
        // The save gets the bytes through this callback; joining first means it only sees the
        // finished encoding.
        encoder.join();
        return *texture;
    };
    // The backup is the file as it was before its first change; later imports never touch it.
    if (Outcome<> saved = SavePatched(library, where->at, encoded, PortraitBackupPath(library),
                                      BackupRule::KeepFirst);
        !saved)
        return Because(msg::kPictureNotReplaced, saved.problem());
    return {};
}

std::vector<Outcome<>> ImportPictures(std::span<const PictureInto> into, int index) {
    // One slot per library; the thread for library k writes only slot k.
    std::vector<Outcome<>> done(into.size());
    {
        std::vector<std::jthread> imports;
        imports.reserve(into.size());
        for (std::size_t k = 0; k < into.size(); ++k) {
            imports.emplace_back(
                [&, k] { done[k] = ImportPicture(into[k].library, index, *into[k].image); });
        }
    }
    // The jthreads joined when the inner block ended, so every slot is filled before `done` is
    // returned.
    return done;
}

namespace {

// A library and its backup for the restore of picture `index`: both opened, and the picture at the
// same place and size in both.
struct RestoreFiles {
    OpenedLibrary current;
    OpenedLibrary backup;
    PictureTexture where;
};

Outcome<RestoreFiles> OpenForRestore(const fs::path& library, int index) {
    Outcome<OpenedLibrary> current = OpenLibrary(library);
    if (!current)
        return Because(msg::kPictureNotRestored, current.problem());
    const Outcome<PictureTexture> where =
        LocatePictureTexture(current->library, index, current->size);
    if (!where)
        return Because(msg::kPictureNotRestored, where.problem());
    const fs::path backupPath = PortraitBackupPath(library);
    std::error_code ec;
    // Checked before opening, so that a missing backup gets its own message rather than the
    // open's.
    if (!fs::is_regular_file(backupPath, ec)) {
        return Because(msg::kPictureNotRestored,
                       Problem{msg::kPictureBackupMissing, backupPath, {}, ProblemKind::Missing});
    }
    Outcome<OpenedLibrary> backup = OpenLibrary(backupPath);
    if (!backup)
        return Because(msg::kPictureNotRestored, backup.problem());
    const Outcome<PictureTexture> was = LocatePictureTexture(backup->library, index, backup->size);
    // The restore copies the backup's bytes at the current file's offset, so both files must place
    // the texture identically.
    if (!was || was->at != where->at || was->bytes != where->bytes) {
        return Because(msg::kPictureNotRestored,
                       Problem{msg::kPictureBackupDiffers, backupPath, {}, ProblemKind::Damaged});
    }
    return RestoreFiles{std::move(*current), std::move(*backup), *where};
}

}  // namespace

Outcome<> CheckPictureRestore(const fs::path& library, int index) {
    // Runs all the checks RestorePicture makes, without reading or writing any picture bytes.
    if (const Outcome<RestoreFiles> files = OpenForRestore(library, index); !files)
        return files.problem();
    return {};
}

Outcome<> RestorePicture(const fs::path& library, int index) {
    const Outcome<RestoreFiles> files = OpenForRestore(library, index);
    if (!files)
        return files.problem();
    const Outcome<Bytes> original =
        ReadFileRange(PortraitBackupPath(library), files->where.at, files->where.bytes);
    if (!original)
        return Because(msg::kPictureNotRestored, original.problem());
    // The save is given no backup path; the restored bytes come from the backup itself.
    if (Outcome<> saved = SavePatched(
            library, files->where.at, [&] { return std::span<const std::uint8_t>(*original); },
            std::nullopt, BackupRule::KeepFirst);
        !saved)
        return Because(msg::kPictureNotRestored, saved.problem());
    return {};
}

}  // namespace kestrix
