#pragma once
// The copy between a stored item and the values the item editor shows: Show (record → values) and
// Build (values → record). The window only gathers and places these values.
//
// Not every stored value can be shown exactly: a kind, origin or level without an option, an
// "in use" value other than 0 and 1, a name whose bytes after its end or whose characters do not
// survive the way back. Build keeps such a stored value until the player changes or edits that
// field, comparing with the values Show gave.

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/edition.h"
#include "core/items/item_file.h"

namespace kestrix {

// The values of the item editor. Texts are code-page-936 bytes; options are option indexes, −1
// when none is checked.
struct ItemForm {
    std::string name;                // Text1
    std::string biography;           // Text2
    std::int32_t picture = 0;        // PICBWSEL
    std::int32_t kindOption = 0;     // Cmd_Zol(0..35)
    std::int32_t originOption = 0;   // CMD_CD(0..2)
    std::int32_t levelOption = 0;    // Cmd_LV(0..9): "一等級" .. "十等級"
    std::int32_t enabledIndex = -1;  // COM_IO: 0 "未启用", 1 "启用"

    bool operator==(const ItemForm&) const = default;
};

enum class ItemField { Name, Biography, Kind, Origin, Level, Enabled };

// The item the editor showed last, the values Show gave for it, and the fields the player edited
// since. An edited field is written from its value even when it reads as it did.
struct ShownItem {
    ItemRecord record;
    ItemForm form;

    void Touch(ItemField field) { touched_.set(static_cast<std::size_t>(field)); }
    bool Touched(ItemField field) const { return touched_.test(static_cast<std::size_t>(field)); }

  private:
    std::bitset<6> touched_;
};

// Show: the values of `record` for the editor. Returns the snapshot Build compares with.
ShownItem ShowItem(const ItemRecord& record, Edition edition, ItemForm& form);

// Whether Build keeps the stored value of `field`: there is an item shown, and the field neither
// changed from the value shown nor was edited.
bool KeepsStoredValue(const ItemForm& values, const ShownItem* shown, ItemField field);

// Build: writes the values into `record` (the bytes the editor never writes stay). With `shown`,
// every field that neither changed from the values shown nor was edited keeps the stored value of
// the item shown.
void BuildItem(const ItemForm& values, Edition edition, const ShownItem* shown, ItemRecord& record);

// Whether the name Build would store shows as empty: spaces only, or characters that all vanish
// on the way to the game.
bool IsBuiltItemNameEmpty(const ItemForm& values, Edition edition, const ShownItem* shown);

// The slot an added item goes into: the first slot whose name shows as empty, so that an item
// lying after a gap is never overwritten. None when the file already counts kItemSlots items.
std::optional<std::size_t> FirstFreeItemSlot(const ItemDataFile& file, Edition edition);

// The slots of the items the editor lists, in slot order: every slot whose name does not show as
// empty, so that an empty slot between items hides none of those after it.
std::vector<std::size_t> ListedItemSlots(const ItemDataFile& file, Edition edition);

}  // namespace kestrix
