#pragma once
// A decoded picture of the game's libraries on screen.

#include <QPixmap>
#include <QSize>

#include "core/portrait/texture.h"

namespace kestrix::ui {

// The picture scaled into `box` (smoothly; not at all when it has the box's size). Converted to
// 32-bit pixels first, which Qt scales directly and in one thread. Empty for an empty picture.
QPixmap PixmapOfPicture(const RgbImage& image, QSize box,
                        Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio);

}  // namespace kestrix::ui
