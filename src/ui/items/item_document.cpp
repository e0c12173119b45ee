/*
 * Wraps ItemWorkspace in a QObject so the window and grid model learn of changes by signal. Each
 * changing command goes through run, which notes the modified mark before and after and emits
 * tableChanged on success. save bypasses run and emits only modifiedChanged, so a save never
 * refills the grid.
 */
#include "ui/items/item_document.h"

namespace kestrix::ui {

ItemDocument::ItemDocument(Edition edition, ItemWorkspaceFiles files, QObject* parent)
    : QObject(parent), workspace_(edition, std::move(files)) {}

template <class Command>
auto ItemDocument::run(Command command) -> decltype(command()) {
    // Taken before the command, so a flip of the mark either way is told exactly once.
    const bool wasModified = workspace_.modified();
    auto outcome = command();
    // Emitted on any success, even one that leaves the modified mark as it was.
    if (outcome.ok())
        Q_EMIT tableChanged();
    if (workspace_.modified() != wasModified)
        Q_EMIT modifiedChanged(workspace_.modified());
    return outcome;
}

Outcome<> ItemDocument::load() {
    return run([this] { return workspace_.Load(); });
}

Outcome<std::size_t> ItemDocument::add(const ItemForm& values, const ShownItem* shown) {
    return run([&] { return workspace_.Add(values, shown); });
}

Outcome<> ItemDocument::change(int row, const ItemForm& values, const ShownItem* shown) {
    return run([&] { return workspace_.Change(row, values, shown); });
}

Outcome<> ItemDocument::save() {
    const bool wasModified = workspace_.modified();
    Outcome<> saved = workspace_.Save();
    if (workspace_.modified() != wasModified)
        Q_EMIT modifiedChanged(workspace_.modified());
    return saved;
}

}  // namespace kestrix::ui
