// kestrix-cli officers dump FILE --edition jp|tc
// kestrix-cli officers resave FILE --edition jp|tc
// kestrix-cli officers check FILE --edition jp|tc
// kestrix-cli officers table export FILE OUT.csv|OUT.tsv --edition jp|tc
// kestrix-cli officers table import FILE IN.csv|IN.tsv --edition jp|tc [--append] [--dry-run]
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/officer_json.h"
#include "core/config/program_folder.h"
#include "core/editor/name_tables.h"
#include "core/editor/officer_checks.h"
#include "core/editor/officer_workspace.h"
#include "core/encoding/unicode.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"

namespace kestrix::cli {
namespace {

// One instance serves every subcommand below; file and edition are bound by each of them, sheet
// only by the table subcommands, and append and dryRun only by import.
struct OfficerOptions {
    std::string file;
    std::string edition;
    std::string sheet;  // the table file of `table export` and `table import`
    bool append = false;
    bool dryRun = false;
};

// The officer run of the editor on FILE: the program folder's Bk.N13 and the roster in use.
Outcome<std::unique_ptr<OfficerWorkspace>> OpenWorkspace(const OfficerOptions& options) {
    // The tables are loaded before the workspace is built; a failure there is handed back as the
    // problem of the workspace's outcome type.
    if (Outcome<> tables = LoadTables(); !tables)
        return tables.problem();
    const std::filesystem::path file(options.file);
    // The workspace gets the edit-data file, the folder that holds it, the program folder and the
    // user data folder, in that order.
    auto workspace = std::make_unique<OfficerWorkspace>(
        EditionOf(options.edition),
        OfficerWorkspaceFiles{file, file.parent_path(), ProgramFolder(), UserDataFolder()});
    // Three cases stop here: the load returns a problem; the file is missing, which becomes a
    // Missing problem naming FILE; or damage is reported, and its own problem is returned.
    const Outcome<TableLoadInfo> loaded = workspace->Load();
    if (!loaded)
        return loaded.problem();
    if (loaded->missing)
        return Problem{msg::kEditDataMissing, file, {}, ProblemKind::Missing};
    if (loaded->damage)
        return *loaded->damage;
    return workspace;
}

Outcome<> ExportTable(const OfficerOptions& options) {
    const Outcome<std::unique_ptr<OfficerWorkspace>> workspace = OpenWorkspace(options);
    if (!workspace)
        return workspace.problem();
    // The separator comes from the name of the table file, so OUT decides between commas and tabs;
    // the text is saved as raw bytes, replacing any file already there.
    const std::string sheet = (*workspace)->ExportSheet(SheetSeparatorFor(options.sheet));
    if (Outcome<> saved = SaveReplacing(options.sheet, Bytes(sheet.begin(), sheet.end())); !saved)
        return saved;
    // The count printed is the table's officerCount, read after the export.
    std::cout << "Wrote " << (*workspace)->table().officerCount << " officers to " << options.sheet
              << '\n';
    return {};
}

// Prints the changes; without --dry-run saves them over FILE (with its backup).
Outcome<> ImportTable(const OfficerOptions& options) {
    const Outcome<std::unique_ptr<OfficerWorkspace>> opened = OpenWorkspace(options);
    if (!opened)
        return opened.problem();
    OfficerWorkspace& workspace = **opened;
    const Outcome<std::string> bytes = ReadSheetFile(options.sheet);
    if (!bytes)
        return bytes.problem();
    // The table file is planned against the loaded officers; with --append every row is planned as
    // a new officer after the existing ones.
    const Outcome<SheetPlan> plan = workspace.PlanSheet(
        *bytes, SheetImportOptions{SheetSeparatorFor(options.sheet), options.append});
    if (!plan)
        return plan.problem();
    // The change lines are printed before anything is written, so a dry run shows the same list
    // that a real import would save.
    for (const std::string& line : SheetChangeLines(*plan))
        std::cout << line << '\n';
    // FILE is left untouched on a dry run and when the plan holds no change; otherwise the plan is
    // applied to the workspace first and only then saved.
    if (options.dryRun || plan->changes.empty())
        return {};
    workspace.ApplySheet(*plan);
    if (Outcome<> saved = workspace.SaveAll(); !saved)
        return saved;
    std::cout << "Saved " << options.file << '\n';
    return {};
}

// Loads an edit-data file; a missing or unreadable file is a problem.
Outcome<std::unique_ptr<OfficerTable>> Load(EditDataFile& file) {
    // The table is built on the heap and handed back in the outcome; a missing file does not give
    // an empty table but a Missing problem naming the file's path.
    auto table = std::make_unique<OfficerTable>();
    const Outcome<EditDataLoad> load = file.Load(*table);
    if (!load)
        return load.problem();
    if (load->missing)
        return Problem{msg::kEditDataMissing, file.path(), {}, ProblemKind::Missing};
    return table;
}

Outcome<> Dump(const OfficerOptions& options) {
    if (Outcome<> tables = LoadTables(); !tables)
        return tables;
    const Edition edition = EditionOf(options.edition);
    EditDataFile file(options.file);
    const Outcome<std::unique_ptr<OfficerTable>> loaded = Load(file);
    if (!loaded)
        return loaded.problem();
    const OfficerTable* table = loaded->get();
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("header", HexOf(table->header));
    json.Field("officerCount", table->officerCount);
    json.Key("officers").BeginArray();
    // Only the first officerCount slots are written, each with its index as slot and with its
    // fields read for the edition.
    for (int s = 0; s < table->officerCount; ++s) {
        json.BeginObject().Field("slot", s);
        WriteSlotFields(json, table->slots[static_cast<std::size_t>(s)], edition);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return {};
}

// Save all without the question, with the program folder's Bk.N13.
Outcome<> Resave(const OfficerOptions& options) {
    EditDataFile file(options.file);
    const Outcome<std::unique_ptr<OfficerTable>> loaded = Load(file);
    if (!loaded)
        return loaded.problem();
    OfficerTable& table = **loaded;
    // The loaded table's empty-slot block is replaced before saving, so the file written carries
    // the program folder's block whatever FILE held.
    table.emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
    if (Outcome<> saved = file.SaveAll(table); !saved)
        return saved;
    JsonWriter json(std::cout);
    // Prints only the number of officers written, as {"officersWritten": N}.
    json.BeginObject().Field("officersWritten", table.officerCount).EndObject();
    return {};
}

// The checks the editor makes before storing, for every officer of the file: one line each, and
// exit code 1 when there is any.
Outcome<> Check(const OfficerOptions& options) {
    if (Outcome<> tables = LoadTables(); !tables)
        return tables;
    const Edition edition = EditionOf(options.edition);
    EditDataFile file(options.file);
    const Outcome<std::unique_ptr<OfficerTable>> loaded = Load(file);
    if (!loaded)
        return loaded.problem();
    const OfficerTable* table = loaded->get();
    // found counts findings over all slots; two findings on slot 4 and one on slot 9, for example,
    // print three lines and end in the problem "3 finding(s)".
    int found = 0;
    for (int s = 0; s < table->officerCount; ++s) {
        const OfficerSlot& slot = table->slots[static_cast<std::size_t>(s)];
        for (const OfficerFinding& finding : CheckOfficer(slot)) {
            // Each line names the slot index and the officer's display name for the edition,
            // converted from CP936 to UTF-8, before the finding's text.
            std::cout << "slot " << s << " " << Cp936ToUtf8(DisplayNameOf(slot, edition)) << ": "
                      << finding.text << '\n';
            ++found;
        }
    }
    if (found > 0)
        return Problem{std::to_string(found) + " finding(s)", {}, {}};
    return {};
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* officers = app.add_subcommand("officers", "read and rewrite the edit-data file");
    officers->require_subcommand(1);
    // A single options object is shared by all five runs; require_subcommand(1) on officers and on
    // table lets exactly one of them run per call.
    auto options = std::make_shared<OfficerOptions>();

    auto* dump =
        officers->add_subcommand("dump", "print the officers of an edit-data file as JSON");
    dump->add_option("FILE", options->file, "edit-data file (EDATA000.13q)")->required();
    AddEditionOption(dump, options->edition);
    OnRun(dump, [options] { return Dump(*options); });

    auto* resave =
        officers->add_subcommand("resave", "load an edit-data file and save it again (Save all)");
    resave->add_option("FILE", options->file, "edit-data file (EDATA000.13q)")->required();
    AddEditionOption(resave, options->edition);
    OnRun(resave, [options] { return Resave(*options); });

    auto* check = officers->add_subcommand(
        "check", "list the values the game's screens never offer and those it crashes on");
    check->add_option("FILE", options->file, "edit-data file (EDATA000.13q)")->required();
    AddEditionOption(check, options->edition);
    OnRun(check, [options] { return Check(*options); });

    auto* table = officers->add_subcommand(
        "table", "the officers as a spreadsheet file (.csv, or .tsv with tabs)");
    table->require_subcommand(1);
    auto* exportTable = table->add_subcommand("export", "write every officer as one row");
    exportTable->add_option("FILE", options->file, "edit-data file (EDATA000.13q)")->required();
    exportTable->add_option("OUT", options->sheet, "table file to write")->required();
    AddEditionOption(exportTable, options->edition);
    OnRun(exportTable, [options] { return ExportTable(*options); });
    auto* importTable = table->add_subcommand(
        "import", "check a table file, list its changes and save them into the edit-data file");
    importTable->add_option("FILE", options->file, "edit-data file (EDATA000.13q)")->required();
    importTable->add_option("IN", options->sheet, "table file to read")->required();
    AddEditionOption(importTable, options->edition);
    // --append and --dry-run are flags of import only; both start as false in OfficerOptions.
    importTable->add_flag("--append", options->append,
                          "add every row as a new officer after the existing ones");
    importTable->add_flag("--dry-run", options->dryRun, "list the changes and write nothing");
    OnRun(importTable, [options] { return ImportTable(*options); });
});

}  // namespace
}  // namespace kestrix::cli
