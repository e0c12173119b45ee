/*
 * Copies an item record into the editor's values and back. ShowItem fills the form and returns a
 * snapshot of the record and the values it showed. BuildItem later compares the player's values
 * with that snapshot through KeepsStoredValue. For each field that still matches and was not
 * touched, it writes the stored value back instead of one converted from the form.
 * IsBuiltItemNameEmpty makes the same name choice without writing a record, and the two slot
 * functions judge each slot by whether its name shows as empty.
 */
#include "core/items/item_form.h"

namespace kestrix {

namespace {

// The option that shows a stored value, −1 when none does.
std::int32_t OptionOf(std::int32_t value, int optionCount) {
    // With 36 kind options a stored kind of 5 checks option 5, while 40 or -3 checks none (-1).
    return value >= 0 && value < optionCount ? value : -1;
}

}  // namespace

ShownItem ShowItem(const ItemRecord& record, Edition edition, ItemForm& form) {
    form.name = ShowItemText(record.itemName, edition);
    form.biography = ShowItemText(record.itemBiography, edition);
    form.picture = record.itemPicture;
    form.kindOption = OptionOf(record.itemKind, kItemKindCount);
    form.originOption = OptionOf(record.itemOrigin, kItemOriginCount);
    // A level of 0 or 11 checks no option, so Build keeps it unless the level field changes.
    form.levelOption = record.itemLevel >= 1 && record.itemLevel <= kItemLevelCount
                           ? ItemLevelToOption(record.itemLevel)
                           : -1;
    // A stored value such as 2 checks neither option (-1); Build writes 2 back while the field
    // stays untouched.
    form.enabledIndex = record.enabled == 0 || record.enabled == 1 ? record.enabled : -1;
    ShownItem shown;
    // The snapshot holds its own copy of the form as filled here, so later edits to `form` do not
    // move the basis Build compares with.
    shown.record = record;
    shown.form = form;
    return shown;
}

bool KeepsStoredValue(const ItemForm& values, const ShownItem* shown, ItemField field) {
    // Without a snapshot, as when adding a fresh item, or once the player edited the field, the
    // form's value is always written.
    if (!shown || shown->Touched(field))
        return false;
    const ItemForm& was = shown->form;
    switch (field) {
        case ItemField::Name:
            return values.name == was.name;
        case ItemField::Biography:
            return values.biography == was.biography;
        case ItemField::Kind:
            return values.kindOption == was.kindOption;
        case ItemField::Origin:
            return values.originOption == was.originOption;
        case ItemField::Level:
            return values.levelOption == was.levelOption;
        case ItemField::Enabled:
            return values.enabledIndex == was.enabledIndex;
    }
    // Only a value outside the listed enumerators gets here, and it writes the form's value.
    return false;
}

void BuildItem(const ItemForm& values, Edition edition, const ShownItem* shown,
               ItemRecord& record) {
    const auto kept = [&](ItemField field) { return KeepsStoredValue(values, shown, field); };
    // `kept` is true only with a non-null `shown`, so the dereference is guarded. An untouched
    // name with bytes after its terminating 0x00 keeps those bytes this way.
    record.itemName = kept(ItemField::Name) ? shown->record.itemName
                                            : StoreItemText(values.name, kItemNameBytes, edition);
    record.itemBiography = kept(ItemField::Biography)
                               ? shown->record.itemBiography
                               : StoreItemText(values.biography, kItemBiographyBytes, edition);
    // The picture has no keep rule: the form's index is always stored.
    record.itemPicture = values.picture;
    record.itemKind = kept(ItemField::Kind) ? shown->record.itemKind : values.kindOption;
    record.itemOrigin = kept(ItemField::Origin) ? shown->record.itemOrigin : values.originOption;
    record.itemLevel =
        kept(ItemField::Level) ? shown->record.itemLevel : OptionToItemLevel(values.levelOption);
    // Fields the editor never sets, such as the reading and the kept bytes, stay as they were in
    // `record`.
    record.enabled = kept(ItemField::Enabled) ? shown->record.enabled : values.enabledIndex;
}

bool IsBuiltItemNameEmpty(const ItemForm& values, Edition edition, const ShownItem* shown) {
    // Only the name is built, by the same choice BuildItem makes, so this check and the later
    // store agree.
    ItemRecord built;
    built.itemName = KeepsStoredValue(values, shown, ItemField::Name)
                         ? shown->record.itemName
                         : StoreItemText(values.name, kItemNameBytes, edition);
    return IsItemNameEmpty(built, edition);
}

std::optional<std::size_t> FirstFreeItemSlot(const ItemDataFile& file, Edition edition) {
    // A full count refuses at once; the scan below can still find no empty name and return none.
    if (file.itemCount >= static_cast<int>(kItemSlots))
        return std::nullopt;
    for (std::size_t s = 0; s < kItemSlots; ++s) {
        if (IsItemNameEmpty(file.items[s], edition))
            return s;
    }
    return std::nullopt;
}

std::vector<std::size_t> ListedItemSlots(const ItemDataFile& file, Edition edition) {
    std::vector<std::size_t> slots;
    for (std::size_t s = 0; s < kItemSlots; ++s) {
        // Every non-empty slot is listed, so an empty slot at 3 still lets 4 and 5 show.
        if (!IsItemNameEmpty(file.items[s], edition))
            slots.push_back(s);
    }
    return slots;
}

}  // namespace kestrix
