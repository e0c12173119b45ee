// The roster table of historical officers (roster.tsv, or a CSV being imported): the parse in both
// cell layouts and both checks, and the table text written back from what a full check accepted.

#include <string_view>

#include "core/editor/roster_table.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const RosterCells cells : {RosterCells::Tabs, RosterCells::Commas}) {
        for (const RosterCheck check : {RosterCheck::Layout, RosterCheck::Full}) {
            const auto rows = ParseRosterTable(text, cells, check);
            if (!rows)
                continue;
            fuzz::Require(rows->size() == HistoricalRoster::kBuiltInRows,
                          "a table not of 2307 rows");
            if (check != RosterCheck::Full)
                continue;
            // A table that passed the full check is written and read back unchanged.
            const auto again =
                ParseRosterTable(RosterTableText(*rows), RosterCells::Tabs, RosterCheck::Full);
            fuzz::Require(again && *again == *rows, "the written table reads back otherwise");
        }
    }
    return 0;
}
