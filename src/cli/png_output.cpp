#include "cli/png_output.h"

#include <QImage>
#include <cstring>

#include "cli/commands.h"
#include "core/io/messages.h"

namespace kestrix::cli {

bool WritePng(const RgbImage& image, const std::string& path, std::string& reason) {
    QImage out(image.width, image.height, QImage::Format_RGB888);
    if (out.isNull()) {
        reason = "图片太大，无法建立";
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(out.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    rowBytes);
    }
    if (!out.save(QString::fromStdString(path), "PNG")) {
        reason = "无法写入文件：" + path;
        return false;
    }
    return true;
}

void WritePictureOrFail(const Outcome<RgbImage>& image, int index, const std::string& path) {
    if (!image) {
        std::string message = msg::kPictureNotDrawn;
        message += " " + std::to_string(index) + "：" + image.problem().what;
        Fail(message);
    }
    std::string reason;
    if (!WritePng(*image, path, reason))
        Fail(reason);
}

}  // namespace kestrix::cli
