// kestrix-cli roster row N [--file EDATA --edition jp|tc]
// kestrix-cli roster officer V [--file EDATA --edition jp|tc]
// kestrix-cli roster import FILE
// kestrix-cli roster export FILE
// Prints one row of the historical-officer roster with its officer number as JSON. The built-in
// rows come from the table in use (the player's installed table, else the program folder's);
// with --file, the officers of an edit-data file fill the rows from 2307 on, as in the editor.
// import checks a player's table (tabs, or commas in a .csv file) and installs it into the user's
// data folder; export writes the built-in rows of the table in use.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/json.h"
#include "core/config/program_folder.h"
#include "core/editor/officer_commands.h"
#include "core/editor/roster_table.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"

namespace kestrix::cli {
namespace {

struct RosterOptions {
    std::string file;
    std::string edition = "jp";
    int row = 0;
    std::int32_t officer = 0;
    std::string tableFile;
};

// The roster as the editor holds it after loading: a damaged table file is told and the
// stand-in rows serve, as in the editor.
Outcome<std::unique_ptr<NameTables>> LoadNames(const RosterOptions& options) {
    auto names = std::make_unique<NameTables>();
    if (const Outcome<> loaded = LoadRosterInUse(names->roster, ProgramFolder(), UserDataFolder());
        !loaded)
        Warn(loaded.problem());
    if (options.file.empty())
        return names;

    if (Outcome<> tables = LoadTables(); !tables)
        return tables.problem();
    auto table = std::make_unique<OfficerTable>();
    const Outcome<EditDataLoad> load = EditDataFile(options.file).Load(*table);
    if (!load)
        return load.problem();
    if (load->missing)
        return Problem{msg::kEditDataMissing, options.file, {}, ProblemKind::Missing};
    RefreshNameTables(*table, *names, EditionOf(options.edition));
    return names;
}

Outcome<> PrintRow(const RosterOptions& options, std::optional<int> r) {
    const Outcome<std::unique_ptr<NameTables>> names = LoadNames(options);
    if (!names)
        return names.problem();
    if (!r) {
        return Problem{msg::Fill(msg::kRosterNoOfficer, {std::to_string(options.officer)}),
                       {},
                       {},
                       ProblemKind::Refused};
    }
    const HistoricalRoster& roster = (*names)->roster;
    const RosterRow* row = roster.Row(*r);
    if (row == nullptr) {
        return Problem{
            msg::Fill(msg::kRosterNoRow, {std::to_string(*r), std::to_string(roster.RowCount())}),
            {},
            {},
            ProblemKind::Refused};
    }
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("row", *r);
    json.Field("officer", HistoricalRoster::OfficerOfRow(*r));
    for (const RosterColumn& column : kRosterColumns)
        json.Field(column.key, Cp936ToUtf8(row->*column.cell));
    json.EndObject();
    return {};
}

void AddFileOptions(CLI::App* command, RosterOptions& options) {
    auto* file = command->add_option("--file", options.file,
                                     "edit-data file whose officers fill the rows from 2307 on");
    command->add_option("--edition", options.edition, "game edition of --file: jp or tc")
        ->check(CLI::IsMember({"jp", "tc"}))
        ->needs(file);
}

const CommandRegistrar kRoster([](CLI::App& app) {
    auto* roster = app.add_subcommand("roster", "rows of the historical-officer roster");
    roster->require_subcommand(1);
    auto options = std::make_shared<RosterOptions>();

    auto* row = roster->add_subcommand("row", "print roster row N");
    row->add_option("N", options->row, "roster row (0 is the \"无\" row)")->required();
    AddFileOptions(row, *options);
    OnRun(row, [options] { return PrintRow(*options, options->row); });

    auto* officer = roster->add_subcommand("officer", "print the roster row of officer number V");
    officer->add_option("V", options->officer, "officer number (0..2306, or 10000 + slot)")
        ->required();
    AddFileOptions(officer, *options);
    OnRun(officer, [options] {
        return PrintRow(*options, HistoricalRoster::RowOfOfficer(options->officer));
    });

    auto* import = roster->add_subcommand(
        "import", "check a roster table (TSV, or CSV by its .csv name) and install it for Kestrix");
    import->add_option("FILE", options->tableFile, "the table: 2307 rows of 8 columns, UTF-8")
        ->required();
    OnRun(import, [options]() -> Outcome<> {
        const Outcome<std::filesystem::path> installed =
            InstallRosterTable(std::filesystem::path(options->tableFile), UserDataFolder());
        if (!installed)
            return installed.problem();
        const std::u8string text = installed->u8string();
        std::cout << msg::kRosterInstalled << std::string(text.begin(), text.end()) << '\n';
        return {};
    });

    auto* exportTable =
        roster->add_subcommand("export", "write the built-in rows of the roster table in use");
    exportTable->add_option("FILE", options->tableFile, "the file to write (TSV)")->required();
    OnRun(exportTable, [options]() -> Outcome<> {
        const Outcome<std::unique_ptr<NameTables>> names = LoadNames(*options);
        if (!names)
            return names.problem();
        const std::filesystem::path target = std::filesystem::path(options->tableFile);
        if (Outcome<> written = ExportRosterTable((*names)->roster, target); !written)
            return written;
        std::cout << msg::kRosterExported << options->tableFile << '\n';
        return {};
    });
});

}  // namespace
}  // namespace kestrix::cli
