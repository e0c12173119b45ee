// Speed of the text conversions on the amounts the editor converts at once: the historical
// roster's 2307 names for a change of display script, and the names of a full officer table
// written to and read from the game's Shift-JIS.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"

namespace {

// Made-up names of common GB2312 characters (first level, rows 0xB0-0xD7), the same every run.
std::vector<std::string> MakeNames(std::size_t count, std::size_t minChars, std::size_t maxChars,
                                   std::uint32_t seed) {
    std::uint32_t state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<std::string> names(count);
    for (auto& name : names) {
        const std::size_t chars = minChars + next() % (maxChars - minChars + 1);
        for (std::size_t i = 0; i < chars; ++i) {
            name.push_back(static_cast<char>(0xB0 + next() % 40));
            name.push_back(static_cast<char>(0xA1 + next() % 94));
        }
    }
    return names;
}

bool TablesReady(benchmark::State& state) {
    static const kestrix::Outcome<> loaded = kestrix::LoadAllTables(kestrix::ProgramFolder());
    if (!loaded.ok())
        state.SkipWithError(loaded.problem().Text().c_str());
    return loaded.ok();
}

std::size_t Characters(const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const auto& t : texts)
        bytes += t.size();
    return bytes / 2;
}

// 2307 rows of 3 to 6 characters: about 10 000 characters.
const std::vector<std::string>& Roster() {
    static const auto roster = MakeNames(2307, 3, 6, 2307);
    return roster;
}

void RosterToTraditional(benchmark::State& state) {
    if (!TablesReady(state))
        return;
    const int mode = static_cast<int>(state.range(0));
    const auto& roster = Roster();
    for (auto _ : state) {
        for (const auto& name : roster)
            benchmark::DoNotOptimize(kestrix::ToTraditional(name, mode));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Characters(roster)));
    state.counters["characters"] = static_cast<double>(Characters(roster));
}
BENCHMARK(RosterToTraditional)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// 1000 officers: family name of 1-2 characters and given name of 2 characters.
const std::vector<std::string>& OfficerNames() {
    static const auto names = [] {
        auto family = MakeNames(1000, 1, 2, 1);
        const auto given = MakeNames(1000, 2, 2, 2);
        family.insert(family.end(), given.begin(), given.end());
        return family;
    }();
    return names;
}

void OfficerNamesToShiftJis(benchmark::State& state) {
    if (!TablesReady(state))
        return;
    const auto& names = OfficerNames();
    for (auto _ : state) {
        for (const auto& name : names)
            benchmark::DoNotOptimize(kestrix::GbkToSjis(name));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Characters(names)));
}
BENCHMARK(OfficerNamesToShiftJis)->Unit(benchmark::kMicrosecond);

void OfficerNamesFromShiftJis(benchmark::State& state) {
    if (!TablesReady(state))
        return;
    std::vector<std::string> stored;
    for (const auto& name : OfficerNames())
        stored.push_back(kestrix::GbkToSjis(name));
    for (auto _ : state) {
        for (const auto& name : stored)
            benchmark::DoNotOptimize(kestrix::SjisToGbk(name));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Characters(stored)));
}
BENCHMARK(OfficerNamesFromShiftJis)->Unit(benchmark::kMicrosecond);

}  // namespace
