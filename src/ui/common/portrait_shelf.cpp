/*
 * Keeps six library slots, main then extended, each in Large, Middle, Small order; a slot is
 * opened on first request, and a failure is remembered until retryFailed or reopen clears its
 * tried flag. picture() looks up a QCache keyed by slot, index, box and fit. On a miss it opens
 * the library, decodes through the drawer and scales by the fit, then caches even a null result so
 * that a failed draw is not decoded again. Costs are kilobytes of 32-bit pixels bounded by
 * kPictureCacheKilobytes; forgetPicture and reopen drop entries and emit picturesChanged.
 */
#include "ui/common/portrait_shelf.h"

#include <QHashFunctions>
#include <algorithm>

#include "core/config/native_path.h"
#include "ui/common/picture.h"

namespace kestrix::ui {

namespace {

// What the drawn pictures may take, in kilobytes: every thumbnail of every browser group, the
// grid's small portraits of a full table and a few hundred large previews.
constexpr qsizetype kPictureCacheKilobytes = 192 * 1024;

// Main sizes take slots 0..2 and extended sizes 3..5: extended Small gives 3 + 2 = 5.
int Slot(PortraitSet set, PortraitSize size) {
    return (set == PortraitSet::Main ? 0 : 3) + static_cast<int>(size);
}

}  // namespace

// Hashes exactly the fields that operator== compares, as QCache needs.
size_t qHash(const PortraitShelf::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.library, key.index, key.width, key.height,
                      static_cast<int>(key.fit));
}

PortraitShelf::PortraitShelf(std::array<std::string, 3> mainFiles,
                             std::array<std::string, 3> extendedFiles, QObject* parent)
    : QObject(parent), pictures_(kPictureCacheKilobytes) {
    for (std::size_t k = 0; k < 3; ++k) {
        libraries_[k].file = std::move(mainFiles[k]);
        libraries_[3 + k].file = std::move(extendedFiles[k]);
    }
}

const PortraitLibrary* PortraitShelf::library(PortraitSet set, PortraitSize size) {
    Library& lib = libraries_[static_cast<std::size_t>(Slot(set, size))];
    // tried is set before the library is opened, so a failure is recorded once and adds one
    // problem until a retry.
    if (!lib.tried) {
        lib.tried = true;
        Outcome<PortraitLibrary> opened = OpenPortraitLibrary(NativePath(lib.file));
        if (opened)
            lib.opened = std::move(*opened);
        else
            problems_.push_back(opened.problem());
    }
    return lib.opened ? &*lib.opened : nullptr;
}

QPixmap PortraitShelf::picture(PortraitSet set, PortraitSize size, std::int32_t index, QSize box,
                               PictureFit fit) {
    const Key key{Slot(set, size), index, box.width(), box.height(), fit};
    if (const QPixmap* known = pictures_.object(key))
        return *known;
    const PortraitLibrary* from = library(set, size);
    if (!from)
        return {};  // a library that could not be opened is not tried again anyway
    QPixmap pixmap;
    const Outcome<RgbImage> drawn = drawer_.Draw(*from, index);
    ++decodeCount_;
    if (drawn && !drawn->empty()) {
        const QSize own(drawn->width, drawn->height);
        switch (fit) {
            case PictureFit::Fill:
                pixmap = PixmapOfPicture(*drawn, box);
                break;
            case PictureFit::KeepAspect:
                pixmap = PixmapOfPicture(*drawn, box, Qt::KeepAspectRatio);
                break;
            case PictureFit::ShrinkOnly:
                // A picture that fits the box keeps its own size, and a larger one is scaled down
                // within the box: 64×80 in a 96×120 box stays 64×80, while in a 48×60 box it
                // becomes 48×60.
                pixmap = PixmapOfPicture(*drawn, own.boundedTo(box) == own ? own : box,
                                         Qt::KeepAspectRatio);
                break;
        }
    }
    // Cost is 4 bytes a pixel counted in kilobytes, at least 1 so that a null pixmap still counts:
    // 96×120 costs 46080 / 1024 = 45.
    const qsizetype cost = std::max<qsizetype>(1, pixmap.width() * pixmap.height() * 4 / 1024);
    // QCache owns the copy and deletes it at once if its cost exceeds the bound, so the local
    // pixmap is returned rather than the cached one.
    pictures_.insert(key, new QPixmap(pixmap), cost);
    return pixmap;
}

QPixmap PortraitShelf::picture(const std::optional<PortraitPicture>& picture, PortraitSize size,
                               QSize box, PictureFit fit) {
    return picture ? this->picture(picture->set, size, picture->index, box, fit) : QPixmap();
}

std::vector<Problem> PortraitShelf::takeProblems() {
    std::vector<Problem> taken;
    taken.swap(problems_);
    return taken;
}

void PortraitShelf::forgetPicture(PortraitSet set, std::int32_t index) {
    // Large is size 0, so first is the set's first slot, and it and the two slots after it hold
    // that set's three sizes.
    const int first = Slot(set, PortraitSize::Large);
    // The keys are taken as a list before any removal, so entries are removed while walking that
    // list rather than the cache.
    const QList<Key> keys = pictures_.keys();
    for (const Key& key : keys) {
        if (key.index == index && key.library >= first && key.library < first + 3)
            pictures_.remove(key);
    }
    Q_EMIT picturesChanged();
}

void PortraitShelf::retryFailed() {
    for (Library& lib : libraries_) {
        // Opened libraries stay open; only the failed ones lose their tried flag.
        if (!lib.opened)
            lib.tried = false;
    }
}

void PortraitShelf::reopen() {
    // Problems not yet taken are dropped too, since every library will be tried, and its problem
    // told, afresh.
    pictures_.clear();
    problems_.clear();
    for (Library& lib : libraries_) {
        lib.tried = false;
        lib.opened.reset();
    }
    Q_EMIT picturesChanged();
}

}  // namespace kestrix::ui
