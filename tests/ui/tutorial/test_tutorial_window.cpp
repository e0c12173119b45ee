// The tutorial viewer on a small guide written here: its buttons stepping through the steps and
// their bounds, the pictures of each kind (a library portrait, an image file found regardless of
// letter case, a missing file, an empty value), "R", "完成", and the messages for a damaged or
// missing guide and a missing library.

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/portrait/portrait_library.h"
#include "demo/demo_game.h"
#include "support/bytes.h"
#include "support/temp_folder.h"
#include "ui/common/app_context.h"
#include "ui/common/scripted_shell.h"
#include "ui/common/text.h"
#include "ui/tutorial/tutorial_window.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// A program folder and a game folder with the large main portrait library, no extended one.
struct Setup {
    // The large main library is the first entry of KaoLibPaths. EditKaoPath equals GamePath, and
    // no extended library is written into that folder.
    Setup() {
        fs::create_directories(program);
        ctx.paths.GamePath = ProgramPathString(game.path()) + "\\";
        ctx.paths.EditKaoPath = ctx.paths.GamePath;
        const fs::path library = NativePath(ctx.paths.KaoLibPaths()[0]);
        fs::create_directories(library.parent_path());
        test::WriteBytes(library, demo::PortraitLibraryFile(demo::PortraitSet::Main, 3, 0));
    }
    void writeGuide(const std::string& utf8) const {
        // The guide is stored as CP936 bytes converted from the UTF-8 text.
        test::WriteBytes(program / "help.ini", Utf8ToCp936(utf8));
    }

    test::TempFolder game{"tutorial-game"};
    test::TempFolder root{"tutorial"};
    // Declared after root and before ctx: members initialise in declaration order, and ctx needs
    // shell and program already built.
    fs::path program = root / "bin";
    ScriptedShell shell;
    AppContext ctx{shell, program};
};

// Builds one section of the form [n], CGPIC, NAME, CONTENT, MAXPIC. arg(n) fills every %1, then cg
// and max fill %2 and %3. Step(2, "", "") gives NAME= 第2步 with spaces, which the viewer shows
// trimmed as 第2步.
QString Step(int n, const QString& cg, const QString& max) {
    return QStringLiteral("[%1]\r\nCGPIC=%2\r\nNAME= 第%1步 \r\nCONTENT=说明%1\r\nMAXPIC=%3\r\n")
        .arg(n)
        .arg(cg, max);
}

void Click(TutorialWindow& w, const char* name) {
    auto* button = w.findChild<QAbstractButton*>(QString::fromUtf8(name));
    QVERIFY(button);
    // click() needs no shown window. A missing button fails the test through QVERIFY in this
    // helper.
    button->click();
}

QLabel* Box(TutorialWindow& w, const char* name) {
    return w.findChild<QLabel*>(QString::fromUtf8(name));
}

}  // namespace

class TutorialWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void buttonsStepThroughTheGuide();
    void damagedGuideKeepsTheStepsBefore();
    void missingGuideSaysWhereItLooked();
    void missingLibraryIsReportedOnce();
    void menuShowsOneViewerAgainAndAgain();
};

