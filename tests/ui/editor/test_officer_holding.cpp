// What the editor holds and what the player typed there: Modify only over a held officer and
// naming it, typed work settled on every path that would drop it, and files that are not what they
// claim refused instead of shown.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QUrl>
#include <QtTest>

#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"
#include "editor_game.h"
#include "support/tables.h"
#include "ui/common/text.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/list/officer_list_window.h"

using namespace kestrix;
using namespace kestrix::ui;
using namespace kestrix::ui::test_editor;

namespace {

QString Msg(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString Name(OfficerEditorRun& run, int slot) {
    return FromCp936(
        DisplayNameOf(run.document().table().slots[static_cast<std::size_t>(slot)], kEditionJP));
}

// Drops one local file on the editor; true when the editor took it.
bool Drop(OfficerEditorWindow& editor, const fs::path& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &drop);
    return drop.isAccepted();
}

OfficerListWindow& List(OfficerEditorRun& run) {
    return *qobject_cast<OfficerListWindow*>(run.listWindow());
}

void SelectGridRow(OfficerEditorRun& run, int row) {
    auto* grid = List(run).findChild<QTableView*>(QStringLiteral("MFLX"));
    grid->selectionModel()->select(grid->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

class OfficerHoldingTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    // The editor opens on the new-officer form: nothing of the table is held, marked or
    // overwritten by Modify.
    void modifyWorksOnlyOnTheHeldOfficerAndNamesIt() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        QCOMPARE(Text(editor, "lb_Held"), Msg(msg::kHeldNewOfficer));
        QVERIFY(!Child(editor, "Pic_YN(0)")->isEnabled());
        auto* grid = List(*run).findChild<QTableView*>(QStringLiteral("MFLX"));
        QVERIFY(grid->selectionModel()->selectedRows().isEmpty());

        game.shell.questionAnswers = {true};
        QVERIFY(!editor.modifyCurrentOfficer());
        QCOMPARE(game.shell.shown.back().text, Msg(msg::kNoOfficerSelected));
        QCOMPARE(Name(*run, 0), QStringLiteral("甲一"));
        QVERIFY(!run->document().modified());

        SelectGridRow(*run, 1);
        QCOMPARE(Text(editor, "lb_Held"), QStringLiteral("1 乙二"));
        QVERIFY(Child(editor, "Pic_YN(0)")->isEnabled());
        game.shell.questionAnswers = {true};
        QVERIFY(editor.modifyCurrentOfficer());
        QVERIFY(game.shell.shown.back().text.startsWith(Msg(msg::kModifyQuestion) + "\n" +
                                                        Msg(msg::kModifyOverwrites).arg("1 乙二")));

        // Add leaves the editor holding the added officer; deleting it holds nothing again.
        game.shell.questionAnswers = {true};
        QVERIFY(editor.addNewOfficer());
        QCOMPARE(run->document().currentSlot(), 2);
        QCOMPARE(Text(editor, "lb_Held"), QStringLiteral("2 乙二"));
        QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 2);
        QVERIFY(run->document().deleteRow(1).ok());  // an earlier officer: the held one moves up
        QCOMPARE(Text(editor, "lb_Held"), QStringLiteral("1 乙二"));
        QVERIFY(run->document().deleteRow(2).ok());
        QCOMPARE(Text(editor, "lb_Held"), Msg(msg::kHeldNewOfficer));
        QVERIFY(!Child(editor, "Pic_YN(0)")->isEnabled());
        QVERIFY(grid->selectionModel()->selectedRows().isEmpty());
    }

