#pragma once
// The portrait libraries of one run: the three sizes of the main and of the extended set, each
// opened once when a picture of it is first wanted, and the pictures drawn from them, scaled to the
// boxes that asked, in one cache with a memory bound. Every window draws portraits through here, so
// a picture that changes on disk is dropped from every view by one call.

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/io/problem.h"
#include "core/officer/portrait_numbers.h"
#include "core/portrait/portrait_library.h"

namespace kestrix::ui {

// The three files of a library set, in this order.
enum class PortraitSize { Large = 0, Middle = 1, Small = 2 };

// How a picture meets its box: stretched to it, scaled to fit keeping its shape, or kept at its
// own size unless it is larger than the box.
enum class PictureFit { Fill, KeepAspect, ShrinkOnly };

class PortraitShelf : public QObject {
    Q_OBJECT

  public:
    // The library files as program path strings: large, middle, small of each set.
    PortraitShelf(std::array<std::string, 3> mainFiles, std::array<std::string, 3> extendedFiles,
                  QObject* parent = nullptr);

    // The open library, opened on first use; null when it could not be opened, which is not
    // tried again until reopen().
    const PortraitLibrary* library(PortraitSet set, PortraitSize size);

    // Picture `index` of a library in `box`; a null pixmap when the library cannot be opened or
    // the picture cannot be drawn. A picture is decoded once per box and fit while the cache
    // holds it; one that cannot be drawn is remembered too, so painting never retries it.
    QPixmap picture(PortraitSet set, PortraitSize size, std::int32_t index, QSize box,
                    PictureFit fit = PictureFit::Fill);
    QPixmap picture(const std::optional<PortraitPicture>& picture, PortraitSize size, QSize box,
                    PictureFit fit = PictureFit::Fill);

    // The libraries that could not be opened and are not yet told, each once.
    std::vector<Problem> takeProblems();

    // Picture `index` of a set changed on disk: its drawings in every size are dropped and every
    // view is told to draw again.
    void forgetPicture(PortraitSet set, std::int32_t index);
    // The libraries that could not be opened are tried again when next wanted, and told again if
    // they still cannot: a window opening anew, after the player may have mended a file.
    void retryFailed();
    // Drops every drawn picture; the libraries stay open (a cold start, as the benchmarks measure).
    void forgetPictures() { pictures_.clear(); }
    // The library files came, went or changed: every library is opened afresh when next wanted.
    void reopen();

    // How many pictures have been decoded since the start.
    int decodeCount() const { return decodeCount_; }

  Q_SIGNALS:
    // Pictures already shown may be out of date; views draw theirs again.
    void picturesChanged();

  public:
    struct Key {
        int library = 0;
        std::int32_t index = 0;
        int width = 0;
        int height = 0;
        PictureFit fit = PictureFit::Fill;
        friend bool operator==(const Key&, const Key&) = default;
    };

  private:
    struct Library {
        std::string file;
        bool tried = false;
        std::optional<PortraitLibrary> opened;
    };

    std::array<Library, 6> libraries_;
    std::vector<Problem> problems_;
    PortraitDrawer drawer_;
    QCache<Key, QPixmap> pictures_;
    int decodeCount_ = 0;
};

size_t qHash(const PortraitShelf::Key& key, size_t seed = 0) noexcept;

}  // namespace kestrix::ui