void TutorialWindowTest::buttonsStepThroughTheGuide() {
    Setup s;
    fs::create_directories(s.program / "Pics");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Saved as Pics/Step.PNG while the guide asks for \pics\step.png, so step 1 only shows it if
    // the file lookup ignores letter case.
    QVERIFY(picture.save(TextOfPath(s.program / "Pics" / "Step.PNG")));
    // The guide opens with a ; comment line and a blank line before the first section.
    const QString guide = QStringLiteral("; 教程\r\n\r\n") +
                          Step(1, QStringLiteral("KAO_1"), QStringLiteral("\\pics\\step.png")) +
                          Step(2, QString(), QString()) +
                          Step(3, QStringLiteral("\\nowhere.png"), QStringLiteral("kao_2"));
    s.writeGuide(guide.toStdString());

    TutorialWindow w(s.ctx);
    QCOMPARE(w.objectName(), QStringLiteral("Form7"));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.stepCount(), 3);
    QCOMPARE(w.currentStep(), 1);
    QVERIFY(s.shell.shown.empty());
    // Nothing is shown before a button is pressed.
    QVERIFY(Box(w, "Label1(0)")->text().isEmpty());
    QVERIFY(Box(w, "Picture5")->isHidden());

    // The first press already shows step 1: its title, its text, the KAO_1 portrait and the red 20
    // by 10 picture.
    Click(w, "Command2");  // 上一步 on step 1 stays on step 1
    QCOMPARE(w.currentStep(), 1);
    QCOMPARE(Box(w, "Label1(0)")->text(), QStringLiteral("第1步"));
    QCOMPARE(Box(w, "Label1(1)")->text(), QStringLiteral("说明1"));
    const QPixmap portrait = Box(w, "PicCG")->pixmap();
    QVERIFY(!portrait.isNull());
    QVERIFY(!Box(w, "Picture5")->isHidden());
    QCOMPARE(Box(w, "Picture5")->pixmap().size(), QSize(20, 10));
    QCOMPARE(Box(w, "Picture5")->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

    Click(w, "Command3");  // 下一步: empty pictures
    QCOMPARE(w.currentStep(), 2);
    QCOMPARE(Box(w, "Label1(0)")->text(), QStringLiteral("第2步"));
    // An empty CGPIC leaves the previous portrait in PicCG, while an empty MAXPIC hides Picture5.
    QCOMPARE(Box(w, "PicCG")->pixmap().toImage(), portrait.toImage());  // kept
    QVERIFY(Box(w, "Picture5")->isHidden());                            // hidden again

    Click(w, "Command3");
    QCOMPARE(w.currentStep(), 3);
    // A missing CGPIC file clears the pixmap and shows the missing-picture text. MAXPIC kao_2 is
    // still read from the library in lower case and differs from KAO_1.
    QVERIFY(Box(w, "PicCG")->pixmap().isNull());
    QVERIFY(Box(w, "PicCG")->text().startsWith(FromUtf8(msg::kHelpPictureMissing)));
    QVERIFY(!Box(w, "Picture5")->isHidden());
    QVERIFY(!Box(w, "Picture5")->pixmap().isNull());
    QVERIFY(Box(w, "Picture5")->pixmap().toImage() != portrait.toImage());

    Click(w, "Command3");  // 下一步 on the last step stays there
    QCOMPARE(w.currentStep(), 3);
    QCOMPARE(Box(w, "Label1(0)")->text(), QStringLiteral("第3步"));

    Click(w, "Command2");
    Click(w, "Command4");  // 开  始 shows the current step
    QCOMPARE(w.currentStep(), 2);
    QCOMPARE(Box(w, "Label1(0)")->text(), QStringLiteral("第2步"));

    // R reads the changed guide and goes back to step 1 without showing it.
    s.writeGuide(Step(7, QString(), QString()).toStdString());
    Click(w, "Command5");
    QCOMPARE(w.stepCount(), 1);
    QCOMPARE(w.currentStep(), 1);
    // After R the labels still show step 2 until Command4 shows the new step 1.
    QCOMPARE(Box(w, "Label1(0)")->text(), QStringLiteral("第2步"));
    Click(w, "Command4");
    QCOMPARE(Box(w, "Label1(0)")->text(), QStringLiteral("第7步"));
    QVERIFY(s.shell.shown.empty());
}

