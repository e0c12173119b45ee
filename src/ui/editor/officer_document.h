#pragma once
// The officer-editing run as the windows see it: a QObject over the core workspace that carries
// out every command and tells what changed. Windows never call each other: the list window answers
// tableChanged by rebuilding its grid, the editor answers currentSlotChanged and exchangeImported
// by showing that officer, every window answers scriptChanged by converting its own texts.

#include <QObject>
#include <filesystem>
#include <string>

#include "core/editor/officer_workspace.h"

namespace kestrix::ui {

class OfficerDocument : public QObject {
    Q_OBJECT

  public:
    OfficerDocument(Edition edition, OfficerWorkspaceFiles files, QObject* parent = nullptr);

    const OfficerWorkspace& workspace() const { return workspace_; }
    Edition edition() const { return workspace_.edition(); }
    const OfficerTable& table() const { return workspace_.table(); }
    const NameTables& names() const { return workspace_.names(); }
    int currentSlot() const { return workspace_.currentSlot(); }
    UiScript script() const { return workspace_.script(); }
    bool modified() const { return workspace_.modified(); }

    // Load and reload of the edit-data file; the table is replaced only when the file was read.
    Outcome<TableLoadInfo> load();
    Outcome<> add(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> modify(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> deleteRow(int gridRow);
    Outcome<> saveAll();

    void setCurrentSlot(int slot);
    void setScript(UiScript script);

    std::vector<std::string> exchangeFiles() const { return workspace_.ExchangeFiles(); }
    Outcome<> importExchange(const std::string& fileName);
    Outcome<std::filesystem::path> exportPath(const OfficerForm& values,
                                              bool gameEncodedName) const {
        return workspace_.ExportPath(values, gameEncodedName);
    }
    Outcome<> exportTo(const OfficerForm& values, const std::filesystem::path& path,
                       const ShownOfficer* shown = nullptr);
    Outcome<> deleteExchangeFile(const std::string& fileName);

  Q_SIGNALS:
    void tableChanged();
    void currentSlotChanged(int slot);
    void modifiedChanged(bool modified);
    void scriptChanged(kestrix::UiScript script);
    // The exchange buffer holds a newly read file: workspace().exchangeBuffer().slot.
    void exchangeImported();
    void exchangeFolderChanged();

  private:
    // Runs a command on the workspace and emits what it changed.
    template <class Command>
    auto change(Command command) -> decltype(command());

    OfficerWorkspace workspace_;
};

}  // namespace kestrix::ui
