// kestrix-cli exchange dump FILE --edition jp|tc
// kestrix-cli exchange convert IN OUT --to jp|tc [--from jp|tc]
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/officer_json.h"
#include "core/editor/edition_transfer.h"
#include "core/io/messages.h"
#include "core/officer/exchange_file.h"

namespace kestrix::cli {
namespace {

struct ExchangeOptions {
    std::string file;
    std::string edition;
    std::string out;   // convert: the file written
    std::string to;    // convert: the edition written for
    std::string from;  // convert: the edition that wrote IN, when its bytes do not tell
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

// The officer of IN as the other edition's exchange file OUT; what cannot be carried is listed.
Outcome<> Convert(const ExchangeOptions& options) {
    if (Outcome<> tables = LoadTables(); !tables)
        return tables;
    ExchangeFile buffer;
    if (Outcome<> read = ReadExchangeFile(options.file, buffer); !read)
        return read;
    const Edition to = EditionOf(options.to);
    Edition from = to == kEditionJP ? kEditionTC : kEditionJP;
    if (!options.from.empty()) {
        from = EditionOf(options.from);
    } else {
        const TextCode code = TextCodeOf(buffer.slot);
        if (code == TextCode::Unknown)
            return Problem{msg::kExchangeEditionUnknown, options.file, {}, ProblemKind::Refused};
        if (code != TextCode::Plain)
            from = code == TextCode::Japanese ? kEditionJP : kEditionTC;
    }
    EditionTransfer carried = TransferToEdition(buffer.slot, from, to);
    for (const std::string& note : carried.notes)
        std::cout << note << '\n';
    buffer.slot = carried.slot;
    if (Outcome<> written = WriteExchangeFile(options.out, buffer); !written)
        return written;
    std::cout << "Wrote " << options.out << '\n';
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
    auto* convert = exchange->add_subcommand(
        "convert", "write the officer of an exchange file for the other edition of the game");
    convert->add_option("IN", options->file, "exchange file (.13B or .13P)")->required();
    convert->add_option("OUT", options->out, "exchange file to write")->required();
    convert->add_option("--to", options->to, "the edition written for: jp or tc")
        ->required()
        ->check(CLI::IsMember({"jp", "tc"}));
    convert
        ->add_option("--from", options->from,
                     "the edition that wrote IN, when its texts do not tell")
        ->check(CLI::IsMember({"jp", "tc"}));
    OnRun(convert, [options] { return Convert(*options); });
});

}  // namespace
}  // namespace kestrix::cli
