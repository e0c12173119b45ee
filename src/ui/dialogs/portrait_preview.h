#pragma once
// Large portraits for a preview box: the large main and extended libraries, opened on first use.

#include <QPixmap>
#include <QSize>
#include <optional>
#include <string>

#include "core/officer/portrait_numbers.h"
#include "core/portrait/portrait_library.h"

namespace kestrix::ui {

class PortraitPreview {
  public:
    // The large-library files as program path strings: main, then extended.
    PortraitPreview(std::string mainLibrary, std::string extendedLibrary);

    // The picture scaled into `box`; a null pixmap for no picture or an unreadable library.
    QPixmap draw(const std::optional<PortraitPicture>& picture, QSize box);

  private:
    const PortraitLibrary* library(PortraitSet set);

    std::string files_[2];
    std::optional<PortraitLibrary> libraries_[2];
    bool tried_[2] = {false, false};
    PortraitDrawer drawer_;
};

}  // namespace kestrix::ui
