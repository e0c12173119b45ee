/*
 * Caches small officer portraits by stored number. Each of the two libraries is opened at most
 * once until forget(), and a picture is decoded only the first time it is asked for. portrait()
 * maps the stored number to a set and index, takes library 0 for the main set and 1 otherwise, and
 * scales the drawn picture into box_.
 */
#include "ui/list/grid_portraits.h"
#include "ui/common/picture.h"

#include <QImage>

#include "core/config/paths.h"
#include "core/officer/portrait_numbers.h"

namespace kestrix::ui {

GridPortraits::GridPortraits(std::string mainLibrary, std::string extendedLibrary, QSize box)
    : files_{std::move(mainLibrary), std::move(extendedLibrary)}, box_(box) {}

const PortraitLibrary* GridPortraits::library(std::size_t which) {
    if (!tried_[which]) {
        tried_[which] = true;
        // tried_ keeps a library that failed to open from being opened again on every call until
        // forget().
        libraries_[which] = OpenPortraitLibrary(NativePath(files_[which])).take();
    }
    return libraries_[which] ? &*libraries_[which] : nullptr;
}

QPixmap GridPortraits::portrait(int storedNumber) {
    if (const auto known = pictures_.constFind(storedNumber); known != pictures_.constEnd())
        return *known;
    QPixmap pixmap;
    if (const std::optional<ShownPortrait> shown = ShowStoredPortrait(storedNumber)) {
        const std::size_t which = shown->picture.set == PortraitSet::Main ? 0 : 1;
        if (const PortraitLibrary* from = library(which)) {
            const Outcome<RgbImage> picture = drawer_.Draw(*from, shown->picture.index);
            ++decodeCount_;
            if (picture)
                pixmap = PixmapOfPicture(*picture, box_, Qt::KeepAspectRatio);
        }
    }
    // A picture that cannot be drawn is remembered too: painting never retries it in a loop.
    pictures_.insert(storedNumber, pixmap);
    return pixmap;
}

void GridPortraits::forget() {
    pictures_.clear();
    libraries_ = {};
    tried_ = {};
}

}  // namespace kestrix::ui
