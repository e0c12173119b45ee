// Storing officers through the editor: the checks before storing, values the window cannot show,
// export and drop of exchange files, and the table's undo history.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
#include <QtTest>

#include "core/editor/name_tables.h"
#include "core/encoding/encoding.h"
#include "core/io/file_io.h"
#include "editor_game.h"
#include "support/tables.h"
#include "ui/common/text.h"
#include "ui/editor/officer_editor_window.h"

using namespace kestrix;
using namespace kestrix::ui;
using namespace kestrix::ui::test_editor;

namespace {

const OfficerSlot& Slot(OfficerEditorRun& run, int s) {
    return run.document().table().slots[static_cast<std::size_t>(s)];
}

QString Cp936Name(const OfficerSlot& slot) {
    return FromCp936(DisplayNameOf(slot, kEditionJP));
}

void SetNumber(OfficerEditorWindow& editor, const QString& name, const QString& value) {
    editor.findChild<QLineEdit*>(name)->setText(value);
}

}  // namespace

class OfficerStoringTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void aNewOfficerAsAffinityOfficerIsRefused() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        SetNumber(editor, "tx_XXWJ(0)", "10001");
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(1)");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(game.shell.shown[0].icon, MsgIcon::Stop);
        QVERIFY(game.shell.shown[0].text.contains(QStringLiteral("否则跳出游戏")));
        QCOMPARE(int(run->document().table().officerCount), 2);
        QVERIFY(!run->document().modified());
    }

    void valuesOutsideTheScreensAreNamedInTheOneQuestion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("declined") << false;
        QTest::newRow("stored") << true;
    }
    void valuesOutsideTheScreensAreNamedInTheOneQuestion() {
        QFETCH(bool, answer);
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(1);
        editor.findChild<QLabel*>("lb4W(0)")->setText("150");
        editor.chooseOrigin(9);
        game.shell.questionAnswers = {answer};
        Click(editor, "Pic_YN(0)");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        const QString question = game.shell.shown[0].text;
        QVERIFY(question.startsWith(QStringLiteral("你确定要修改并保存所选择的武将数据吗？")));
        QVERIFY2(question.contains(QStringLiteral("統率 150（游戏可选 1 至 120）")),
                 qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("出自 9")));
        QCOMPARE(Slot(*run, 1).record.leadership, answer ? 150 : 70);
        QCOMPARE(run->document().modified(), answer);
    }

    // Values stored by another tool that no control offers: shown marked, kept by Modify until
    // the player picks another, and the Show/Modify round trip of the edge values keeps the slot.
    void modifyWithoutEditsKeepsWhatTheWindowCannotShow() {
        Game game;
        {
            OfficerDocument document(kEditionJP,
                                     {game.editData(), game.folder / "BUSHOU", ProgramFolder()});
            QVERIFY(document.load().ok());
            OfficerForm odd = document.workspace().DefaultForm();
            odd.aptitudes = {7, 0, 1, 2, 3};
            odd.selectedVoice = 20;
            odd.style = 9;
            odd.tactic = 999;
            odd.selectedGender = 0;
            odd.selectedStatus = 3;
            odd.lifespan = "120";
            odd.deathYear = "1620";
            odd.distribution = "1499";
            odd.related[kFavouredBox].number = "10003";
            odd.related[kDislikedBox].number = "5000";
            QVERIFY(document.add(odd).ok());
            QVERIFY(document.saveAll().ok());
        }
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        const OfficerSlot stored = Slot(*run, 2);
        run->document().setCurrentSlot(2);

        auto* aptitude = editor.findChild<QComboBox*>("Com_SS(0)");
        QCOMPARE(aptitude->currentIndex(), -1);
        QCOMPARE(aptitude->placeholderText(), QStringLiteral("(7)"));
        QCOMPARE(editor.findChild<QComboBox*>("COMLLF")->placeholderText(), QStringLiteral("(9)"));
        QCOMPARE(editor.findChild<QComboBox*>("Com_SS(1)")->currentIndex(), 0);
        QCOMPARE(editor.selectedVoice(), 20);
        QCOMPARE(Text(editor, "TX_age"), QStringLiteral("120"));
        QCOMPARE(editor.findChild<QScrollBar*>("pbar_age")->value(), 110);
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), QStringLiteral("10003"));
        QCOMPARE(Text(editor, "tx_XXWJ(2)"), QStringLiteral("5000"));
        QCOMPARE(Text(editor, "LB_XXWJ(2)"), QString());

        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        QVERIFY(game.shell.shown.back().text.contains(QStringLiteral("声 20")));
        OfficerSlot expected = stored;
        QCOMPARE(Slot(*run, 2), expected);

        // A pick of the player replaces the kept value; the others stay.
        aptitude->setCurrentIndex(2);
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        expected.record.aptitude[0] = 2;
        QCOMPARE(Slot(*run, 2), expected);
        // A list showing an officer it can show drops the mark.
        run->document().setCurrentSlot(0);
        QCOMPARE(editor.findChild<QComboBox*>("COMLLF")->currentIndex(), 0);
        QCOMPARE(editor.form().style, 0);
    }

    void exportAsksBeforeReplacingAndImportsBackTheSameOfficer() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const fs::path file = game.folder / "BUSHOU" / u8"甲一.13P";

        game.shell.questionAnswers = {true, false};  // export, name as shown
        Click(editor, "Command3");
        QVERIFY(fs::exists(file));
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("导出完成"));
        QCOMPARE(game.shell.shown.back().icon, MsgIcon::Warning);
        const Bytes first = *ReadFileBytes(file);

        // Again, after a change: the file exists, and No keeps it.
        SetNumber(editor, "TX_year", "1510");
        game.shell.questionAnswers = {true, false, false};
        Click(editor, "Command3");
        QCOMPARE(game.shell.shown.back().text,
                 QStringLiteral("武将文件[甲一.13P]已经存在，要用这名武将替换它吗？"));
        QCOMPARE(*ReadFileBytes(file), first);
        game.shell.questionAnswers = {true, false, true};
        Click(editor, "Command3");
        QVERIFY(*ReadFileBytes(file) != first);

        // The file read back and added is the officer the editor showed.
        QVERIFY(run->document().importExchange("甲一.13P").ok());
        QCOMPARE(Text(editor, "TX_year"), QStringLiteral("1510"));
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(1)");
        QCOMPARE(int(run->document().table().officerCount), 3);
        OfficerSlot added = Slot(*run, 2);
        OfficerSlot original = Slot(*run, 0);
        original.record.birthYear = 1510;
        QCOMPARE(added.record, original.record);
        QCOMPARE(added.favouredOfficer, original.favouredOfficer);
        QCOMPARE(added.companion.voice, original.companion.voice);
    }

    void droppingAnExchangeFileShowsIt() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const fs::path file = game.folder / "elsewhere.13b";
        QVERIFY(run->document().exportTo(editor.form(), file).ok());
        run->document().setCurrentSlot(1);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("乙"));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&editor, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &drop);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("甲"));
        QCOMPARE(run->document().currentSlot(), 1);  // the table's pick stays

        // Other files are not taken.
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(QString::fromStdString(game.editData().string()))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(&editor, &refused);
        QVERIFY(!refused.isAccepted());
    }

    void undoAndRedoFollowAddModifyDeleteAndReload() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        OfficerDocument& document = run->document();
        QAction* undo = editor.findChild<QAction*>("M_undo");
        QAction* redo = editor.findChild<QAction*>("M_redo");
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(undo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
        QVERIFY(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));

        document.setCurrentSlot(1);
        SetNumber(editor, "tx_Name1(0)", QStringLiteral("丙"));
        game.shell.questionAnswers = {true, true};
        Click(editor, "Pic_YN(1)");  // add 丙二
        SetNumber(editor, "tx_Name1(1)", QStringLiteral("三"));
        Click(editor, "Pic_YN(0)");           // modify 乙二 into 丙三
        QVERIFY(document.deleteRow(1).ok());  // delete 甲一
        QCOMPARE(int(document.table().officerCount), 2);
        QCOMPARE(Cp936Name(Slot(*run, 0)), QStringLiteral("丙三"));
        QCOMPARE(Cp936Name(Slot(*run, 1)), QStringLiteral("丙二"));
        QCOMPARE(undo->text(), QStringLiteral("撤销 删除武将"));

        undo->trigger();
        QCOMPARE(int(document.table().officerCount), 3);
        QCOMPARE(Cp936Name(Slot(*run, 0)), QStringLiteral("甲一"));
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("甲"));  // the editor shows it
        undo->trigger();
        QCOMPARE(Cp936Name(Slot(*run, 1)), QStringLiteral("乙二"));
        undo->trigger();
        QCOMPARE(int(document.table().officerCount), 2);
        QVERIFY(!document.modified());  // back where the file is
        QVERIFY(!undo->isEnabled());
        redo->trigger();
        redo->trigger();
        redo->trigger();
        QCOMPARE(int(document.table().officerCount), 2);
        QCOMPARE(Cp936Name(Slot(*run, 0)), QStringLiteral("丙三"));
        QVERIFY(document.modified());

        // Saving marks the clean point; a reload is a step that undoes back to the edits.
        QVERIFY(document.saveAll().ok());
        QVERIFY(!document.modified());
        undo->trigger();
        QVERIFY(document.modified());
        QCOMPARE(int(document.table().officerCount), 3);
        QVERIFY(document.load().ok());
        QVERIFY(!document.modified());
        QCOMPARE(int(document.table().officerCount), 2);
        QCOMPARE(undo->text(), QStringLiteral("撤销 重新读取"));
        undo->trigger();
        QCOMPARE(int(document.table().officerCount), 3);
        QVERIFY(document.modified());
        // The file is written only by Save all.
        OfficerDocument reread(kEditionJP,
                               {game.editData(), game.folder / "BUSHOU", ProgramFolder()});
        QVERIFY(reread.load().ok());
        QCOMPARE(int(reread.table().officerCount), 2);
    }
};

QTEST_MAIN(OfficerStoringTest)
#include "test_officer_storing.moc"
