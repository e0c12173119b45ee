// A player's picture into the three sizes of a library set (about 47 MB, the main set of the demo
// game), written crash-safely, beside writing the same three files with fsync alone; and the
// encoder: libsquish alone on the large picture's blocks, beside our path (frame, scale, encode and
// decode again for the preview) and beside the import dialog's preview of all three sizes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <squish.h>
#include <unistd.h>

#include <QImage>
#include <array>
#include <filesystem>
#include <memory>

#include "core/io/file_io.h"
#include "core/portrait/picture_import.h"
#include "demo/demo_game.h"
#include "imaging/import_image.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrix;

constexpr int kIndex = 100;

struct Set {
    kestrix::test::TempFolder folder{"bench-import"};
    std::array<fs::path, 3> files;
    std::array<Bytes, 3> bytes;
    std::array<PictureTexture, 3> where;
    QImage image;

    Set() {
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(k);
            std::string name = "KAO_";
            name += std::to_string(k);
            name += ".N13";
            files[i] = folder.path() / name;
            bytes[i] = demo::PortraitLibraryFile(demo::PortraitSet::Main, 1600, k);
            kestrix::test::WriteBytes(files[i], bytes[i]);
            where[i] = *FindPictureTexture(files[i], kIndex);
        }
        // A photograph-sized image with detail everywhere.
        image = QImage(1200, 1600, QImage::Format_RGBA8888);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
        }
    }
    RgbaImage Picture(std::size_t k) const {
        const QSize size(where[k].width, where[k].height);
        return *FramedPicture(image, CentredFrame(image.size(), size), size);
    }
};

Set& TheSet() {
    static const auto set = std::make_unique<Set>();
    return *set;
}

// The import of one picture into the three files (the first run also writes the backups).
void ImportIntoSet(benchmark::State& state) {
    Set& set = TheSet();
    std::array<RgbaImage, 3> pictures;
    for (std::size_t k = 0; k < 3; ++k)
        pictures[k] = set.Picture(k);
    std::array<PictureInto, 3> into;
    for (std::size_t k = 0; k < 3; ++k)
        into[k] = {set.files[k], &pictures[k]};
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportPictures(into, kIndex).front().ok());
}
BENCHMARK(ImportIntoSet)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The floor: the same three files written in place and forced to the disk, nothing else.
void WriteSetWithFsync(benchmark::State& state) {
    Set& set = TheSet();
    for (auto _ : state) {
        for (std::size_t k = 0; k < 3; ++k) {
            const int fd = ::open(set.files[k].c_str(), O_WRONLY);
            benchmark::DoNotOptimize(::write(fd, set.bytes[k].data(), set.bytes[k].size()));
            ::fsync(fd);
            ::close(fd);
        }
    }
}
BENCHMARK(WriteSetWithFsync)->Unit(benchmark::kMillisecond);

// The same three files through the crash-safe save alone (temporary file, fsync, rename): what the
// import costs beyond reading and encoding.
void SaveSetCrashSafely(benchmark::State& state) {
    Set& set = TheSet();
    for (auto _ : state) {
        for (std::size_t k = 0; k < 3; ++k)
            benchmark::DoNotOptimize(SaveKeepingTail(set.files[k], set.bytes[k]).ok());
    }
}
BENCHMARK(SaveSetCrashSafely)->Unit(benchmark::kMillisecond);

// libsquish alone on the large picture, with the fit the import uses.
void SquishAlone(benchmark::State& state) {
    Set& set = TheSet();
    const RgbaImage picture = set.Picture(0);
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(
        squish::GetStorageRequirements(picture.width, picture.height, squish::kDxt3)));
    for (auto _ : state) {
        squish::CompressImage(picture.pixels.data(), picture.width, picture.height, blocks.data(),
                              squish::kDxt3 | squish::kColourIterativeClusterFit);
        benchmark::DoNotOptimize(blocks.data());
    }
}
BENCHMARK(SquishAlone)->Unit(benchmark::kMillisecond);

// Our path for the same picture: frame and scale, encode, decode again as the game draws it.
void FrameEncodeAndPreview(benchmark::State& state) {
    Set& set = TheSet();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawnAsImported(set.Picture(0), set.where[0]).pixels.data());
}
BENCHMARK(FrameEncodeAndPreview)->Unit(benchmark::kMillisecond);

// What the import dialog does when the frame moves: the three sizes framed and previewed.
void DialogPreviewOfThreeSizes(benchmark::State& state) {
    Set& set = TheSet();
    for (auto _ : state) {
        for (std::size_t k = 0; k < 3; ++k)
            benchmark::DoNotOptimize(DrawnAsImported(set.Picture(k), set.where[k]).pixels.data());
    }
}
BENCHMARK(DialogPreviewOfThreeSizes)->Unit(benchmark::kMillisecond);

// The same while the frame moves: the quicker fit.
void DialogPreviewWhileMoving(benchmark::State& state) {
    Set& set = TheSet();
    for (auto _ : state) {
        for (std::size_t k = 0; k < 3; ++k) {
            benchmark::DoNotOptimize(
                DrawnAsImported(set.Picture(k), set.where[k], BlockFit::Quick).pixels.data());
        }
    }
}
BENCHMARK(DialogPreviewWhileMoving)->Unit(benchmark::kMillisecond);

}  // namespace
