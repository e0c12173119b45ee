/*
 * Wraps the RGB bytes in a QImage without copying them and converts it to 32-bit pixels, which
 * makes a copy that outlives image.pixels, then scales only when the size differs from the box.
 */
#include "ui/common/picture.h"

#include <QImage>

namespace kestrix::ui {

QPixmap PixmapOfPicture(const RgbImage& image, QSize box, Qt::AspectRatioMode aspect) {
    if (image.empty())
        return {};
    QImage rgb = QImage(image.pixels.data(), image.width, image.height, image.width * 3,
                        QImage::Format_RGB888)
                     .convertToFormat(QImage::Format_RGB32);
    if (rgb.size() != box)
        rgb = rgb.scaled(box, aspect, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(rgb));
}

}  // namespace kestrix::ui
