#include "core/items/item_workspace.h"

#include <string>
#include <string_view>

#include "core/io/messages.h"

namespace kestrix {

ItemWorkspace::ItemWorkspace(Edition edition, ItemWorkspaceFiles files)
    : edition_(edition), files_(std::move(files)) {}

Outcome<> ItemWorkspace::Load() {
    ItemLoadResult loaded = LoadItemFile(files_.items, edition_);
    if (!loaded.ok) {
        readable_ = false;
        return Problem{msg::kItemFileUnreadable, files_.items, {}};
    }
    file_ = std::move(loaded.file);
    readable_ = true;
    modified_ = false;
    return {};
}

Outcome<> ItemWorkspace::OpenPictures() {
    OpenItemPicturesResult opened = OpenItemPictureLibrary(files_.pictures);
    if (!opened.library) {
        pictures_.reset();
        // Some reasons end with "：" and the file's name, which the problem names already.
        std::string reason = std::move(opened.reason);
        const auto name = files_.pictures.u8string();
        const std::string path(name.begin(), name.end());
        if (reason.size() > path.size() && reason.ends_with(path))
            reason.resize(reason.size() - path.size());
        if (reason.ends_with("："))
            reason.resize(reason.size() - std::string_view("：").size());
        return Problem{msg::kItemPicturesUnreadable, files_.pictures, std::move(reason)};
    }
    pictures_ = std::move(opened.library);
    return {};
}

Outcome<std::size_t> ItemWorkspace::Add(const ItemForm& values, const ShownItem* shown) {
    if (!readable_)
        return Problem{msg::kItemEditingLocked, files_.items, {}};
    if (IsItemFormNameEmpty(values))
        return Problem{msg::kItemNameMissing, {}, {}};
    const std::optional<std::size_t> slot = FirstFreeItemSlot(file_, edition_);
    if (!slot)
        return Problem{msg::kItemTableFull, {}, {}};
    ++file_.itemCount;
    BuildItem(values, edition_, shown, file_.items[*slot]);
    modified_ = true;
    return *slot;
}

Outcome<> ItemWorkspace::Change(int row, const ItemForm& values, const ShownItem* shown) {
    if (!readable_)
        return Problem{msg::kItemEditingLocked, files_.items, {}};
    if (row < 1 || row > file_.itemCount)
        return Problem{msg::kItemNotSelected, {}, {}};
    if (IsItemFormNameEmpty(values))
        return Problem{msg::kItemNameMissing, {}, {}};
    BuildItem(values, edition_, shown, file_.items[static_cast<std::size_t>(row - 1)]);
    modified_ = true;
    return {};
}

Outcome<> ItemWorkspace::Save() {
    if (!readable_)
        return Problem{msg::kItemEditingLocked, files_.items, {}};
    Outcome<> saved = saver_.Save(files_.items, file_);
    if (saved)
        modified_ = false;
    return saved;
}

}  // namespace kestrix
