/*
 * Owns the officer editor's dialogs. The constructor connects the editor's three request signals
 * to the open methods. Each open method builds a dialog from the editor's values and routes the
 * dialog's result signal into an editor setter. The ability and city dialogs go through
 * runBesideEditor. dialog_ is a QPointer, so it reads null once the dialog deletes itself on
 * close, and the open methods return early while it is set: at most one of the two dialogs is
 * open. The picker is made once and reused.
 */
#include "ui/dialogs/editor_dialogs.h"

#include <QDialog>

#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/dialogs/ability_dialog.h"
#include "ui/dialogs/city_dialog.h"
#include "ui/dialogs/historical_picker.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/editor/roster_actions.h"

namespace kestrix::ui {

EditorDialogs::EditorDialogs(AppContext& ctx, OfficerDocument& document,
                             OfficerEditorWindow& editor)
    : ctx_(ctx), document_(document), editor_(editor) {
    connect(&editor, &OfficerEditorWindow::abilityDialogRequested, this,
            &EditorDialogs::openAbilityDialog);
    connect(&editor, &OfficerEditorWindow::castleDialogRequested, this,
            &EditorDialogs::openCityDialog);
    connect(&editor, &OfficerEditorWindow::relatedOfficerPickRequested, this,
            &EditorDialogs::openPicker);
}

EditorDialogs::~EditorDialogs() {
    // A QPointer to a dialog that has already closed and deleted itself reads null, and deleting
    // null does nothing.
    delete dialog_;
    delete picker_;
}

QDialog* EditorDialogs::openDialog() const {
    return dialog_;
}

HistoricalPicker* EditorDialogs::picker() const {
    return picker_;
}

void EditorDialogs::runBesideEditor(QDialog* dialog) {
    dialog_ = dialog;
    // The dialog frees itself when closed. It has no parent, so nothing else owns it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Any close (OK, Cancel, Escape or the window's close) emits finished, which gives the editor
    // back its input and focus.
    connect(dialog, &QDialog::finished, this, [this] {
        editor_.setEnabled(true);
        editor_.activateWindow();
    });
    editor_.setEnabled(false);
    dialog->show();
    CenterOnScreen(dialog);
    dialog->raise();
    dialog->activateWindow();
}

void EditorDialogs::openAbilityDialog() {
    if (dialog_)
        return;
    auto* dialog = new AbilityDialog(editor_.form().abilities);
    connect(dialog, &AbilityDialog::abilitiesChosen, this,
            [this](const std::array<std::string, kAbilityCount>& abilities) {
                editor_.setAbilities(abilities);
            });
    runBesideEditor(dialog);
}

void EditorDialogs::openCityDialog() {
    if (dialog_)
        return;
    // One copy of the form is read, so the castle index and its name come from the same moment.
    const OfficerForm values = editor_.form();
    auto* dialog =
        new CityDialog(values.selectedCastle, ScriptBytesToText(values.castleName, values.script),
                       document_.script());
    connect(
        dialog, &CityDialog::castleChosen, this,
        [this](std::int32_t castle, const std::string& name) { editor_.setCastle(castle, name); });
    runBesideEditor(dialog);
}

void EditorDialogs::openPicker(int pickerMode) {
    // The picker and its connections are made only on the first request, so later openings do not
    // connect the slots twice.
    if (!picker_) {
        picker_ = new HistoricalPicker(ctx_, document_);
        connect(picker_, &HistoricalPicker::relatedOfficerChosen, this,
                [this](int box, const RelatedOfficerView& officer) {
                    editor_.setRelatedOfficer(box, officer);
                });
        connect(picker_, &HistoricalPicker::rosterImportRequested, this,
                [this] { ImportRosterTable(ctx_, picker_, document_); });
        connect(picker_, &HistoricalPicker::bloodClanChosen, this,
                [this](const std::string& label, const std::string& value, const std::string&) {
                    editor_.setBloodClan(label, value);
                });
    }
    picker_->openFor(pickerMode);
}

}  // namespace kestrix::ui
