// Opening the officer editor on a full table, the way the splash opens it: the library check, the
// load of 1000 officers, the editor window built, placed and shown. Goal: under 300 ms on top of
// the splash. Run headless: QT_QPA_PLATFORM=offscreen build/bin/bench_editor

#include <benchmark/benchmark.h>
#include <cstdio>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "ui/common/app_context.h"
#include "ui/common/scripted_shell.h"
#include "ui/editor/officer_document.h"
#include "ui/run/officer_editor_run.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// A game folder with the six libraries present and an edit-data file of 1000 officers.
struct FullGame {
    QTemporaryDir dir;
    fs::path root = dir.path().toStdString();
    ScriptedShell shell;
    AppContext ctx{shell, ProgramFolder()};

    FullGame() {
        fs::create_directories(root / "grp");
        fs::create_directories(root / "BUSHOU");
        for (const char* name : {"KAO_l.N13", "KAO_M.N13", "KAO_s.N13", "EDIT_KAO_l.N13",
                                 "EDIT_KAO_M.n13", "EDIT_KAO_s.N13"})
            std::ofstream(root / "grp" / name) << "library";
        const std::string folder = root.string() + "/";
        ctx.paths.GamePath = folder;
        ctx.paths.EditKaoPath = folder;
        ctx.paths.WjDatPath = folder + "EDATA000.13q";
        ctx.paths.BushouFolder = folder + "BUSHOU/";
        ctx.pathsLoaded = true;

        OfficerDocument document(kEditionJP,
                                 {root / "EDATA000.13q", root / "BUSHOU", ProgramFolder()});
        (void)document.load();
        OfficerForm form = document.workspace().DefaultForm();
        for (int i = 0; i < 1000; ++i) {
            form.names = {Utf8ToCp936("武将"), std::to_string(i)};
            (void)document.add(form);
        }
        (void)document.saveAll();
    }
};

void BM_OpenEditorOnThousandOfficers(benchmark::State& state) {
    static FullGame game;
    for (auto _ : state) {
        auto run = OfficerEditorRun::Open(game.ctx, {});
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(run.get());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditorOnThousandOfficers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const Outcome<> tables = LoadAllTables(ProgramFolder()); !tables) {
        std::fprintf(stderr, "%s\n", tables.problem().Text().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
