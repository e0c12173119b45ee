#pragma once
// The officer-editing run as the windows see it: a QObject over the core workspace that carries
// out every command and tells what changed. Windows never call each other: the list window answers
// tableChanged by rebuilding its grid, the editor answers currentSlotChanged and exchangeImported
// by showing that officer, every window answers scriptChanged by converting its own texts.

#include <QObject>
#include <QUndoStack>
#include <filesystem>
#include <functional>
#include <string>

#include "core/editor/officer_workspace.h"

class QAction;
class QWidget;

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
    std::optional<int> heldSlot() const { return workspace_.heldSlot(); }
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
    // A player's roster table, checked, installed and in use at once (rosterChanged).
    Outcome<std::filesystem::path> installRoster(const std::filesystem::path& source);
    // A planned import of a table file or batch edit, as one step of the history named `text`.
    void applySheet(const SheetPlan& plan, const QString& text);
    Outcome<> saveAll();
    // The player chose to recover the officers of a damaged file: Save all may write them.
    void recoverDamagedTable() { workspace_.RecoverDamagedTable(); }

    // A pick of the grid: emits currentSlotChanged every time, also for the slot already current.
    void setCurrentSlot(int slot);
    void setScript(UiScript script);

    std::vector<std::string> exchangeFiles() const { return workspace_.ExchangeFiles(); }
    // `writtenBy`: the edition that wrote the file, when it is not this one.
    Outcome<> importExchange(const std::string& fileName, std::optional<Edition> writtenBy = {});
    // An exchange file from anywhere, such as one dropped on the editor.
    Outcome<> importExchangeFile(const std::filesystem::path& path,
                                 std::optional<Edition> writtenBy = {});
    Outcome<std::filesystem::path> exportPath(const OfficerForm& values,
                                              bool gameEncodedName) const {
        return workspace_.ExportPath(values, gameEncodedName);
    }
    Outcome<> exportTo(const OfficerForm& values, const std::filesystem::path& path,
                       const ShownOfficer* shown = nullptr);
    Outcome<> deleteExchangeFile(const std::string& fileName);
    Outcome<> checkExchangeFile(const std::string& fileName) const {
        return workspace_.CheckExchangeFile(fileName);
    }
    Outcome<> checkExchangeFileAt(const std::filesystem::path& path) const {
        return workspace_.CheckExchangeFileAt(path);
    }

    // What the editor holds and has not stored is work too. The editor puts in the question that
    // settles it; every path that would replace or drop the editor's values (a pick, an import, a
    // reload, the end of the program) asks it first. True: nothing typed is lost (stored, given
    // up, or there was none); false: the player stays.
    using TypedWorkGuard = std::function<bool(QWidget* asking)>;
    void setTypedWorkGuard(TypedWorkGuard guard) { typedWorkGuard_ = std::move(guard); }
    bool settleTypedWork(QWidget* asking) const {
        return !typedWorkGuard_ || typedWorkGuard_(asking);
    }

  Q_SIGNALS:
    // The table changed; the held slot may have moved with it (currentSlot()).
    void tableChanged();
    // A pick: the editor shows the officer of `slot` (-1: it holds an officer not in the table).
    void currentSlotChanged(int slot);
    void modifiedChanged(bool modified);
    void scriptChanged(kestrix::UiScript script);
    // The exchange buffer holds a newly read file: workspace().exchangeBuffer().slot.
    void exchangeImported();
    void exchangeFolderChanged();
    // Another roster table is in use: names and pictures of the roster rows may differ.
    void rosterChanged();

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
    TypedWorkGuard typedWorkGuard_;
};

// 撤销 and 重做 of the document's history, with Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z too); each is
// enabled while there is something to undo or redo and names it.
struct UndoActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};
UndoActions MakeUndoActions(OfficerDocument& document, QObject* parent);

}  // namespace kestrix::ui
