// The portrait browser's page switch, up to the painted thumbnail area, beside the pure decoding
// of the same 40 pictures: from a cold picture cache (every thumbnail decoded and scaled) and from
// a warm one (a page seen before). Also a group switch into the extended set and a hover with its
// three decodes. The pictures are the demo game's, drawn at the sizes of the boxes they fill
// (large 200 x 240 in 256-texel textures, middle 96 x 120 in 128-texel ones, small 60 x 60 in
// 64-texel ones) and stored as block textures, every ninth as plain pixels.
// Run it offscreen: QT_QPA_PLATFORM=offscreen bench_browser

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEnterEvent>
#include <filesystem>
#include <memory>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/portrait/library_writer.h"
#include "core/portrait/portrait_library.h"
#include "demo/demo_pictures.h"
#include "support/bytes.h"
#include "ui/browser/portrait_browser_window.h"
#include "ui/browser/portrait_preview_window.h"
#include "ui/common/app_context.h"
#include "ui/common/scripted_shell.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrix;
using namespace kestrix::ui;

// The groups a switch goes between: the first pages of 史实武将① and of 追加①.
constexpr int kPictures = 280;

// The library of one size: 0 large, 1 middle, 2 small.
Bytes Library(demo::PortraitSet set, int size) {
    static constexpr int kWidth[3] = {200, 96, 60}, kHeight[3] = {240, 120, 60};
    const int w = kWidth[size], h = kHeight[size];
    const int side = PortraitTextureSide(w);
    std::vector<LibraryPicture> pictures;
    for (int i = 0; i < kPictures; ++i) {
        const QImage image = demo::DrawPortrait(set, i, w, h, side);
        LibraryPicture p{static_cast<std::int16_t>(w), static_cast<std::int16_t>(h),
                         kBlockTextureFormat, demo::EncodeBlocks(image)};
        if (i % 9 == 8) {
            p.format = 0x0020;
            p.data = demo::PlainPixels(image, true);
        }
        pictures.push_back(std::move(p));
    }
    return BuildPortraitLibrary(pictures);
}

struct Browser {
    fs::path root = fs::temp_directory_path() / "kestrix-bench-browser";
    ScriptedShell shell;
    AppContext ctx{shell, root / "program"};
    std::unique_ptr<PortraitBrowserWindow> window;
    QWidget* area = nullptr;

    Browser() {
        fs::remove_all(root);
        ctx.paths.GamePath = root.string() + "/game\\";
        ctx.paths.EditKaoPath = root.string() + "/edit\\";
        for (int k = 0; k < 3; ++k) {
            test::WriteBytes(NativePath(ctx.paths.KaoLibPaths()[static_cast<std::size_t>(k)]),
                             Library(demo::PortraitSet::Main, k));
            test::WriteBytes(NativePath(ctx.paths.EditKaoLibPaths()[static_cast<std::size_t>(k)]),
                             Library(demo::PortraitSet::Extended, k));
        }
        window = std::make_unique<PortraitBrowserWindow>(ctx, nullptr);
        window->open();
        area = window->findChild<QWidget*>("Picture1");
        QApplication::processEvents();
    }
    ~Browser() {
        window.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Made after the QApplication and gone before it.
std::unique_ptr<Browser> theBrowser;

Browser& TheBrowser() {
    if (!theBrowser)
        theBrowser = std::make_unique<Browser>();
    return *theBrowser;
}

void PageSwitchCold(benchmark::State& state) {
    Browser& b = TheBrowser();
    b.window->showGroup(0);
    int page = 0;
    for (auto _ : state) {
        b.window->portraits().forgetPictures();
        page = (page + 1) % 6;
        b.window->showPage(page);
        benchmark::DoNotOptimize(b.area->grab());
    }
    state.SetItemsProcessed(state.iterations() * PortraitBrowserWindow::kThumbnails);
}
BENCHMARK(PageSwitchCold)->Unit(benchmark::kMillisecond);

void PageSwitchWarm(benchmark::State& state) {
    Browser& b = TheBrowser();
    b.window->showGroup(0);
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % 6;
        b.window->showPage(page);
        benchmark::DoNotOptimize(b.area->grab());
    }
    state.SetItemsProcessed(state.iterations() * PortraitBrowserWindow::kThumbnails);
}
BENCHMARK(PageSwitchWarm)->Unit(benchmark::kMillisecond);

// What a page switch cannot do without: decoding its 40 pictures, nothing scaled or shown.
void DecodeFortyPictures(benchmark::State& state) {
    Browser& b = TheBrowser();
    const auto opened = OpenPortraitLibrary(NativePath(b.ctx.paths.KaoLibPaths()[1]));
    PortraitDrawer drawer;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % 6;
        for (int i = 0; i < PortraitBrowserWindow::kThumbnails; ++i) {
            const Outcome<RgbImage> image = drawer.Draw(*opened, page * 40 + i);
            benchmark::DoNotOptimize(image->pixels.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * PortraitBrowserWindow::kThumbnails);
}
BENCHMARK(DecodeFortyPictures)->Unit(benchmark::kMillisecond);

// Between a main and an extended group, each time from a cold cache.
void GroupSwitchCold(benchmark::State& state) {
    Browser& b = TheBrowser();
    int group = 0;
    for (auto _ : state) {
        b.window->portraits().forgetPictures();
        group = group == 0 ? 12 : 0;
        b.window->showGroup(group);
        benchmark::DoNotOptimize(b.area->grab());
    }
}
BENCHMARK(GroupSwitchCold)->Unit(benchmark::kMillisecond);

// The mouse entering a thumbnail: the large, middle and small picture decoded and the preview
// painted.
void HoverCold(benchmark::State& state) {
    Browser& b = TheBrowser();
    b.window->showGroup(0);
    int thumbnail = 0;
    for (auto _ : state) {
        b.window->portraits().forgetPictures();
        thumbnail = (thumbnail + 1) % PortraitBrowserWindow::kThumbnails;
        QWidget* place = b.window->findChild<QWidget*>(QStringLiteral("CGBR(%1)").arg(thumbnail));
        const QPointF inside(5, 5);
        QEnterEvent enter(inside, inside, place->mapToGlobal(inside));
        QApplication::sendEvent(place, &enter);
        benchmark::DoNotOptimize(b.window->preview().grab());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(place, &leave);
    }
}
BENCHMARK(HoverCold)->Unit(benchmark::kMillisecond);

// A first opening: the window built, the libraries of the first group opened (their tables
// only) and its first page decoded and painted.
void OpenBrowser(benchmark::State& state) {
    Browser& b = TheBrowser();
    for (auto _ : state) {
        PortraitBrowserWindow window(b.ctx, nullptr);
        window.open();
        benchmark::DoNotOptimize(window.findChild<QWidget*>("Picture1")->grab());
    }
}
BENCHMARK(OpenBrowser)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theBrowser.reset();
    return 0;
}
