// Storing officers through the editor: the checks before storing, the game-text boxes and what
// they store, values the window cannot show, export and drop of exchange files, and the table's
// undo history.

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
#include "core/officer/edit_data_file.h"
#include "editor_game.h"
#include "support/tables.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/text.h"
#include "ui/editor/officer_editor_window.h"

using namespace kestrix;
using namespace kestrix::ui;
using namespace kestrix::ui::test_editor;

namespace {

// Returns a reference into the document's live table, so it follows later stores; a test that
// needs the slot as it was takes a copy, as `before` and `stored` do. The index is not
// range-checked.
const OfficerSlot& Slot(OfficerEditorRun& run, int s) {
    return run.document().table().slots[static_cast<std::size_t>(s)];
}

// Reads the slot's name as the JP edition displays it and turns those CP936 bytes into a QString,
// so the undo test can compare names such as 甲一 directly.
QString Cp936Name(const OfficerSlot& slot) {
    return FromCp936(DisplayNameOf(slot, kEditionJP));
}

// Writes the text through setText rather than typing, so no per-character input takes place; the
// undo test also uses it for the name boxes.
void SetNumber(OfficerEditorWindow& editor, const QString& name, const QString& value) {
    editor.findChild<QLineEdit*>(name)->setText(value);
}

// Types a text into a box one character at a time, as a keyboard or an input method does.
void TypeText(QWidget* box, const QString& text) {
    // Focus comes first so that each typed character goes to this box.
    box->setFocus();
    for (const QChar c : text)
        Type(box, QString(c));
}

// The stored bytes of the field behind a text box, up to the field's first 0x00.
std::string StoredText(const OfficerRecord& r, const QString& box) {
    // Takes the field up to its first 0x00, or the whole field when it holds no 0x00, so the
    // result has no trailing padding.
    const auto text = [](const auto& field) {
        return std::string(field.data(), std::find(field.begin(), field.end(), '\0'));
    };
    if (box == "tx_Name1(0)")
        return text(r.familyName);
    if (box == "tx_Name1(1)")
        return text(r.givenName);
    if (box == "tx_DY(0)")
        return text(r.familyReading);
    return text(r.biography[0]);
}

// Rewrites a stored text of slot 0 of the game's edit-data file with raw bytes: field 0 is the
// family name, 1 the given name, 2 the first biography line.
void PutStoredBytes(Game& game, int field, std::string_view bytes) {
    // Works on the edit-data file directly, before any editor run opens, so the run later loads
    // the rewritten bytes as if another tool had written them.
    EditDataFile file(game.editData());
    OfficerTable table;
    table.emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
    QVERIFY(file.Load(table).ok());
    OfficerRecord& r = table.slots[0].record;
    const std::span<char> stored = field == 0   ? std::span<char>(r.familyName)
                                   : field == 1 ? std::span<char>(r.givenName)
                                                : std::span<char>(r.biography[0]);
    // Zero-fills the whole field before copying, so no earlier bytes remain after the new ones and
    // a shorter text ends in 0x00; the bytes passed in must not be longer than the field.
    std::fill(stored.begin(), stored.end(), '\0');
    std::copy(bytes.begin(), bytes.end(), stored.begin());
    // Writes the whole table back, so only the chosen field of slot 0 differs from what the file
    // held.
    QVERIFY(file.SaveAll(table).ok());
}

}  // namespace

