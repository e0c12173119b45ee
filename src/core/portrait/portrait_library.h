#pragma once
// The game's portrait library files (KAO_*.N13, EDIT_KAO_*.N13): the container with its offset and
// size tables, and the drawing of one picture into an upright RGB image.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/io/problem.h"
#include "core/portrait/texture.h"

namespace kestrix {

struct LibraryHeader {
    std::array<std::uint8_t, 4> tag{};
    std::int32_t imageCount = 0;
    std::int32_t offsetTableAt = 0;
    std::int32_t sizeCount = 0;
    std::int32_t sizeTableAt = 0;
};
inline constexpr std::size_t kLibraryHeaderBytes = 32;
inline constexpr std::size_t kImageOffsetEntryBytes = 8;
inline constexpr std::size_t kImageSizeEntryBytes = 12;
inline constexpr std::size_t kImageHeaderBytes = 44;
inline constexpr std::size_t kPlainPictureSkipBytes = 12;

struct ImageOffsetEntry {
    std::int32_t imageAt = 0;
};

struct ImageSizeEntry {
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// An open library: the file's path and its header and tables, read once when it was opened.
// Pictures are read from the file afresh by every draw.
class PortraitLibrary {
  public:
    const std::filesystem::path& path() const { return path_; }
    const LibraryHeader& header() const { return header_; }
    const std::vector<ImageOffsetEntry>& offsets() const { return offsets_; }
    const std::vector<ImageSizeEntry>& sizes() const { return sizes_; }

    // The size entry of a picture that can be drawn: nullopt for a negative index or one outside
    // either table.
    std::optional<ImageSizeEntry> SizeOf(int index) const;

    // The `format` word of a picture's header, read from the file (zero past its end); nullopt
    // when the index cannot be drawn or the header cannot be read.
    std::optional<std::uint16_t> FormatOf(int index) const;

  private:
    friend struct PortraitLibraryOpener;
    std::filesystem::path path_;
    LibraryHeader header_;
    std::vector<ImageOffsetEntry> offsets_;
    std::vector<ImageSizeEntry> sizes_;
};

// Reads the header and both tables. A missing or unreadable file, a count below 1, or a table that
// does not lie inside the file is a problem saying msg::kPortraitLibraryNotOpened, naming the file,
// with what is wrong with it as the reason. The file is never created.
Outcome<PortraitLibrary> OpenPortraitLibrary(const std::filesystem::path& path);

// Draws pictures of portrait libraries. Holds what one draw hands to the next: the texture side,
// which a picture whose width gives none keeps from the previous draw. The windows share one
// drawer and never run two draws at once.
class PortraitDrawer {
  public:
    // Picture `index` as its top-left w x h texels, upright. A picture is cut to its texture:
    // rows and columns beyond the side N do not exist in the file and are not shown. A picture
    // that cannot be drawn is a problem naming the library, never an empty picture.
    Outcome<RgbImage> Draw(const PortraitLibrary& library, int index);

    // The side used by the last draw that chose one; 0 before the first.
    int lastSide() const { return lastSide_; }

  private:
    int lastSide_ = 0;
};

}  // namespace kestrix