    // Every way out asks about a typed officer first: Cancel stays, No goes on, Yes adds it.
    void typedWorkIsSettledBeforeItIsLost_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<int>("officers");
        for (const char* path : {"quit button", "close editor", "exit menu", "close list"}) {
            QTest::addRow("%s cancel", path) << path << int(MsgAnswer::Cancel) << false << 2;
            QTest::addRow("%s discard", path) << path << int(MsgAnswer::No) << true << 2;
            QTest::addRow("%s store", path) << path << int(MsgAnswer::Yes) << false << 3;
        }
    }
    void typedWorkIsSettledBeforeItIsLost() {
        QFETCH(QString, path);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(int, officers);
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        QVERIFY(!editor.hasTypedWork());
        Child<QLineEdit>(editor, "tx_Name1(0)")->setText(QStringLiteral("丙"));
        QVERIFY(editor.hasTypedWork());

        // Yes stores (the Add question: Yes), then the table's own question: Cancel stays.
        game.shell.choiceAnswers = {static_cast<MsgAnswer>(answer), MsgAnswer::Cancel};
        game.shell.questionAnswers = {true};
        if (path == "quit button")
            Click(editor, "Pic_YN(2)");
        else if (path == "close editor")
            editor.close();
        else if (path == "exit menu")
            List(*run).findChild<QAction*>(QStringLiteral("M_Exit"))->trigger();
        else
            run->listWindow()->close();
        QCOMPARE(game.shell.shown.front().text,
                 Msg(msg::kTypedOfficerNotAdded).arg(QStringLiteral("丙武将")));
        QCOMPARE(game.shell.shown.front().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(game.shell.quitCount, goesOn ? 1 : 0);
        QCOMPARE(int(run->document().table().officerCount), officers);
        if (officers == 3) {
            QCOMPARE(Name(*run, 2), QStringLiteral("丙武将"));
            QVERIFY(!editor.hasTypedWork());
            // Then the table's own question, answered Cancel.
            QCOMPARE(game.shell.shown.back().buttons, MsgButtons::YesNoCancel);
            QVERIFY(game.shell.shown.back().text != game.shell.shown.front().text);
        }
    }

    // A pick, an exchange file, a drop and a reload ask too; Cancel keeps the typed values and
    // the mark of the grid where it was.
    void picksAndImportsAskBeforeReplacingTypedWork() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        SelectGridRow(*run, 0);
        Child<QLineEdit>(editor, "tx_Name1(0)")->setText(QStringLiteral("丁"));
        const std::size_t before = game.shell.shown.size();

        game.shell.choiceAnswers = {MsgAnswer::Cancel};
        SelectGridRow(*run, 1);
        QCOMPARE(game.shell.shown.size(), before + 1);
        QCOMPARE(game.shell.shown.back().text,
                 Msg(msg::kTypedChangesUnstored).arg(QStringLiteral("0 甲一")));
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("丁"));
        QCOMPARE(run->document().currentSlot(), 0);
        auto* grid = List(*run).findChild<QTableView*>(QStringLiteral("MFLX"));
        QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 0);

        game.shell.choiceAnswers = {MsgAnswer::Cancel};
        List(*run).findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();  // 重新读取
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("丁"));

        const fs::path file = game.folder / "elsewhere.13P";
        QVERIFY(run->document().exportTo(run->document().workspace().DefaultForm(), file).ok());
        game.shell.choiceAnswers = {MsgAnswer::Cancel};
        QVERIFY(!Drop(editor, file));
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("丁"));

        // With the question turned off, a pick shows the officer at once.
        List(*run).findChild<QAction*>(QStringLiteral("M_askPick"))->setChecked(false);
        const std::size_t asked = game.shell.shown.size();
        SelectGridRow(*run, 1);
        QCOMPARE(game.shell.shown.size(), asked);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("乙"));

        // A drop answered No shows the file's officer, which no slot holds.
        Child<QLineEdit>(editor, "tx_Name1(0)")->setText(QStringLiteral("戊"));
        game.shell.choiceAnswers = {MsgAnswer::No};
        QVERIFY(Drop(editor, file));
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("新"));
        QCOMPARE(run->document().currentSlot(), -1);
        QCOMPARE(Text(editor, "lb_Held"), Msg(msg::kHeldNewOfficer));
        QVERIFY(grid->selectionModel()->selectedRows().isEmpty());
    }

    // Labels that show values give them to screen readers; the years follow what is typed; the
    // list window docks as soon as following is turned back on.
    void valuesReachScreenReadersAndFollowTheYears() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        // The new officer's labels agree with its values.
        QCOMPARE(Text(editor, "TX_age"), QStringLiteral("51"));
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1551"));
        QCOMPARE(Text(editor, "lb_sm(1)"), QStringLiteral(" 47岁"));
        auto* birth = Child<QLineEdit>(editor, "TX_year");
        birth->selectAll();
        QTest::keyClicks(birth, QStringLiteral("1540"));
        QCOMPARE(Text(editor, "lb_sm(0)"), QStringLiteral("1591"));
        QCOMPARE(Text(editor, "lb_sm(1)"), QStringLiteral(" 7岁"));

        for (const auto& [label, caption] :
             {std::pair{"lb4W(0)", "統率"}, std::pair{"lb_sm(0)", "死亡年"},
              std::pair{"lb_CityName", "所属拠点"}, std::pair{"LB_XXWJ(0)", "相性武将"}}) {
            QAccessibleInterface* shown =
                QAccessible::queryAccessibleInterface(Child(editor, QString::fromLatin1(label)));
            QVERIFY(shown);
            QCOMPARE(shown->text(QAccessible::Name), QString::fromUtf8(caption));
            QCOMPARE(shown->text(QAccessible::Value), Text(editor, QString::fromLatin1(label)));
            QVERIFY(!shown->text(QAccessible::Value).isEmpty());
        }

        auto* follow = List(*run).findChild<QCheckBox*>(QStringLiteral("CKAuto"));
        follow->setChecked(false);
        editor.move(540, 50);
        run->listWindow()->move(20, 200);
        QCOMPARE(run->listWindow()->pos(), QPoint(20, 200));
        follow->setChecked(true);
        QCOMPARE(run->listWindow()->frameGeometry().topLeft(),
                 QPoint(540 - run->listWindow()->frameGeometry().width(), 50));
    }

    // A file that is not one whole officer is refused with the file and the reason; the editor
    // keeps what it shows, and the exchange list marks the file.
    void damagedExchangeFilesAreRefused() {
        Game game;
        const fs::path junk = game.folder / "BUSHOU" / "JUNK.13B";
        test::WriteBytes(junk, std::string_view("not an officer"));
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        SelectGridRow(*run, 0);
        Child<QLineEdit>(editor, "tx_Name1(0)")->setText(QStringLiteral("丁"));
        const OfficerForm before = editor.form();
        const std::size_t told = game.shell.shown.size();

        // Refused before anything is asked about the typed name.
        QVERIFY(!Drop(editor, junk));
        QCOMPARE(game.shell.shown.size(), told + 1);
        const QString refusal = FromUtf8(
            Problem{msg::kExchangeDamaged, junk, msg::Fill(msg::kExchangeTooShort, {"14", "387"})}
                .Text());
        QCOMPARE(game.shell.shown.back().text, refusal);
        QCOMPARE(editor.form(), before);

        auto* files = List(*run).findChild<QListWidget*>(QStringLiteral("File_13B"));
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), Msg(msg::kExchangeListDamaged).arg("JUNK.13B"));
        files->setCurrentRow(0);
        QCOMPARE(game.shell.shown.size(), told + 2);
        QCOMPARE(game.shell.shown.back().text, refusal);
        QCOMPARE(editor.form(), before);
        QCOMPARE(run->document().currentSlot(), 0);
    }

    // An edit-data file cut inside its second officer: the player is told and chooses; read-only
    // never saves, recovering keeps the damaged file beside it before the first save.
    void damagedEditDataIsToldAndKept_data() {
        QTest::addColumn<int>("choice");  // -1 cancelled, 0 recover, 1 read-only
        QTest::newRow("cancelled") << -1;
        QTest::newRow("recover") << 0;
        QTest::newRow("read-only") << 1;
    }
    void damagedEditDataIsToldAndKept() {
        QFETCH(int, choice);
        Game game;
        const Bytes whole = *ReadFileBytes(game.editData());
        const Bytes cut(whole.begin(), whole.begin() + 20 + 371 + 100);
        test::WriteBytes(game.editData(), cut);
        if (choice >= 0)
            game.shell.itemAnswers = {choice};
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        QCOMPARE(int(run->document().table().officerCount), 1);
        QCOMPARE(game.shell.itemChoices.size(), std::size_t{1});
        QCOMPARE(game.shell.itemChoices[0].size(), 2);
        QVERIFY(game.shell.itemLabels[0].contains(TextOfPath(game.editData())));
        QVERIFY(game.shell.itemLabels[0].contains(
            FromUtf8(msg::Fill(msg::kEditDataEndsInOfficer, {"2"}))));

        const Outcome<> saved = run->document().saveAll();
        const fs::path copy = game.editData().string() + ".damaged";
        if (choice != 0) {
            QVERIFY(!saved.ok());
            QCOMPARE(saved.problem().what, std::string(msg::kEditDataReadOnly));
            QVERIFY(!fs::exists(copy));
            QCOMPARE(*ReadFileBytes(game.editData()), cut);
            return;
        }
        QVERIFY(saved.ok());
        QCOMPARE(*ReadFileBytes(copy), cut);
        EditDataFile file(game.editData());
        OfficerTable table;
        const Outcome<EditDataLoad> reread = file.Load(table);
        QVERIFY(reread.ok() && !reread->Damaged());
        QCOMPARE(int(table.officerCount), 1);
        // A later save writes no second copy.
        QVERIFY(run->document().saveAll().ok());
        QVERIFY(!fs::exists(game.editData().string() + ".damaged2"));
    }
};

QTEST_MAIN(OfficerHoldingTest)
#include "test_officer_holding.moc"
