#pragma once
// A player's image file made ready for a portrait library: read by Qt's image readers within the
// limits below, a frame of the picture's shape chosen in it, and that frame scaled smoothly to
// the picture's width × height.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <filesystem>

#include "core/io/problem.h"
#include "core/portrait/picture_import.h"

namespace kestrix {

// The largest image read: 16384 pixels a side and 256 MB decoded, checked from the file's header
// before it is decoded.
inline constexpr int kMaxImportSide = 16384;
inline constexpr qint64 kMaxImportBytes = 256ll * 1024 * 1024;

// The image of `file`, as 32-bit pixels (with alpha only when the file has one). Refused: a file
// that is no image Qt's readers take, an empty or cut file, or one beyond the limits.
Outcome<QImage> ReadImportImage(const std::filesystem::path& file);

// The name filters of the image files Qt's readers take ("*.png *.jpg …"), for a file dialog.
QStringList ImportImageFilters();

// The largest frame of the picture's shape centred in the image.
QRect CentredFrame(QSize image, QSize picture);

// `frame` of `image` scaled smoothly to `picture`, as the library import takes it; refused when
// the frame is empty or not inside the image.
Outcome<RgbaImage> FramedPicture(const QImage& image, QRect frame, QSize picture);

}  // namespace kestrix
