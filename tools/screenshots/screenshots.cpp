// Builds the launcher, the splash, the item editor and Zad the way the programs do and saves a
// picture of each, framed like a desktop window. Run headless (QT_QPA_PLATFORM=offscreen) by
// scripts/screenshots.sh:
//   kestrix_screenshots PROGRAM_FOLDER OUTPUT_FOLDER
// The item editor and Zad read in registry mode from the Wine prefix of WINEPREFIX (the demo game).

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <filesystem>

#include "core/config/paths.h"
#include "core/settool/zad_ini.h"
#include "ui/common/app_context.h"
#include "ui/common/art.h"
#include "ui/common/scripted_shell.h"
#include "ui/items/item_editor.h"
#include "ui/settool/settool_window.h"
#include "ui/startup/launcher.h"
#include "ui/startup/splash.h"

using namespace kestrix::ui;

namespace {

// The window's client area under a plain title bar carrying its caption.
QImage Framed(QWidget& window) {
    const QPixmap client = window.grab();
    const int bar = window.windowTitle().isEmpty() ? 0 : 30;
    const int border = 1;
    QImage out(client.width() + 2 * border, client.height() + bar + 2 * border,
               QImage::Format_ARGB32);
    out.fill(QColor(60, 40, 30));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    if (bar > 0) {
        QLinearGradient g(0, 0, 0, bar);
        g.setColorAt(0, QColor(96, 32, 24));
        g.setColorAt(1, QColor(66, 20, 14));
        p.fillRect(QRect(border, border, client.width(), bar), g);
        p.setPen(colours::kCream);
        p.setFont(UiFont(10));
        p.drawText(QRect(border + 12, border, client.width() - 80, bar),
                   Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
        // Close button.
        p.setPen(QPen(colours::kCream, 1.6));
        const QPoint c(border + client.width() - 18, border + bar / 2);
        p.drawLine(c + QPoint(-5, -5), c + QPoint(5, 5));
        p.drawLine(c + QPoint(-5, 5), c + QPoint(5, -5));
    }
    p.drawPixmap(border, border + bar, client);
    return out;
}

bool Save(const QImage& image, const QString& file) {
    if (image.save(file))
        return true;
    QTextStream(stderr) << "cannot write " << file << "\n";
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: kestrix_screenshots PROGRAM_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    const QDir out(QString::fromLocal8Bit(argv[2]));
    ApplyKestrixStyle(app);
    bool ok = true;

    {
        QApplication::setApplicationName(QStringLiteral("Kestrix"));
        ScriptedShell shell;
        AppContext ctx(shell, programFolder);
        StartupHooks hooks;
        hooks.createItemEditor = [](AppContext&) { return new QWidget; };
        hooks.openOfficerEditor = [](AppContext&) {};
        LauncherWindow launcher(ctx, hooks);
        if (!launcher.loaded()) {
            QTextStream(stderr) << shell.shown.front().text << "\n";
            return 1;
        }
        launcher.show();
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(launcher.OP[0], &move);
        ok &= Save(Framed(launcher), out.filePath("launcher.png"));

        SplashWindow splash(ctx, hooks);
        splash.Timer1->stop();
        splash.show();
        ok &= Save(Framed(splash), out.filePath("splash.png"));

        // The item editor on the demo game's files, an item picked, then its picture chooser.
        QTemporaryDir registryMode;
        const std::filesystem::path folder = registryMode.path().toStdString();
        if (!kestrix::SaveZadIni(folder, kestrix::ZadIniValues{}))
            return 1;
        ctx.paths = kestrix::LoadPath(ctx.edition, kestrix::ProgramPathString(folder)).paths;
        ctx.pathsLoaded = true;
        ItemEditorWindow items(ctx);
        items.show();
        items.MFLX_Click(3);
        items.MFLX->selectRow(2);
        ok &= Save(Framed(items), out.filePath("items.png"));
        items.Command4->click();
        items.Command2->click();
        ok &= Save(Framed(items), out.filePath("items_chooser.png"));
    }
    {
        QApplication::setApplicationName(QStringLiteral("Zad"));
        QTemporaryDir zadFolder;
        const std::filesystem::path folder = zadFolder.path().toStdString();
        if (!kestrix::SaveZadIni(folder, kestrix::ZadIniValues{}))
            return 1;
        ScriptedShell shell;
        SettoolWindow zad(shell, folder);
        zad.show();
        zad.Command1_Click();
        ok &= Save(Framed(zad), out.filePath("zad.png"));
    }
    return ok ? 0 : 1;
}
