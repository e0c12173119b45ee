// Zad's Form1 headless: the check at load, reading in registry and file mode, the marks, the
// browse rows with scripted dialogs, and the bytes of the ZAD.INI it saves.

#include <sys/stat.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/encoding/unicode.h"
#include "core/io/file_io.h"
#include "core/settool/zad_ini.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"
#include "ui/common/art.h"
#include "ui/common/scripted_shell.h"
#include "ui/settool/settool_window.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// Drives the Zad settings window (SettoolWindow) headless through a ScriptedShell, which records
// every message box and answers file and folder dialogs from queued lists. Each test builds a
// Prefix: a temporary program folder and Wine prefix holding a user.reg and some game files. It
// may write a Zad.ini, then constructs the window, whose constructor runs the load check and may
// already show a message. Controls finds widgets by object name so clicks on Command1 (read), the
// Command3 rows (browse), Command5 (save) and ck_NOAUTO can be simulated. Assertions read the
// eight Text1 path rows, the Text2 marks, the frames' enabled state and the bytes saved to disk.
const QString kFound = QStringLiteral("文件已找到");
// A Text2 mark holds one of these two texts, and most tests check marks by text; only
// marksShowTheirColours also checks the colours.
const QString kMissing = QStringLiteral("文件未找到");

// A Wine prefix with both editions installed: the JP game complete, the TC game without its
// portrait library; the JP edit-data file present (its name in other letter case), the TC one not.
struct Prefix {
    // root must be declared first, because program, prefix and env are member initialisers
    // computed from it and members initialise in declaration order.
    test::TempFolder root;
    fs::path program = root / "bin";
    fs::path prefix = root / "prefix";
    // Points WINEPREFIX at this prefix, so the window reads user.reg from it and C: paths resolve
    // under its drive_c folder.
    test::ScopedEnv env{"WINEPREFIX", prefix.string()};

    Prefix() {
        fs::create_directories(program);
        // Each install path ends in a backslash, and the tests expect these exact strings back in
        // rows 2, 3, 5 and 6 after a registry-mode read.
        test::WriteBytes(prefix / "user.reg",
                         test::UserRegText({{"Software\\KOEI\\Nobunaga13pk\\Install", "InstallInfo",
                                             u"C:\\KOEI\\Nobunaga13\\"},
                                            {"Software\\KOEI\\Nobunaga13PK Tc\\Install",
                                             "InstallInfo", u"C:\\KOEI\\Nobunaga13 Tc\\"}}));
        // The JP portrait library is written as KAO_l.N13, yet row 2 is marked found, so the found
        // check matches names across letter case.
        const fs::path c = prefix / "drive_c";
        test::WriteBytes(c / "KOEI/Nobunaga13/grp/KAO_l.N13", "kao");
        test::WriteBytes(c / "KOEI/Nobunaga13/grp/kahou.n13", "kahou");
        // The TC folder gets only the item library, so after a registry read rows 5 and 6 are
        // missing and row 7 is found.
        test::WriteBytes(c / "KOEI/Nobunaga13 Tc/grp/kahou.n13", "kahou");
        // Only the JP edit-data file exists, with a lowercase q, while row 0 shows .13Q and is
        // still marked found; row 1 stays missing.
        test::WriteBytes(c / "users/player/Documents/KOEI/Nobunaga13/EDIT/SETDATA/EDATA000.13q",
                         "data");
    }
    // Writes a CRLF Zad.ini with the caller's AUTOREADPATH; every other key points at its own
    // drive letter, so the row each value lands in is easy to see. GAMEPATH points at root/g,
    // which exists only if a test creates it. name lets a test choose the file's letter case.
    void zadIni(std::string_view autoRead, std::string_view name = "Zad.ini") {
        test::WriteBytes(program / name, "[Nobunaga13]\r\nAUTOREADPATH=" + std::string(autoRead) +
                                             "\r\nGAMEPATH=" + ProgramPathString(root / "g") +
                                             "\\\r\nWJDAT=D:\\jp.13q\r\nEDITKAOPATH=E:\\\r\n"
                                             "GAMEPATH_TC=F:\\\r\nWJDAT_TC=G:\\tc.13q\r\n"
                                             "EDITKAOPATH_TC=H:\\\r\n");
    }
};

