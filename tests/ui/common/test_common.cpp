// The UI foundation: twips placement, window alpha, the display scripts, the scripted shell and
// the picture button's states.

#include <QLabel>
#include <QtTest>

#include "core/encoding/encoding.h"
#include "support/bytes.h"
#include "support/tables.h"
#include "support/temp_folder.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/scripted_shell.h"
#include "ui/common/text.h"

using namespace kestrix;
using namespace kestrix::ui;

class CommonTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QString::fromStdString(kestrix::test::LoadProgramTables()), QString());
    }

    // At 15 twips to the pixel, a 5280 by 3030 twip client area is 352 by 202 pixels.
    // FixClientTwips also pins the minimum and maximum size to that, so the window cannot be
    // resized.
    void twipsPlaceWidgetsAt15APixel() {
        QWidget window;
        FixClientTwips(&window, 5280, 3030);
        QCOMPARE(window.size(), QSize(352, 202));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        auto* label = new QLabel(&window);
        // Each twip value is divided by 15: 120, 1680, 1575 and 180 twips become x 8, y 112, width
        // 105 and height 12.
        PlaceTwips(label, 120, 1680, 1575, 180);
        QCOMPARE(label->geometry(), QRect(8, 112, 105, 12));
        // Rounded to the nearest pixel, not cut.
        QCOMPARE(Px(7), 0);
        // 7/15 is about 0.47 and rounds down to 0, while 8/15 is about 0.53 and rounds up to 1;
        // 11265 divides exactly to 751.
        QCOMPARE(Px(8), 1);
        QCOMPARE(Px(11265), 751);
        // The reverse direction multiplies by 15, so there is nothing to round.
        QCOMPARE(PixelsToTwips(QPoint(2, 3)), QPoint(30, 45));
    }

    // Alpha runs from 0 to 255 and maps linearly onto opacity, so 128 gives about 0.502. A value
    // past 255 is expected to give full opacity rather than wrap or fail.
    void windowAlpha_data() {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<double>("opacity");
        QTest::newRow("opaque") << 255 << 1.0;
        QTest::newRow("half") << 128 << 128 / 255.0;
        QTest::newRow("invisible") << 0 << 0.0;
        QTest::newRow("above range") << 300 << 1.0;
    }
    void windowAlpha() {
        QFETCH(int, alpha);
        QFETCH(double, opacity);
        QWidget window;
        window.show();
        SetWindowAlpha(&window, alpha);
        // The opacity is compared within 0.01 rather than tested for exact equality of doubles.
        QVERIFY(std::abs(window.windowOpacity() - opacity) < 0.01);
    }

    // The script column holds the UiScript value as an int, cast back in the test. The same
    // Simplified text is shown as is under 0 and in Traditional forms under 1 and 2, and ASCII
    // passes unchanged.
    void displayScripts_data() {
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("shown");
        QTest::newRow("GB as is") << "织田信长" << 0 << "织田信长";
        QTest::newRow("Traditional forms") << "织田信长" << 2 << "織田信長";
        QTest::newRow("BIG5 code") << "织田信长" << 1 << "織田信長";
        QTest::newRow("ASCII everywhere") << "Oda 1560" << 1 << "Oda 1560";
    }
    void displayScripts() {
        QFETCH(QString, simplified);
        QFETCH(int, script);
        QFETCH(QString, shown);
        const auto s = static_cast<kestrix::UiScript>(script);
        const std::string bytes = ToCp936(simplified);
        // DisplayText takes code-page-936 bytes, so the Simplified column is encoded with ToCp936
        // before the call.
        QCOMPARE(DisplayText(bytes, s), shown);
        // What the user sees comes back as the Simplified code-page-936 text.
        QCOMPARE(FromDisplayText(shown, s), bytes);
    }

    void cp936RoundTrip() {
        const std::string bytes("\xD6\xAF\xCC\xEF", 4);  // 织田
        // Decoding and encoding must be exact inverses for text the code page can hold.
        QCOMPARE(FromCp936(bytes), QStringLiteral("织田"));
        QCOMPARE(ToCp936(QStringLiteral("织田")), bytes);
        // A character code page 936 lacks does not vanish silently.
        QCOMPARE(ToCp936(QStringLiteral("😀")), std::string("?"));
    }

    // questionAnswers is consumed front to back, one answer per question. Once it is empty, every
    // further question answers No.
    void scriptedShellAnswersInOrderAndRecords() {
        ScriptedShell shell;
        shell.questionAnswers = {true, false};
        QVERIFY(shell.question(nullptr, "提示", "a"));
        QVERIFY(!shell.question(nullptr, "提示", "b"));
        QVERIFY(!shell.question(nullptr, "提示", "no answer left means No"));
        shell.error(nullptr, "t", "e");
        // shown records every box, questions included, so three questions and one error make four
        // entries. A question is recorded with the Question icon and Yes/No buttons, an error with
        // Stop and Ok.
        QCOMPARE(shell.shown.size(), std::size_t{4});
        QCOMPARE(shell.shown[0], (Message{"提示", "a", MsgIcon::Question, MsgButtons::YesNo}));
        QCOMPARE(shell.shown[3], (Message{"t", "e", MsgIcon::Stop, MsgButtons::Ok}));
        // folderAnswers works the same way: the first chooseFolder takes "/x", and the second
        // finds none left and returns an empty string. dialogTitles keeps the title of each dialog
        // asked for.
        shell.folderAnswers = {"/x"};
        QCOMPARE(shell.chooseFolder(nullptr, "a"), QStringLiteral("/x"));
        QCOMPARE(shell.chooseFolder(nullptr, "b"), QString());  // cancelled
        QCOMPARE(shell.dialogTitles, QStringList({"a", "b"}));
    }

    // A problem's kind chooses its box; a problem with a cause shows the sentence, then the
    // cause's file and reason.
    void problemsAreToldByKind() {
        ScriptedShell shell;
        // A Full problem is shown with the Information icon and Ok. With no title passed, the box
        // title is empty.
        shell.problem(nullptr, Problem{"表满", {}, {}, ProblemKind::Full});
        // A Refused problem is shown with the Stop icon under the title given.
        shell.problem(nullptr, Problem{"未选", {}, {}, ProblemKind::Refused}, "提示");
        // FileProblem builds a problem of kind Io from a sentence, a path and an error code.
        const Problem io =
            FileProblem("写不进", "/x/a.bin", std::make_error_code(std::errc::io_error));
        QCOMPARE(io.kind, ProblemKind::Io);
        // Because wraps a cause and keeps the cause's kind, so the saved problem stays Io.
        const Problem saved = Because("保存失败", io);
        QCOMPARE(saved.kind, ProblemKind::Io);
        shell.problem(nullptr, saved, "t");
        QCOMPARE(shell.shown.size(), std::size_t{3});
        QCOMPARE(shell.shown[0],
                 (Message{QString(), "表满", MsgIcon::Information, MsgButtons::Ok}));
        QCOMPARE(shell.shown[1], (Message{"提示", "未选", MsgIcon::Stop, MsgButtons::Ok}));
        // The wrapping sentence comes first, then a newline, then the cause's own Text with its
        // file and reason.
        QCOMPARE(shell.shown[2].text, QString::fromStdString("保存失败\n" + io.Text()));
        QCOMPARE(shell.shown[2].icon, MsgIcon::Stop);
        // Equality looks at the cause too. The same sentence over a cause without the file and
        // error code compares unequal.
        QVERIFY(saved == Because("保存失败", io));
        QVERIFY(!(saved == Because("保存失败", Problem{"写不进", {}, {}})));
    }

    void startZadTellsWhenItIsMissing() {
        const kestrix::test::TempFolder folder("zad");
        ScriptedShell shell;
        // An empty temporary folder has no Zad program, so StartZad returns false. It starts
        // nothing and shows one Stop box naming Zad.
        QVERIFY(!StartZad(shell, nullptr, folder.path()));
        QVERIFY(shell.started.empty());
        QCOMPARE(shell.shown.size(), std::size_t{1});
        QCOMPARE(shell.shown[0].icon, MsgIcon::Stop);
        QVERIFY(shell.shown[0].text.contains(QStringLiteral("Zad")));

        const auto zad = ZadProgram(folder.path());
        // An empty file at the path ZadProgram gives is enough for StartZad to go on and start it.
        kestrix::test::WriteBytes(zad, "");
        // shown is cleared so that the next checks count only this call's messages.
        shell.shown.clear();
        QVERIFY(StartZad(shell, nullptr, folder.path()));
        QCOMPARE(shell.started, std::vector<std::filesystem::path>{zad});
        QVERIFY(shell.shown.empty());

        // When the shell reports that starting failed, StartZad returns false and its one message
        // contains the program's full path.
        shell.startSucceeds = false;
        QVERIFY(!StartZad(shell, nullptr, folder.path()));
        QCOMPARE(shell.shown.size(), std::size_t{1});
        QVERIFY(shell.shown[0].text.contains(QString::fromStdString(zad.string())));
    }

    void pictureButtonStates() {
        QWidget window;
        auto* button = new PictureButton(QStringLiteral("新武将编辑"), &window);
        button->resize(128, 40);
        window.show();
        // Waiting for exposure makes sure the button is on screen before events are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A Leave is sent first so that the test starts from Normal whatever the real pointer is
        // over.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QCOMPARE(button->state(), ButtonState::Normal);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(button->state(), ButtonState::Hover);
        button->setDown(true);
        QCOMPARE(button->state(), ButtonState::Pressed);
        button->setDown(false);
        // After the button is released, a Leave is sent, so the expected state is Normal rather
        // than Hover.
        QCoreApplication::sendEvent(button, &leave);
        QCOMPARE(button->state(), ButtonState::Normal);
        button->setEnabled(false);
        QCOMPARE(button->state(), ButtonState::Disabled);
        // The states look different.
        const QFont f = button->font();
        // The pictures are rendered directly and compared as images, so each state must change at
        // least one pixel. The lamp's on and off pictures and the option's chosen and unchosen
        // pictures are checked the same way.
        const QImage normal = ButtonPicture({128, 40}, "x", ButtonState::Normal, f).toImage();
        QVERIFY(normal != ButtonPicture({128, 40}, "x", ButtonState::Hover, f).toImage());
        QVERIFY(normal != ButtonPicture({128, 40}, "x", ButtonState::Pressed, f).toImage());
        QVERIFY(Lamp(16, Qt::green, true).toImage() != Lamp(16, Qt::green, false).toImage());
        QVERIFY(OptionPicture({60, 24}, "男", true).toImage() !=
                OptionPicture({60, 24}, "男", false).toImage());
    }

    // A caption that does not fit is set smaller, down to 9 px; one that fits keeps its font.
    void captionsFitTheirButtons() {
        // UiFont(11) is given a pixel size of 14, so the sizes compared below are in pixels.
        QFont font = UiFont(11);
        font.setPixelSize(14);
        const QString caption = QStringLiteral("删除选择记录");
        // Two pixels of slack keep the caption inside the width, so the font comes back at 14
        // unchanged.
        const qreal wide = QFontMetricsF(font).horizontalAdvance(caption) + 2;
        QCOMPARE(CaptionFontToFit(font, caption, wide).pixelSize(), 14);
        // At 80 percent of that width the font shrinks to a size from 9 to 13 whose advance fits.
        const QFont smaller = CaptionFontToFit(font, caption, wide * 0.8);
        QVERIFY(smaller.pixelSize() < 14 && smaller.pixelSize() >= 9);
        QVERIFY(QFontMetricsF(smaller).horizontalAdvance(caption) <= wide * 0.8);
        // Ten pixels cannot hold the caption at any size, so the result stops at the 9 px floor.
        QCOMPARE(CaptionFontToFit(font, caption, 10).pixelSize(), 9);
    }
};

QTEST_MAIN(CommonTest)
#include "test_common.moc"
