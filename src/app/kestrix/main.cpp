// Kestrix: the launcher comes first; the editors plug into it through StartupHooks.

#include <QApplication>
#include <memory>

#include "core/config/program_folder.h"
#include "ui/common/app_context.h"
#include "ui/common/art.h"
#include "ui/common/translations.h"
#include "ui/items/item_editor.h"
#include "ui/list/officer_list_window.h"
#include "ui/run/officer_editor_run.h"
#include "ui/startup/launcher.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    kestrix::ui::ApplyKestrixStyle(app);
    // Without the translations Qt's own texts stay English; the program works all the same.
    kestrix::ui::InstallQtTranslations(app);

    kestrix::ui::QtShell shell;
    kestrix::ui::AppContext ctx{shell, kestrix::ProgramFolder()};
    ctx.prefixPlaces = kestrix::PrefixScanPlacesFromEnvironment();
    ctx.settingsFile = kestrix::UserConfigFolder() / "Kestrix.conf";
    kestrix::ui::StartupHooks hooks;
    hooks.createItemEditor = [](kestrix::ui::AppContext& c) -> QWidget* {
        return new kestrix::ui::ItemEditorWindow(c);
    };

    // The officer editor's run lives until the program ends, and goes before the application.
    std::unique_ptr<kestrix::ui::OfficerEditorRun> officerRun;
    hooks.openOfficerEditor = [&officerRun](kestrix::ui::AppContext& c) {
        officerRun = kestrix::ui::OfficerEditorRun::Open(c, kestrix::ui::MakeDockedListWindow);
    };

    kestrix::ui::LauncherWindow launcher(ctx, std::move(hooks));
    if (!launcher.loaded())
        return 1;
    launcher.show();
    return QApplication::exec();
}
