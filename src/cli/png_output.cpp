/*
 * Turns a drawn picture into a PNG file. WritePicture passes on the drawing's problem with the
 * picture's index added; otherwise WritePng copies the packed RGB rows into a Qt image and saves
 * it.
 */
#include "cli/png_output.h"

#include <QImage>
#include <cstring>

#include "cli/commands.h"
#include "core/io/messages.h"

namespace kestrix::cli {

namespace {

// Writes `image` at its own size.
Outcome<> WritePng(const RgbImage& image, const std::string& path) {
    // Qt gives back a null image when it cannot hold these dimensions, which is reported as a
    // picture too large.
    QImage out(image.width, image.height, QImage::Format_RGB888);
    if (out.isNull())
        return Problem{msg::kPngTooLarge, path, {}};
    // The source rows are packed at width*3 bytes, while a QImage scan line may be padded, so each
    // row is copied on its own.
    const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(out.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    rowBytes);
    }
    if (!out.save(QString::fromStdString(path), "PNG"))
        return Problem{msg::kPngNotWritten, path, {}};
    return {};
}

}  // namespace

Outcome<> WritePicture(const Outcome<RgbImage>& image, int index, const std::string& path) {
    // Example: picture 7 failing to draw gives kPictureNotDrawn followed by " 7", with the
    // drawing's own problem kept as the cause.
    if (!image)
        return Because(std::string(msg::kPictureNotDrawn) + ' ' + std::to_string(index),
                       image.problem());
    return WritePng(*image, path);
}

}  // namespace kestrix::cli
