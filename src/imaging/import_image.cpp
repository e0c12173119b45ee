/*
 * Reads a player's image file within fixed size limits and cuts a picture-shaped frame out of it
 * for a portrait library. `ReadImportImage` checks the size from the file's header before
 * decoding, caps Qt's allocation, and checks the size again after decoding. `CentredFrame`
 * proposes the largest centred frame with the picture's aspect ratio. `FramedPicture` scales any
 * frame inside the image smoothly to the picture size and returns tightly packed RGBA rows.
 */
#include "imaging/import_image.h"

#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/io/messages.h"

namespace kestrix {

namespace {

// The path goes through UTF-16 so that non-ASCII file names reach Qt unchanged.
QString QtPath(const std::filesystem::path& file) {
    return QString::fromStdU16String(file.u16string());
}

}  // namespace

Outcome<QImage> ReadImportImage(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing path, a directory or a failed status query is reported as Missing.
    if (!std::filesystem::is_regular_file(file, ec))
        return Problem{msg::kImageUnreadable, file, {}, ProblemKind::Missing};
    QImageReader reader(QtPath(file));
    reader.setAutoTransform(true);
    // The size comes from the header; a file beyond the limits is refused before it is decoded.
    const QSize size = reader.size();
    // An invalid size means the reader could not tell it from the header, so the check waits for
    // the decode. Example: 16000 × 16000 passes the side limit, but 16000 × 16000 × 4 =
    // 1,024,000,000 bytes exceeds the 268,435,456-byte limit. The `qint64` product keeps the
    // multiplication from overflowing.
    if (size.isValid() && (size.width() > kMaxImportSide || size.height() > kMaxImportSide ||
                           qint64{size.width()} * size.height() * 4 > kMaxImportBytes))
        return Problem{msg::kImageTooLarge, file, {}, ProblemKind::Refused};
    // Qt's allocation limit is a process-wide setting given in megabytes, here 256.
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImportBytes / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull()) {
        return Problem{msg::kImageUnreadable, file, reader.errorString().toStdString(),
                       ProblemKind::Damaged};
    }
    // Repeats the side check for images whose header gave no size.
    if (image.width() > kMaxImportSide || image.height() > kMaxImportSide)
        return Problem{msg::kImageTooLarge, file, {}, ProblemKind::Refused};
    // An image without an alpha of its own stays without one: the libraries keep their alpha.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                         : QImage::Format_RGBX8888);
}

QStringList ImportImageFilters() {
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    return filters;
}

QRect CentredFrame(QSize image, QSize picture) {
    if (image.isEmpty() || picture.isEmpty())
        return {};
    const QSize frame = picture.scaled(image, Qt::KeepAspectRatio);
    // Example: an image of 400 × 300 and a picture of 96 × 120 give a frame of 240 × 300 at (80,
    // 0).
    return {(image.width() - frame.width()) / 2, (image.height() - frame.height()) / 2,
            frame.width(), frame.height()};
}

Outcome<RgbaImage> FramedPicture(const QImage& image, QRect frame, QSize picture) {
    // The whole frame must lie inside the image; a frame reaching past any edge is refused rather
    // than clipped.
    if (frame.isEmpty() || !image.rect().contains(frame) || picture.isEmpty())
        return Problem{msg::kImageCropOutside, {}, {}, ProblemKind::Refused};
    // The aspect ratio is ignored here, so a frame not of the picture's shape is stretched. The
    // final conversion guarantees RGBA8888 rows for the copy below.
    const QImage scaled = image.copy(frame)
                              .convertToFormat(QImage::Format_RGBA8888)
                              .scaled(picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGBA8888);
    // Whether the result has alpha follows the source image, not the converted copy.
    RgbaImage out{picture.width(), picture.height(), {}, image.hasAlphaChannel()};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const auto rowBytes = static_cast<std::size_t>(out.width) * 4;
    // Copies one scan line at a time into rows of exactly width × 4 bytes.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + y * rowBytes, scaled.constScanLine(y), rowBytes);
    return out;
}

}  // namespace kestrix
