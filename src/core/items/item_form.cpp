#include "core/items/item_form.h"

#include "core/text/text.h"

namespace kestrix {

namespace {

// The option that shows a stored value, −1 when none does.
std::int32_t OptionOf(std::int32_t value, int optionCount) {
    return value >= 0 && value < optionCount ? value : -1;
}

}  // namespace

ShownItem ShowItem(const ItemRecord& record, Edition edition, ItemForm& form) {
    form.name = ShowItemText(record.itemName, edition);
    form.biography = ShowItemText(record.itemBiography, edition);
    form.picture = record.itemPicture;
    form.kindOption = OptionOf(record.itemKind, kItemKindCount);
    form.originOption = OptionOf(record.itemOrigin, kItemOriginCount);
    form.levelOption = record.itemLevel >= 1 && record.itemLevel <= kItemLevelCount
                           ? ItemLevelToOption(record.itemLevel)
                           : -1;
    form.enabledIndex = record.enabled == 0 || record.enabled == 1 ? record.enabled : -1;
    ShownItem shown;
    shown.record = record;
    shown.form = form;
    return shown;
}

void BuildItem(const ItemForm& values, Edition edition, const ShownItem* shown,
               ItemRecord& record) {
    // Whether the field still holds what Show put there, untouched.
    const auto kept = [&](ItemField field, auto member) {
        return shown && !shown->Touched(field) && values.*member == shown->form.*member;
    };
    record.itemName = kept(ItemField::Name, &ItemForm::name)
                          ? shown->record.itemName
                          : StoreItemText(values.name, kItemNameBytes, edition);
    record.itemBiography = kept(ItemField::Biography, &ItemForm::biography)
                               ? shown->record.itemBiography
                               : StoreItemText(values.biography, kItemBiographyBytes, edition);
    record.itemPicture = values.picture;
    record.itemKind =
        kept(ItemField::Kind, &ItemForm::kindOption) ? shown->record.itemKind : values.kindOption;
    record.itemOrigin = kept(ItemField::Origin, &ItemForm::originOption) ? shown->record.itemOrigin
                                                                         : values.originOption;
    record.itemLevel = kept(ItemField::Level, &ItemForm::levelOption)
                           ? shown->record.itemLevel
                           : OptionToItemLevel(values.levelOption);
    record.enabled = kept(ItemField::Enabled, &ItemForm::enabledIndex) ? shown->record.enabled
                                                                       : values.enabledIndex;
}

bool IsItemFormNameEmpty(const ItemForm& values) {
    return TrimSpaces(values.name).empty();
}

std::optional<std::size_t> FirstFreeItemSlot(const ItemDataFile& file, Edition edition) {
    if (file.itemCount >= static_cast<int>(kItemSlots))
        return std::nullopt;
    for (std::size_t s = 0; s < kItemSlots; ++s) {
        if (IsItemNameEmpty(file.items[s], edition))
            return s;
    }
    return std::nullopt;
}

}  // namespace kestrix
