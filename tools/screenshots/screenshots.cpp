// Builds the launcher, the splash, the item editor and Zad the way the programs do and saves a
// picture of each, framed like a desktop window. Run headless (QT_QPA_PLATFORM=offscreen) by
// scripts/screenshots.sh:
//   kestrix_screenshots PROGRAM_FOLDER OUTPUT_FOLDER [GUIDE_FOLDER]
// The item editor and Zad read in registry mode from the Wine prefix of WINEPREFIX (the demo game).
// With GUIDE_FOLDER (the folder of help.ini), the details of the windows that the guide's steps
// show go into its help/ folder, and the tutorial viewer on that guide into OUTPUT_FOLDER.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/settool/zad_ini.h"
#include "ui/common/app_context.h"
#include "ui/common/art.h"
#include "ui/common/scripted_shell.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/items/item_editor.h"
#include "ui/list/officer_list_window.h"
#include "ui/run/officer_editor_run.h"
#include "ui/settool/settool_window.h"
#include "ui/startup/launcher.h"
#include "ui/startup/splash.h"
#include "ui/tutorial/tutorial_window.h"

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
        // The caption box stops 80 pixels short of the right edge, so a long caption is clipped
        // before it reaches the close mark.
        p.drawText(QRect(border + 12, border, client.width() - 80, bar),
                   Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
        // Close button.
        p.setPen(QPen(colours::kCream, 1.6));
        // The close mark is a 10x10 cross centred 18 pixels from the right edge and halfway down
        // the bar.
        const QPoint c(border + client.width() - 18, border + bar / 2);
        p.drawLine(c + QPoint(-5, -5), c + QPoint(5, 5));
        p.drawLine(c + QPoint(-5, 5), c + QPoint(5, -5));
    }
    p.drawPixmap(border, border + bar, client);
    return out;
}

// The list window's framed picture against the editor's left edge, tops aligned, as they dock.
QImage Docked(QWidget& editor, QWidget* list) {
    // The editor is grabbed without a frame; with no list window its picture is returned alone.
    const QImage right = editor.grab().toImage();
    if (!list)
        return right;
    const QImage left = Framed(*list);
    // The width is the sum of the two and the height the taller one, so the shorter part has
    // background below it. For example, a framed list of 200x500 beside an editor of 600x400 gives
    // 800x500, with 100 background rows under the editor.
    QImage out(left.width() + right.width(), std::max(left.height(), right.height()),
               QImage::Format_ARGB32);
    out.fill(QColor(40, 30, 24));
    QPainter p(&out);
    p.drawImage(0, 0, left);
    p.drawImage(left.width(), 0, right);
    return out;
}

// The side of the tutorial viewer's large picture box, in pixels.
constexpr int kGuidePictureSide = 240;

// A square of at most `side` pixels of a window around some of its children (by objectName), the
// children outlined, scaled to the guide's picture box.
QImage Detail(QWidget& window, const QStringList& names, int side) {
    const QImage whole = window.grab().toImage();
    // Focus is the union of the named children's rectangles in window coordinates; a name with no
    // matching child is skipped.
    QRect focus;
    for (const QString& name : names) {
        if (const auto* child = window.findChild<QWidget*>(name))
            focus |= QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
    }
    // The side is capped by the window's smaller dimension, and the clamps below keep the square
    // inside the picture. For example, a 500x400 window asked for 480 gets 400; a focus centred at
    // x=450 would put the left edge at 250, which is clamped to 100.
    side = std::min({side, whole.width(), whole.height()});
    QRect square(0, 0, side, side);
    square.moveCenter(focus.center());
    square.moveLeft(std::clamp(square.left(), 0, whole.width() - side));
    square.moveTop(std::clamp(square.top(), 0, whole.height() - side));
    // The crop is converted to RGB32, without alpha, before the outline is painted on it.
    QImage part = whole.copy(square).convertToFormat(QImage::Format_RGB32);
    QPainter p(&part);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 40, 30), 3));
    // The outline is moved into the square's coordinates and grown by 4 pixels on each side;
    // anything past the square's edges is cut off.
    p.drawRoundedRect(QRectF(focus.translated(-square.topLeft())).adjusted(-4, -4, 4, 4), 5, 5);
    p.end();
    // The crop is always square, so the result is always 240x240; a 300-pixel square shrinks by a
    // factor of 0.8.
    return part.scaled(kGuidePictureSide, kGuidePictureSide, Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
}

