// The item edit file KDATA000.13T: the load of both editions and every caption and text the item
// editor and `kestrix-cli items dump` show for a record, then the save image.

#include "core/items/item_file.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadCodeTablesOnce();
    const auto path = fuzz::WriteScratchFile("KDATA000.13T", {data, size});
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        const Outcome<LoadedItemFile> loaded = LoadItemFile(path, edition);
        fuzz::Require(loaded.ok(), "a readable item file was refused");
        fuzz::Require(
            loaded->file.itemCount >= 0 && loaded->file.itemCount <= static_cast<int>(kItemSlots),
            "item count outside the file");
        for (const ItemRecord& r : loaded->file.items) {
            (void)ShowItemText(r.itemName, edition);
            (void)ShowItemText(r.itemReading, edition);
            (void)ShowItemText(r.itemBiography, edition);
            (void)ItemLevelOptionCaption(ItemLevelToOption(r.itemLevel));
            (void)ItemKindCaption(r.itemKind);
            (void)ItemOriginCaption(r.itemOrigin);
        }
        fuzz::Require(SerializeItemFile(loaded->file).size() == kItemFileBytes,
                      "the save image is not a whole item file");
    }
    return 0;
}
