#include "ui/editor/officer_document.h"

namespace kestrix::ui {

OfficerDocument::OfficerDocument(Edition edition, OfficerWorkspaceFiles files, QObject* parent)
    : QObject(parent), workspace_(edition, std::move(files)) {}

template <class Command>
auto OfficerDocument::change(Command command) -> decltype(command()) {
    const bool wasModified = workspace_.modified();
    auto outcome = command();
    if (outcome.ok())
        Q_EMIT tableChanged();
    if (workspace_.modified() != wasModified)
        Q_EMIT modifiedChanged(workspace_.modified());
    return outcome;
}

Outcome<TableLoadInfo> OfficerDocument::load() {
    return change([this] { return workspace_.Load(); });
}

Outcome<> OfficerDocument::add(const OfficerForm& values, const ShownOfficer* shown) {
    return change([&] { return workspace_.Add(values, shown); });
}

Outcome<> OfficerDocument::modify(const OfficerForm& values, const ShownOfficer* shown) {
    return change([&] { return workspace_.Modify(values, shown); });
}

Outcome<> OfficerDocument::deleteRow(int gridRow) {
    return change([&] { return workspace_.Delete(gridRow); });
}

Outcome<> OfficerDocument::saveAll() {
    const bool wasModified = workspace_.modified();
    Outcome<> saved = workspace_.SaveAll();
    if (workspace_.modified() != wasModified)
        Q_EMIT modifiedChanged(workspace_.modified());
    return saved;
}

void OfficerDocument::setCurrentSlot(int slot) {
    if (slot == workspace_.currentSlot())
        return;
    workspace_.setCurrentSlot(slot);
    Q_EMIT currentSlotChanged(slot);
}

void OfficerDocument::setScript(UiScript script) {
    if (script == workspace_.script())
        return;
    workspace_.setScript(script);
    Q_EMIT scriptChanged(script);
}

Outcome<> OfficerDocument::importExchange(const std::string& fileName) {
    Outcome<> read = workspace_.ImportExchange(fileName);
    if (read)
        Q_EMIT exchangeImported();
    return read;
}

Outcome<> OfficerDocument::exportTo(const OfficerForm& values, const std::filesystem::path& path,
                                    const ShownOfficer* shown) {
    Outcome<> written = workspace_.Export(values, path, shown);
    // A failed write may still have left a file behind on some file systems; list what is there.
    Q_EMIT exchangeFolderChanged();
    return written;
}

Outcome<> OfficerDocument::deleteExchangeFile(const std::string& fileName) {
    Outcome<> removed = workspace_.DeleteExchangeFile(fileName);
    if (removed)
        Q_EMIT exchangeFolderChanged();
    return removed;
}

}  // namespace kestrix::ui
