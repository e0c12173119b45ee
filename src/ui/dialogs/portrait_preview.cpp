/*
 * Draws large portraits into a preview box. Each of the two libraries is opened lazily, at most
 * once: library() marks the set as tried before opening it, so a file that fails is not opened
 * again and every later draw from it returns a null pixmap.
 */
#include "ui/dialogs/portrait_preview.h"
#include "ui/common/picture.h"

#include <QImage>
#include <utility>

#include "core/config/native_path.h"

namespace kestrix::ui {

PortraitPreview::PortraitPreview(std::string mainLibrary, std::string extendedLibrary)
    : files_{std::move(mainLibrary), std::move(extendedLibrary)} {}

const PortraitLibrary* PortraitPreview::library(PortraitSet set) {
    // Slot 1 holds the extended library; every other set uses slot 0, the main library.
    const std::size_t i = set == PortraitSet::Extended ? 1 : 0;
    if (!tried_[i]) {
        tried_[i] = true;
        libraries_[i] = OpenPortraitLibrary(NativePath(files_[i])).take();
    }
    return libraries_[i] ? &*libraries_[i] : nullptr;
}

QPixmap PortraitPreview::draw(const std::optional<PortraitPicture>& picture, QSize box) {
    if (!picture)
        return {};
    const PortraitLibrary* lib = library(picture->set);
    if (lib == nullptr)
        return {};
    const Outcome<RgbImage> image = drawer_.Draw(*lib, picture->index);
    // A picture that fails to draw gives a null pixmap rather than an error.
    return image ? PixmapOfPicture(*image, box) : QPixmap();
}

}  // namespace kestrix::ui
