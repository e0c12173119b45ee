/*
 * Holds one edition's item table through loading, editing and saving. Load fills the table and the
 * list of shown slots and sets readable_. Every editing command checks readable_ first. Add and
 * Change run the same checks as CheckAdd and CheckChange before building into a slot, so a refused
 * command leaves the table and both flags as they were. listed_ maps 1-based grid rows to slots
 * and is rebuilt after Load and Add.
 */
#include "core/items/item_workspace.h"

#include <algorithm>
#include <string>

#include "core/io/messages.h"

namespace kestrix {

ItemWorkspace::ItemWorkspace(Edition edition, ItemWorkspaceFiles files)
    : edition_(edition), files_(std::move(files)) {}

Outcome<> ItemWorkspace::Load() {
    Outcome<LoadedItemFile> loaded = LoadItemFile(files_.items, edition_);
    if (!loaded) {
        // A failed load keeps the previous table but locks adding, changing and saving.
        readable_ = false;
        return loaded.problem();
    }
    file_ = std::move(loaded->file);
    listed_ = ListedItemSlots(file_, edition_);
    readable_ = true;
    modified_ = false;
    return {};
}

Outcome<> ItemWorkspace::OpenPictures() {
    Outcome<ItemPictureLibrary> opened = OpenItemPictureLibrary(files_.pictures);
    if (!opened) {
        // Dropping the old library makes pictures() return null instead of a library from an
        // earlier open.
        pictures_.reset();
        // What is wrong with the file is the reason; the problem names the file once.
        return Problem{msg::kItemPicturesUnreadable, files_.pictures, opened.problem().what};
    }
    pictures_ = std::move(*opened);
    return {};
}

int ItemWorkspace::RowOfSlot(std::size_t slot) const {
    const auto at = std::find(listed_.begin(), listed_.end(), slot);
    // With listed_ {2, 5, 9}, slot 5 is row 2 and slot 3 gives -1.
    return at == listed_.end() ? -1 : static_cast<int>(at - listed_.begin()) + 1;
}

Outcome<std::size_t> ItemWorkspace::CheckAdd(const ItemForm& values, const ShownItem* shown) const {
    if (!readable_)
        return Problem{msg::kItemEditingLocked, files_.items, {}};
    if (IsBuiltItemNameEmpty(values, edition_, shown))
        return Problem{msg::kItemNameMissing, {}, {}};
    const std::optional<std::size_t> slot = FirstFreeItemSlot(file_, edition_);
    if (!slot)
        return Problem{msg::kItemTableFull, {}, {}, ProblemKind::Full};
    return *slot;
}

Outcome<std::size_t> ItemWorkspace::CheckChange(int row, const ItemForm& values,
                                                const ShownItem* shown) const {
    if (!readable_)
        return Problem{msg::kItemEditingLocked, files_.items, {}};
    // Rows are 1-based, so row 0 or a row past the list is refused.
    if (row < 1 || row > static_cast<int>(listed_.size()))
        return Problem{msg::kItemNotSelected, {}, {}, ProblemKind::Refused};
    if (IsBuiltItemNameEmpty(values, edition_, shown))
        return Problem{msg::kItemNameMissing, {}, {}};
    return listed_[static_cast<std::size_t>(row - 1)];
}

Outcome<std::size_t> ItemWorkspace::Add(const ItemForm& values, const ShownItem* shown) {
    Outcome<std::size_t> slot = CheckAdd(values, shown);
    if (!slot)
        return slot;
    // The built name was checked non-empty, so the count still matches the name rule. The list is
    // rebuilt because a new slot now shows.
    ++file_.itemCount;
    BuildItem(values, edition_, shown, file_.items[*slot]);
    listed_ = ListedItemSlots(file_, edition_);
    modified_ = true;
    return slot;
}

Outcome<> ItemWorkspace::Change(int row, const ItemForm& values, const ShownItem* shown) {
    const Outcome<std::size_t> slot = CheckChange(row, values, shown);
    if (!slot)
        return slot.problem();
    // No rebuild is needed: the slot was listed and its new name was checked non-empty, so the
    // listed slots stay the same.
    BuildItem(values, edition_, shown, file_.items[*slot]);
    modified_ = true;
    return {};
}

Outcome<> ItemWorkspace::Save() {
    if (!readable_)
        return Problem{msg::kItemEditingLocked, files_.items, {}};
    Outcome<> saved = saver_.Save(files_.items, file_);
    // A failed save leaves the changes marked unsaved.
    if (saved)
        modified_ = false;
    return saved;
}

}  // namespace kestrix
