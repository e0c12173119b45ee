#pragma once
// The dialogs of the officer editor for one run: the ability dialog, the city dialog and the
// historical officer picker. They open on the editor's values when it asks for them and hand their
// picks back through its setters. While the ability or city dialog is open the editor takes no
// input; the picker lives for the whole run beside a usable editor.

#include <QObject>
#include <QPointer>

#include "ui/common/app_context.h"

class QDialog;

namespace kestrix::ui {

class HistoricalPicker;
class OfficerDocument;
class OfficerEditorWindow;

class EditorDialogs : public QObject {
    Q_OBJECT
  public:
    EditorDialogs(AppContext& ctx, OfficerDocument& document, OfficerEditorWindow& editor);
    ~EditorDialogs() override;

    void openAbilityDialog();
    void openCityDialog();
    void openPicker(int pickerMode);

    // The dialog open now (ability or city), or null.
    QDialog* openDialog() const;
    // The picker, once it has been opened.
    HistoricalPicker* picker() const;

  private:
    // Disables the editor while `dialog` is open and enables it when the dialog closes.
    void runBesideEditor(QDialog* dialog);

    AppContext& ctx_;
    OfficerDocument& document_;
    OfficerEditorWindow& editor_;
    QPointer<QDialog> dialog_;
    QPointer<HistoricalPicker> picker_;
};

}  // namespace kestrix::ui
