// The launcher Form10, the splash Form5 and the library check, driven headless through a
// ScriptedShell.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/config/wine_prefixes.h"
#include "core/encoding/encoding.h"
#include "core/settool/zad_ini.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/tables.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"
#include "ui/common/art.h"
#include "ui/common/library_check.h"
#include "ui/common/scripted_shell.h"
#include "ui/common/text.h"
#include "ui/startup/launcher.h"
#include "ui/startup/splash.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// The six code tables every program folder needs; each test copies them in, and the table-file
// test then removes or shortens one of them.
const char* const kTableFiles[] = {kJisnFile, kGbknFile,    kGbFile,
                                   kBig5File, kFormMapFile, kGbkBig5File};

// A program folder with the code tables and a Zad.ini in file mode whose values tell the editions
// apart.
void MakeProgramFolder(const fs::path& folder, bool withZadIni = true) {
    // Each test passes a new temporary folder, so copy_file never meets an existing target.
    for (const char* name : kTableFiles)
        fs::copy_file(ProgramFolder() / name, folder / name);
    // Without Zad.ini the folder holds only the tables. The missing-config and prefix tests rely
    // on that.
    if (!withZadIni)
        return;
    // autoReadPath false is file mode, so the launcher reads the paths from these values. The JP
    // and TC entries differ only in their jp/tc folder, so a test can tell which edition's set was
    // loaded.
    ZadIniValues v;
    v.autoReadPath = false;
    v.wjdat = "D:\\jp\\EDATA000.13q";
    v.wjdatTc = "D:\\tc\\EDATA000.13q";
    v.gamePath = "C:\\jp\\";
    v.gamePathTc = "C:\\tc\\";
    // QVERIFY in a helper only returns from the helper on failure; the failure is still recorded
    // against the running test.
    QVERIFY(SaveZadIni(folder, v).ok());
}

