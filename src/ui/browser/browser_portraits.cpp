#include "ui/browser/browser_portraits.h"
#include "ui/common/picture.h"

#include <QImage>
#include <algorithm>

#include "core/config/paths.h"

namespace kestrix::ui {

namespace {

// What the decoded pictures may take, in kilobytes: every thumbnail of every group and a few
// hundred previews.
constexpr qsizetype kPictureCacheKilobytes = 160 * 1024;

std::size_t Slot(PortraitSet set, PortraitSize size) {
    return (set == PortraitSet::Main ? 0 : 3) + static_cast<std::size_t>(size);
}

}  // namespace

BrowserPortraits::BrowserPortraits(std::array<std::string, 3> mainFiles,
                                   std::array<std::string, 3> extendedFiles)
    : pictures_(kPictureCacheKilobytes) {
    for (std::size_t k = 0; k < 3; ++k) {
        libraries_[k].file = std::move(mainFiles[k]);
        libraries_[3 + k].file = std::move(extendedFiles[k]);
    }
}

const PortraitLibrary* BrowserPortraits::library(PortraitSet set, PortraitSize size) {
    Library& lib = libraries_[Slot(set, size)];
    if (!lib.tried) {
        lib.tried = true;
        const std::filesystem::path native = NativePath(lib.file);
        Outcome<PortraitLibrary> opened = OpenPortraitLibrary(native);
        if (opened)
            lib.opened = std::move(*opened);
        else
            problems_.push_back(opened.problem());
    }
    return lib.opened ? &*lib.opened : nullptr;
}

QPixmap BrowserPortraits::picture(PortraitSet set, PortraitSize size, std::int32_t index,
                                  QSize box) {
    const std::uint64_t key =
        (static_cast<std::uint64_t>(Slot(set, size)) << 32) | static_cast<std::uint32_t>(index);
    if (const QPixmap* known = pictures_.object(key);
        known && (known->isNull() || known->size() == box))
        return *known;
    const PortraitLibrary* from = library(set, size);
    if (!from)
        return {};  // a library that could not be opened is not tried again anyway
    QPixmap pixmap;
    const Outcome<RgbImage> drawn = drawer_.Draw(*from, index);
    ++decodeCount_;
    if (drawn)
        pixmap = PixmapOfPicture(*drawn, box);
    // A picture that cannot be drawn is kept too, so that it is not decoded again and again.
    const qsizetype cost = std::max<qsizetype>(1, pixmap.width() * pixmap.height() * 4 / 1024);
    pictures_.insert(key, new QPixmap(pixmap), cost);
    return pixmap;
}

std::vector<Problem> BrowserPortraits::takeProblems() {
    std::vector<Problem> taken;
    taken.swap(problems_);
    return taken;
}

}  // namespace kestrix::ui
