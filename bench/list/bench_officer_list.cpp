// Rebuilding the officer grid of 1000 officers with portraits on, up to the first painted screen:
// from a cold portrait cache (every visible row decoded) and from a warm one (a rebuild after an
// edit). Beside them, the model's rebuild alone, without painting. The portraits are
// block textures of 64 x 64 texels in 1000 different pictures; only the rows in view are drawn.
// Last, a switch of the display script with the editor and the list window loaded: the 2307
// roster names, the editor's officer and lists, the captions and the grid, up to the painted grid.
// Run it offscreen: QT_QPA_PLATFORM=offscreen bench_list

#include <benchmark/benchmark.h>
#include <cstdio>

#include <QApplication>
#include <QTableView>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/officer/edit_data_file.h"
#include "core/portrait/library_writer.h"
#include "core/text/game_text.h"
#include "support/bytes.h"
#include "ui/common/app_context.h"
#include "ui/common/scripted_shell.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/list/officer_list_model.h"
#include "ui/list/officer_list_window.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrix;
using namespace kestrix::ui;

// The number of officers and of pictures in each main library; officer i uses picture i, so each
// of the 1000 rows shows a different portrait.
constexpr int kOfficers = 1000;

// Each picture is 64 x 64 with a 128-texel block texture; the data starts zeroed by resize, so the
// first 8 bytes of every block stay 0.
Bytes PortraitLibrary(int count) {
    std::vector<LibraryPicture> pictures;
    for (int i = 0; i < count; ++i) {
        LibraryPicture p;
        p.width = 64;
        p.height = 64;
        p.format = kBlockTextureFormat;
        // 16 block rows of 32 blocks (side 128), each picture its own colours.
        p.data.resize(16 * 32 * kTextureBlockBytes);
        for (std::size_t b = 0; b < p.data.size(); b += kTextureBlockBytes) {
            // Bytes 8 to 11 depend on the picture and the block offset, for example picture 2 at
            // offset 0 gets 14 in byte 8, so no two pictures share their blocks.
            p.data[b + 8] = static_cast<std::uint8_t>(i * 7 + b);
            p.data[b + 9] = static_cast<std::uint8_t>(i);
            p.data[b + 10] = static_cast<std::uint8_t>(b >> 4);
            p.data[b + 11] = static_cast<std::uint8_t>(i >> 3);
            std::memset(&p.data[b + 12], 0x1B, 4);
        }
        pictures.push_back(std::move(p));
    }
    return BuildPortraitLibrary(pictures);
}

// The whole game folder lives under the system temp folder and is removed both before it is built
// and after the benchmarks end.
struct Game {
    fs::path root = fs::temp_directory_path() / "kestrix-bench-list";
    ScriptedShell shell;
    AppContext ctx{shell, root / "program"};
    std::unique_ptr<OfficerDocument> document;
    std::unique_ptr<OfficerListWindow> window;
    std::unique_ptr<OfficerEditorWindow> editor;

