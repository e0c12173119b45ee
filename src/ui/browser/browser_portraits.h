#pragma once
// The pictures of the portrait browser: the six portrait libraries, each opened when a picture of
// it is first wanted, and the pictures decoded so far, scaled to their boxes. A page or a hover
// decodes only what it shows, and showing it again decodes nothing.

#include <QCache>
#include <QPixmap>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/io/problem.h"
#include "core/portrait/portrait_groups.h"
#include "core/portrait/portrait_library.h"

namespace kestrix::ui {

// The three files of a library set, in this order.
enum class PortraitSize { Large = 0, Middle = 1, Small = 2 };

class BrowserPortraits {
  public:
    // The library files as program path strings: large, middle, small of each set.
    BrowserPortraits(std::array<std::string, 3> mainFiles,
                     std::array<std::string, 3> extendedFiles);

    // Picture `index` of a library scaled to `box`; a null pixmap when the library cannot be
    // opened or the picture cannot be drawn.
    QPixmap picture(PortraitSet set, PortraitSize size, std::int32_t index, QSize box);

    // The libraries that could not be opened since the last call, each named once: a library
    // is opened once, and a failed one is not tried again.
    std::vector<Problem> takeProblems();

    // How many pictures have been decoded so far.
    int decodeCount() const { return decodeCount_; }
    // Forgets the decoded pictures (the libraries stay open).
    void forgetPictures() { pictures_.clear(); }

  private:
    struct Library {
        std::string file;
        bool tried = false;
        std::optional<PortraitLibrary> opened;
    };
    const PortraitLibrary* library(PortraitSet set, PortraitSize size);

    std::array<Library, 6> libraries_;
    std::vector<Problem> problems_;
    PortraitDrawer drawer_;
    // Keyed by library and index; bounded so that browsing every group keeps memory in check.
    QCache<std::uint64_t, QPixmap> pictures_;
    int decodeCount_ = 0;
};

}  // namespace kestrix::ui
