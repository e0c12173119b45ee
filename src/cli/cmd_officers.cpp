// kestrix-cli officers dump FILE --edition jp|tc
// kestrix-cli officers resave FILE --edition jp|tc
// kestrix-cli officers check FILE --edition jp|tc
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/officer_json.h"
#include "core/config/program_folder.h"
#include "core/editor/name_tables.h"
#include "core/editor/officer_checks.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"

namespace kestrix::cli {
namespace {

struct OfficerOptions {
    std::string file;
    std::string edition;
};

// Loads an edit-data file; a missing or unreadable file is a problem.
Outcome<std::unique_ptr<OfficerTable>> Load(EditDataFile& file) {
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
    table.emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
    if (Outcome<> saved = file.SaveAll(table); !saved)
        return saved;
    JsonWriter json(std::cout);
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
    int found = 0;
    for (int s = 0; s < table->officerCount; ++s) {
        const OfficerSlot& slot = table->slots[static_cast<std::size_t>(s)];
        for (const OfficerFinding& finding : CheckOfficer(slot)) {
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
});

}  // namespace
}  // namespace kestrix::cli
