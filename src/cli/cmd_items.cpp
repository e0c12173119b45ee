// kestrix-cli items: dump the item edit file and render item pictures.

#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/json.h"
#include "cli/png_output.h"
#include "core/encoding/unicode.h"
#include "core/items/item_file.h"
#include "core/items/item_pictures.h"

namespace kestrix::cli {

namespace {

struct ItemsOptions {
    std::string file;
    std::string edition = "jp";
    int index = 0;
    std::string out;
};

std::string HexI16(std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)};
    return HexOf(bytes);
}

void Dump(const ItemsOptions& options) {
    const Edition edition = options.edition == "tc" ? kEditionTC : kEditionJP;
    const TableLoadResult tables = LoadAllTables(ProgramFolder());
    if (!tables.ok)
        Fail(tables.message);
    const ItemLoadResult loaded = LoadItemFile(options.file, edition);
    if (!loaded.ok)
        Fail(loaded.reason);

    JsonWriter json(std::cout);
    json.BeginObject();
    json.Key("header").String(HexOf(loaded.headerRead));
    json.Key("itemCount").Number(loaded.file.itemCount);
    json.Key("items").BeginArray();
    for (std::size_t slot = 0; slot < kItemSlots; ++slot) {
        const ItemRecord& r = loaded.file.items[slot];
        json.BeginObject();
        json.Key("slot").Number(static_cast<std::int64_t>(slot));
        json.Key("kept0").String(HexOf(r.kept0));
        json.Key("kept14").String(HexOf(r.kept14));
        json.Key("kept16").String(HexI16(r.kept16));
        json.Key("kept18").String(HexOf(r.kept18));
        json.Key("enabled").Number(r.enabled);
        json.Key("itemName").String(Cp936ToUtf8(ShowItemText(r.itemName, edition)));
        json.Key("itemReading").String(Cp936ToUtf8(ShowItemText(r.itemReading, edition)));
        json.Key("itemBiography").String(Cp936ToUtf8(ShowItemText(r.itemBiography, edition)));
        json.Key("kept231").String(HexI16(r.kept231));
        json.Key("itemPicture").Number(r.itemPicture);
        json.Key("itemLevel").Number(r.itemLevel);
        json.Key("itemLevelCaption")
            .String(Cp936ToUtf8(ItemLevelOptionCaption(ItemLevelToOption(r.itemLevel))));
        json.Key("itemKind").Number(r.itemKind);
        json.Key("itemKindCaption").String(Cp936ToUtf8(ItemKindCaption(r.itemKind)));
        json.Key("itemOrigin").Number(r.itemOrigin);
        json.Key("itemOriginCaption").String(Cp936ToUtf8(ItemOriginCaption(r.itemOrigin)));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void Render(const ItemsOptions& options) {
    const auto opened = OpenItemPictureLibrary(options.file);
    if (!opened.library)
        Fail(opened.reason);
    std::string reason;
    const RgbImage image = DrawItemPicture(*opened.library, options.index, &reason);
    if (image.empty())
        Fail("无法绘制图片 " + std::to_string(options.index) + "：" + reason);
    if (!WritePng(image, options.out, reason))
        Fail(reason);
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* items = app.add_subcommand("items", "Item edit file (KDATA000.13T) and item pictures");
    items->require_subcommand(1);
    auto options = std::make_shared<ItemsOptions>();

    auto* dump = items->add_subcommand("dump", "Print the item file as JSON");
    dump->add_option("FILE", options->file, "item edit file")->required();
    AddEditionOption(dump, options->edition);
    dump->callback([options] { Dump(*options); });

    auto* render = items->add_subcommand("render", "Write one item picture upright as PNG");
    render->add_option("KAHOU", options->file, "item picture library (kahou.n13)")->required();
    render->add_option("INDEX", options->index, "picture index")->required();
    render->add_option("OUT", options->out, "PNG file to write")->required();
    render->callback([options] { Render(*options); });
});

}  // namespace

}  // namespace kestrix::cli
