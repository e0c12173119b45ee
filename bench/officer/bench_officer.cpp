// Load and Save all of a full edit-data file (1000 officers, mixed link flags) against copying the
// same file, the least any load or save has to do.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/config/program_folder.h"
#include "core/officer/edit_data_file.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrix;

// The folder name includes the process id, so two runs at once use different folders.
struct Fixture {
    fs::path folder;
    fs::path file;
    std::unique_ptr<OfficerTable> table = std::make_unique<OfficerTable>();

    Fixture() {
        folder =
            fs::temp_directory_path() / ("kestrix-bench-officer-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = folder / "EDATA000.13q";
        table->emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
        // Each slot gets the record tag, birth year 1500 + i and companion id 10000 + i; the
        // favoured flag alternates by i % 2 and the disliked flag is set only when i % 3 == 0, so
        // slot 6 has favoured flag 0 and disliked flag 1.
        for (int i = 0; i < kTableSlots; ++i) {
            OfficerSlot& s = table->slots[static_cast<std::size_t>(i)];
            std::memcpy(s.record.recordTag.data(), kRecordTag, s.record.recordTag.size());
            s.record.birthYear = 1500 + i;
            s.favouredOfficer = {i % 2, i};
            s.dislikedOfficer = {i % 3 == 0 ? 1 : 0, i};
            s.companion.officerId = 10000 + i;
            s.companion.styleIndex = i % 5;
        }
        table->officerCount = kTableSlots;
        if (!EditDataFile(file).SaveAll(*table))
            std::abort();  // the benchmarks below would measure nothing
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// A function-local static, built by the first benchmark that calls it.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_Load(benchmark::State& state) {
    auto& f = Shared();
    // The table and file object are made once, and each iteration loads into the same table; any
    // load failure aborts the run.
    auto table = std::make_unique<OfficerTable>();
    EditDataFile file(f.file);
    for (auto _ : state) {
        if (!file.Load(*table))
            std::abort();
        benchmark::DoNotOptimize(table->officerCount);
    }
    // Bytes processed are the iterations times the file's size on disk.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(f.file)));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_SaveAll(benchmark::State& state) {
    auto& f = Shared();
    EditDataFile file(f.file);
    for (auto _ : state) {
        // Each iteration writes the same table over the fixture's own file; a failure marks the
        // benchmark as skipped with the problem text.
        const Outcome<> r = file.SaveAll(*f.table);
        if (!r.ok())
            state.SkipWithError(r.problem().Text().c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(f.file)));
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

// The reference: copying the same file over another one.
void BM_CopyFile(benchmark::State& state) {
    auto& f = Shared();
    // The copy is overwritten on each iteration, in the fixture's folder, so it is removed with
    // it.
    const fs::path copy = f.folder / "copy.13q";
    for (auto _ : state) {
        fs::copy_file(f.file, copy, fs::copy_options::overwrite_existing);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(f.file)));
}
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMicrosecond);

// The in-memory parts on their own: parse and build the file's bytes.
void BM_ParseOnly(benchmark::State& state) {
    auto& f = Shared();
    // The file is read once outside the loop, so only parsing into the reused table is timed.
    const Bytes bytes = *ReadFileBytes(f.file);
    auto table = std::make_unique<OfficerTable>();
    for (auto _ : state) {
        ParseEditData(bytes, *table);
        benchmark::DoNotOptimize(table->officerCount);
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

void BM_ImageOnly(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) {
        // Builds the file's bytes from the shared table without writing them anywhere.
        Bytes image = EditDataImage(*f.table);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_ImageOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