    Game() {
        // Removing the root first keeps files from an earlier run out of this one.
        fs::remove_all(root);
        ctx.paths.GamePath = root.string() + "/game\\";
        ctx.paths.EditKaoPath = root.string() + "/edit\\";
        ctx.paths.WjDatPath = root.string() + "/EDATA000.13q";
        ctx.paths.BushouFolder = root.string() + "/BUSHOU\\";
        // Each main library path gets all 1000 pictures; the edit libraries hold only 4.
        for (const std::string& lib : ctx.paths.KaoLibPaths())
            test::WriteBytes(NativePath(lib), PortraitLibrary(kOfficers));
        for (const std::string& lib : ctx.paths.EditKaoLibPaths())
            test::WriteBytes(NativePath(lib), PortraitLibrary(4));

        auto table = std::make_unique<OfficerTable>();
        table->emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
        std::memcpy(table->header.data(), kFileTag, kFileTagSize);
        // Every officer gets the same family name and a given name ending in its index; appearance
        // alternates 0 and 1, and only every seventh officer has a distribution, 1500 + i % 100
        // (officer 14 gets 1514), the rest -1.
        for (int i = 0; i < kOfficers; ++i) {
            OfficerSlot& s = table->slots[static_cast<std::size_t>(i)];
            StampRecordHead(s.record);
            StoreText(s.record.familyName, Utf8ToCp936("织田"), kEditionJP, true);
            StoreText(s.record.givenName, Utf8ToCp936("信长") + std::to_string(i), kEditionJP,
                      true);
            s.record.portraitNumber = i;
            s.companion.appearance = i % 2;
            s.companion.distribution = i % 7 == 0 ? 1500 + i % 100 : -1;
            s.companion.styleIndex = 1;
        }
        // The count is set after the slots are filled, and the table is then written as a whole
        // edit-data image.
        table->officerCount = kOfficers;
        test::WriteBytes(NativePath(ctx.paths.WjDatPath), EditDataImage(*table));

        document = std::make_unique<OfficerDocument>(
            kEditionJP, OfficerWorkspaceFiles{NativePath(ctx.paths.WjDatPath),
                                              NativePath(ctx.paths.BushouFolder), ProgramFolder()});
        // The list window is made before the document loads and the editor after it; slot 3 is
        // made current, and the shown window gets its pending events processed before any
        // benchmark starts.
        window = std::make_unique<OfficerListWindow>(ctx, *document);
        (void)document->load();
        editor = std::make_unique<OfficerEditorWindow>(ctx, *document);
        document->setCurrentSlot(3);
        window->show();
        QApplication::processEvents();
    }
    // Both windows are destroyed before the folder holding their files is removed.
    ~Game() {
        editor.reset();
        window.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The grid is looked up by object name on every call, and the result is null if no such child
    // exists.
    QTableView* grid() const { return window->findChild<QTableView*>("MFLX"); }
};

// Made after the QApplication and gone before it.
std::unique_ptr<Game> theGame;

// Made on first use, which comes after main has built the QApplication; main resets it before the
// application goes away.
Game& TheGame() {
    if (!theGame)
        theGame = std::make_unique<Game>();
    return *theGame;
}

// reopen() runs inside the timed loop, so its cost is counted together with the rebuild and the
// grab that paints the grid.
void RebuildAndPaintColdPortraits(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) {
        game.ctx.portraits().reopen();
        game.window->rebuildGrid();
        benchmark::DoNotOptimize(game.grid()->grab());
    }
}
BENCHMARK(RebuildAndPaintColdPortraits)->Unit(benchmark::kMillisecond);

// Without a reopen, the portraits drawn in earlier iterations are still available to each rebuild.
void RebuildAndPaintWarmPortraits(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) {
        game.window->rebuildGrid();
        benchmark::DoNotOptimize(game.grid()->grab());
    }
}
BENCHMARK(RebuildAndPaintWarmPortraits)->Unit(benchmark::kMillisecond);

// Only the model is rebuilt and its row count read; nothing is grabbed, so no painting is timed.
void RebuildModelOnly(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) {
        game.window->gridModel().rebuild(true);
        benchmark::DoNotOptimize(game.window->gridModel().rowCount());
    }
}
BENCHMARK(RebuildModelOnly)->Unit(benchmark::kMillisecond);

void SwitchScript(benchmark::State& state) {
    Game& game = TheGame();
    // next++ % 3 cycles BIG, FT, GB, so every iteration changes the script from the previous one,
    // the first time to BIG.
    const UiScript scripts[] = {UiScript::BIG, UiScript::FT, UiScript::GB};
    std::size_t next = 0;
    for (auto _ : state) {
        game.document->setScript(scripts[next++ % 3]);
        benchmark::DoNotOptimize(game.grid()->grab());
    }
}
BENCHMARK(SwitchScript)->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform is set only when the variable is empty, and before the QApplication is
// made, because the platform is chosen at construction.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The tables are loaded before any benchmark runs; on failure the problem is printed and the
    // program exits with 1.
    if (const Outcome<> tables = LoadAllTables(ProgramFolder()); !tables) {
        std::fprintf(stderr, "%s\n", tables.problem().Text().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Reset here because app, a local, is destroyed only at return, and the windows must go before
    // it.
    theGame.reset();
    return 0;
}
