// kestrix-cli exchange dump FILE --edition jp|tc
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/officer_json.h"
#include "core/officer/exchange_file.h"

namespace kestrix::cli {
namespace {

struct ExchangeOptions {
    std::string file;
    std::string edition;
};

// The one slot of an exchange file, in the JSON of `officers dump`.
Outcome<> Dump(const ExchangeOptions& options) {
    if (Outcome<> tables = LoadTables(); !tables)
        return tables;
    ExchangeFile buffer;
    if (Outcome<> read = ReadExchangeFile(options.file, buffer); !read)
        return read;
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("header", HexOf(buffer.header));
    json.Field("officerCount", 1);
    json.Key("officers").BeginArray();
    json.BeginObject().Field("slot", 0);
    WriteSlotFields(json, buffer.slot, EditionOf(options.edition));
    json.EndObject();
    json.EndArray();
    json.EndObject();
    return {};
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* exchange = app.add_subcommand("exchange", "read single-officer exchange files");
    exchange->require_subcommand(1);
    auto options = std::make_shared<ExchangeOptions>();
    auto* dump = exchange->add_subcommand("dump", "print the officer of a .13B/.13P file as JSON");
    dump->add_option("FILE", options->file, "exchange file (.13B or .13P)")->required();
    AddEditionOption(dump, options->edition);
    OnRun(dump, [options] { return Dump(*options); });
});

}  // namespace
}  // namespace kestrix::cli
