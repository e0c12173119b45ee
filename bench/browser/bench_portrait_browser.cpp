// The portrait browser's page switch, up to the painted thumbnail area, beside the pure decoding
// of the same 40 pictures: from a cold picture cache (every thumbnail decoded and scaled) and from
// a warm one (a page seen before). Also a group switch into the extended set and a hover with its
// three decodes. The libraries are the demo game's, middle pictures of 60 x 64 texels in 64-texel
// textures, some of them plain pixels or 128-texel textures.
// Run it offscreen: QT_QPA_PLATFORM=offscreen bench_browser

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEnterEvent>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/config/paths.h"
#include "core/portrait/portrait_library.h"
#include "demo/demo_game.h"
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

void WriteFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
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
            WriteFile(NativePath(ctx.paths.KaoLibPaths()[static_cast<std::size_t>(k)]),
                      demo::PortraitLibraryFile(demo::PortraitSet::Main, kPictures, k));
            WriteFile(NativePath(ctx.paths.EditKaoLibPaths()[static_cast<std::size_t>(k)]),
                      demo::PortraitLibraryFile(demo::PortraitSet::Extended, kPictures, k));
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
            const RgbImage image = drawer.Draw(*opened.library, page * 40 + i);
            benchmark::DoNotOptimize(image.pixels.data());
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
