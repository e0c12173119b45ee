#pragma once
// The officer-editing run as the windows see it: a QObject over the core workspace that carries
// out every command and tells what changed. Windows never call each other: the list window answers
// tableChanged by rebuilding its grid, the editor answers currentSlotChanged and exchangeImported
// by showing that officer, every window answers scriptChanged by converting its own texts.

#include <QObject>
#include <QUndoStack>
#include <filesystem>
#include <string>

#include "core/editor/officer_workspace.h"

class QAction;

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

    // The edit history of the table: add, modify, delete and reload. The modified mark follows
    // its clean state; the file is written only by saveAll.
    QUndoStack& undoStack() { return undo_; }

    // Load and reload of the edit-data file; the table is replaced only when the file was read.
    // The first load starts the history; a reload is a step of it that can be undone.
    Outcome<TableLoadInfo> load();
    Outcome<> add(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> modify(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> deleteRow(int gridRow);
    Outcome<> saveAll();

    // A pick of the grid: emits currentSlotChanged every time, also for the slot already current.
    void setCurrentSlot(int slot);
    void setScript(UiScript script);

    std::vector<std::string> exchangeFiles() const { return workspace_.ExchangeFiles(); }
    Outcome<> importExchange(const std::string& fileName);
    // An exchange file from anywhere, such as one dropped on the editor.
    Outcome<> importExchangeFile(const std::filesystem::path& path);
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
    class TableEdit;

    // Runs a command on the workspace, keeps what it changed in the history and emits it.
    template <class Command>
    auto change(const QString& text, Command command) -> decltype(command());
    // Undo and redo of a history step: the table, the name tables and the officer pointed at.
    void applyChange(const TableChange& change, bool undo);
    // The modified mark from the history's clean state; told when it changes.
    void followCleanState();

    OfficerWorkspace workspace_;
    QUndoStack undo_;
    bool loaded_ = false;
    bool modifiedTold_ = false;  // what modifiedChanged said last
};

// 撤销 and 重做 of the document's history, with Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z too); each is
// enabled while there is something to undo or redo and names it.
struct UndoActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};
UndoActions MakeUndoActions(OfficerDocument& document, QObject* parent);

}  // namespace kestrix::ui
