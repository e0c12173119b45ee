#pragma once
// The item-editing run of one edition: the item file and its path, the picture library, whether
// the item file could be read, the saver and whether the items hold unsaved changes. Each command
// returns its outcome and changes nothing when refused.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/config/edition.h"
#include "core/io/problem.h"
#include "core/items/item_file.h"
#include "core/items/item_form.h"
#include "core/items/item_pictures.h"

namespace kestrix {

struct ItemWorkspaceFiles {
    std::filesystem::path items;     // KDATA000.13T
    std::filesystem::path pictures;  // grp\kahou.n13
};

class ItemWorkspace {
  public:
    ItemWorkspace(Edition edition, ItemWorkspaceFiles files);

    Edition edition() const { return edition_; }
    const ItemWorkspaceFiles& files() const { return files_; }
    const ItemDataFile& file() const { return file_; }
    // False after a load that could not read an existing item file: adding, changing and saving
    // are then refused, so that a save cannot replace the unread file with empty items.
    bool readable() const { return readable_; }
    const ItemPictureLibrary* pictures() const { return pictures_ ? &*pictures_ : nullptr; }
    bool modified() const { return modified_; }

    // The slot each grid row shows: row r (1 .. listedSlots().size()) shows slot
    // listedSlots()[r − 1]. Every item is listed, in slot order.
    const std::vector<std::size_t>& listedSlots() const { return listed_; }
    // The grid row that shows `slot`, −1 when no row does.
    int RowOfSlot(std::size_t slot) const;

    // Reads the item file. A missing file is an empty one.
    Outcome<> Load();
    // Opens the picture library; without it the items show no pictures.
    Outcome<> OpenPictures();

    // Whether Add or Change would take these values, and into which slot; changes nothing. A
    // window asks this before its own questions, so that it never asks about a store that is then
    // refused.
    Outcome<std::size_t> CheckAdd(const ItemForm& values, const ShownItem* shown = nullptr) const;
    Outcome<std::size_t> CheckChange(int row, const ItemForm& values,
                                     const ShownItem* shown = nullptr) const;

    // Builds the values into the first free slot; returns that slot.
    Outcome<std::size_t> Add(const ItemForm& values, const ShownItem* shown = nullptr);
    // Builds the values over the item of grid row `row` (1 .. listedSlots().size()).
    Outcome<> Change(int row, const ItemForm& values, const ShownItem* shown = nullptr);
    // Saves the whole file; clears the modified flag when it succeeded.
    Outcome<> Save();

  private:
    Edition edition_;
    ItemWorkspaceFiles files_;
    ItemDataFile file_;
    std::vector<std::size_t> listed_;
    bool readable_ = true;
    std::optional<ItemPictureLibrary> pictures_;
    ItemFileSaver saver_;
    bool modified_ = false;
};

}  // namespace kestrix
