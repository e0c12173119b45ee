#include "ui/editor/officer_document.h"

#include <QAction>
#include <QUndoCommand>
#include <QWidget>
#include <algorithm>

namespace kestrix::ui {

// One step of the table's history. Pushed after the workspace carried the command out, so its
// first redo has nothing to do.
class OfficerDocument::TableEdit : public QUndoCommand {
  public:
    TableEdit(OfficerDocument& document, const QString& text, TableChange change)
        : QUndoCommand(text), document_(document), change_(std::move(change)) {}

    void undo() override { document_.applyChange(change_, true); }
    void redo() override {
        if (done_)
            document_.applyChange(change_, false);
        done_ = true;
    }

  private:
    OfficerDocument& document_;
    TableChange change_;
    bool done_ = false;
};

OfficerDocument::OfficerDocument(Edition edition, OfficerWorkspaceFiles files, QObject* parent)
    : QObject(parent), workspace_(edition, std::move(files)) {
    // A reload keeps up to 1000 slots each way; a long session must not keep them all.
    undo_.setUndoLimit(100);
    connect(&undo_, &QUndoStack::cleanChanged, this, &OfficerDocument::followCleanState);
}

void OfficerDocument::followCleanState() {
    const bool modified = !undo_.isClean();
    // The workspace's own commands set its flag too; the history decides.
    workspace_.setModified(modified);
    if (modified == modifiedTold_)
        return;
    modifiedTold_ = modified;
    Q_EMIT modifiedChanged(modified);
}

template <class Command>
auto OfficerDocument::change(const QString& text, Command command) -> decltype(command()) {
    const OfficerTable before = workspace_.table();
    auto outcome = command();
    if (outcome.ok()) {
        TableChange changed = DiffTables(before, workspace_.table());
        if (!changed.empty())
            undo_.push(new TableEdit(*this, text, std::move(changed)));
        Q_EMIT tableChanged();
    }
    followCleanState();
    return outcome;
}

void OfficerDocument::applyChange(const TableChange& change, bool undo) {
    if (undo)
        workspace_.UndoChange(change);
    else
        workspace_.RedoChange(change);
    Q_EMIT tableChanged();
    // Point at the first officer the step touched, so that the editor shows what changed.
    const int count = workspace_.table().officerCount;
    setCurrentSlot(count == 0 ? -1 : std::min(static_cast<int>(change.first), count - 1));
}

Outcome<TableLoadInfo> OfficerDocument::load() {
    if (!loaded_) {
        Outcome<TableLoadInfo> first = workspace_.Load();
        loaded_ = true;
        undo_.clear();
        undo_.setClean();
        if (first.ok())
            Q_EMIT tableChanged();
        followCleanState();
        return first;
    }
    Outcome<TableLoadInfo> reloaded =
        change(QStringLiteral("重新读取"), [this] { return workspace_.Load(); });
    // The table now is the file's, and the editor shows the held officer as the file has it.
    if (reloaded.ok()) {
        undo_.setClean();
        setCurrentSlot(workspace_.currentSlot());
    }
    followCleanState();
    return reloaded;
}

Outcome<> OfficerDocument::add(const OfficerForm& values, const ShownOfficer* shown) {
    return change(QStringLiteral("添加武将"), [&] { return workspace_.Add(values, shown); });
}

Outcome<> OfficerDocument::modify(const OfficerForm& values, const ShownOfficer* shown) {
    return change(QStringLiteral("修改武将"), [&] { return workspace_.Modify(values, shown); });
}

Outcome<> OfficerDocument::deleteRow(int gridRow) {
    return change(QStringLiteral("删除武将"), [&] { return workspace_.Delete(gridRow); });
}

Outcome<std::filesystem::path> OfficerDocument::installRoster(const std::filesystem::path& source) {
    Outcome<std::filesystem::path> installed = workspace_.InstallRoster(source);
    if (installed)
        Q_EMIT rosterChanged();
    return installed;
}

void OfficerDocument::applySheet(const SheetPlan& plan, const QString& text) {
    (void)change(text, [&] {
        workspace_.ApplySheet(plan);
        return Outcome<>{};
    });
    // The editor shows the held officer as it now is, so that a later store does not put back
    // the values from before.
    if (const std::optional<int> held = heldSlot())
        setCurrentSlot(*held);
}

Outcome<> OfficerDocument::saveAll() {
    Outcome<> saved = workspace_.SaveAll();
    if (saved)
        undo_.setClean();
    followCleanState();
    return saved;
}

void OfficerDocument::setCurrentSlot(int slot) {
    // Told even when the slot stays: picking the row shown already (the first row at start is
    // slot 0) shows that officer again.
    workspace_.setCurrentSlot(slot);
    Q_EMIT currentSlotChanged(slot);
}

void OfficerDocument::setScript(UiScript script) {
    if (script == workspace_.script())
        return;
    workspace_.setScript(script);
    Q_EMIT scriptChanged(script);
}

Outcome<> OfficerDocument::importExchange(const std::string& fileName,
                                          std::optional<Edition> writtenBy) {
    Outcome<> read = workspace_.ImportExchange(fileName, writtenBy);
    if (read)
        Q_EMIT exchangeImported();
    return read;
}

Outcome<> OfficerDocument::importExchangeFile(const std::filesystem::path& path,
                                              std::optional<Edition> writtenBy) {
    Outcome<> read = workspace_.ImportExchangeFile(path, writtenBy);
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

UndoActions MakeUndoActions(OfficerDocument& document, QObject* parent) {
    QUndoStack& stack = document.undoStack();
    UndoActions actions{stack.createUndoAction(parent, QStringLiteral("撤销")),
                        stack.createRedoAction(parent, QStringLiteral("重做"))};
    actions.undo->setObjectName(QStringLiteral("M_undo"));
    actions.redo->setObjectName(QStringLiteral("M_redo"));
    // A step shows the officer it touched in the editor: what was typed there is settled first.
    QWidget* asking = qobject_cast<QWidget*>(parent);
    QObject::disconnect(actions.undo, &QAction::triggered, &stack, &QUndoStack::undo);
    QObject::disconnect(actions.redo, &QAction::triggered, &stack, &QUndoStack::redo);
    QObject::connect(actions.undo, &QAction::triggered, &stack, [&document, &stack, asking] {
        if (document.settleTypedWork(asking))
            stack.undo();
    });
    QObject::connect(actions.redo, &QAction::triggered, &stack, [&document, &stack, asking] {
        if (document.settleTypedWork(asking))
            stack.redo();
    });
    actions.undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    actions.redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    return actions;
}

}  // namespace kestrix::ui