bool Save(const QImage& image, const QString& file) {
    // A failed write is reported but does not stop the run: callers fold the result into ok and go
    // on with the remaining pictures.
    if (image.save(file))
        return true;
    QTextStream(stderr) << "cannot write " << file << "\n";
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Exit code 2 means wrong usage; every other failure returns 1.
    if (argc != 3 && argc != 4) {
        QTextStream(stderr)
            << "usage: kestrix_screenshots PROGRAM_FOLDER OUTPUT_FOLDER [GUIDE_FOLDER]\n";
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const bool guide = argc == 4;
    const std::filesystem::path guideFolder = guide ? argv[3] : "";
    // Without a guide this points at ./help but is never used, since every write to it is inside a
    // guide branch.
    const QDir guideOut(QString::fromLocal8Bit(guide ? argv[3] : ".") + QStringLiteral("/help"));
    if (guide && !guideOut.exists() && !QDir().mkpath(guideOut.path()))
        return 1;
    // The style is applied before any window is built, so that every picture uses it.
    ApplyKestrixStyle(app);
    bool ok = true;

    {
        // Each block builds its own shell and context, and its windows are destroyed at the
        // block's end, before the next program is built.
        QApplication::setApplicationName(QStringLiteral("Kestrix"));
        ScriptedShell shell;
        AppContext ctx(shell, programFolder);
        StartupHooks hooks;
        // These stub hooks keep the launcher from opening the real item editor or officer editor.
        hooks.createItemEditor = [](AppContext&) { return new QWidget; };
        hooks.openOfficerEditor = [](AppContext&) {};
        LauncherWindow launcher(ctx, hooks);
        if (!launcher.loaded()) {
            // When the launcher fails to load, the first message the scripted shell was given is
            // printed.
            QTextStream(stderr) << shell.shown.front().text << "\n";
            return 1;
        }
        launcher.show();
        // The guide's detail is taken before the mouse move below, so it shows the launcher
        // untouched.
        if (guide)
            ok &= Save(Detail(launcher, {QStringLiteral("Command1")}, 300),
                       guideOut.filePath("editor.png"));
        // A move at (4,4) inside the radio button OP(0) is delivered before the launcher is
        // grabbed, so launcher.png catches the launcher's reaction to it.
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(launcher.findChild<QRadioButton*>(QStringLiteral("OP(0)")),
                                    &move);
        ok &= Save(Framed(launcher), out.filePath("launcher.png"));

        SplashWindow splash(ctx, hooks);
        // Timer1 is stopped so that it cannot fire while the splash is shown and grabbed.
        splash.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        splash.show();
        ok &= Save(Framed(splash), out.filePath("splash.png"));

        // The item editor on the demo game's files, an item picked, then its picture chooser.
        QTemporaryDir registryMode;
        // A zad.ini with default values is written into a temporary folder, and the paths are
        // loaded from it. The folder lives until this block ends, so it outlasts the item editor
        // and the officer editor.
        const std::filesystem::path folder = registryMode.path().toStdString();
        if (!kestrix::SaveZadIni(folder, kestrix::ZadIniValues{}))
            return 1;
        ctx.paths = kestrix::LoadPath(ctx.edition, kestrix::ProgramPathString(folder)).paths;
        ctx.pathsLoaded = true;
        ItemEditorWindow items(ctx);
        items.show();
        // The item and the MFLX row are picked before the first grab. Command4 then Command2 are
        // clicked in that order to reach the picture chooser grabbed next.
        items.pickRow(3);
        items.findChild<QTableView*>(QStringLiteral("MFLX"))->selectRow(2);
        ok &= Save(Framed(items), out.filePath("items.png"));
        items.findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
        items.findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        ok &= Save(Framed(items), out.filePath("items_chooser.png"));

        // The officer editor on the demo game, its first officer picked, with the list window.
        const auto officers = OfficerEditorRun::Open(ctx, MakeDockedListWindow);
        if (!officers) {
            QTextStream(stderr) << "the officer editor did not open\n";
            return 1;
        }
        // Slot 0 is made current before any officer picture is grabbed.
        officers->document().setCurrentSlot(0);
        ok &=
            Save(Docked(officers->editor(), officers->listWindow()), out.filePath("officers.png"));
        if (guide) {
            QWidget& editor = officers->editor();
            QWidget& list = *officers->listWindow();
            // Each row of this table gives a window, the children to frame, the largest side of
            // the square, and the file name under help/.
            const struct {
                QWidget* window;
                QStringList names;
                int side;
                const char* file;
            } details[] = {
                {&editor,
                 {QStringLiteral("tx_Name1(0)"), QStringLiteral("tx_Name1(1)"),
                  QStringLiteral("tx_DY(0)"), QStringLiteral("tx_DY(1)")},
                 320,
                 "names.png"},
                {&editor,
                 {QStringLiteral("CG_PIC"), QStringLiteral("Pic_CG(0)")},
                 300,
                 "portraits.png"},
                {&editor,
                 {QStringLiteral("lb4W(0)"), QStringLiteral("lb4W(4)"),
                  QStringLiteral("Pic_Chang_LL(0)")},
                 480,
                 "abilities.png"},
                {&editor,
                 {QStringLiteral("LB_XXWJ(0)"), QStringLiteral("LB_XXWJ(3)")},
                 420,
                 "related.png"},
                {&editor,
                 {QStringLiteral("Pic_YN(0)"), QStringLiteral("Pic_YN(1)")},
                 360,
                 "store.png"},
                {&list, {QStringLiteral("Command1")}, 300, "save.png"},
            };
            for (const auto& d : details)
                ok &= Save(Detail(*d.window, d.names, d.side), guideOut.filePath(d.file));
            // The first tab widget of the list window is switched to page 1 only after save.png is
            // taken on its starting page, because the exchange buttons are grabbed from page 1.
            list.findChild<QTabWidget*>()->setCurrentIndex(1);
            ok &= Save(Detail(list, {QStringLiteral("Command5"), QStringLiteral("Command6")}, 420),
                       guideOut.filePath("exchange.png"));
        }
    }
    {
        QApplication::setApplicationName(QStringLiteral("Zad"));
        // Zad gets its own temporary folder holding a default zad.ini, and reads its paths after
        // it is shown.
        QTemporaryDir zadFolder;
        const std::filesystem::path folder = zadFolder.path().toStdString();
        if (!kestrix::SaveZadIni(folder, kestrix::ZadIniValues{}))
            return 1;
        ScriptedShell shell;
        SettoolWindow zad(shell, folder);
        zad.show();
        zad.readPaths();
        ok &= Save(Framed(zad), out.filePath("zad.png"));
        if (guide)
            ok &=
                Save(Detail(zad, {QStringLiteral("Label1(0)")}, 300), guideOut.filePath("zad.png"));
    }
    if (guide) {
        // The viewer on the guide, at its step about names and readings.
        QApplication::setApplicationName(QStringLiteral("Kestrix"));
        ScriptedShell shell;
        // The viewer's context is built on the guide folder, while its paths come from a temporary
        // registry-mode zad.ini.
        AppContext ctx(shell, guideFolder);
        QTemporaryDir registryMode;
        const std::filesystem::path folder = registryMode.path().toStdString();
        if (!kestrix::SaveZadIni(folder, kestrix::ZadIniValues{}))
            return 1;
        ctx.paths = kestrix::LoadPath(ctx.edition, kestrix::ProgramPathString(folder)).paths;
        // The owner is a parent widget that is never shown.
        QWidget owner;
        TutorialWindow viewer(ctx, &owner);
        viewer.show();
        // The viewer is played at step 3 before it is grabbed.
        viewer.play(3);
        ok &= Save(viewer.grab().toImage(), out.filePath("tutorial.png"));
        // Any message the shell showed while the viewer ran is printed, and it marks the whole run
        // as failed.
        for (const Message& shown : shell.shown) {
            QTextStream(stderr) << shown.text << "\n";
            ok = false;
        }
    }
    // The exit code is 1 if any picture could not be written or the viewer showed a message.
    return ok ? 0 : 1;
}