void TutorialWindowTest::damagedGuideKeepsTheStepsBefore() {
    Setup s;
    // Section 2 carries the keys in a different order from Step's. The viewer reports a malformed
    // guide with one Stop box and counts 2 steps, not 3.
    s.writeGuide((Step(1, QString(), QString()) +
                  QStringLiteral("[2]\r\nNAME=乱\r\nCGPIC=KAO_1\r\nCONTENT=x\r\nMAXPIC=\r\n") +
                  Step(3, QString(), QString()))
                     .toStdString());
    TutorialWindow w(s.ctx);
    QCOMPARE(s.shell.shown.size(), std::size_t{1});
    QCOMPARE(s.shell.shown[0].text, FromUtf8(msg::kHelpIniMalformed));
    QCOMPARE(s.shell.shown[0].icon, MsgIcon::Stop);
    QCOMPARE(w.stepCount(), 2);
    Click(w, "Command3");
    Click(w, "Command3");
    QCOMPARE(w.currentStep(), 2);
    // Two presses of Command3 stop at step 2, and its title label stays empty.
    QVERIFY(Box(w, "Label1(0)")->text().isEmpty());
}

void TutorialWindowTest::missingGuideSaysWhereItLooked() {
    Setup s;
    TutorialWindow w(s.ctx);
    QCOMPARE(s.shell.shown.size(), std::size_t{1});
    QVERIFY(s.shell.shown[0].text.startsWith(FromUtf8(msg::kHelpIniMissing)));
    QVERIFY(s.shell.shown[0].text.contains(TextOfPath(s.program / "help.ini")));
    QCOMPARE(w.stepCount(), 0);
    // No guide was written, so the count is 0 and the viewer reports where it looked.
    Click(w, "Command3");  // no steps: the current step becomes 0 and nothing is shown
    QCOMPARE(w.currentStep(), 0);
    Click(w, "Command2");
    // From step 0, Command2 moves to step 1. With no steps there is still nothing to show.
    QCOMPARE(w.currentStep(), 1);
    QVERIFY(Box(w, "Label1(0)")->text().isEmpty());
    QVERIFY(Box(w, "Picture5")->isHidden());
}

void TutorialWindowTest::missingLibraryIsReportedOnce() {
    Setup s;
    // The EKAO names refer to the extended library, which Setup never writes.
    s.writeGuide((Step(1, QStringLiteral("EKAO_0"), QStringLiteral("ekao_1")) +
                  Step(2, QStringLiteral("EKAO_2"), QString()))
                     .toStdString());
    TutorialWindow w(s.ctx);
    Click(w, "Command4");
    Click(w, "Command3");
    QCOMPARE(w.currentStep(), 2);
    // Two steps need it, yet the failure is reported only once.
    QCOMPARE(s.shell.shown.size(), std::size_t{1});
    QVERIFY(s.shell.shown[0].text.startsWith(FromUtf8(msg::kPortraitLibraryNotOpened)));
    QVERIFY(Box(w, "PicCG")->pixmap().isNull());
    // After R the library is looked for again.
    Click(w, "Command5");
    Click(w, "Command4");
    QCOMPARE(s.shell.shown.size(), std::size_t{2});
}

void TutorialWindowTest::menuShowsOneViewerAgainAndAgain() {
    Setup s;
    s.writeGuide((Step(1, QString(), QString()) + Step(2, QString(), QString())).toStdString());
    QWidget owner;
    // The viewer is created as a child of owner and shown.
    ShowTutorial(s.ctx, &owner);
    auto* viewer = owner.findChild<TutorialWindow*>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    Click(*viewer, "Command3");
    Click(*viewer, "Command1");  // 完成 hides and keeps the step
    QVERIFY(!viewer->isVisible());
    s.writeGuide(Step(9, QString(), QString()).toStdString());
    // A second call reuses the one existing viewer. The step stays 2 and the guide is not read
    // again, even though it was rewritten with a single step.
    ShowTutorial(s.ctx, &owner);
    QCOMPARE(owner.findChildren<TutorialWindow*>().size(), 1);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->currentStep(), 2);
    QCOMPARE(viewer->stepCount(), 2);  // not read again
}

QTEST_MAIN(TutorialWindowTest)
#include "test_tutorial_window.moc"