// The window's controls, found by the names they carry.
struct Controls {
    // The object names must match exactly, for example "Text1(3)" with the index in parentheses;
    // findChild returns null for a wrong name and the test would crash on first use.
    explicit Controls(const SettoolWindow& w)
        : Frame1(w.findChild<QGroupBox*>("Frame1")),
          Frame2(w.findChild<QGroupBox*>("Frame2")),
          ck_NOAUTO(w.findChild<QCheckBox*>("ck_NOAUTO")),
          Command1(w.findChild<QAbstractButton*>("Command1")),
          Command5(w.findChild<QAbstractButton*>("Command5")) {
        // Rows, as the tests fill them: 0 and 1 the JP and TC data files, 2 to 4 the JP game
        // folder, extended portrait folder and item library, 5 to 7 the same three for TC.
        for (int i = 0; i < 8; ++i) {
            Text1[i] = w.findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i));
            Text2[i] = w.findChild<QLineEdit*>(QStringLiteral("Text2(%1)").arg(i));
            Command3[i] = w.findChild<QPushButton*>(QStringLiteral("Command3(%1)").arg(i));
        }
    }
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QCheckBox* ck_NOAUTO;
    QAbstractButton* Command1;
    QAbstractButton* Command5;
    std::array<QLineEdit*, 8> Text1{};
    std::array<QLineEdit*, 8> Text2{};
    std::array<QPushButton*, 8> Command3{};
};

// Looks the field up on every call and dereferences it unchecked, so the name must be one the
// window really has.
QString Text(const SettoolWindow& w, const char* name) {
    return w.findChild<QLineEdit*>(name)->text();
}

// QPalette::Base is the role a line edit paints its background with, so this returns the field's
// fill colour.
QColor Back(const QLineEdit* box) {
    return box->palette().color(QPalette::Base);
}

}  // namespace

