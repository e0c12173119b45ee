#pragma once
// A player's own picture in a portrait library: one picture's texture data replaced in place,
// every other byte of the file kept, a backup of the whole file kept beside it before its first
// change, and one picture's bytes taken back from that backup.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/io/problem.h"
#include "core/portrait/portrait_library.h"

namespace kestrix {

// A picture to put into a library, already at the picture's own width × height: red, green, blue,
// alpha, row by row from the top. `hasAlpha` says whether the alpha is the image's own.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool hasAlpha = false;
};

// Where a picture's texture lies in its library file.
struct PictureTexture {
    int width = 0;         // the picture, as the size table gives it
    int height = 0;        // rows beyond the texture are not stored and are not written
    int side = 0;          // the square texture's side N
    bool blocks = false;   // 16-byte S3TC blocks; else plain pixels (blue, green, red, unused)
    std::uint64_t at = 0;  // file offset of the texture data (past the 12 bytes of plain pixels)
    std::uint64_t bytes = 0;
};

// The texture of picture `index` in a file of `fileSize` bytes: refused for an index the library
// has no picture for, and damaged when the picture has no texture of its own (no side for its
// width, no rows, or data beyond the end of the file).
Outcome<PictureTexture> LocatePictureTexture(const PortraitLibrary& library, int index,
                                             std::uint64_t fileSize);

// The same for the library file at `path`: a library that cannot be opened is refused too. What
// an import checks before it writes, for a caller that checks several files first.
Outcome<PictureTexture> FindPictureTexture(const std::filesystem::path& path, int index);

// How hard the block encoder looks for the best two colours of a block: the best fit (libsquish's
// iterative cluster fit), which an import writes, or the quick range fit for a preview that
// follows the mouse.
enum class BlockFit { Best, Quick };

// Writes `image` (the picture's width × height) over `texture`, the picture's texture data. Block
// textures are encoded by libsquish (its best colour fit unless `fit` says otherwise; a large
// picture on several cores) into the colour half of every block that holds a pixel of the picture;
// the alpha half comes from the image's own alpha, else stays as it was. Plain pixels get blue,
// green and red; their fourth byte stays. Blocks and pixels that hold nothing of the picture are
// kept.
void EncodePictureTexture(const RgbaImage& image, const PictureTexture& where,
                          std::span<std::uint8_t> texture, BlockFit fit = BlockFit::Best);

// The picture the game will draw after `image` is written into `where`: encoded and decoded
// again by the same steps, at the picture's own size (rows beyond the texture stay black).
RgbImage DrawnAsImported(const RgbaImage& image, const PictureTexture& where,
                         BlockFit fit = BlockFit::Best);

// The backup beside a library ("KAO_l.N13" → "KAO_l.N13.bak").
std::filesystem::path PortraitBackupPath(const std::filesystem::path& library);

// Replaces picture `index` of the library with `image`, through the crash-safe save. Before the
// first change of the file a backup of the whole file is written beside it; an existing backup is
// never replaced. A library that cannot be opened, is read-only or damaged, or an image of another
// size is refused, and nothing is written.
Outcome<> ImportPicture(const std::filesystem::path& library, int index, const RgbaImage& image);

// One library of a set and the picture for it.
struct PictureInto {
    std::filesystem::path library;
    const RgbaImage* image = nullptr;
};

// ImportPicture for each library of a set (its sizes), all at once: most of an import is waiting
// for the disk, and the files are independent. Every library is tried; the outcomes are in the
// order of `into`.
std::vector<Outcome<>> ImportPictures(std::span<const PictureInto> into, int index);

// Whether picture `index` can be put back: the library and its backup open, and the backup holds
// the picture at the same place and size.
Outcome<> CheckPictureRestore(const std::filesystem::path& library, int index);

// Puts back picture `index`'s texture data from the backup, after the checks above. Nothing else
// of the file changes.
Outcome<> RestorePicture(const std::filesystem::path& library, int index);

}  // namespace kestrix
