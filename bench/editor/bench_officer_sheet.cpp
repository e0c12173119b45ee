// The officer table as a spreadsheet file, 1000 officers: `officers table export` and
// `officers table import --dry-run` (checks and the list of changes, every officer changed) beside
// `officers dump` of the same file, each as the player runs it; and the export and the planned
// import alone, in the process.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/config/program_folder.h"
#include "core/editor/officer_workspace.h"
#include "core/officer/officer_fixtures.h"
#include "support/cli_run.h"
#include "support/tables.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrix;

// Built once through TheFixture, so writing the data file, loading the workspace and exporting
// both sheets all happen before any timed loop; the workspace stays loaded for the in-process
// benchmarks below.
struct Fixture {
    test::TempFolder folder{"bench-sheet"};
    fs::path data = folder.path() / "EDATA000.13q";
    fs::path sheet = folder.path() / "table.csv";
    fs::path changed = folder.path() / "changed.csv";
    std::unique_ptr<OfficerWorkspace> workspace;

    Fixture() {
        test::LoadProgramTables();
        auto table = std::make_unique<OfficerTable>();
        // Every slot is filled and counted, and MakeSlot cycles through 50 shapes by s % 50, so
        // slot 57 repeats shape 7; each slot's affinityOfficer is then set to the same value, 339.
        table->officerCount = kTableSlots;
        for (int s = 0; s < kTableSlots; ++s) {
            OfficerSlot slot = test::MakeSlot(s % 50);
            slot.record.affinityOfficer = 339;
            table->slots[static_cast<std::size_t>(s)] = slot;
        }
        // The empty slot block comes from the program folder and is set before SaveAll writes the
        // table.
        table->emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
        (void)EditDataFile(data).SaveAll(*table);
        workspace = std::make_unique<OfficerWorkspace>(
            kEditionJP, OfficerWorkspaceFiles{data, folder.path(), ProgramFolder()});
        (void)workspace->Load();
        // The comma-separated export is both the stored sheet and the base text for the edited
        // copy.
        const std::string text = workspace->ExportSheet(',');
        test::WriteBytes(sheet, Bytes(text.begin(), text.end()));
        // Every officer's 統率 changed.
        std::string edited = text;
        // The walk starts after the first line break, so the first line of the export is left as
        // it is; each later row is edited once.
        for (std::size_t at = edited.find("\r\n"); at != std::string::npos;
             at = edited.find("\r\n", at + 2)) {
            std::size_t cell = at + 2;
            // Stepping past 17 commas from the row start lands on the first character of the row's
            // eighteenth field (index 17), whose text up to the next comma becomes "77".
            for (int k = 0; k < 17 && cell < edited.size(); ++k)
                cell = edited.find(',', cell) + 1;
            if (cell > 0 && cell < edited.size())
                edited.replace(cell, edited.find(',', cell) - cell, "77");
        }
        // Every row of this file differs from the data, so the dry-run import and PlanChangedSheet
        // report a change for each officer.
        test::WriteBytes(changed, Bytes(edited.begin(), edited.end()));
    }
};

// A function-local static, made by the first benchmark that runs and shared by all later ones.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void CliDump(benchmark::State& state) {
    Fixture& f = TheFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            test::Cli({"officers", "dump", f.data.string(), "--edition", "jp"}).status);
}
// UseRealTime reports wall-clock time per iteration rather than the benchmark thread's CPU time,
// as for the other two command-line benchmarks.
BENCHMARK(CliDump)->Unit(benchmark::kMillisecond)->UseRealTime();

void CliTableExport(benchmark::State& state) {
    Fixture& f = TheFixture();
    // The same output file is written over on each iteration.
    const std::string out = (f.folder.path() / "out.csv").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            test::Cli({"officers", "table", "export", f.data.string(), out, "--edition", "jp"})
                .status);
    }
}
BENCHMARK(CliTableExport)->Unit(benchmark::kMillisecond)->UseRealTime();

void CliTableImportDryRun(benchmark::State& state) {
    Fixture& f = TheFixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(test::Cli({"officers", "table", "import", f.data.string(),
                                            f.changed.string(), "--dry-run", "--edition", "jp"})
                                     .status);
    }
}
BENCHMARK(CliTableImportDryRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportSheet(benchmark::State& state) {
    Fixture& f = TheFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.workspace->ExportSheet(',').size());
}
BENCHMARK(ExportSheet)->Unit(benchmark::kMillisecond);

void PlanChangedSheet(benchmark::State& state) {
    Fixture& f = TheFixture();
    // The changed sheet is read once outside the loop, so only planning is timed; the dereference
    // expects the read to succeed.
    const std::string text = *ReadSheetFile(f.changed);
    for (auto _ : state) {
        const Outcome<SheetPlan> plan = f.workspace->PlanSheet(text, {});
        // A failed plan still passes 0 to DoNotOptimize, and the benchmark is then marked as
        // skipped with the problem's text.
        benchmark::DoNotOptimize(plan.ok() ? plan->changes.size() : 0);
        if (!plan.ok())
            state.SkipWithError(plan.problem().Text().c_str());
    }
}
BENCHMARK(PlanChangedSheet)->Unit(benchmark::kMillisecond);

}  // namespace
