#pragma once
// The item-editing run as the window sees it: a QObject over the core item workspace that carries
// out every command and tells what changed. The grid's model answers tableChanged.

#include <QObject>
#include <cstddef>
#include <vector>

#include "core/items/item_workspace.h"

namespace kestrix::ui {

class ItemDocument : public QObject {
    Q_OBJECT

  public:
    ItemDocument(Edition edition, ItemWorkspaceFiles files, QObject* parent = nullptr);

    const ItemWorkspace& workspace() const { return workspace_; }
    Edition edition() const { return workspace_.edition(); }
    const ItemDataFile& file() const { return workspace_.file(); }
    bool readable() const { return workspace_.readable(); }
    const ItemPictureLibrary* pictures() const { return workspace_.pictures(); }
    bool modified() const { return workspace_.modified(); }
    const std::vector<std::size_t>& listedSlots() const { return workspace_.listedSlots(); }
    int rowOfSlot(std::size_t slot) const { return workspace_.RowOfSlot(slot); }

    Outcome<> load();
    Outcome<> openPictures() { return workspace_.OpenPictures(); }
    Outcome<std::size_t> checkAdd(const ItemForm& values, const ShownItem* shown = nullptr) const {
        return workspace_.CheckAdd(values, shown);
    }
    Outcome<std::size_t> checkChange(int row, const ItemForm& values,
                                     const ShownItem* shown = nullptr) const {
        return workspace_.CheckChange(row, values, shown);
    }
    Outcome<std::size_t> add(const ItemForm& values, const ShownItem* shown = nullptr);
    Outcome<> change(int row, const ItemForm& values, const ShownItem* shown = nullptr);
    Outcome<> save();

  Q_SIGNALS:
    void tableChanged();
    void modifiedChanged(bool modified);

  private:
    // Runs a command on the workspace and emits what it changed.
    template <class Command>
    auto run(Command command) -> decltype(command());

    ItemWorkspace workspace_;
};

}  // namespace kestrix::ui
