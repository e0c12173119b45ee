// Switching the display script across the officer windows: the officer on screen survives every
// order of switches, the fixed captions follow, and the choice is remembered for the next run.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "core/editor/editor_lists.h"
#include "core/encoding/encoding.h"
#include "editor_game.h"
#include "support/tables.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/text.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/dialogs/historical_picker.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/list/officer_list_window.h"

using namespace kestrix;
using namespace kestrix::ui;
using namespace kestrix::ui::test_editor;

namespace {

QAction* ScriptAction(OfficerEditorRun& run, const char* name) {
    return run.listWindow()->findChild<QAction*>(QString::fromLatin1(name));
}

// 織田信長 with a biography line and a blood clan, stored as the game keeps it.
void AddNobunaga(Game& game) {
    OfficerDocument document(kEditionJP,
                             {game.editData(), game.folder / "BUSHOU", ProgramFolder()});
    QVERIFY(document.load().ok());
    OfficerForm form = document.workspace().DefaultForm();
    form.names = {Utf8ToCp936("織田"), Utf8ToCp936("信長")};
    form.biography = {Utf8ToCp936("尾張の大名。"), "", "", ""};
    form.bloodClan = "44";
    QVERIFY(document.add(form).ok());
    QVERIFY(document.saveAll().ok());
}

// The captions of a window and of the windows inside it, each under a key that says where it
// stands: labels, buttons (and their tooltips), menus and their items, drop-down items, and the
// headers and cells of its lists.
void CollectCaptions(QWidget& window, QMap<QString, QString>& texts) {
    const auto put = [&](const QObject* o, const QString& what, const QString& text) {
        QString key =
            window.objectName() + QLatin1Char('/') + o->objectName() + QLatin1Char('/') + what;
        while (texts.contains(key))
            key += QLatin1Char('\'');
        texts.insert(key, text);
    };
    put(&window, QStringLiteral("title"), window.windowTitle());
    for (const QLabel* label : window.findChildren<QLabel*>())
        put(label, QStringLiteral("text"), label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        put(button, QStringLiteral("text"), button->text());
        put(button, QStringLiteral("tooltip"), button->toolTip());
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        put(menu, QStringLiteral("title"), menu->title());
        for (const QAction* action : menu->actions())
            put(action, QStringLiteral("item"), action->text());
    }
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            put(box, QStringLiteral("item %1").arg(i), box->itemText(i));
    }
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        if (!model || qobject_cast<const QComboBox*>(view->parent()))
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            put(view, QStringLiteral("header %1").arg(c),
                model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                put(view, QStringLiteral("cell %1 %2").arg(r).arg(c),
                    model->index(r, c).data().toString());
        }
    }
}

// The captions of every officer window in a script: the editor with the portrait browser inside
// it, the list window, the picker, the ability dialog and the city dialog.
QMap<QString, QString> CaptionsIn(OfficerEditorRun& run, const char* scriptAction) {
    ScriptAction(run, scriptAction)->trigger();
    QMap<QString, QString> texts;
    CollectCaptions(run.editor(), texts);
    CollectCaptions(*run.listWindow(), texts);
    run.dialogs().openPicker(kBloodClanPickerMode);
    CollectCaptions(*run.dialogs().picker(), texts);
    run.dialogs().picker()->close();
    for (const auto open : {&EditorDialogs::openAbilityDialog, &EditorDialogs::openCityDialog}) {
        (run.dialogs().*open)();
        QDialog* dialog = run.dialogs().openDialog();
        CollectCaptions(*dialog, texts);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return texts;
}

// Where a caption in BIG5 code differs from the same caption in Traditional characters: empty
// when each character is the Traditional one, the Simplified one that BIG5 holds as it is (与),
// or stands for a Traditional character that BIG5 lacks.
QString BigDiffersFromTraditional(const QString& big, const QString& traditional,
                                  const QString& simplified) {
    const QList<uint> b = big.toUcs4();
    const QList<uint> t = traditional.toUcs4();
    const QList<uint> g = simplified.toUcs4();
    if (b.contains(0xFFFD))
        return QStringLiteral("unreadable bytes");
    if (b.size() != t.size() || b.size() != g.size())
        return QStringLiteral("another length");
    for (qsizetype i = 0; i < b.size(); ++i) {
        const char32_t c = t[i];
        if (b[i] != t[i] && b[i] != g[i] && Utf8ToBig5Exact(QString::fromUcs4(&c, 1).toStdString()))
            return QStringLiteral("character %1").arg(i);
    }
    return {};
}

}  // namespace

class ScriptSwitchTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void theOfficerOnScreenSurvivesEveryOrderOfSwitches_data() {
        QTest::addColumn<QStringList>("order");
        QTest::newRow("GB BIG FT GB") << QStringList{"M_BIG", "M_FT", "M_GB"};
        QTest::newRow("BIG GB") << QStringList{"M_BIG", "M_GB"};
        QTest::newRow("FT BIG") << QStringList{"M_FT", "M_BIG"};
        QTest::newRow("BIG") << QStringList{"M_BIG"};
    }
    void theOfficerOnScreenSurvivesEveryOrderOfSwitches() {
        QFETCH(QStringList, order);
        Game game;
        AddNobunaga(game);
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(2);
        const OfficerSlot stored = run->document().table().slots[2];
        for (const QString& item : order)
            ScriptAction(*run, qPrintable(item))->trigger();
        if (order.last() == "M_BIG")
            QCOMPARE(Text(editor, "tx_Name1(1)"), QStringLiteral("信長"));
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        const OfficerSlot& after = run->document().table().slots[2];
        QCOMPARE(after.record, stored.record);
        QCOMPARE(after.companion, stored.companion);
    }

    // The text boxes check in the script shown, a typed text follows a switch without changing
    // what the game gets, and a store takes what the boxes say: 両, which BIG5 lacks, typed and
    // then shown in BIG5 code, reaches the Japanese edition as itself.
    void theTextBoxesFollowTheScriptShown() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        auto* given = Child<GameTextEdit>(editor, "tx_Name1(1)");
        auto* reading = Child<GameTextEdit>(editor, "tx_DY(1)");
        given->setText(QStringLiteral("両"));
        reading->setText(QStringLiteral("剑"));
        ScriptAction(*run, "M_BIG")->trigger();
        for (const char* box : {"tx_Name1(0)", "tx_DY(1)", "Tx_Lz(3)"})
            QCOMPARE(Child<GameTextEdit>(editor, box)->rule().script, UiScript::BIG);
        QCOMPARE(given->text(), QStringLiteral("両"));
        QCOMPARE(reading->text(), QStringLiteral("劍"));
        QCOMPARE(FromUtf8(given->check().gameShows), QStringLiteral("両"));
        QCOMPARE(FromUtf8(reading->check().gameShows), QStringLiteral("劍"));
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        const OfficerRecord& stored = run->document().table().slots[0].record;
        const auto text = [](const auto& field) {
            return QString::fromStdString(
                SjisToUtf8(std::string(field.data(), std::find(field.begin(), field.end(), '\0'))));
        };
        QCOMPARE(text(stored.givenName), QStringLiteral("両"));
        QCOMPARE(text(stored.givenReading), QStringLiteral("劍"));
    }

    void captionsAndListsFollowTheScript() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        QWidget& list = *run->listWindow();
        OfficerEditorWindow& editor = run->editor();
        QCOMPARE(Text(list, "Command3"), QStringLiteral("删除记录"));
        ScriptAction(*run, "M_FT")->trigger();
        QVERIFY(ScriptAction(*run, "M_FT")->isChecked());
        QVERIFY(!ScriptAction(*run, "M_GB")->isChecked());
        QCOMPARE(Text(list, "Command1"), QStringLiteral("保存數據"));
        QCOMPARE(ScriptAction(*run, "M_Exit")->text(), QStringLiteral("退    出"));
        QCOMPARE(Text(editor, "lb_CityName"), QStringLiteral("室町御所"));
        const auto* tactics = editor.findChild<QComboBox*>("COB_ZF");
        QCOMPARE(tactics->itemText(0), DisplayText(Utf8ToCp936(TacticEntries()[0]), UiScript::FT));
        // The portrait browser opens in the script, and each group keeps its own name.
        Click(editor, "Pic_CG(0)");
        auto* groups = editor.findChild<QComboBox*>("Com_CG");
        QVERIFY(groups);
        QCOMPARE(groups->itemText(0), ScriptText("史实武将①", UiScript::FT));
        QCOMPARE(groups->itemText(11), ScriptText("PK追加二", UiScript::FT));
        // Back to Simplified: the table's texts, not all of them the opening ones.
        ScriptAction(*run, "M_BIG")->trigger();
        ScriptAction(*run, "M_GB")->trigger();
        QCOMPARE(Text(list, "Command3"), QStringLiteral("删除选择记录"));
        QCOMPARE(ScriptAction(*run, "M_MkWJ")->text(), QStringLiteral("如何建立新武将"));
        QCOMPARE(tactics->itemText(0), QString::fromStdString(TacticEntries()[0]));
        QCOMPARE(groups->itemText(0), QStringLiteral("史实武将①"));
    }

    // BIG shows the characters BIG5 holds: every caption of every officer window is, in BIG, the
    // text it is in FT, apart from characters BIG5 lacks; none is code-page-936 bytes read as BIG5.
    void bigCodeShowsTheCharactersTraditionalShows() {
        Game game;
        AddNobunaga(game);
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(2);
        Click(editor, "Pic_CG(0)");
        const QMap<QString, QString> big = CaptionsIn(*run, "M_BIG");
        QCOMPARE(big.value("Form1/Label7(0)/text"), QStringLiteral("有血族"));
        const QMap<QString, QString> traditional = CaptionsIn(*run, "M_FT");
        const QMap<QString, QString> simplified = CaptionsIn(*run, "M_GB");
        QCOMPARE(big.keys(), traditional.keys());
        QCOMPARE(big.keys(), simplified.keys());
        // The walk reaches the converted captions of every window.
        for (const char* key : {"Form1/Label7(0)/text", "Form1/lb_CityName/text",
                                "Form1/COB_ZF/item 0", "Form1/Com_CG/item 0", "Form2/Command1/text",
                                "Form2/M_system/title", "Form4/lb_CityName/text"})
            QVERIFY2(big.contains(QString::fromLatin1(key)), key);
        for (auto it = big.cbegin(); it != big.cend(); ++it) {
            const QString ft = traditional.value(it.key());
            const QString gb = simplified.value(it.key());
            const QString difference = BigDiffersFromTraditional(*it, ft, gb);
            if (!difference.isEmpty()) {
                QFAIL(qPrintable(it.key() + QStringLiteral(": BIG ") + *it +
                                 QStringLiteral(", FT ") + ft + QStringLiteral(", GB ") + gb +
                                 QStringLiteral(": ") + difference));
            }
        }

        // A label the picker gives in BIG is in BIG5 too.
        ScriptAction(*run, "M_BIG")->trigger();
        Click(editor, "Command1");
        QVERIFY(run->dialogs().picker()->selectRow(338));
        Click(*run->dialogs().picker(), "Command1");
        QCOMPARE(Text(editor, "Label7(0)"), QStringLiteral("無血族"));
    }

    void theScriptChosenIsKeptForTheNextRun() {
        Game game;
        game.ctx.settingsFile = game.folder / "settings" / "Kestrix.conf";
        {
            auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
            QCOMPARE(run->document().script(), UiScript::GB);
            ScriptAction(*run, "M_BIG")->trigger();
        }
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        QCOMPARE(run->document().script(), UiScript::BIG);
        QVERIFY(ScriptAction(*run, "M_BIG")->isChecked());
        QCOMPARE(Text(*run->listWindow(), "Command2"), ScriptText("重新读取", UiScript::BIG));
        QCOMPARE(Text(run->editor(), "tx_Name1(1)"), QStringLiteral("武將"));
        run->document().setCurrentSlot(0);
        QCOMPARE(Text(run->editor(), "tx_Name1(0)"), QStringLiteral("甲"));
    }
};

QTEST_MAIN(ScriptSwitchTest)
#include "test_script_switch.moc"
