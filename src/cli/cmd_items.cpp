// kestrix-cli items: dump the item edit file and render item pictures.

#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/field_json.h"
#include "cli/json.h"
#ifdef KESTRIX_CLI_PNG
#include "cli/png_output.h"
#endif
#include "core/encoding/unicode.h"
#include "core/io/problem.h"
#include "core/items/item_file.h"
#include "core/items/item_pictures.h"

namespace kestrix::cli {

namespace {

// One instance is shared by both subcommands; edition starts as "jp", index and out are read only
// by render, and render reuses file for the picture library path.
struct ItemsOptions {
    std::string file;
    std::string edition = "jp";
    int index = 0;
    std::string out;
};

Outcome<> Dump(const ItemsOptions& options) {
    const Edition edition = EditionOf(options.edition);
    if (Outcome<> tables = LoadTables(); !tables)
        return tables;
    const Outcome<LoadedItemFile> loaded = LoadItemFile(options.file, edition);
    if (!loaded)
        return loaded.problem();

    JsonWriter json(std::cout);
    json.BeginObject();
    json.Key("header").String(HexOf(loaded->headerRead));
    json.Key("itemCount").Number(loaded->file.itemCount);
    json.Key("items").BeginArray();
    // Every one of the kItemSlots slots is written, not only the first itemCount, so the array's
    // length stays kItemSlots whatever the count says.
    for (std::size_t slot = 0; slot < kItemSlots; ++slot) {
        const ItemRecord& r = loaded->file.items[slot];
        json.BeginObject();
        json.Key("slot").Number(static_cast<std::int64_t>(slot));
        // Stored texts pass through ShowItemText for the edition and then from CP936 to UTF-8
        // before they go into the JSON.
        const auto shown = [edition](std::string_view stored) {
            return Cp936ToUtf8(ShowItemText(stored, edition));
        };
        // The callback adds a caption key beside three fields, chosen by name: itemLevel is first
        // mapped to its option by ItemLevelToOption, while itemKind and itemOrigin are captioned
        // from their own values; other fields get nothing extra.
        WriteRecordFields(json, r, shown, [&](const Field& field) {
            const std::string_view name = field.name;
            if (name == "itemLevel") {
                json.Key("itemLevelCaption")
                    .String(Cp936ToUtf8(ItemLevelOptionCaption(ItemLevelToOption(r.itemLevel))));
            } else if (name == "itemKind") {
                json.Key("itemKindCaption").String(Cp936ToUtf8(ItemKindCaption(r.itemKind)));
            } else if (name == "itemOrigin") {
                json.Key("itemOriginCaption").String(Cp936ToUtf8(ItemOriginCaption(r.itemOrigin)));
            }
        });
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return {};
}

#ifdef KESTRIX_CLI_PNG
// Opens the picture library at FILE, draws picture INDEX and writes it as PNG to OUT; a library
// that fails to open stops the run before any drawing.
Outcome<> Render(const ItemsOptions& options) {
    const Outcome<ItemPictureLibrary> opened = OpenItemPictureLibrary(options.file);
    if (!opened)
        return opened.problem();
    return WritePicture(DrawItemPicture(*opened, options.index), options.index, options.out);
}
#endif

const CommandRegistrar registrar([](CLI::App& app) {
    auto* items = app.add_subcommand("items", "Item edit file (KDATA000.13T) and item pictures");
    // require_subcommand(1) lets exactly one of dump or render run per call, so only one of them
    // sets the fields they share.
    items->require_subcommand(1);
    auto options = std::make_shared<ItemsOptions>();

    auto* dump = items->add_subcommand("dump", "Print the item file as JSON");
    dump->add_option("FILE", options->file, "item edit file")->required();
    AddEditionOption(dump, options->edition);
    OnRun(dump, [options] { return Dump(*options); });

#ifdef KESTRIX_CLI_PNG
    auto* render = items->add_subcommand("render", "Write one item picture upright as PNG");
    render->add_option("KAHOU", options->file, "item picture library (kahou.n13)")->required();
    render->add_option("INDEX", options->index, "picture index")->required();
    render->add_option("OUT", options->out, "PNG file to write")->required();
    OnRun(render, [options] { return Render(*options); });
#endif
});

}  // namespace

}  // namespace kestrix::cli
