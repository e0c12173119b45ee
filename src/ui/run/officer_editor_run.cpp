/*
 * Starts the officer editor. It checks the libraries, builds the document over the configured
 * table, portrait folder, program folder and user data folder, restores the display script from
 * the settings file and loads the table. It then creates the editor window, its portrait browser
 * opener and dialogs, and, when a factory is given, a list window docked beside it.
 * MakeDockedListWindow is such a factory: it wires the tutorial request and the auto-follow switch
 * of an OfficerListWindow.
 */
#include "ui/run/officer_editor_run.h"

#include <QSettings>
#include <QStringList>
#include <QWidget>

#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/io/messages.h"
#include "ui/browser/portrait_browser_opener.h"
#include "ui/common/library_check.h"
#include "ui/common/text.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/editor/table_questions.h"
#include "ui/list/officer_list_window.h"
#include "ui/tutorial/tutorial_window.h"

namespace kestrix::ui {

namespace {
const QString kScriptSetting = QStringLiteral("officers/script");
}  // namespace

std::unique_ptr<OfficerEditorRun> OfficerEditorRun::Open(AppContext& ctx,
                                                         const ListWindowFactory& makeList) {
    // When the check fails, no document or window is made and the caller gets nullptr.
    if (!CheckLibrariesOrStartZad(ctx, nullptr))
        return nullptr;

    std::unique_ptr<OfficerEditorRun> run(new OfficerEditorRun);
    run->document_ = std::make_unique<OfficerDocument>(
        ctx.edition,
        OfficerWorkspaceFiles{NativePath(ctx.paths.WjDatPath), NativePath(ctx.paths.BushouFolder),
                              ctx.programFolder, UserDataFolder()});
    // The display script chosen last time, before anything is shown in it.
    if (ctx.settingsFile) {
        const QSettings settings(TextOfPath(*ctx.settingsFile), QSettings::IniFormat);
        // A missing key reads as 0; a stored number outside 0 to 2 is ignored and the document
        // keeps its own script.
        const int script = settings.value(kScriptSetting, 0).toInt();
        if (script >= 0 && script <= 2)
            run->document_->setScript(static_cast<UiScript>(script));
        QObject::connect(run->document_.get(), &OfficerDocument::scriptChanged,
                         [file = *ctx.settingsFile](UiScript chosen) {
                             QSettings(TextOfPath(file), QSettings::IniFormat)
                                 .setValue(kScriptSetting, static_cast<int>(chosen));
                         });
    }
    // The outcome is kept and reported only after the windows are shown, so each message has the
    // visible editor as parent.
    const Outcome<TableLoadInfo> loaded = run->document_->load();

    run->editor_ = std::make_unique<OfficerEditorWindow>(ctx, *run->document_);
    OfficerEditorWindow& editor = *run->editor_;
    run->portraitBrowser_ = std::make_unique<PortraitBrowserOpener>(ctx, *run->document_, editor);
    run->dialogs_ = std::make_unique<EditorDialogs>(ctx, *run->document_, editor);
    auto* dock = new WindowDock(&editor);
    if (makeList) {
        DockedListWindow list = makeList(ctx, *run->document_);
        // From here on, the run owns the list window.
        run->list_.reset(list.window);
        dock->setDocked(list.window, std::move(list.autoFollow));
        if (list.whenFollowTurnedOn)
            list.whenFollowTurnedOn([dock] { dock->dock(); });
    }
    editor.show();
    dock->place();
    if (run->list_) {
        run->list_->show();
        dock->place();  // the list's frame is known once it is shown
    }

    const QString title = FromUtf8(msg::kHintTitle);
    // The damaged-table question only follows a successful load, after any roster warning.
    if (!loaded)
        ctx.shell.problem(&editor, loaded.problem(), title);
    else if (loaded->rosterWarning)
        ctx.shell.warning(&editor, title, FromUtf8(loaded->rosterWarning->Text()));
    if (loaded && loaded->damage)
        ChooseDamagedTableUse(ctx, &editor, *run->document_, *loaded->damage);
    if (!editor.libraryProblems().empty()) {
        QStringList texts;
        for (const Problem& problem : editor.libraryProblems())
            texts << FromUtf8(problem.Text());
        // All library problems arrive as one warning, separated by blank lines.
        ctx.shell.warning(&editor, title, texts.join(QStringLiteral("\n\n")));
    }
    return run;
}

OfficerEditorRun::~OfficerEditorRun() = default;

DockedListWindow MakeDockedListWindow(AppContext& ctx, OfficerDocument& document) {
    // The list has no parent; Open takes ownership of it through list_.
    auto* list = new OfficerListWindow(ctx, document);
    // ctx is captured by reference, so the context must outlive the list window.
    QObject::connect(list, &OfficerListWindow::tutorialRequested, list,
                     [&ctx, list] { ShowTutorial(ctx, list); });
    return {list, [list] { return list->autoFollow(); },
            [list](std::function<void()> dock) {
                QObject::connect(list, &OfficerListWindow::autoFollowChanged, list,
                                 [dock = std::move(dock)](bool on) {
                                     if (on)
                                         dock();
                                 });
            }};
}

}  // namespace kestrix::ui
