#pragma once
// The officer-editing run that the splash starts: the document over the edition's edit-data file,
// the editor window Form1 and the list window Form2 docked against its left edge.
//
// The list window is made by a factory, so that a test can run the editor with a stand-in list
// or alone; MakeDockedListWindow makes the real one.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "ui/common/app_context.h"
#include "ui/common/window_dock.h"

class QWidget;

namespace kestrix::ui {

class EditorDialogs;
class OfficerDocument;
class OfficerEditorWindow;
class PortraitBrowserOpener;

using ListWindowFactory = std::function<DockedListWindow(AppContext&, OfficerDocument&)>;

// The list window Form2 as the run docks it beside the editor, with its tutorial menu wired.
DockedListWindow MakeDockedListWindow(AppContext& ctx, OfficerDocument& document);

class OfficerEditorRun {
  public:
    // The editor's load: the library check first (a missing library says so, starts Zad, ends the
    // program and gives null); then the edit-data file is read, the two windows are made, placed
    // against the right edge of the screen and shown, the editor first. A file that cannot be
    // read is reported and the run goes on with an empty table. `makeList` may be empty: then
    // the editor runs alone.
    static std::unique_ptr<OfficerEditorRun> Open(AppContext& ctx,
                                                  const ListWindowFactory& makeList);

    ~OfficerEditorRun();
    OfficerEditorRun(const OfficerEditorRun&) = delete;
    OfficerEditorRun& operator=(const OfficerEditorRun&) = delete;

    OfficerDocument& document() { return *document_; }
    OfficerEditorWindow& editor() { return *editor_; }
    QWidget* listWindow() { return list_.get(); }
    EditorDialogs& dialogs() { return *dialogs_; }

  private:
    OfficerEditorRun() = default;

    // Destroyed in reverse: the windows before the document they show.
    std::unique_ptr<OfficerDocument> document_;
    std::unique_ptr<OfficerEditorWindow> editor_;
    std::unique_ptr<QWidget> list_;
    std::unique_ptr<PortraitBrowserOpener> portraitBrowser_;  // Form_CGBR for the editor
    std::unique_ptr<EditorDialogs> dialogs_;
};

}  // namespace kestrix::ui