// Returns the first top-level widget with that object name, or nullptr when none exists. The
// launcher makes the splash itself, so this is how a test reaches it.
QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The player's own Zad.ini and remembered prefix, if this machine has them, stay out of the
    // tests: the user config folder is an empty one.
    void initTestCase() {
        // Static, so the folder lives until the program exits and the variable points at an
        // existing folder for every test.
        static test::TempFolder config;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
    }

    // Windows a failed case left open do not leak into the next one.
    void cleanup() {
        // Splash windows (Form5) and item editors (Form9) are created with new and owned by no
        // test, so they are deleted here.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "Form5" || w->objectName() == "Form9")
                delete w;
        }
    }

    // Building the launcher loads the tables and the layout only. No path is loaded and no message
    // is shown until a button is pressed.
    void launcherShowsItsControls() {
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        // The first hook creates the item editor and the second opens the officer editor, as in
        // StartupHooks below.
        LauncherWindow w(ctx, {[](AppContext&) { return new QWidget; }, [](AppContext&) {}});
        QVERIFY(w.loaded());
        QCOMPARE(w.objectName(), QStringLiteral("Form10"));
        QCOMPARE(w.windowTitle(), QStringLiteral("启动程序选择"));
        QCOMPARE(w.size(), QSize(352, 202));
        // Reading the generic "text" property lets one helper serve labels, radio buttons and push
        // buttons alike.
        auto text = [&](const char* name) {
            return w.findChild<QWidget*>(name)->property("text").toString();
        };
        QCOMPARE(text("Label1(0)"), QStringLiteral("编辑启动项选择：语言"));
        QCOMPARE(text("Label1(1)"), QStringLiteral("编辑工具选择"));
        // Only this caption is compared trimmed, so spacing around it does not matter.
        QCOMPARE(text("OP(0)").trimmed(), QStringLiteral("日本语"));
        QCOMPARE(text("OP(1)"), QStringLiteral("中文"));
        QCOMPARE(text("Command1"), QStringLiteral("新武将编辑"));
        QCOMPARE(text("Command2"), QStringLiteral("新物品编辑"));
        QVERIFY(w.findChild<QRadioButton*>("OP(0)")->isChecked());
        QVERIFY(w.findChild<QGroupBox*>("Frame1")->findChild<QLabel*>("LB")->text().isEmpty());
        // With no option clicked the edition starts as Japanese, matching OP(0) being checked.
        QCOMPARE(ctx.edition, kEditionJP);
        QVERIFY(shell.shown.empty());
        QVERIFY(!ctx.pathsLoaded);
    }

    // clicks lists the OP option indexes pressed in order before the button. The last click
    // decides, so {1, 0} ends on JP and expects the D:\jp path from MakeProgramFolder.
    void choices_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("wjdat");
        QTest::newRow("officers at once: JP") << QList<int>{} << "Command1"
                                              << "D:\\jp\\EDATA000.13q";
        QTest::newRow("officers, TC") << QList<int>{1} << "Command1"
                                      << "D:\\tc\\EDATA000.13q";
        QTest::newRow("officers, TC then JP") << QList<int>{1, 0} << "Command1"
                                              << "D:\\jp\\EDATA000.13q";
        QTest::newRow("items, JP") << QList<int>{} << "Command2"
                                   << "D:\\jp\\EDATA000.13q";
        QTest::newRow("items, TC") << QList<int>{1} << "Command2"
                                   << "D:\\tc\\EDATA000.13q";
    }
    void choices() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, button);
        QFETCH(QString, wjdat);
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        // Captured by reference in the hook. QPointer turns null if cleanup or anything else
        // deletes the editor.
        int itemEditors = 0;
        Edition itemEdition = -1;
        QPointer<QWidget> itemEditor;
        StartupHooks hooks;
        hooks.createItemEditor = [&](AppContext& c) {
            ++itemEditors;
            itemEdition = c.edition;
            itemEditor = new QWidget;
            // Named Form9 so cleanup deletes it after the test.
            itemEditor->setObjectName("Form9");
            return itemEditor.data();
        };
        hooks.openOfficerEditor = [](AppContext&) {};
        LauncherWindow w(ctx, hooks);
        // Shown first, so the later isVisible check proves the button hid the launcher.
        w.show();
        for (int i : clicks) {
            // On the option's circle: a radio button answers clicks on its circle and caption.
            auto* option = w.findChild<QRadioButton*>(QStringLiteral("OP(%1)").arg(i));
            // x = 6 at half height lands on the indicator circle at the left edge.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        }
        // With no position given, QTest clicks the button's centre.
        QTest::mouseClick(w.findChild<QAbstractButton*>(button), Qt::LeftButton);

        QVERIFY(ctx.pathsLoaded);
        QCOMPARE(QString::fromStdString(ctx.paths.WjDatPath), wjdat);
        QVERIFY(shell.shown.empty());
        QVERIFY(!w.isVisible());
        QCOMPARE(shell.quitCount, 0);  // hiding the launcher is not closing it
        // Looked up by name because the launcher creates the splash itself. It is held in a
        // QPointer so a deleted splash reads as null.
        QPointer<QWidget> splash = TopLevel("Form5");
        if (button == "Command1") {
            QVERIFY(splash && splash->isVisible());
            QCOMPARE(itemEditors, 0);
        } else {
            QVERIFY(!splash);  // the item editor never goes through the splash
            QCOMPARE(itemEditors, 1);
            QCOMPARE(itemEdition, ctx.edition);
            QVERIFY(itemEditor->isVisible());
        }
    }

    // The window is never shown. Synthetic MouseMove events sent straight to each widget are
    // enough to drive the hint label LB.
    void hintsFollowTheMouseAndStay() {
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        LauncherWindow w(ctx, {});
        auto move = [](QWidget* target) {
            // The local point (3, 3) and its global mapping keep both event positions consistent.
            QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        };
        move(w.findChild<QRadioButton*>("OP(1)"));
        QCOMPARE(w.findChild<QLabel*>("LB")->text(),
                 QStringLiteral("繁体中文版游戏中，新武将编辑输入！"));
        // Moving onto the window itself leaves the last hint in place rather than clearing it.
        move(&w);  // away from the options
        QCOMPARE(w.findChild<QLabel*>("LB")->text(),
                 QStringLiteral("繁体中文版游戏中，新武将编辑输入！"));
        move(w.findChild<QRadioButton*>("OP(0)"));
        QCOMPARE(w.findChild<QLabel*>("LB")->text(),
                 QStringLiteral("日文版游戏中，新武将编辑输入！"));
        QCOMPARE(ctx.edition, kEditionJP);  // hovering chooses nothing
    }

    // Without Zad.ini, pressing Command2 still tries to load the paths. Each lookup then raises
    // its own warning.
    void missingZadIniWarnsForEveryLookup() {
        test::TempFolder folder;
        MakeProgramFolder(folder.path(), false);
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        LauncherWindow w(ctx, {[](AppContext&) {
                                   auto* editor = new QWidget;
                                   editor->setObjectName("Form9");
                                   return editor;
                               },
                               {}});
        QTest::mouseClick(w.findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
        // Exactly five warnings are expected, each one beginning with the config-load failure
        // text.
        QCOMPARE(shell.shown.size(), std::size_t{5});
        for (const Message& m : shell.shown) {
            QCOMPARE(m.icon, MsgIcon::Warning);
            QVERIFY(m.text.startsWith(QStringLiteral("无法加载配置文件！")));
        }
        QVERIFY(ctx.paths.GamePath.empty());
        QVERIFY(!ctx.paths.KDataPath.empty());  // the My Documents default still holds
    }

    // One row deletes a table outright and the other halves a table's size. Both must be reported
    // at start under the file's name.
    void tableFileProblemsAreNamedAtStart_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("remove");
        QTest::newRow("missing GB.DAT") << kGbFile << true;
        QTest::newRow("short JISN.dat") << kJisnFile << false;
    }
    void tableFileProblemsAreNamedAtStart() {
        QFETCH(QString, file);
        QFETCH(bool, remove);
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        const fs::path table = folder / file.toStdString();
        if (remove) {
            fs::remove(table);
        } else {
            // Halving the byte count leaves a table too short to load.
            fs::resize_file(table, fs::file_size(table) / 2);
        }
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        LauncherWindow w(ctx, {});
        // A bad table stops the launcher while it is being built. It shows one Stop box and asks
        // the shell to quit once.
        QVERIFY(!w.loaded());
        QCOMPARE(shell.shown.size(), std::size_t{1});
        QCOMPARE(shell.shown[0].icon, MsgIcon::Stop);
        QVERIFY2(shell.shown[0].text.contains(file), qPrintable(shell.shown[0].text));
        QCOMPARE(shell.quitCount, 1);
        // Put the good tables back for the tests that follow.
        QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString());
    }

    // Unlike the hide in choices, closing a visible launcher counts as one quit request.
    void closingTheVisibleLauncherEndsTheProgram() {
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        LauncherWindow w(ctx, {});
        w.show();
        w.close();
        QCOMPARE(shell.quitCount, 1);
    }

    // Empty hooks leave both editor buttons disabled. A click on a disabled button does nothing,
    // so the launcher stays up and no paths load.
    void buttonsOfAbsentEditorsAreDisabled() {
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        LauncherWindow w(ctx, {});
        w.show();
        QVERIFY(!w.findChild<QAbstractButton*>("Command1")->isEnabled());
        QVERIFY(!w.findChild<QAbstractButton*>("Command2")->isEnabled());
        QTest::mouseClick(w.findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QVERIFY(!ctx.pathsLoaded);
    }

    // The game's prefix when neither WINEPREFIX nor ~/.wine has it: a fake home with prefixes in
    // a Steam library and in Bottles.
    void prefixOffer_data() {
        // Each path gets its own user.reg whose InstallInfo is C:\GameN\, where N is the row
        // index.
        QTest::addColumn<QStringList>("prefixes");  // under the fake home, each holding the game
        // Queued answers for the list choice. An empty list means the choice is cancelled.
        QTest::addColumn<QList<int>>("picks");      // answers to the list choice
        QTest::addColumn<int>("used");              // index into prefixes, -1 for none
        QTest::addColumn<bool>("told");             // an information box names the prefix
        QTest::newRow("one found: used and shown")
            << QStringList{".local/share/Steam/steamapps/compatdata/1234/pfx"} << QList<int>{} << 0
            << true;
        QTest::newRow("several: the player picks")
            << QStringList{".local/share/Steam/steamapps/compatdata/1234/pfx",
                           ".local/share/bottles/bottles/Nobu"}
            << QList<int>{1} << 1 << false;
        QTest::newRow("several: the choice cancelled")
            << QStringList{".local/share/Steam/steamapps/compatdata/1234/pfx",
                           ".local/share/bottles/bottles/Nobu"}
            << QList<int>{} << -1 << false;
        QTest::newRow("none found") << QStringList{} << QList<int>{} << -1 << false;
    }
    void prefixOffer() {
        QFETCH(QStringList, prefixes);
        QFETCH(QList<int>, picks);
        QFETCH(int, used);
        QFETCH(bool, told);
        // WINEPREFIX is removed for this test's scope, so the launcher has to look for prefixes
        // itself.
        test::ScopedEnv noPrefix("WINEPREFIX", std::nullopt);
        test::TempFolder home;
        for (int i = 0; i < prefixes.size(); ++i) {
            // u'0' + i turns the index into one digit, so index 1 gives C:\Game1\. This holds for
            // fewer than ten prefixes.
            const std::u16string folder = u"C:\\Game" + std::u16string(1, u'0' + i) + u"\\";
            test::WriteBytes(home / prefixes[i].toStdString() / "user.reg",
                             test::UserRegText({{"Software\\KOEI\\Nobunaga13pk\\Install",
                                                 "InstallInfo", folder}}));
        }
        // The scan covers the fake home and its .local/share and .config. The last place is left
        // empty here; the WINEPREFIX test fills it with that prefix.
        PrefixScanPlaces places{home.path(), home / ".local/share", home / ".config", {}};
        test::TempFolder folder;
        MakeProgramFolder(folder.path(), false);
        // Default values saved as they are. The paths then come from the chosen prefix's registry
        // rather than from the file.
        ZadIniValues registryMode;
        QVERIFY(SaveZadIni(folder.path(), registryMode).ok());

        ScriptedShell shell;
        // The ScriptedShell returns these answers, in order, to each list choice it is asked.
        shell.itemAnswers.assign(picks.begin(), picks.end());
        AppContext ctx(shell, folder.path());
        ctx.prefixPlaces = places;
        LauncherWindow w(ctx, {[](AppContext&) {
                                   auto* editor = new QWidget;
                                   editor->setObjectName("Form9");
                                   return editor;
                               },
                               {}});
        QVERIFY(w.loaded());

        // The player is only asked to choose when more than one prefix is found.
        QCOMPARE(shell.itemChoices.size(), std::size_t(prefixes.size() > 1 ? 1 : 0));
        if (prefixes.size() > 1) {
            QCOMPARE(shell.itemChoices[0].size(), prefixes.size());
            for (int i = 0; i < prefixes.size(); ++i)
                QVERIFY(shell.itemChoices[0][i].contains(prefixes[i]));
            QVERIFY(shell.itemChoices[0][0].contains(QStringLiteral("Steam")));
            // Each entry shows its source, its edition and its install folder. Entry 1 therefore
            // reads 日文版 C:\Game1\.
            QVERIFY(shell.itemChoices[0][1].contains(QStringLiteral("日文版 C:\\Game1\\")));
        }
        // An information box appears only when exactly one prefix is found and taken without
        // asking.
        QCOMPARE(shell.shown.size(), std::size_t(told ? 1 : 0));
        if (told) {
            QCOMPARE(shell.shown[0].icon, MsgIcon::Information);
            QVERIFY(shell.shown[0].text.contains(prefixes[0]));
        }
        const auto remembered = RememberedPrefix(places);
        if (used < 0) {
            // When no prefix is taken, WINEPREFIX stays unset and nothing is remembered.
            QVERIFY(qgetenv("WINEPREFIX").isEmpty());
            QVERIFY(!remembered);
            return;
        }
        const fs::path prefix = home / prefixes[used].toStdString();
        QCOMPARE(qgetenv("WINEPREFIX").toStdString(), prefix.string());
        QVERIFY(remembered && *remembered == prefix);

        // The registry of the prefix taken is the one the paths come from.
        QTest::mouseClick(w.findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(ctx.paths.GamePath),
                 QStringLiteral("C:\\Game%1\\").arg(used));

        // The next start takes the remembered prefix without a word.
        qunsetenv("WINEPREFIX");
        ScriptedShell again;
        AppContext ctx2(again, folder.path());
        ctx2.prefixPlaces = places;
        LauncherWindow w2(ctx2, {});
        QVERIFY(again.shown.empty());
        QVERIFY(again.itemChoices.empty());
        QCOMPARE(qgetenv("WINEPREFIX").toStdString(), prefix.string());
    }

    // When WINEPREFIX is already set, the two Bottles prefixes are neither scanned for nor
    // offered, and the variable is left as it was.
    void noPrefixOfferWhenWinePrefixIsSet() {
        test::TempFolder home;
        test::ScopedEnv prefix("WINEPREFIX", (home / "mine").string());
        for (const char* p : {"a/pfx", "b/pfx"}) {
            test::WriteBytes(home / ".local/share/bottles/bottles" / p / "user.reg",
                             test::UserRegText({{"Software\\KOEI\\Nobunaga13pk\\Install",
                                                 "InstallInfo", u"C:\\G\\"}}));
        }
        test::TempFolder folder;
        MakeProgramFolder(folder.path());
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        ctx.prefixPlaces =
            PrefixScanPlaces{home.path(), home / ".local/share", home / ".config", home / "mine"};
        LauncherWindow w(ctx, {});
        QVERIFY(shell.shown.empty());
        QVERIFY(shell.itemChoices.empty());
        QCOMPARE(qgetenv("WINEPREFIX").toStdString(), (home / "mine").string());
    }

    // The splash uses the real program folder and no launcher. The second hook is the one it calls
    // when it ends.
    void splashEndsAfterItsTimer() {
        ScriptedShell shell;
        AppContext ctx(shell, ProgramFolder());
        int opened = 0;
        QPointer<SplashWindow> splash = new SplashWindow(ctx, {{}, [&](AppContext&) { ++opened; }});
        // WA_DeleteOnClose makes the splash delete itself when it closes. The QPointer then
        // becoming null shows that it closed.
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        QCOMPARE(splash->objectName(), QStringLiteral("Form5"));
        QCOMPARE(splash->size(), QSize(480, 238));
        QCOMPARE(splash->findChild<QTimer*>("Timer1")->interval(), 3000);
        QVERIFY(splash->findChild<QTimer*>("Timer1")->isSingleShot());
        QVERIFY(splash->findChild<QTimer*>("Timer1")->isActive());
        QVERIFY(!splash->findChild<QLabel*>("Label1")->text().isEmpty());
        QCOMPARE(opened, 0);
        // The timer runs 3000 ms, and this waits up to 10000 ms for the hook to run once.
        QTRY_COMPARE_WITH_TIMEOUT(opened, 1, 10000);
        QTRY_VERIFY(splash.isNull());
    }

    void aClickEndsTheSplashOnce() {
        ScriptedShell shell;
        AppContext ctx(shell, ProgramFolder());
        int opened = 0;
        QPointer<SplashWindow> splash = new SplashWindow(ctx, {{}, [&](AppContext&) { ++opened; }});
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        // Taken before the click and checked before the wait, because the timer is a child and is
        // deleted along with the splash.
        QTimer* timer = splash->findChild<QTimer*>("Timer1");
        QTest::mouseClick(splash, Qt::LeftButton);
        QCOMPARE(opened, 1);
        // The click stops the timer, so it cannot fire later and call the hook a second time.
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(opened, 1);
    }

    void libraryCheck_data() {
        // An empty string means no library is missing.
        QTest::addColumn<QString>("missing");  // relative path of the one missing library
        QTest::addColumn<bool>("zadPresent");
        QTest::addColumn<bool>("ok");
        QTest::newRow("all six") << "" << true << true;
        QTest::newRow("main large") << "game/grp/KAO_l.N13" << true << false;
        QTest::newRow("extended middle") << "kao/grp/EDIT_KAO_M.n13" << true << false;
        QTest::newRow("Zad missing too") << "game/grp/KAO_s.N13" << false << false;
    }
    void libraryCheck() {
        QFETCH(QString, missing);
        QFETCH(bool, zadPresent);
        QFETCH(bool, ok);
        test::TempFolder folder;
        // The files hold only three bytes, and the "all six" row still passes. Only whether each
        // file exists decides the result.
        for (const char* lib :
             {"game/grp/KAO_l.N13", "game/grp/KAO_M.N13", "game/grp/KAO_s.N13",
              "kao/grp/EDIT_KAO_l.N13", "kao/grp/EDIT_KAO_M.n13", "kao/grp/EDIT_KAO_s.N13"}) {
            if (missing != lib)
                test::WriteBytes(folder / lib, "lib");
        }
        if (zadPresent)
            test::WriteBytes(ZadProgram(folder.path()), "");
        ScriptedShell shell;
        AppContext ctx(shell, folder.path());
        // Both paths are given in the program's path form with a trailing backslash, pointing at
        // the game and kao subfolders.
        ctx.paths.GamePath = ProgramPathString(folder / "game") + "\\";
        ctx.paths.EditKaoPath = ProgramPathString(folder / "kao") + "\\";
        QCOMPARE(CheckLibrariesOrStartZad(ctx, nullptr), ok);
        if (ok) {
            QVERIFY(shell.shown.empty());
            QVERIFY(shell.started.empty());
            QCOMPARE(shell.quitCount, 0);
            return;
        }
        QVERIFY(!shell.shown.empty());
        // The sentence names the file not found.
        QCOMPARE(shell.shown[0], (Message{ProgramTitle(),
                                          QStringLiteral("主头像库没有找到,准备启动配置工具！\n") +
                                              TextOfPath(folder / missing.toStdString()),
                                          MsgIcon::None, MsgButtons::Ok}));
        if (zadPresent) {
            QCOMPARE(shell.shown.size(), std::size_t{1});
            // When the Zad program exists it is started exactly once. When it is absent, a second
            // Stop box explains why. Either way the program quits once.
            QCOMPARE(shell.started, std::vector<fs::path>{ZadProgram(folder.path())});
        } else {
            QCOMPARE(shell.shown.size(), std::size_t{2});  // and why Zad did not start
            QCOMPARE(shell.shown[1].icon, MsgIcon::Stop);
            QVERIFY(shell.started.empty());
        }
        QCOMPARE(shell.quitCount, 1);
    }
};

int main(int argc, char* argv[]) {
    // Widgets need a QApplication, and it must exist before any test object builds windows.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    // The style is applied before any test widget is built, so every size comparison runs under
    // it.
    ApplyKestrixStyle(app);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
