// The editor's dialogs driven headless: the ability dialog Form3, the city dialog Form4 and the
// historical officer picker Form6, opened from the editor's 変更 buttons of a run on a small game
// folder built here.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "support/bytes.h"
#include "support/tables.h"
#include "support/temp_folder.h"
#include "ui/common/scripted_shell.h"
#include "ui/dialogs/ability_dialog.h"
#include "ui/dialogs/city_dialog.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/dialogs/historical_picker.h"
#include "ui/dialogs/roster_list_model.h"
#include "ui/editor/editor_game.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/run/officer_editor_run.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;
using namespace kestrix::ui::test_editor;

namespace {

// A closed dialog deletes itself once the event loop gets to it.
void DeleteClosedDialogs() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The name the picker lists for roster row r; empty for none.
QString NameOfRow(HistoricalPicker& picker, int r) {
    const RosterListModel& model = picker.model();
    return r < 0 ? QString() : model.data(model.index(r, 0), Qt::DisplayRole).toString();
}

QStringList AbilityLabels(OfficerEditorWindow& editor) {
    QStringList texts;
    for (int k = 0; k < 5; ++k)
        texts << Text(editor, QStringLiteral("lb4W(%1)").arg(k));
    return texts;
}

}  // namespace

class EditorDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void abilityDialogOpensOnTheOfficersValuesAndDisablesTheEditor() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        editor.setAbilities({"100", "90", "80", "60", "30"});

        Click(editor, "Pic_Chang_LL(0)");
        auto* dialog = qobject_cast<AbilityDialog*>(run->dialogs().openDialog());
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!editor.isEnabled());
        const QStringList shown{"100", "90", "80", "60", "30"};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(Text(*dialog, QStringLiteral("TX_ll(%1)").arg(k)), shown[k]);
            QCOMPARE(Child<QSlider>(*dialog, QStringLiteral("HS(%1)").arg(k))->value(),
                     shown[k].toInt());
        }
        // A second click while it is open opens nothing more.
        run->dialogs().openAbilityDialog();
        QCOMPARE(run->dialogs().openDialog(), dialog);

        // OK at once gives the officer the values it had.
        Click(*dialog, "Pic_YN(0)");
        DeleteClosedDialogs();
        QVERIFY(!run->dialogs().openDialog());
        QVERIFY(editor.isEnabled());
        QCOMPARE(AbilityLabels(editor), shown);
    }

    void abilityBoxesTakeWholeNumbersInRangeAndMoveTheSlider() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        // Stored by another tool: 統率 150 and 義理 0 lie outside the sliders.
        editor.setAbilities({"150", "70", "70", "70", "0"});
        run->dialogs().openAbilityDialog();
        auto* dialog = qobject_cast<AbilityDialog*>(run->dialogs().openDialog());
        QVERIFY(dialog);
        QCOMPARE(Text(*dialog, "TX_ll(0)"), QStringLiteral("150"));
        QCOMPARE(Child<QSlider>(*dialog, "HS(0)")->value(), 120);

        auto* box = Child<QLineEdit>(*dialog, "TX_ll(1)");
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("85.5"));
        QCOMPARE(box->text(), QStringLiteral("85"));
        QCOMPARE(Child<QSlider>(*dialog, "HS(1)")->value(), 85);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1x50"));
        QCOMPARE(box->text(), QStringLiteral("15"));
        QCOMPARE(Child<QSlider>(*dialog, "HS(1)")->value(), 15);
        auto* duty = Child<QLineEdit>(*dialog, "TX_ll(4)");
        duty->selectAll();
        QTest::keyClicks(duty, QStringLiteral("101"));
        QCOMPARE(duty->text(), QStringLiteral("10"));
        // Moving a slider writes its box.
        Child<QSlider>(*dialog, "HS(2)")->setValue(99);
        QCOMPARE(Text(*dialog, "TX_ll(2)"), QStringLiteral("99"));

        Click(*dialog, "Pic_YN(0)");
        DeleteClosedDialogs();
        // 統率 was not touched: its stored 150 stays.
        QCOMPARE(AbilityLabels(editor), (QStringList{"150", "15", "99", "70", "10"}));
        QCOMPARE(editor.form().abilities[0], std::string("150"));
    }

    void abilityCancelKeepsTheEditorsValues() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        const QStringList before = AbilityLabels(editor);
        run->dialogs().openAbilityDialog();
        auto* dialog = qobject_cast<AbilityDialog*>(run->dialogs().openDialog());
        Child<QSlider>(*dialog, "HS(0)")->setValue(3);
        Click(*dialog, "Pic_YN(1)");
        DeleteClosedDialogs();
        QVERIFY(editor.isEnabled());
        QCOMPARE(AbilityLabels(editor), before);
    }

    void cityDialogOpensOnTheEditorsCastleAndOkWithoutAClickKeepsIt() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        editor.setCastle(30, Utf8ToCp936("清洲城"));

        Click(editor, "Pic_Chang_LL(7)");
        auto* dialog = qobject_cast<CityDialog*>(run->dialogs().openDialog());
        QVERIFY(dialog);
        QVERIFY(!editor.isEnabled());
        QCOMPARE(Text(*dialog, "lb_CityName"), QStringLiteral("所选择城市：清洲城"));
        QVERIFY(Child<QAbstractButton>(*dialog, "Pic_ico(30)")->isChecked());
        QCOMPARE(Child(*dialog, "Pic_ico(36)")->toolTip(), QStringLiteral("室町御所"));
        Click(*dialog, "Command1");
        DeleteClosedDialogs();
        QVERIFY(editor.isEnabled());
        QCOMPARE(editor.form().selectedCastle, 30);
        QCOMPARE(Text(editor, "lb_CityName"), QStringLiteral("清洲城"));

        // A click picks a castle; OK hands it to the editor.
        run->dialogs().openCityDialog();
        dialog = qobject_cast<CityDialog*>(run->dialogs().openDialog());
        Click(*dialog, "Pic_ico(36)");
        QCOMPARE(Text(*dialog, "lb_CityName"), QStringLiteral("所选择城市：室町御所"));
        QVERIFY(!Child<QAbstractButton>(*dialog, "Pic_ico(30)")->isChecked());
        Click(*dialog, "Command1");
        DeleteClosedDialogs();
        QCOMPARE(editor.form().selectedCastle, 36);
        QCOMPARE(Text(editor, "lb_CityName"), QStringLiteral("室町御所"));

        // Closing the window after a click cancels.
        run->dialogs().openCityDialog();
        dialog = qobject_cast<CityDialog*>(run->dialogs().openDialog());
        Click(*dialog, "Pic_ico(0)");
        dialog->close();
        DeleteClosedDialogs();
        QVERIFY(editor.isEnabled());
        QCOMPARE(editor.form().selectedCastle, 36);
    }

    void pickerWritesTheRelatedOfficerAndKeepsTheEditorsPortrait() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        const OfficerForm before = editor.form();

        Click(editor, "Pic_Chang_LL(3)");
        HistoricalPicker* picker = run->dialogs().picker();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->windowTitle(), QStringLiteral("史武将选择"));
        // The shipped roster knows some officers by number only: one line says so and offers
        // the import.
        const auto* standIns = picker->findChild<QLabel*>(QStringLiteral("lb_StandIns"));
        QVERIFY(standIns && standIns->isVisible());
        QVERIFY(standIns->text().contains(
            QString::number(run->document().names().roster.StandInCount())));
        QVERIFY(picker->findChild<QPushButton*>(QStringLiteral("cmd_ImportRoster"))->isVisible());
        QVERIFY(editor.isEnabled());  // the picker leaves the editor usable

        // 相性 with nothing chosen is refused and the picker stays.
        Click(*picker, "Command1");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(game.shell.shown[0].text, QStringLiteral("相性武将必须选择"));
        QCOMPARE(game.shell.shown[0].icon, MsgIcon::Stop);
        QVERIFY(picker->isVisible());

        QVERIFY(picker->selectRow(339));
        QCOMPARE(Text(*picker, "tx_4W(4)"), QStringLiteral("织田信长"));
        QCOMPARE(Text(*picker, "tx_4W(0)"), QStringLiteral("100"));
        Click(*picker, "Command1");
        QVERIFY(!picker->isVisible());
        QCOMPARE(Text(editor, "tx_XXWJ(0)"), QStringLiteral("338"));
        QCOMPARE(Text(editor, "LB_XXWJ(0)"), QStringLiteral("织田信长"));
        // The editor's own portrait and its selection stay as they were.
        QCOMPARE(editor.form().selectedPortrait, before.selectedPortrait);
        QCOMPARE(editor.form().portraitPicture, before.portraitPicture);

        // "无" empties the favoured officer; a stand-in row is named by its number.
        Click(editor, "Pic_Chang_LL(4)");
        QCOMPARE(picker->pickerMode(), 4);
        QCOMPARE(picker->selectedRow(), 339);  // the selection survived
        QVERIFY(picker->selectRow(338));
        QCOMPARE(Text(*picker, "tx_4W(4)"), QStringLiteral("#337"));
        Click(*picker, "Command1");
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), QStringLiteral("337"));
        QCOMPARE(Text(editor, "LB_XXWJ(1)"), QStringLiteral("#337"));
        Click(editor, "Pic_Chang_LL(4)");
        QVERIFY(picker->selectRow(0));
        Click(*picker, "Command1");
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), QStringLiteral("-1"));
        QCOMPARE(Text(editor, "LB_XXWJ(1)"), QString());

        // 実父 with nothing chosen writes nothing and says nothing.
        Click(editor, "Pic_Chang_LL(6)");
        picker->list_->clearSelection();
        const QString father = Text(editor, "tx_XXWJ(3)");
        Click(*picker, "Command1");
        QVERIFY(!picker->isVisible());
        QCOMPARE(Text(editor, "tx_XXWJ(3)"), father);
        QCOMPARE(game.shell.shown.size(), std::size_t{1});

        // Cancel writes nothing.
        Click(editor, "Pic_Chang_LL(5)");
        QVERIFY(picker->selectRow(339));
        Click(*picker, "Command2");
        QVERIFY(!picker->isVisible());
        QCOMPARE(Text(editor, "tx_XXWJ(2)"), QString::fromStdString(before.related[2].number));
    }

    void pickerSearchFiltersTheListAndWalksThroughItsHits() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        run->dialogs().openPicker(4);
        HistoricalPicker& picker = *run->dialogs().picker();
        auto* search = Child<QLineEdit>(picker, "Tx_ser");
        const int all = picker.list_->model()->rowCount();
        QCOMPARE(all, 2307);

        // The Traditional form finds the Simplified name; the list keeps only the rows that hold
        // it, and a lone hit stays selected however often "查" is pressed.
        search->setText(QStringLiteral("織田"));
        QCOMPARE(picker.list_->model()->rowCount(), 1);
        for (int press = 0; press < 3; ++press) {
            Click(picker, "Command3");
            QCOMPARE(picker.selectedRow(), 339);
            QCOMPARE(Text(picker, "tx_4W(4)"), QStringLiteral("织田信长"));
        }

        // Each "查" selects the next hit after the selected row, and the first one again after the
        // last.
        search->setText(QStringLiteral("信"));
        QCOMPARE(picker.list_->model()->rowCount(), 2);
        const std::pair<int, const char*> walk[] = {
            {1192, "世良田元信"}, {339, "织田信长"}, {1192, "世良田元信"}};
        for (const auto& [row, name] : walk) {
            Click(picker, "Command3");
            QCOMPARE(picker.selectedRow(), row);
            QCOMPARE(Text(picker, "tx_4W(4)"), QString::fromUtf8(name));
        }

        // A stand-in is found by the number it shows.
        search->setText(QStringLiteral("#337"));
        QCOMPARE(picker.list_->model()->rowCount(), 1);
        Click(picker, "Command3");
        QCOMPARE(picker.selectedRow(), 338);
        QCOMPARE(Text(picker, "tx_4W(4)"), QStringLiteral("#337"));
        // A text no row holds lists nothing, so nothing is selected and nothing shown.
        search->setText(QStringLiteral("上杉"));
        QCOMPARE(picker.list_->model()->rowCount(), 0);
        Click(picker, "Command3");
        QCOMPARE(picker.selectedRow(), -1);
        QCOMPARE(Text(picker, "tx_4W(4)"), QString());
        search->clear();
        QCOMPARE(picker.list_->model()->rowCount(), all);
    }

    // OK takes the officer the panel shows, after any number of searches: the favoured officer
    // (mode 4) and the blood clan (mode 99), whose OK without a selection writes −1.
    void pickerOkTakesTheOfficerShownAfterSearching_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts");     // searched in turn, one "查" each
        QTest::addColumn<QString>("name");          // the panel's name after the last
        QTest::addColumn<QStringList>("controls");  // the editor's controls written by OK
        QTest::addColumn<QStringList>("written");
        const QStringList related{"tx_XXWJ(1)", "LB_XXWJ(1)"};
        const QStringList clan{"Label7(0)", "tx_XZ"};
        // 三田井亲武 is the last built-in row: a second "查" finds it again.
        QTest::newRow("second search, favoured")
            << 4 << QStringList{"三田井", "三田井"} << "三田井亲武" << related
            << QStringList{"2305", "三田井亲武"};
        QTest::newRow("second search, blood clan")
            << 99 << QStringList{"三田井", "三田井"} << "三田井亲武" << clan
            << QStringList{"三田井亲武", "999"};
        // 蠣崎季広 (row 1) lies before the last hit (row 339): the search goes round.
        QTest::newRow("hit before the last, favoured")
            << 4 << QStringList{"织田", "蠣崎"} << "蠣崎季広" << related
            << QStringList{"0", "蠣崎季広"};
        QTest::newRow("hit before the last, blood clan")
            << 99 << QStringList{"织田", "蠣崎"} << "蠣崎季広" << clan
            << QStringList{"蠣崎季広", "0"};
    }

    void pickerOkTakesTheOfficerShownAfterSearching() {
        QFETCH(int, mode);
        QFETCH(QStringList, texts);
        QFETCH(QString, name);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, written);
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        run->dialogs().openPicker(mode);
        HistoricalPicker& picker = *run->dialogs().picker();
        for (const QString& text : texts) {
            Child<QLineEdit>(picker, "Tx_ser")->setText(text);
            Click(picker, "Command3");
        }
        QCOMPARE(Text(picker, "tx_4W(4)"), name);
        QCOMPARE(NameOfRow(picker, picker.selectedRow()), name);
        Click(picker, "Command1");
        QVERIFY(!picker.isVisible());
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(Text(run->editor(), controls[i]), written[i]);
    }

    void pickerPanelShowsTheSelectionOnly() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->dialogs().openPicker(4);
        HistoricalPicker& picker = *run->dialogs().picker();
        QVERIFY(picker.selectRow(339));
        QCOMPARE(Text(picker, "tx_4W(0)"), QStringLiteral("100"));
        // "无" shows itself, not the abilities of the officer shown before.
        QVERIFY(picker.selectRow(0));
        QCOMPARE(Text(picker, "tx_4W(4)"), QStringLiteral("无"));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Text(picker, QStringLiteral("tx_4W(%1)").arg(k)), QString());

        // A search text that hides the selected row moves the selection to a row still listed,
        // or drops it when none is; the panel follows either way, and OK then writes nothing.
        QVERIFY(picker.selectRow(339));
        QVERIFY(!Child<QLabel>(picker, "Picture2")->pixmap().isNull());
        const QString favoured = Text(editor, "tx_XXWJ(1)");
        auto* search = Child<QLineEdit>(picker, "Tx_ser");
        search->setText(QStringLiteral("三田井"));
        QCOMPARE(picker.list_->model()->rowCount(), 1);
        QCOMPARE(Text(picker, "tx_4W(4)"), NameOfRow(picker, picker.selectedRow()));
        search->setText(QStringLiteral("上杉"));
        QCOMPARE(picker.selectedRow(), -1);
        QCOMPARE(Text(picker, "tx_4W(4)"), QString());
        QCOMPARE(Text(picker, "tx_4W(0)"), QString());
        QVERIFY(Child<QLabel>(picker, "Picture2")->pixmap().isNull());
        Click(picker, "Command1");
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), favoured);
    }

    void bloodClanIsTakenFromARosterOfficer() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        Click(editor, "Command1");
        HistoricalPicker* picker = run->dialogs().picker();
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(picker->pickerMode(), 99);
        QVERIFY(picker->selectRow(339));
        Click(*picker, "Command1");
        QCOMPARE(Text(editor, "Label7(0)"), QStringLiteral("织田信长"));
        QCOMPARE(Text(editor, "tx_XZ"), QStringLiteral("44"));
        QCOMPARE(editor.form().bloodClan, std::string("44"));
        // A source without a blood clan gives none.
        Click(editor, "Command1");
        QVERIFY(picker->selectRow(338));
        Click(*picker, "Command1");
        QCOMPARE(Text(editor, "Label7(0)"), QStringLiteral("无血族"));
        QCOMPARE(Text(editor, "tx_XZ"), QStringLiteral("-1"));
    }

    void pickerFollowsTheNewOfficersOfTheTable() {
        Game game(false);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerForm values = run->document().workspace().DefaultForm();
        values.names = {Utf8ToCp936("真田"), Utf8ToCp936("幸村")};
        QVERIFY(run->document().add(values).ok());
        run->dialogs().openPicker(6);
        HistoricalPicker& picker = *run->dialogs().picker();
        QCOMPARE(picker.list_->model()->rowCount(), 2308);
        Child<QLineEdit>(picker, "Tx_ser")->setText(QStringLiteral("幸村"));
        Click(picker, "Command3");
        QCOMPARE(picker.selectedRow(), 2307);
        Click(picker, "Command1");
        QCOMPARE(Text(run->editor(), "tx_XXWJ(3)"), QStringLiteral("10000"));
        QCOMPARE(Text(run->editor(), "LB_XXWJ(3)"), QStringLiteral("真田幸村"));
    }
};

QTEST_MAIN(EditorDialogsTest)
#include "test_editor_dialogs.moc"
