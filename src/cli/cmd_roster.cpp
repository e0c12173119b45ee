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

// The roster as the editor holds it after loading: a damaged table file is reported and the
// stand-in rows serve, as in the editor.
std::unique_ptr<NameTables> LoadNames(const RosterOptions& options) {
    auto names = std::make_unique<NameTables>();
    const Outcome<> loaded = LoadRosterInUse(names->roster, ProgramFolder(), UserDataFolder());
    if (!loaded)
        std::cerr << "kestrix-cli: " << loaded.problem().Text() << '\n';
    if (options.file.empty())
        return names;

    LoadTablesOrFail();
    auto table = std::make_unique<OfficerTable>();
    const Outcome<EditDataLoad> load = EditDataFile(options.file).Load(*table);
    if (!load)
        Fail(load.problem().Text());
    if (load->missing)
        Fail(Problem{msg::kEditDataMissing, options.file, {}}.Text());
    RefreshNameTables(*table, *names, EditionOf(options.edition));
    return names;
}

void PrintRow(const HistoricalRoster& roster, int r) {
    const RosterRow* row = roster.Row(r);
    if (row == nullptr) {
        Fail(msg::Fill(msg::kRosterNoRow, {std::to_string(r), std::to_string(roster.RowCount())}));
    }
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("row", r);
    json.Field("officer", HistoricalRoster::OfficerOfRow(r));
    json.Field("name", Cp936ToUtf8(row->name));
    json.Field("portraitNumber", Cp936ToUtf8(row->portraitNumber));
    json.Field("leadership", Cp936ToUtf8(row->leadership));
    json.Field("valour", Cp936ToUtf8(row->valour));
    json.Field("intellect", Cp936ToUtf8(row->intellect));
    json.Field("politics", Cp936ToUtf8(row->politics));
    json.Field("nameCopy", Cp936ToUtf8(row->nameCopy));
    json.Field("bloodClan", Cp936ToUtf8(row->bloodClan));
    json.EndObject();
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
    row->callback([options] {
        const auto names = LoadNames(*options);
        PrintRow(names->roster, options->row);
    });

    auto* officer = roster->add_subcommand("officer", "print the roster row of officer number V");
    officer->add_option("V", options->officer, "officer number (0..2306, or 10000 + slot)")
        ->required();
    AddFileOptions(officer, *options);
    officer->callback([options] {
        const auto names = LoadNames(*options);
        const auto r = HistoricalRoster::RowOfOfficer(options->officer);
        if (!r)
            Fail(msg::Fill(msg::kRosterNoOfficer, {std::to_string(options->officer)}));
        PrintRow(names->roster, *r);
    });

    auto* import = roster->add_subcommand(
        "import", "check a roster table (TSV, or CSV by its .csv name) and install it for Kestrix");
    import->add_option("FILE", options->tableFile, "the table: 2307 rows of 8 columns, UTF-8")
        ->required();
    import->callback([options] {
        const Outcome<std::filesystem::path> installed =
            InstallRosterTable(std::filesystem::path(options->tableFile), UserDataFolder());
    if (!installed)
        Fail(installed.problem().Text());
    const std::u8string text = installed->u8string();
    std::cout << msg::kRosterInstalled << std::string(text.begin(), text.end()) << '\n';
});

auto* exportTable =
    roster->add_subcommand("export", "write the built-in rows of the roster table in use");
exportTable->add_option("FILE", options->tableFile, "the file to write (TSV)")->required();
exportTable->callback([options] {
    const auto names = LoadNames(*options);
    const std::filesystem::path target = std::filesystem::path(options->tableFile);
    if (const Outcome<> written = ExportRosterTable(names->roster, target); !written)
        Fail(written.problem().Text());
    std::cout << msg::kRosterExported << options->tableFile << '\n';
});
});

}  // namespace
}  // namespace kestrix::cli
