// Zad: the configuration tool that writes ZAD.INI beside the programs.

#include <QApplication>
#include <QFile>

#include "core/config/program_folder.h"
#include "core/config/wine_prefixes.h"
#include "ui/common/art.h"
#include "ui/common/shell.h"
#include "ui/common/translations.h"
#include "ui/settool/settool_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zad"));
    kestrix::ui::ApplyKestrixStyle(app);
    // Without the translations Qt's own texts stay English; the program works all the same.
    kestrix::ui::InstallQtTranslations(app);

    // The game's prefix as Kestrix took it: the one chosen there, or the only one on this machine.
    if (const auto prefix = kestrix::PrefixWithoutAsking(
            kestrix::PrefixOfferAtStart(kestrix::PrefixScanPlacesFromEnvironment()))) {
        qputenv("WINEPREFIX", QFile::encodeName(QString::fromStdU16String(prefix->u16string())));
    }

    kestrix::ui::QtShell shell;
    kestrix::ui::SettoolWindow window(shell, kestrix::ProgramFolder());
    window.show();
    return QApplication::exec();
}