// Each test builds its own Game and editor run; game.shell records every message shown and answers
// questions from questionAnswers in order, which lets a test read both what was asked and what
// happened.
class OfficerStoringTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // LoadProgramTables returns an empty string on success, so any error text it returns shows up
    // in the failed comparison.
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    // Pic_YN(1) is the add command; entering 10001 in the first related-officer box makes the add
    // stop with one Stop message, even though a Yes is queued.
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
        // The table keeps its two starting officers and the document stays unmodified, which shows
        // that nothing was added.
        QCOMPARE(int(run->document().table().officerCount), 2);
        QVERIFY(!run->document().modified());
    }

    // The two rows share one setup; only the answer to the single question differs.
    void valuesOutsideTheScreensAreNamedInTheOneQuestion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("declined") << false;
        QTest::newRow("stored") << true;
    }
    // Slot 1 starts with leadership 70. The test writes 150 into the label, outside the 1 to 120
    // range the question names, and sets origin 9. Declining leaves 70 and an unmodified document;
    // accepting stores 150.
    void valuesOutsideTheScreensAreNamedInTheOneQuestion() {
        QFETCH(bool, answer);
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(1);
        editor.findChild<QLabel*>("lb4W(0)")->setText("150");
        editor.chooseOrigin(9);
        game.shell.questionAnswers = {answer};
        // Pic_YN(0) is modify; both odd values must be listed in one question, because shown holds
        // exactly one message.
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
        // A separate OfficerDocument writes an officer whose values no control offers, then goes
        // out of scope before the run opens; the run therefore reads it from the file, in slot 2
        // after the two starting officers.
        Game game;
        {
            OfficerDocument document(kEditionJP,
                                     {game.editData(), game.folder / "BUSHOU", ProgramFolder()});
            QVERIFY(document.load().ok());
            OfficerForm odd = document.workspace().DefaultForm();
            // Aptitude 7 is one the combo cannot list, so the combo has no current index and shows
            // "(7)" as its placeholder; style 9 is shown the same way in COMLLF.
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
        // A copy of the slot as loaded; after a Modify with no edits, the test requires the slot
        // to equal this copy field for field.
        const OfficerSlot stored = Slot(*run, 2);
        run->document().setCurrentSlot(2);

        auto* aptitude = editor.findChild<QComboBox*>("Com_SS(0)");
        QCOMPARE(aptitude->currentIndex(), -1);
        QCOMPARE(aptitude->placeholderText(), QStringLiteral("(7)"));
        QCOMPARE(editor.findChild<QComboBox*>("COMLLF")->placeholderText(), QStringLiteral("(9)"));
        QCOMPARE(editor.findChild<QComboBox*>("Com_SS(1)")->currentIndex(), 0);
        QCOMPARE(editor.selectedVoice(), 20);
        // The age box shows the stored 120 while the pbar_age scrollbar sits at 110; the stored
        // value is what Modify must keep.
        QCOMPARE(Text(editor, "TX_age"), QStringLiteral("120"));
        QCOMPARE(editor.findChild<QScrollBar*>("pbar_age")->value(), 110);
        QCOMPARE(Text(editor, "tx_XXWJ(1)"), QStringLiteral("10003"));
        QCOMPARE(Text(editor, "tx_XXWJ(2)"), QStringLiteral("5000"));
        // Disliked officer 5000 has an empty name label; the number still shows and is kept.
        QCOMPARE(Text(editor, "LB_XXWJ(2)"), QString());

        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        // The question lists voice 20 among the values outside the screens.
        QVERIFY(game.shell.shown.back().text.contains(QStringLiteral("声 20")));
        OfficerSlot expected = stored;
        QCOMPARE(Slot(*run, 2), expected);

        // A pick of the player replaces the kept value; the others stay.
        aptitude->setCurrentIndex(2);
        // After the player picks aptitude index 2, only aptitude[0] changes in the expected slot;
        // style, voice, lifespan and the related numbers stay as stored.
        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(0)");
        expected.record.aptitude[0] = 2;
        QCOMPARE(Slot(*run, 2), expected);
        // A list showing an officer it can show drops the mark.
        run->document().setCurrentSlot(0);
        // Slot 0 holds values the list can show, so COMLLF selects index 0 and the form's style
        // follows it, with no placeholder left over.
        QCOMPARE(editor.findChild<QComboBox*>("COMLLF")->currentIndex(), 0);
        QCOMPARE(editor.form().style, 0);
    }

    // Command3 exports the current officer to BUSHOU under the name the list shows, here 甲一.13P.
    void exportAsksBeforeReplacingAndImportsBackTheSameOfficer() {
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const fs::path file = game.folder / "BUSHOU" / u8"甲一.13P";

        game.shell.questionAnswers = {true, false};  // export, name as shown
        Click(editor, "Command3");
        QVERIFY(fs::exists(file));
        // The finishing message uses the Warning icon, not an information icon.
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("导出完成"));
        QCOMPARE(game.shell.shown.back().icon, MsgIcon::Warning);
        // The first export's bytes, kept so that the two later exports can be told apart.
        const Bytes first = *ReadFileBytes(file);

        // Again, after a change: the file exists, and No keeps it.
        SetNumber(editor, "TX_year", "1510");
        // The third answer is the No at the replace question, so the file must still hold the
        // first export's bytes.
        game.shell.questionAnswers = {true, false, false};
        Click(editor, "Command3");
        QCOMPARE(game.shell.shown.back().text,
                 QStringLiteral("武将文件[甲一.13P]已经存在，要用这名武将替换它吗？"));
        QCOMPARE(*ReadFileBytes(file), first);
        // With Yes at the replace question the file is rewritten; it differs because the birth
        // year is now 1510.
        game.shell.questionAnswers = {true, false, true};
        Click(editor, "Command3");
        QVERIFY(*ReadFileBytes(file) != first);

        // The file read back and added is the officer the editor showed.
        QVERIFY(run->document().importExchange("甲一.13P").ok());
        QCOMPARE(Text(editor, "TX_year"), QStringLiteral("1510"));
        game.shell.questionAnswers = {true};
        // Adding the imported officer makes the third slot. It must equal slot 0 with only
        // birthYear set to 1510, with the favoured officer and the companion voice carried through
        // as well.
        Click(editor, "Pic_YN(1)");
        QCOMPARE(int(run->document().table().officerCount), 3);
        OfficerSlot added = Slot(*run, 2);
        OfficerSlot original = Slot(*run, 0);
        original.record.birthYear = 1510;
        QCOMPARE(added.record, original.record);
        QCOMPARE(added.favouredOfficer, original.favouredOfficer);
        QCOMPARE(added.companion.voice, original.companion.voice);
    }

    // Exports slot 0 to a file outside BUSHOU, then shows slot 1 (乙) so that the drop visibly
    // switches the editor to 甲.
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
        // The drag-enter must be accepted for the window to take the file; the drop that follows
        // is sent directly.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&editor, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &drop);
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("甲"));
        // The file's officer is in no slot: Modify would overwrite nothing.
        QCOMPARE(run->document().currentSlot(), -1);

        // Other files are not taken.
        QMimeData other;
        // The edit-data file is not an exchange file, so its drag-enter is not accepted.
        other.setUrls({QUrl::fromLocalFile(QString::fromStdString(game.editData().string()))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(&editor, &refused);
        QVERIFY(!refused.isAccepted());
    }

    // A box takes no more than its field holds in the edition's bytes, says how many it uses, and
    // the store keeps exactly the bytes the box said.
    void textBoxesTakeWhatFitsTheEditionsBytes_data() {
        // Each row gives the edition, the box, what is typed, what the box keeps, what the game
        // would show, and the byte count the status label reports.
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("shows");  // what the game shows
        QTest::addColumn<QString>("bytes");
        // JP turns Latin letters full-width at two bytes each: five letters use 10 of 11 bytes and
        // a sixth would need 12, so "Masamune" stops at "Masam". In TC each letter is one byte, so
        // all eight fit in 8 of 11.
        QTest::newRow("JP Latin letters are full-width") << int(kEditionJP) << "tx_Name1(1)"
                                                         << "Masamune"
                                                         << "Masam"
                                                         << "Ｍａｓａｍ"
                                                         << "10/11";
        QTest::newRow("TC Latin letters are one byte") << int(kEditionTC) << "tx_Name1(1)"
                                                       << "Masamune"
                                                       << "Masamune"
                                                       << "Masamune"
                                                       << "8/11";
        QTest::newRow("JP name of six") << int(kEditionJP) << "tx_Name1(0)"
                                        << "一二三四五六"
                                        << "一二三四五"
                                        << "一二三四五"
                                        << "10/11";
        QTest::newRow("TC Traditional name of six") << int(kEditionTC) << "tx_Name1(0)"
                                                    << "衝天劍衝天劍"
                                                    << "衝天劍衝天"
                                                    << "衝天劍衝天"
                                                    << "10/11";
        // Nine kana at two bytes each use 18 of 19 bytes; a tenth would need 20.
        QTest::newRow("JP reading") << int(kEditionJP) << "tx_DY(0)"
                                    << "おだのぶながさまです"
                                    << "おだのぶながさまで"
                                    << "おだのぶながさまで"
                                    << "18/19";
        // Eighteen characters use all 36 bytes, so the nineteenth is dropped.
        QTest::newRow("JP biography line of nineteen") << int(kEditionJP) << "Tx_Lz(0)"
                                                       << "一二三四五六七八九十一二三四五六七八九"
                                                       << "一二三四五六七八九十一二三四五六七八"
                                                       << "一二三四五六七八九十一二三四五六七八"
                                                       << "36/36";
    }
    void textBoxesTakeWhatFitsTheEditionsBytes() {
        QFETCH(int, edition);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(QString, shows);
        QFETCH(QString, bytes);
        // With this Game the table starts empty, so the add at the end makes the officer count 1.
        Game game(false);
        game.ctx.edition = static_cast<Edition>(edition);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        // The box is cleared first so that the typed text alone decides what is kept and counted.
        auto* edit = Child<GameTextEdit>(editor, box);
        edit->clear();
        TypeText(edit, typed);
        QCOMPARE(edit->text(), taken);
        const QString status = Child<QLabel>(editor, box + "_status")->text();
        // For example, the first row expects "10/11 字节" in the status label.
        QVERIFY2(status.contains(bytes + " 字节"), qPrintable(status));
        QCOMPARE(FromUtf8(edit->check().gameShows), shows);

        game.shell.questionAnswers = {true};
        Click(editor, "Pic_YN(1)");
        QCOMPARE(int(run->document().table().officerCount), 1);
        const std::string stored = StoredText(Slot(*run, 0).record, box);
        const std::string expected = edit->check().fieldBytes;
        // Both sides are cut at their first 0x00 (substr with npos keeps everything), so the
        // stored field must equal exactly the bytes the box reported.
        QCOMPARE(stored, expected.substr(0, expected.find('\0')));
    }

    // Every change of every text box is named once, inside the store's own question with the
    // values outside the game's screens: No stores nothing, Yes stores what was named.
    void oneQuestionNamesTheTextChanges_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("declined") << false;
        QTest::newRow("stored") << true;
    }
    // Both boxes hold 值, which the JP edition stores as 値; the question must list each text change
    // once, alongside the out-of-range leadership of 150.
    void oneQuestionNamesTheTextChanges() {
        QFETCH(bool, answer);
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const OfficerSlot before = Slot(*run, 0);
        Child<GameTextEdit>(editor, "tx_Name1(1)")->setText(QStringLiteral("值"));
        Child<GameTextEdit>(editor, "Tx_Lz(0)")->setText(QStringLiteral("值段"));
        editor.findChild<QLabel*>("lb4W(0)")->setText("150");
        game.shell.questionAnswers = {answer};
        Click(editor, "Pic_YN(0)");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        const QString question = game.shell.shown[0].text;
        QVERIFY(question.startsWith(QStringLiteral("你确定要修改并保存所选择的武将数据吗？")));
        // The biography change appears as 值段 → 値段, which does not contain the searched text, so a
        // count of one is the given name's line alone and shows it is not listed twice.
        QCOMPARE(question.count(QStringLiteral("值 → 値")), 1);
        QVERIFY2(question.contains(QStringLiteral("統率 150")), qPrintable(question));
        const OfficerRecord& r = Slot(*run, 0).record;
        if (!answer) {
            QCOMPARE(r, before.record);
            QVERIFY(!run->document().modified());
            return;
        }
        // The stored Shift-JIS bytes, turned back into UTF-8, are the converted forms.
        QCOMPARE(QString::fromStdString(SjisToUtf8(StoredText(r, "tx_Name1(1)"))),
                 QStringLiteral("値"));
        QCOMPARE(QString::fromStdString(SjisToUtf8(StoredText(r, "Tx_Lz(0)"))),
                 QStringLiteral("値段"));
        QCOMPARE(r.familyName, before.record.familyName);  // untouched
        // The editor then shows the officer as stored, in the game's forms.
        QCOMPARE(Child<GameTextEdit>(editor, "tx_Name1(1)")->text(), QStringLiteral("値"));
        QCOMPARE(Child<GameTextEdit>(editor, "Tx_Lz(0)")->text(), QStringLiteral("値段"));
    }

    // The name rule holds after conversion: a name that the game would get as nothing is
    // refused before any question, by every command that stores the officer.
    void aNameThatConvertsToNothingIsRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::newRow("modify, spaces") << "tx_Name1(0)"
                                        << "   "
                                        << "Pic_YN(0)";
        QTest::newRow("add, a control character") << "tx_Name1(1)"
                                                  << "\t"
                                                  << "Pic_YN(1)";
        QTest::newRow("export, both") << "tx_Name1(1)"
                                      << " \t "
                                      << "Command3";
    }
    // Three Yes answers are queued so that any question asked would be answered and recorded; only
    // the refusal may appear.
    void aNameThatConvertsToNothingIsRefused() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, command);
        Game game;
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const OfficerSlot before = Slot(*run, 0);
        Child<GameTextEdit>(editor, box)->setText(text);
        game.shell.questionAnswers = {true, true, true};
        Click(editor, command);
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(game.shell.shown[0].text, QStringLiteral("请输入名字!"));
        QCOMPARE(game.shell.shown[0].icon, MsgIcon::Stop);
        QCOMPARE(int(run->document().table().officerCount), 2);
        QCOMPARE(Slot(*run, 0).record, before.record);
        QVERIFY(!run->document().modified());
        // An empty BUSHOU folder shows that the export row wrote no file.
        QVERIFY(fs::is_empty(game.folder / "BUSHOU"));
    }

    // Texts the player did not touch keep their stored bytes, even bytes that do not survive the
    // way to the screen and back, and a stored name the editor shows as empty is not refused.
    void untouchedTextsKeepTheirStoredBytes_data() {
        // The bytes are written into the file before the editor opens, so they reach the editor
        // only as loaded data.
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("field");  // 0 family name, 1 given name, 2 biography line 1
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("JP half-width kana, shown as nothing")
            << int(kEditionJP) << 1 << QByteArray("\xB1\xB2");
        QTest::newRow("JP name ending in a lone lead byte")
            << int(kEditionJP) << 0 << QByteArray("\x82\xA0\x82");
        QTest::newRow("TC name ending in a lone lead byte")
            << int(kEditionTC) << 0 << QByteArray("A\x82");
        QTest::newRow("TC biography line ending in a lone lead byte")
            << int(kEditionTC) << 2 << QByteArray("\xA4\x40\xA4");
    }
    void untouchedTextsKeepTheirStoredBytes() {
        QFETCH(int, edition);
        QFETCH(int, field);
        QFETCH(QByteArray, bytes);
        Game game;
        // The view is built with the explicit size, so the QByteArray's terminating 0x00 is not
        // counted.
        const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        PutStoredBytes(game, field, raw);
        // The edition is set after the file is rewritten and before the run opens, so the editor
        // reads those bytes in that edition.
        game.ctx.edition = static_cast<Edition>(edition);
        auto run = OfficerEditorRun::Open(game.ctx, {});
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);
        const OfficerSlot before = Slot(*run, 0);
        game.shell.questionAnswers = {true};
        // A Modify with no edits; the single question is the ordinary store question with no
        // refusal before it.
        Click(editor, "Pic_YN(0)");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        // The question names the officer it overwrites, as the list shows it.
        QVERIFY(game.shell.shown[0].text.startsWith(
            QStringLiteral("你确定要修改并保存所选择的武将数据吗？\n将覆盖列表中的武将：0 ")));
        // The whole record must be unchanged, including bytes the editor could not display.
        QCOMPARE(Slot(*run, 0).record, before.record);
    }

    // Checks that add, modify, delete, save and reload each become one undo step, with the
    // document's modified flag tracking the saved point.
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
        Click(editor, "Pic_YN(1)");  // add 丙二, which the editor then holds
        // After the add the editor holds the new officer, so slot 1 is chosen again before the
        // modify.
        document.setCurrentSlot(1);
        SetNumber(editor, "tx_Name1(0)", QStringLiteral("丙"));
        SetNumber(editor, "tx_Name1(1)", QStringLiteral("三"));
        Click(editor, "Pic_YN(0)");           // modify 乙二 into 丙三
        QVERIFY(document.deleteRow(1).ok());  // delete 甲一
        QCOMPARE(int(document.table().officerCount), 2);
        QCOMPARE(Cp936Name(Slot(*run, 0)), QStringLiteral("丙三"));
        QCOMPARE(Cp936Name(Slot(*run, 1)), QStringLiteral("丙二"));
        // The undo action's text names the newest step.
        QCOMPARE(undo->text(), QStringLiteral("撤销 删除武将"));

        // Undoing the delete restores 甲一 to slot 0, and the editor shows it again.
        undo->trigger();
        QCOMPARE(int(document.table().officerCount), 3);
        QCOMPARE(Cp936Name(Slot(*run, 0)), QStringLiteral("甲一"));
        QCOMPARE(Text(editor, "tx_Name1(0)"), QStringLiteral("甲"));  // the editor shows it
        undo->trigger();
        QCOMPARE(Cp936Name(Slot(*run, 1)), QStringLiteral("乙二"));
        // The third undo removes the added officer, leaving the table as it was in the file, so
        // the document is unmodified and undo is disabled.
        undo->trigger();
        QCOMPARE(int(document.table().officerCount), 2);
        QVERIFY(!document.modified());  // back where the file is
        QVERIFY(!undo->isEnabled());
        // Three redos reapply the add, the modify and the delete in order, giving two officers
        // with 丙三 in slot 0.
        redo->trigger();
        redo->trigger();
        redo->trigger();
        QCOMPARE(int(document.table().officerCount), 2);
        QCOMPARE(Cp936Name(Slot(*run, 0)), QStringLiteral("丙三"));
        QVERIFY(document.modified());

        // Saving marks the clean point; a reload is a step that undoes back to the edits.
        QVERIFY(document.saveAll().ok());
        QVERIFY(!document.modified());
        // Undoing past the saved point marks the document modified again and brings back the
        // deleted officer.
        undo->trigger();
        QVERIFY(document.modified());
        QCOMPARE(int(document.table().officerCount), 3);
        // Reloading returns to the file's two officers and counts as a step of its own, named
        // 重新读取.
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

// Creates the application object and runs every private slot above as a test.
QTEST_MAIN(OfficerStoringTest)
#include "test_officer_storing.moc"