// QTest runs these private slots in declaration order, and each test builds its own Prefix and
// window so no state carries over.
class SettoolTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A player's own Zad.ini on this machine stays out of the tests.
    void initTestCase() {
        // Static, so the folder outlives initTestCase and stays in place for the whole run while
        // XDG_CONFIG_HOME points into it.
        static test::TempFolder config;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
    }

    // An installed, read-only program folder: Zad reads and saves the player's own Zad.ini and
    // says where it saved; Kestrix then reads that file.
    void readOnlyProgramFolderUsesTheUserFolder() {
        Prefix p;
        // The user folder lies under the Prefix's root, so whatever is saved there is removed with
        // the Prefix.
        const ZadIniFolders folders{p.program, p.root / "config/kestrix", false};
        {
            ScriptedShell shell;
            SettoolWindow w(shell, folders);
            Controls ui(w);
            // With no Zad.ini in either folder, the constructor's check shows exactly one message,
            // with the Stop icon.
            QCOMPARE(shell.shown.size(), std::size_t{1});  // none in either place yet
            QCOMPARE(shell.shown[0].icon, MsgIcon::Stop);
            shell.shown.clear();
            // With these folders the save goes to folders.user, and the message names the full
            // saved path.
            QTest::mouseClick(ui.Command5, Qt::LeftButton);
            QCOMPARE(shell.shown.size(), std::size_t{1});
            const QString saved = QString::fromStdString((folders.user / "ZAD.INI").string());
            QCOMPARE(shell.shown[0].text, QStringLiteral("保存完成!\n已保存到：") + saved);
            QCOMPARE(test::ReadText(folders.user / "ZAD.INI"), ZadIniText(ZadIniValues{}));
            QVERIFY(!FindZadIni(p.program));
        }
        // Next start: found in the user folder, read from there in registry mode.
        ScriptedShell shell;
        // A second window is built after the first is destroyed; this time the check finds the
        // saved file, so no message appears.
        SettoolWindow w(shell, folders);
        Controls ui(w);
        QVERIFY(shell.shown.empty());
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QVERIFY(shell.shown.empty());
        // The default file selects registry mode, so row 2 comes from user.reg, and ck_NOAUTO
        // stays unchecked.
        QCOMPARE(ui.Text1[2]->text(), QStringLiteral("C:\\KOEI\\Nobunaga13\\"));
        QVERIFY(!ui.ck_NOAUTO->isChecked());
    }

    void loadWithoutConfigurationFileStopsWithItsMessage() {
        Prefix p;
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QCOMPARE(shell.shown.size(), std::size_t{1});
        // Message compares title, text, icon and buttons; the title here is an empty QString.
        QCOMPARE(shell.shown[0],
                 (Message{QString(),
                          QStringLiteral("没有找到ZAD.INI 文件，请将此文件放在编辑器同一目录!"),
                          MsgIcon::Stop, MsgButtons::Ok}));
        QCOMPARE(w.objectName(), QStringLiteral("Form1"));
        QVERIFY(w.windowTitle().startsWith(
            QStringLiteral("Kestrix 头像编辑器 新武将编辑器 ZAD.INI 配置工具 ")));
        // The window has a fixed object name, title prefix and size, checked before any read.
        QCOMPARE(w.size(), QSize(751, 418));
        // readMode starts at kReadSettings; only browse clicks change it.
        QCOMPARE(w.readMode(), SettoolWindow::kReadSettings);
        QVERIFY(!w.findChild<QGroupBox*>("Frame1")->isEnabled());
        QVERIFY(!w.findChild<QGroupBox*>("Frame2")->isEnabled());
        QVERIFY(!w.findChild<QCheckBox*>("ck_NOAUTO")->isChecked());
        // No read has run yet, so every path row is empty.
        for (int i = 0; i < 8; ++i)
            QVERIFY(Text(w, qPrintable(QString("Text1(%1)").arg(i))).isEmpty());
    }

    // Three spellings of the file name, each run as its own row of anyLetterCaseOfTheFileCounts.
    void anyLetterCaseOfTheFileCounts_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Zad.ini") << "Zad.ini";
        QTest::newRow("ZAD.INI") << "ZAD.INI";
        QTest::newRow("zad.ini") << "zad.ini";
    }
    void anyLetterCaseOfTheFileCounts() {
        QFETCH(QString, name);
        Prefix p;
        p.zadIni("1", name.toStdString());
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QVERIFY(shell.shown.empty());
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QVERIFY(shell.shown.empty());  // read without a warning
        // Row 2 holding the registry path shows the file was found and its AUTOREADPATH=1 read.
        QCOMPARE(Text(w, "Text1(2)"), QStringLiteral("C:\\KOEI\\Nobunaga13\\"));
    }

    void registryModeReadsThePrefix() {
        Prefix p;
        p.zadIni("1");
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        // Checked before the read; AUTOREADPATH=1 makes the read uncheck it and disable both
        // frames.
        ui.ck_NOAUTO->setChecked(true);  // the read puts registry mode back
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QVERIFY(shell.shown.empty());
        QVERIFY(!ui.ck_NOAUTO->isChecked());
        QVERIFY(!ui.Frame1->isEnabled());
        QVERIFY(!ui.Frame2->isEnabled());
        const QString jp = QStringLiteral("C:\\KOEI\\Nobunaga13\\");
        const QString tc = QStringLiteral("C:\\KOEI\\Nobunaga13 Tc\\");
        const QString docs = QStringLiteral("C:\\users\\player\\Documents");
        // Rows 0 and 1 are built, not found on disk: they end in .13Q, and the TC folder is
        // written "Nobunaga13 tc", unlike the install path in row 5. Row 4 is the game path plus
        // grp\kahou.n13.
        const QString expected[8] = {docs + "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13Q",
                                     docs + "\\KOEI\\Nobunaga13 tc\\EDIT\\SETDATA\\EDATA000.13Q",
                                     jp,
                                     jp,
                                     jp + "grp\\kahou.n13",
                                     tc,
                                     tc,
                                     tc + "grp\\kahou.n13"};
        // JP: data file, game, extended folder and item library exist; TC: only the item library.
        const bool found[8] = {true, false, true, true, true, false, false, true};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(ui.Text1[i]->text(), expected[i]);
            QCOMPARE(ui.Text2[i]->text(), found[i] ? kFound : kMissing);
        }
        // A read leaves readMode as it was.
        QCOMPARE(w.readMode(), SettoolWindow::kReadSettings);
    }

    void fileModeReadsTheFile() {
        Prefix p;
        // AUTOREADPATH=0 selects file mode: the box is checked and both frames are enabled.
        p.zadIni("0");
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QVERIFY(shell.shown.empty());
        QVERIFY(ui.ck_NOAUTO->isChecked());
        QVERIFY(ui.Frame1->isEnabled());
        QVERIFY(ui.Frame2->isEnabled());
        // GAMEPATH was written as ProgramPathString(root/g) plus a backslash, so the row shows
        // that same text.
        const QString game = QString::fromStdString(ProgramPathString(p.root / "g")) + "\\";
        QCOMPARE(ui.Text1[0]->text(), QStringLiteral("D:\\jp.13q"));
        QCOMPARE(ui.Text1[1]->text(), QStringLiteral("G:\\tc.13q"));
        QCOMPARE(ui.Text1[2]->text(), game);
        QCOMPARE(ui.Text1[3]->text(), QStringLiteral("E:\\"));
        QCOMPARE(ui.Text1[4]->text(), game + "grp\\kahou.n13");
        QCOMPARE(ui.Text1[5]->text(), QStringLiteral("F:\\"));
        QCOMPARE(ui.Text1[6]->text(), QStringLiteral("H:\\"));
        QCOMPARE(ui.Text1[7]->text(), QStringLiteral("F:\\grp\\kahou.n13"));
    }

    void marksShowTheirColours() {
        Prefix p;
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        // user.reg exists, so row 3 is marked found, with a green fill and magenta text.
        w.markFileFound(3, ProgramPathString(p.prefix / "user.reg"));
        QCOMPARE(ui.Text2[3]->text(), kFound);
        QCOMPARE(Back(ui.Text2[3]), QColor(0, 255, 100));
        QCOMPARE(ui.Text2[3]->palette().color(QPalette::Text), QColor(255, 0, 255));
        // A path that does not exist gets the missing text, a red fill and yellow text.
        w.markFileFound(3, ProgramPathString(p.prefix / "nothing"));
        QCOMPARE(ui.Text2[3]->text(), kMissing);
        QCOMPARE(Back(ui.Text2[3]), QColor(255, 30, 30));
        QCOMPARE(ui.Text2[3]->palette().color(QPalette::Text), QColor(222, 255, 0));
        // An empty path also counts as missing.
        w.markFileFound(3, "");
        QCOMPARE(ui.Text2[3]->text(), kMissing);
        // The path rows themselves are read-only, with a pale yellow fill.
        QCOMPARE(Back(ui.Text1[3]), QColor(255, 255, 192));
        QVERIFY(ui.Text1[3]->isReadOnly());
    }

    void otherModeValuesOnlyRefreshTheMarks() {
        Prefix p;
        p.zadIni("0");
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        // Rewrites the file with AUTOREADPATH=2 and creates g/grp/kao_l.n13, the file row 2's
        // found check looks for.
        p.zadIni("2");
        test::WriteBytes(p.root / "g/grp/kao_l.n13", "kao");
        // Creating the file does not update the mark by itself; only the next read refreshes it.
        QCOMPARE(ui.Text2[2]->text(), kMissing);
        // With a value other than 0 or 1, the read keeps file mode and the shown paths, and only
        // recomputes the marks, so row 2 turns found.
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QVERIFY(ui.ck_NOAUTO->isChecked());
        QVERIFY(ui.Frame1->isEnabled());
        QCOMPARE(ui.Text1[0]->text(), QStringLiteral("D:\\jp.13q"));
        QCOMPARE(ui.Text2[2]->text(), kFound);
    }

    void missingFileOnReadWarnsForEveryKeyAndTakesFileMode() {
        Prefix p;
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        // Clears the constructor's Stop message so that only the read's warnings are counted.
        shell.shown.clear();
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        // Each warning names Zad.ini, and after them the window falls back to file mode.
        QCOMPARE(shell.shown.size(), std::size_t{8});  // AUTOREADPATH twice, six keys
        for (const Message& m : shell.shown) {
            QCOMPARE(m.icon, MsgIcon::Warning);
            QVERIFY(m.text.startsWith(QStringLiteral("无法加载配置文件！")));
            QVERIFY(m.text.contains(QStringLiteral("Zad.ini")));
        }
        QVERIFY(ui.ck_NOAUTO->isChecked());
        // With every key empty, row 4 is just the relative suffix grp\kahou.n13.
        QCOMPARE(ui.Text1[4]->text(), QStringLiteral("grp\\kahou.n13"));
    }

    void browseForFolders() {
        Prefix p;
        p.zadIni("1");
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        // Checking the box alone enables the frames, without a read.
        ui.ck_NOAUTO->setChecked(true);
        QVERIFY(ui.Frame1->isEnabled());
        const fs::path game = p.prefix / "drive_c/KOEI/Nobunaga13";
        // The shell gives queued answers to dialogs in order; this one answers the next folder
        // dialog.
        shell.folderAnswers = {QString::fromStdString(game.string())};
        // Command3[5] browses for the TC game folder, and the folder dialog carries this title.
        QTest::mouseClick(ui.Command3[5], Qt::LeftButton);
        QCOMPARE(shell.dialogTitles, QStringList{QStringLiteral("请选择一个目录.")});
        // A backslash is appended to the chosen folder.
        const QString shown = QString::fromStdString(game.string()) + "\\";
        QCOMPARE(ui.Text1[5]->text(), shown);
        // Row 7 is rebuilt from the new row 5, while row 2 keeps its registry value.
        QCOMPARE(ui.Text1[7]->text(), shown + "grp\\kahou.n13");  // the item row follows
        QCOMPARE(ui.Text2[5]->text(), kFound);  // grp\kao_l.n13 under the chosen folder
        QCOMPARE(ui.Text1[2]->text(), QStringLiteral("C:\\KOEI\\Nobunaga13\\"));
        // A chosen folder leaves readMode at kReadSettings.
        QCOMPARE(w.readMode(), SettoolWindow::kReadSettings);

        // Cancelled: nothing changes, and the row is remembered as the last browse.
        QTest::mouseClick(ui.Command3[6], Qt::LeftButton);
        // No answer is queued, so the dialog counts as cancelled and row 6 keeps its value.
        QCOMPARE(ui.Text1[6]->text(), QStringLiteral("C:\\KOEI\\Nobunaga13 Tc\\"));
        // Yet readMode records row 6.
        QCOMPARE(w.readMode(), 6);
    }

    void browseForDataFiles() {
        Prefix p;
        p.zadIni("1");
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        ui.ck_NOAUTO->setChecked(true);
        const QString jpData = ui.Text1[0]->text();
        // The chosen file name ends in .13Q in upper case, like the built data paths.
        const fs::path tcFile = p.prefix / "tc.13Q";
        test::WriteBytes(tcFile, "tc");
        shell.fileAnswers = {QString::fromStdString(tcFile.string())};
        QTest::mouseClick(ui.Command3[1], Qt::LeftButton);
        // The data-file dialog's first filter names EDATA000.13Q.
        QVERIFY(shell.dialogFilters.at(0).contains(QStringLiteral("(EDATA000.13Q)")));
        QCOMPARE(ui.Text1[1]->text(), QString::fromStdString(tcFile.string()));
        QCOMPARE(ui.Text2[1]->text(), kFound);
        // A chosen data file sets readMode to its row, here 1.
        QCOMPARE(w.readMode(), 1);
        // A later folder choice keeps the JP data path and the chosen TC file.
        shell.folderAnswers = {QString::fromStdString(p.root.path().string())};
        // Browsing row 2 rebuilds the game-based rows but leaves both data rows as they were.
        QTest::mouseClick(ui.Command3[2], Qt::LeftButton);
        QCOMPARE(ui.Text1[0]->text(), jpData);
        QCOMPARE(ui.Text1[1]->text(), QString::fromStdString(tcFile.string()));

        // A JP file is remembered: the next refresh keeps it in row 0.
        shell.fileAnswers = {QString::fromStdString(tcFile.string())};
        QTest::mouseClick(ui.Command3[0], Qt::LeftButton);
        // This read runs in registry mode again, yet row 0 keeps the file chosen for it.
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(ui.Text1[0]->text(), QString::fromStdString(tcFile.string()));
    }

    void saveWritesTheNineteenLines() {
        Prefix p;
        p.zadIni("1");
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        // Saves straight after a registry-mode read, with unchanged values.
        QTest::mouseClick(ui.Command5, Qt::LeftButton);
        QCOMPARE(shell.shown.size(), std::size_t{1});
        // A successful save uses ProgramTitle, no icon, and names the file in the letter case it
        // already has.
        QCOMPARE(shell.shown[0],
                 (Message{ProgramTitle(),
                          QStringLiteral("保存完成!\n已保存到：") +
                              QString::fromStdString((p.program / "Zad.ini").string()),
                          MsgIcon::None, MsgButtons::Ok}));
        const std::string docs = "C:\\users\\player\\Documents\\KOEI\\";
        // The expected bytes are CP936 text with CRLF endings, 19 lines with comments. BW and
        // BW_TC hold only the game folders, while rows 4 and 7 showed them with grp\kahou.n13
        // added.
        const std::string expected = Utf8ToCp936(
            "[Nobunaga13]\r\n;1为自动读取注册表\r\n\r\nAUTOREADPATH=1\r\n"
            ";当AUTOREADPATH=0 时下面设置有效\r\n;新武将数据库\r\n"
            "WJDAT=" +
            docs +
            "Nobunaga13\\EDIT\\SETDATA\\EDATA000.13Q\r\n"
            "WJDAT_TC=" +
            docs +
            "Nobunaga13 tc\\EDIT\\SETDATA\\EDATA000.13Q\r\n"
            ";注：目标最后面，一定要加 \\\r\n;例   GAMEPATH=e:\\Nobunaga13\\\r\n;主头像库路径\r\n"
            "GAMEPATH=C:\\KOEI\\Nobunaga13\\\r\nGAMEPATH_TC=C:\\KOEI\\Nobunaga13 Tc\\\r\n"
            ";扩屏头像库路径\r\n"
            "EDITKAOPATH=C:\\KOEI\\Nobunaga13\\\r\nEDITKAOPATH_TC=C:\\KOEI\\Nobunaga13 Tc\\\r\n"
            ";物品库路径\r\nBW=C:\\KOEI\\Nobunaga13\\\r\nBW_TC=C:\\KOEI\\Nobunaga13 Tc\\\r\n");
        // Written over the existing Zad.ini, no second file in another letter case.
        QCOMPARE(test::ReadText(p.program / "Zad.ini"), expected);
        // On a case-sensitive file system, ZAD.INI would be a separate file, so its absence shows
        // the existing file was overwritten.
        QVERIFY(!fs::exists(p.program / "ZAD.INI"));
    }

    void saveAtOnceWritesRegistryModeAndEmptyValues() {
        Prefix p;
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        // Saving with no file on disk writes ZAD.INI in upper case, holding the default values.
        QTest::mouseClick(ui.Command5, Qt::LeftButton);
        QCOMPARE(test::ReadText(p.program / "ZAD.INI"), ZadIniText(ZadIniValues{}));
        // Kestrix now finds it under the name it opens.
        const LoadPathResult r = LoadPath(kEditionJP, ProgramPathString(p.program));
        QVERIFY(r.warnings.empty());
        QCOMPARE(r.paths.GamePath, std::string("C:\\KOEI\\Nobunaga13\\"));
    }

    void aFailedSaveSaysWhy() {
        Prefix p;
        p.zadIni("0");
        const std::string before = test::ReadText(p.program / "Zad.ini");
        ::chmod((p.program / "Zad.ini").c_str(), 0444);
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        QTest::mouseClick(ui.Command5, Qt::LeftButton);
        QCOMPARE(shell.shown.size(), std::size_t{1});
        QCOMPARE(shell.shown[0].icon, MsgIcon::Stop);
        // The Stop message says the file was not saved and names which file.
        QVERIFY(shell.shown[0].text.contains(QStringLiteral("没有保存")));
        QVERIFY(shell.shown[0].text.contains(QStringLiteral("Zad.ini")));  // and which file
        // The failed save leaves the file's bytes as they were.
        QCOMPARE(test::ReadText(p.program / "Zad.ini"), before);
    }

    void checkBoxAndEd() {
        Prefix p;
        ScriptedShell shell;
        SettoolWindow w(shell, p.program);
        const Controls ui(w);
        // Each click toggles the box, and the frames follow its state.
        ui.ck_NOAUTO->click();
        QVERIFY(ui.Frame1->isEnabled() && ui.Frame2->isEnabled());
        // An argument of 2 leaves the frames as they were.
        w.setPathsEditable(2);  // not a mode: nothing changes
        QVERIFY(ui.Frame1->isEnabled());
        ui.ck_NOAUTO->click();
        QVERIFY(!ui.Frame1->isEnabled() && !ui.Frame2->isEnabled());
    }
};

int main(int argc, char* argv[]) {
    // Widget tests need a QApplication; the name and the Kestrix style are set before any window
    // is built.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zad"));
    ApplyKestrixStyle(app);
    SettoolTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_settool.moc"
