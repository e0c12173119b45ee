// The officer editor window Form1 and the run that opens it, driven headless through a
// ScriptedShell on a small game folder built here.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "core/config/program_folder.h"
#include "core/editor/editor_lists.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "editor_game.h"
#include "support/tables.h"
#include "ui/common/scripted_shell.h"
#include "ui/common/text.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/editor/picture_controls.h"
#include "ui/run/officer_editor_run.h"

using namespace kestrix;
using namespace kestrix::ui;
using namespace kestrix::ui::test_editor;
namespace fs = std::filesystem;

namespace {

const QString kEighteen = QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未");

// Chooses an option tile by the mouse, a key, or an assistive tool's action.
void Choose(QAbstractButton* tile, const QString& way) {
    // "mouse" clicks, "Space" and "Enter" press the key on the focused tile, and any other word
    // goes through the accessibility action interface.
    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(tile, Qt::LeftButton);
    } else if (way == QLatin1String("Space") || way == QLatin1String("Enter")) {
        tile->setFocus();
        QTest::keyClick(tile, way == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        // Enter clicks the way Qt animates a click: down first, the click when it comes up.
        QTRY_VERIFY(!tile->isDown());
    } else {
        // The interface is used without a null check; QVERIFY only checks that it offers actions.
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(tile)->actionInterface();
        QVERIFY(actions);
        // "Toggle" asks for the toggle action; any other word, "Press" among them, asks for the
        // press action.
        const QString action = way == QLatin1String("Toggle")
                                   ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
        actions->doAction(action);
    }
}

}  // namespace

class OfficerEditorWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // LoadProgramTables returns an error text, empty on success, and every test below needs the
    // tables it loads.
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void loadOpensBothWindowsWithTheTable() {
        // The default Game writes two officers, so the table must hold 2 and no message may have
        // been shown.
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeList);
        QVERIFY(run);
        OfficerEditorWindow& editor = run->editor();
        QCOMPARE(editor.objectName(), QStringLiteral("Form1"));
        QVERIFY(editor.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(editor.size(), QSize(985, 657));
        QVERIFY(editor.isVisible());
        QVERIFY(run->listWindow()->isVisible());
        // The list window is made by MakeList and sized to the editor's height when the run opens.
        QCOMPARE(run->listWindow()->height(), editor.height());
        QCOMPARE(run->document().table().officerCount, 2);
        QVERIFY(game.shell.shown.empty());
        // The opening values of a new officer.
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("新"));
        QCOMPARE(Text(editor, "tx_Name1(1)"), QStringLiteral("武将"));
        QCOMPARE(Text(editor, "TX_year"), QStringLiteral("1500"));
        // lb_sm(0) is the birth year plus the age: 1500 plus the default age of 51 gives 1551.
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1551"));
        QCOMPARE(Text(editor, "tx_XXWJ(0)"), QStringLiteral("339"));
        QCOMPARE(Child<QComboBox>(editor, "COM_INOUT")->currentText(), QStringLiteral("登场"));
        QCOMPARE(Child<QComboBox>(editor, "COB_ZF")->count(), kTacticCount);
        // Com_PX holds 101 entries: index 0 for none and indices 1 to 100 for the years 1500 to
        // 1599.
        QCOMPARE(Child<QComboBox>(editor, "Com_PX")->count(), 101);
        QCOMPARE(editor.selectedVoice(), 4);
        QCOMPARE(editor.form().birthYear, std::string("1500"));
    }

    void missingLibraryStopsTheLoad_data() {
        QTest::addColumn<QString>("library");
        // One library from the main set and one from the extended set, so both lookups are shown
        // to stop the load.
        QTest::newRow("main") << "KAO_M.N13";
        QTest::newRow("extended") << "EDIT_KAO_s.N13";
    }
    void missingLibraryStopsTheLoad() {
        QFETCH(QString, library);
        Game game(false);
        fs::remove(game.folder / "grp" / library.toStdString());
        // A program folder with a Zad to start.
        game.ctx.programFolder = game.folder / "program";
        test::WriteBytes(ZadProgram(game.ctx.programFolder), "zad");
        int listsMade = 0;
        // The factory counts its calls, which shows that the list window is never made when the
        // load stops.
        auto run = OfficerEditorRun::Open(game.ctx, [&](AppContext& c, OfficerDocument& d) {
            ++listsMade;
            return MakeList(c, d);
        });
        QVERIFY(!run);
        QCOMPARE(listsMade, 0);
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        // The message is a fixed text, a line break, and the path of the missing library.
        QCOMPARE(game.shell.shown[0].text,
                 QStringLiteral("主头像库没有找到,准备启动配置工具！\n") +
                     TextOfPath(game.folder / "grp" / library.toStdString()));
        // The run starts the Zad program once and asks the shell to quit once.
        QCOMPARE(game.shell.started, std::vector<fs::path>{ZadProgram(game.ctx.programFolder)});
        QCOMPARE(game.shell.quitCount, 1);
        // The edit-data file was never written, because Game(false) made none and the failed open
        // created none.
        QVERIFY(!fs::exists(game.editData()));  // nothing was read or created
    }

    // A library that is there but damaged opens the editor with empty portraits, and the player
    // is told once which files could not be read and why.
    void damagedLibrariesAreToldOnceWhenTheEditorOpens() {
        Game game;
        // KAO_s gets five bytes and EDIT_KAO_l none, so two libraries are damaged in different
        // ways.
        test::WriteBytes(game.folder / "grp" / "KAO_s.N13", "short");
        test::WriteBytes(game.folder / "grp" / "EDIT_KAO_l.N13", "");
        auto run = OfficerEditorRun::Open(game.ctx, MakeList);
        QVERIFY(run);
        QVERIFY(run->editor().isVisible());
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        const QString text = game.shell.shown[0].text;
        // One message lists both files: the not-opened text appears once per file, and the
        // too-short reason appears at least once.
        QCOMPARE(text.count(FromUtf8(msg::kPortraitLibraryNotOpened)), 2);
        QVERIFY(text.contains(QStringLiteral("KAO_s.N13")));
        QVERIFY(text.contains(QStringLiteral("EDIT_KAO_l.N13")));
        QVERIFY(text.contains(FromUtf8(msg::kLibraryTooShort)));
    }

    void pickingASlotShowsThatOfficer() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        // Slot 1 holds 乙二 and slot 0 holds 甲一, as Game::writeOfficers stored them.
        run->document().setCurrentSlot(1);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("乙"));
        run->document().setCurrentSlot(0);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("甲"));
        // Gender 0 checks tile Pic_opt(0), status 3 checks Pic_opt_SF(1), origin 5 checks
        // Pic_opt_CZ(5), and voice 11 names the header 女性：上品.
        QCOMPARE(editor.selectedGender(), 0);
        QVERIFY(Child<QAbstractButton>(editor, "Pic_opt(0)")->isChecked());
        QVERIFY(!Child<QAbstractButton>(editor, "Pic_opt(1)")->isChecked());
        QCOMPARE(editor.selectedStatus(), 3);
        QVERIFY(Child<QAbstractButton>(editor, "Pic_opt_SF(1)")->isChecked());
        QCOMPARE(editor.selectedVoice(), 11);
        QCOMPARE(Child<QAbstractButton>(editor, "Pic_Sen")->text(), QStringLiteral("女性：上品"));
        QCOMPARE(editor.selectedOrigin(), 5);
        QVERIFY(Child<QAbstractButton>(editor, "Pic_opt_CZ(5)")->isChecked());
        // 甲一 was written favouring officer 339, and its name label is filled in from the roster.
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), QStringLiteral("339"));
        QVERIFY(!Text(editor, "LB_XXWJ(1)").isEmpty());
        // Empty biography lines after the first are disabled by the show.
        QVERIFY(Child(editor, "Tx_Lz(0)")->isEnabled());
        QVERIFY(!Child(editor, "Tx_Lz(1)")->isEnabled());
        // A slot past the officers shows nothing new.
        run->document().setCurrentSlot(5);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("甲"));
    }

    void yearsAndLifespan() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        auto* yearBar = Child<QScrollBar>(editor, "pbar_year");
        auto* ageBar = Child<QScrollBar>(editor, "pbar_age");
        // The year bar runs from 1 to 9999.
        QCOMPARE(yearBar->minimum(), 1);
        QCOMPARE(yearBar->maximum(), 9999);
        yearBar->setValue(1560);
        ageBar->setValue(30);
        QCOMPARE(Text(editor, "TX_year"), QStringLiteral("1560"));
        QCOMPARE(Text(editor, "TX_age"), QStringLiteral("30"));
        // 1560 plus 30 gives 1590; the six labels after it are shown relative to those years.
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1590"));
        const QStringList expected{"诞生前", "诞生前", " 9岁", " 16岁", " 23岁", " 6岁"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Text(editor, QStringLiteral("lb_sm(%1)").arg(i + 1)), expected[i]);

        // Typing does not recompute; the buttons write their text and recompute from the texts.
        Child<QLineEdit>(editor, "TX_age")->setText(QStringLiteral("50"));
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1590"));
        // The year button writes 1450 and recomputes from the texts, using the typed age: 1450
        // plus 50 gives 1500, so lb_sm(1) reads 已成仙.
        Click(editor, "Pic_Min(0)");
        QCOMPARE(Text(editor, "TX_year"), QStringLiteral("1450"));
        QCOMPARE(yearBar->value(), 1560);  // the bar stays
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1500"));
        QCOMPARE(Text(editor, "lb_sm(1)"), QStringLiteral("已成仙"));
        // The max year button writes 1650.
        Click(editor, "Pic_Max(0)");
        QCOMPARE(Text(editor, "TX_year"), QStringLiteral("1650"));
        QCOMPARE(Text(editor, "lb_sm(1)"), QStringLiteral("诞生前"));
        // The min age is 16, so the end year is 1650 plus 16, which gives 1666.
        Click(editor, "Pic_Min(1)");
        QCOMPARE(Text(editor, "TX_age"), QStringLiteral("16"));
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1666"));
        // The max age is 110, so the end year is 1650 plus 110, which gives 1760.
        Click(editor, "Pic_Max(1)");
        QCOMPARE(Text(editor, "TX_age"), QStringLiteral("110"));
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1760"));
    }

    void biographyKeysAndEnabling() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        // The window must be active so that focus moves and the focus checks below hold.
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        std::array<QLineEdit*, 4> lines{};
        for (int i = 0; i < 4; ++i)
            lines[static_cast<std::size_t>(i)] =
                Child<QLineEdit>(editor, QStringLiteral("Tx_Lz(%1)").arg(i));
        QCOMPARE(lines[0]->maxLength(), 18);

        // Single-byte characters are refused; double-byte ones pass.
        lines[0]->setFocus();
        // Type sends the key events straight to the line, so the line's filtering decides what it
        // keeps.
        Type(lines[0], QStringLiteral("a"), Qt::Key_A);
        Type(lines[0], QStringLiteral("1"), Qt::Key_1);
        QCOMPARE(lines[0]->text(), QString());
        // A text with no key code, as an input method sends it.
        Type(lines[0], QStringLiteral("传"));
        QCOMPARE(lines[0]->text(), QStringLiteral("传"));
        // Enter on a short line does nothing.
        Type(lines[0], QStringLiteral("\r"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), lines[0]);
        QCOMPARE(lines[0]->text(), QStringLiteral("传"));

        // A full line enables the next; Enter on it moves there with the caret at the start.
        lines[1]->setText(QStringLiteral("旧文"));
        lines[1]->setEnabled(false);
        lines[0]->setText(kEighteen);
        QVERIFY(lines[1]->isEnabled());
        Type(lines[0], QStringLiteral("\r"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), lines[1]);
        QCOMPARE(lines[1]->cursorPosition(), 0);
        QVERIFY(!lines[1]->hasSelectedText());

        // Emptying line 2 disables it and puts the caret at the end of line 1.
        lines[2]->setText(QStringLiteral("第三"));
        lines[2]->setFocus();
        lines[2]->clear();
        QVERIFY(!lines[2]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), lines[1]);
        QCOMPARE(lines[1]->cursorPosition(), lines[1]->text().size());
        // Emptying line 0 changes nothing.
        lines[0]->clear();
        QVERIFY(lines[0]->isEnabled());

        // A click on a disabled line goes to the end of line 0.
        lines[0]->setText(QStringLiteral("首行"));
        lines[3]->setFocus();
        lines[3]->setEnabled(false);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          lines[3]->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(lines[3], &press);
        QCOMPARE(QApplication::focusWidget(), lines[0]);
        QCOMPARE(lines[0]->cursorPosition(), 2);
    }

    void clearingARelatedRowKeepsItsNameAndStoresNone() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const QString name = Text(editor, "LB_XXWJ(1)");
        // Pic_Chang_LL(4) asks for a pick in mode 4, the favoured officer, and the spy sees that
        // mode as the signal's argument.
        QSignalSpy picks(&editor, &OfficerEditorWindow::relatedOfficerPickRequested);
        Click(editor, "Pic_Chang_LL(4)");
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).toInt(), 4);

        // Pic_cancel(0) clears related row 1, writing -1 to its number box while the name label
        // keeps its text.
        Click(editor, "Pic_cancel(0)");
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), QStringLiteral("-1"));
        QCOMPARE(Text(editor, "LB_XXWJ(1)"), name);
        QVERIFY(!editor.findChild<QObject*>("Pic_cancel(3)"));  // row 0 has no clear button

        // The queued Yes answers the confirm question, so the modify-and-save goes ahead over slot
        // 0.
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        QCOMPARE(
            game.shell.shown.back().text,
            QStringLiteral("你确定要修改并保存所选择的武将数据吗？\n将覆盖列表中的武将：0 甲一"));
        const OfficerSlot& stored = run->document().table().slots[0];
        // The cleared favoured officer is stored with flag 0.
        QCOMPARE(stored.favouredOfficer.flag, 0);
        QCOMPARE(stored.record.gender, 0);  // the shown gender, untouched, is stored
        QVERIFY(run->document().modified());
    }

    void voiceList() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        QWidget* list = Child(editor, "Pic_sen2");
        // The voice list is shut while its height is 0.
        QCOMPARE(list->height(), 0);
        QCOMPARE(Child<QAbstractButton>(editor, "Pic_Sen")->text(), QStringLiteral("男性：謀略"));

        Click(editor, "Pic_Sen");
        // The list slides open, so QTRY waits for the animation to reach 180 pixels.
        QTRY_COMPARE(list->height(), 180);  // 2700 twips
        QVERIFY(list->isVisible());
        // Top to bottom, voice 6 missing.
        QStringList order;
        // Each tile is listed as name@y, and the tiles sit 16 pixels apart from 0 to 160.
        for (QAbstractButton* picture : list->findChildren<QAbstractButton*>()) {
            order << QStringLiteral("%1@%2").arg(picture->objectName()).arg(picture->y());
        }
        // PIC_snd(n) chooses voice n−1, so the missing PIC_snd(7) is voice 6 and PIC_snd(12) gives
        // voice 11.
        QCOMPARE(order,
                 (QStringList{"PIC_snd(1)@0", "PIC_snd(2)@16", "PIC_snd(5)@32", "PIC_snd(6)@48",
                              "PIC_snd(3)@64", "PIC_snd(4)@80", "PIC_snd(9)@96", "PIC_snd(10)@112",
                              "PIC_snd(8)@128", "PIC_snd(11)@144", "PIC_snd(12)@160"}));
        // Choosing shuts the list at once.
        QTest::mouseClick(Child(editor, "PIC_snd(12)"), Qt::LeftButton);
        QCOMPARE(editor.selectedVoice(), 11);
        QCOMPARE(list->height(), 0);
        QCOMPARE(Child<QAbstractButton>(editor, "Pic_Sen")->text(), QStringLiteral("女性：上品"));
        // The header opens and shuts it by sliding.
        Click(editor, "Pic_Sen");
        QTRY_COMPARE(list->height(), 180);
        // A second header click slides the list shut and then hides it.
        Click(editor, "Pic_Sen");
        QTRY_COMPARE(list->height(), 0);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(editor.selectedVoice(), 11);
    }

    void optionPicturesKeepTheirValues() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        auto* man = Child<QAbstractButton>(editor, "Pic_opt(1)");
        auto* woman = Child<QAbstractButton>(editor, "Pic_opt(0)");
        QVERIFY(man->isChecked());
        // Tile Pic_opt(0) gives gender 0, and its second click does not uncheck it.
        QTest::mouseClick(woman, Qt::LeftButton);
        QCOMPARE(editor.selectedGender(), 0);
        QVERIFY(woman->isChecked() && !man->isChecked());
        QTest::mouseClick(woman, Qt::LeftButton);  // a second click keeps the choice
        QVERIFY(woman->isChecked());

        // Pic_opt_SF(1) gives status 3 and Pic_opt_SF(0) gives status 7; the status is not the
        // tile's index.
        QTest::mouseClick(Child(editor, "Pic_opt_SF(1)"), Qt::LeftButton);
        QCOMPARE(editor.selectedStatus(), 3);
        QTest::mouseClick(Child(editor, "Pic_opt_SF(0)"), Qt::LeftButton);
        QCOMPARE(editor.selectedStatus(), 7);
        QTest::mouseClick(Child(editor, "Pic_opt_CZ(6)"), Qt::LeftButton);
        QCOMPARE(editor.selectedOrigin(), 6);
        // Exactly one of the eight origin tiles may be checked.
        int chosen = 0;
        for (int i = 0; i < 8; ++i)
            chosen += Child<QAbstractButton>(editor, QStringLiteral("Pic_opt_CZ(%1)").arg(i))
                          ->isChecked();
        QCOMPARE(chosen, 1);

        // A status without a picture is kept as it is, with neither picture chosen.
        editor.chooseStatus(5);
        QCOMPARE(editor.form().selectedStatus, 5);
        QVERIFY(!Child<QAbstractButton>(editor, "Pic_opt_SF(0)")->isChecked());
        QVERIFY(!Child<QAbstractButton>(editor, "Pic_opt_SF(1)")->isChecked());

        // Add stores what the pictures keep.
        editor.chooseStatus(3);
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(1)");
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("你确定要保存此新武将数据吗？"));
        QCOMPARE(run->document().table().officerCount, 1);
        const OfficerSlot& stored = run->document().table().slots[0];
        QCOMPARE(stored.record.gender, 0);
        QCOMPARE(stored.record.origin, 6);
        QCOMPARE(stored.companion.status, 3);
        // Answering No adds nothing.
        Click(editor, "Pic_YN(1)");
        QCOMPARE(run->document().table().officerCount, 1);
    }

    // A click, Space, Enter and an assistive tool's toggle or press choose alike: the tile alone is
    // checked in its group and the editor keeps its value, also when the chosen tile is chosen
    // again.
    void optionTilesChooseAlikeWhateverWayTheyArePressed_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"mouse", "Space", "Enter", "Toggle", "Press"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    void optionTilesChooseAlikeWhateverWayTheyArePressed() {
        QFETCH(QString, way);
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // Each case names a tile group, the index of the tile to choose, the form field it sets
        // through a pointer to member, and that field's expected value.
        const struct {
            const char* group;
            int tiles;
            int chosen;
            std::int32_t OfficerForm::*value;
            int expected;
        } cases[] = {
            {"Pic_opt(%1)", 2, 0, &OfficerForm::selectedGender, 0},     // 女, from 男
            {"Pic_opt_SF(%1)", 2, 1, &OfficerForm::selectedStatus, 3},  // 浪人, from 家臣
            {"Pic_opt_CZ(%1)", 8, 6, &OfficerForm::selectedOrigin, 6},  //
        };
        for (const auto& c : cases) {
            const QString group = QString::fromLatin1(c.group);
            auto* tile = Child<QAbstractButton>(editor, group.arg(c.chosen));
            // The field must differ before the choice, so the checks show the choice set it.
            QVERIFY(editor.form().*c.value != c.expected);
            // Each tile is chosen twice, to show that choosing the chosen tile again keeps both
            // the value and the checks.
            for (int time = 0; time < 2; ++time) {
                Choose(tile, way);
                QCOMPARE(editor.form().*c.value, c.expected);
                for (int i = 0; i < c.tiles; ++i) {
                    QCOMPARE(Child<QAbstractButton>(editor, group.arg(i))->isChecked(),
                             i == c.chosen);
                }
            }
        }
        QCOMPARE(editor.selectedGender(), 0);
    }

    void optionAndVoiceCaptionsAreAtLeastNinePixels() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        const QList<OptionTile*> tiles = run->editor().findChildren<OptionTile*>();
        // Two gender tiles, eight origin tiles, two status tiles and one tile per voice entry.
        QCOMPARE(tiles.size(), 2 + 8 + 2 + static_cast<int>(kVoiceEntries.size()));
        QList<QWidget*> drawn(tiles.begin(), tiles.end());
        drawn << Child(run->editor(), "Pic_Sen");  // the voice header
        for (QWidget* tile : drawn) {
            // The font comes from the tile's height, and it must reach 9 pixels both selected and
            // not.
            for (const bool selected : {false, true}) {
                QVERIFY2(OptionPictureFont(tile->height(), selected).pixelSize() >= 9,
                         qPrintable(tile->objectName()));
            }
        }
    }

    void picturesButtonsAreNamedAndPressedByKeys() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        const QList<std::pair<const char*, const char*>> names{
            {"Pic_Chang_LL(0)", "変更"}, {"Pic_CG(0)", "顔変更"},   {"Pic_YN(1)", "增加新武将"},
            {"Pic_opt(1)", "男"},        {"Pic_opt_SF(0)", "家臣"}, {"Pic_cancel(2)", "削除"},
            {"Pic_Min(1)", "最小"},      {"Pic_Max(0)", "最大"},    {"Pic_opt_CZ(7)", "庶民"}};
        for (const auto& [object, caption] : names) {
            QWidget* w = Child(editor, object);
            // Each picture button gives its caption as its accessible name.
            QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                     QString::fromUtf8(caption));
        }
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QSignalSpy abilities(&editor, &OfficerEditorWindow::abilityDialogRequested);
        auto* change = Child<QAbstractButton>(editor, "Pic_Chang_LL(0)");
        change->setFocus();
        // Return clicks the way Qt animates a click, so the signal arrives later and QTRY waits
        // for it.
        QTest::keyClick(change, Qt::Key_Return);
        QTRY_COMPARE(abilities.count(), 1);
        // The dialog it opened holds the editor disabled until it is closed.
        run->dialogs().openDialog()->reject();
        change->setFocus();
        QTest::keyClick(change, Qt::Key_Space);
        QCOMPARE(abilities.count(), 2);
        QSignalSpy portraits(&editor, &OfficerEditorWindow::portraitBrowserRequested);
        // The portrait browser is requested on the press, before any release.
        QTest::mousePress(Child(editor, "Pic_CG(0)"), Qt::LeftButton);
        QCOMPARE(portraits.count(), 1);  // on the press
        QTest::mouseRelease(Child(editor, "Pic_CG(0)"), Qt::LeftButton);

        // Hover and press pictures follow the mouse events.
        auto* clear = Child<PictureButton>(editor, "Pic_cancel(0)");
        // A PictureButton's state moves from Normal to Hover on enter, to Pressed on press, and
        // back to Normal on leave.
        QCOMPARE(clear->state(), ButtonState::Normal);
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), clear->mapToGlobal(QPointF(3, 3)));
        QApplication::sendEvent(clear, &enter);
        QCOMPARE(clear->state(), ButtonState::Hover);
        QTest::mousePress(clear, Qt::LeftButton);
        QCOMPARE(clear->state(), ButtonState::Pressed);
        QTest::mouseRelease(clear, Qt::LeftButton);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(clear, &leave);
        QCOMPARE(clear->state(), ButtonState::Normal);
    }

    void distributionList() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        auto* list = Child<QComboBox>(editor, "Com_PX");
        // The list is hidden but still drives tx_PX: index i from 1 to 100 gives year 1499+i, and
        // index 0 gives -1.
        QVERIFY(list->isHidden());
        list->setCurrentIndex(1);
        QCOMPARE(Text(editor, "tx_PX"), QStringLiteral("1500"));
        list->setCurrentIndex(100);
        QCOMPARE(Text(editor, "tx_PX"), QStringLiteral("1599"));
        list->setCurrentIndex(0);
        QCOMPARE(Text(editor, "tx_PX"), QStringLiteral("-1"));
    }

    void dockingFollowsWhileTheBoxIsChecked() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, MakeList);
        OfficerEditorWindow& editor = run->editor();
        QWidget* list = run->listWindow();
        auto* follow = list->findChild<QCheckBox*>("CKAuto");
        editor.move(500, 40);
        // While following, the list's frame sits just left of the editor: x = 500 minus the
        // frame's width, y = 40.
        QCOMPARE(list->frameGeometry().topLeft(), QPoint(500 - list->frameGeometry().width(), 40));
        // Moved away on its own while following: put back.
        list->move(10, 300);
        QCOMPARE(list->frameGeometry().topLeft(), QPoint(500 - list->frameGeometry().width(), 40));

        follow->setChecked(false);
        // With following off, the editor's move leaves the list where it was, and the list keeps
        // its own move.
        editor.move(560, 60);
        QCOMPARE(list->frameGeometry().topLeft(), QPoint(500 - list->frameGeometry().width(), 40));
        list->move(20, 200);
        QCOMPARE(list->pos(), QPoint(20, 200));
        follow->setChecked(true);
        // Once following is back on, the editor's next move brings the list along.
        editor.move(540, 50);
        QCOMPARE(list->frameGeometry().topLeft(), QPoint(540 - list->frameGeometry().width(), 50));
    }

    void closingAsksBeforeLosingChanges_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");  // MsgAnswer for the three-way question
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // With no changes, the close asks nothing, so the Cancel answer is never used and the
        // window closes.
        QTest::newRow("nothing to lose") << false << int(MsgAnswer::Cancel) << true << false;
        QTest::newRow("save") << true << int(MsgAnswer::Yes) << true << true;
        QTest::newRow("discard") << true << int(MsgAnswer::No) << true << false;
        QTest::newRow("cancel") << true << int(MsgAnswer::Cancel) << false << false;
    }
    void closingAsksBeforeLosingChanges() {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        if (modified) {
            // Deleting row 1 of the two-officer table is the unsaved change.
            QVERIFY(run->document().deleteRow(1).ok());
        }
        // The answer is queued for the three-way question that close may ask.
        game.shell.choiceAnswers = {static_cast<MsgAnswer>(answer)};
        editor.close();
        QCOMPARE(editor.isVisible(), !closes);
        QCOMPARE(game.shell.quitCount, closes ? 1 : 0);
        QCOMPARE(game.shell.shown.size(), std::size_t{modified ? 1u : 0u});
        if (modified) {
            QCOMPARE(game.shell.shown[0].buttons, MsgButtons::YesNoCancel);
        }
        QCOMPARE(run->document().modified(), modified && !saved);
        // What the file holds now.
        OfficerDocument reread(kEditionJP,
                               {game.editData(), game.folder / "BUSHOU", ProgramFolder()});
        QVERIFY(reread.load().ok());
        QCOMPARE(int(reread.table().officerCount), saved ? 1 : 2);
    }

    void quitButtonAsks() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        // Without changes: the plain question; No stays.
        Click(editor, "Pic_YN(2)");
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("你确定要退出编辑器吗？"));
        QCOMPARE(game.shell.quitCount, 0);
        // A queued Yes answers the next plain question, and the editor quits.
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(2)");
        QCOMPARE(game.shell.quitCount, 1);
        // With changes: the three-way question alone; Cancel stays.
        QVERIFY(run->document().deleteRow(1).ok());
        game.shell.choiceAnswers = {MsgAnswer::Cancel};
        const std::size_t before = game.shell.shown.size();
        // With changes only the three-way question is asked, one message more, and Cancel keeps
        // quitCount at 1.
        Click(editor, "Pic_YN(2)");
        QCOMPARE(game.shell.shown.size(), before + 1);
        QCOMPARE(game.shell.shown.back().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(game.shell.quitCount, 1);
    }
};

QTEST_MAIN(OfficerEditorWindowTest)
#include "test_officer_editor_window.moc"
