#pragma once
// The officer table as a spreadsheet file: every officer a row, every field the editor shows a
// column under the editor's caption; texts as the editor shows them (Simplified, UTF-8), options
// as their captions, numbers as numbers. Reading one back plans the change of the table it asks
// for: every cell checked as the editor checks a store, and the list of changes for the player to
// see before anything is applied.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/edition.h"
#include "core/editor/officer_commands.h"
#include "core/editor/officer_form.h"
#include "core/io/problem.h"
#include "core/officer/edit_data_file.h"

namespace kestrix {

// A table file larger than this is no table of 1000 officers, and is not read.
inline constexpr std::size_t kMaxSheetBytes = 64u * 1024 * 1024;

// The file's bytes for PlanSheetImport; a larger file is refused.
Outcome<std::string> ReadSheetFile(const std::filesystem::path& file);

// The separator of a table file: a tab for ".tsv", else a comma.
char SheetSeparatorFor(const std::filesystem::path& file);

// Every officer of `table`, UTF-8 with the byte-order mark, a header row first.
std::string WriteOfficerSheet(const OfficerTable& table, const HistoricalRoster& roster,
                              Edition edition, char separator);

// One changed cell, UTF-8, as the player reads it.
struct SheetChange {
    std::string officer;  // "3 山田太郎"
    std::string column;   // the header
    std::string before;   // empty for a new officer
    std::string after;
    std::string note;  // what the game gets where it differs from the cell ("值 → 値")
};

struct SheetPlan {
    std::unique_ptr<OfficerTable> table;  // the table after the import
    std::vector<SheetChange> changes;
    int changedOfficers = 0;
    int addedOfficers = 0;
};

struct SheetImportOptions {
    char separator = ',';
    // Every row becomes a new officer after the existing ones, and related-officer numbers that
    // name an officer of the file follow it; otherwise rows are matched by their slot.
    bool append = false;
};

// The change the table file `bytes` asks of `table`. A row whose cells are all as an export
// wrote them leaves its officer as it is, byte for byte; a text cell equal to what the export
// wrote keeps the stored bytes. New officers start from `blank` (the editor's new officer).
// Every cell is checked first; up to 20 errors are named (row, column, reason) and nothing is
// planned.
Outcome<SheetPlan> PlanSheetImport(std::string_view bytes, const OfficerTable& table,
                                   const NameTables& names, const OfficerForm& blank,
                                   Edition edition, const SheetImportOptions& options);

// The headers of the columns a batch edit can set: every column an import reads.
std::vector<std::string> BatchEditColumns();

// Sets `column` of the officers in `slots` to `value`, planned and checked like an import of the
// same cells. For a number with a range (the abilities, 生年, 寿命), "+n" or "-n" adds to each
// officer's own value instead, clamped into the range.
Outcome<SheetPlan> PlanBatchEdit(const OfficerTable& table, const NameTables& names,
                                 const OfficerForm& blank, Edition edition,
                                 std::span<const int> slots, std::string_view column,
                                 std::string_view value);

// The plan as lines for the player: a summary, then one line a change.
std::vector<std::string> SheetChangeLines(const SheetPlan& plan);

}  // namespace kestrix
