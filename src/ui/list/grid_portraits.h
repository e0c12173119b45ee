#pragma once
// The small portraits of the officer list, drawn from the small main and extended libraries on
// first use and kept by stored portrait number, so that rebuilding the grid decodes nothing new
// and a row is decoded only when it is painted.

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <array>
#include <optional>
#include <string>

#include "core/portrait/portrait_library.h"

namespace kestrix::ui {

class GridPortraits {
  public:
    // The small-library files as program path strings: main, then extended.
    GridPortraits(std::string mainLibrary, std::string extendedLibrary, QSize box);

    // The portrait of a stored portrait number, scaled into the box; a null pixmap when the
    // number names no picture or its library cannot be read.
    QPixmap portrait(int storedNumber);

    // Forgets every picture and open library: the files changed on disk.
    void forget();

    QSize box() const { return box_; }
    // How many pictures have been decoded since the start.
    int decodeCount() const { return decodeCount_; }

  private:
    const PortraitLibrary* library(std::size_t which);

    std::array<std::string, 2> files_;
    std::array<std::optional<PortraitLibrary>, 2> libraries_;
    std::array<bool, 2> tried_{};
    PortraitDrawer drawer_;
    QSize box_;
    QHash<int, QPixmap> pictures_;
    int decodeCount_ = 0;
};

}  // namespace kestrix::ui
