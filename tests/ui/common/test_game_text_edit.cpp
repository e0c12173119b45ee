// The game-text boxes: what they show while the player types, what they refuse, and the one
// question before a store that changes the text.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "core/encoding/encoding.h"
#include "support/tables.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/scripted_shell.h"

using namespace kestrix;
using namespace kestrix::ui;

namespace {

// Each rule pairs a 15-byte budget with an edition and the GB display script. The Japanese and
// Chinese editions differ in how many bytes a character costs.
const GameTextRule kJapaneseName{{15, true}, kEditionJP, UiScript::GB};
const GameTextRule kChineseName{{15, true}, kEditionTC, UiScript::GB};
// The description rule allows 153 bytes.
const GameTextRule kJapaneseDescription{{153, true}, kEditionJP, UiScript::GB};

// Types a text as a keyboard or input method does, one character (code point) at a time.
void Type(QWidget* widget, const QString& text) {
    // A surrogate pair goes out as one key event carrying both halves, as an input method delivers
    // it. Sending the halves apart would give the edit two lone surrogates.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        // The loop's own increment then steps past the second half.
        i += n - 1;
    }
}

}  // namespace

class GameTextEditTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    // Each row gives the typed text, the edition, a fragment the status must show as the game
    // would show it, and the byte count against the 15-byte budget.
    void statusShowsWhatTheGameShowsAndTheBytes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("kept") << "値段" << true << "値段"
                              << "4/15";
        // In the Japanese edition 值 is shown as 値, with its marking, and the count stays at 4.
        QTest::newRow("changed") << "值段" << true << "値</u>"
                                 << "4/15";
        // In the Japanese edition Latin letters are stored full-width, two bytes each, so four
        // letters cost 8.
        QTest::newRow("Latin full-width") << "Masa" << true << "Ｍａｓａ"
                                          << "8/15";
        // A character the edition cannot hold is shown as 〓 and still costs two bytes, so 正 plus 〓
        // makes 4.
        QTest::newRow("lost") << "正😀" << true << "〓</u>"
                              << "4/15";
        QTest::newRow("TC Traditional") << "衝天劍" << false << "衝天劍"
                                        << "6/15";
        // In the Chinese edition Latin letters stay one byte each.
        QTest::newRow("TC Latin one byte") << "Masa" << false << "Masa"
                                           << "4/15";
    }
    void statusShowsWhatTheGameShowsAndTheBytes() {
        QFETCH(QString, typed);
        QFETCH(bool, japanese);
        QFETCH(QString, game);
        QFETCH(QString, bytes);
        QWidget window;
        GameTextEdit edit(japanese ? kJapaneseName : kChineseName, &window);
        edit.setFocus();
        Type(&edit, typed);
        // The edit keeps exactly what was typed; only the status shows the game's version.
        QCOMPARE(edit.text(), typed);
        const QString status = edit.statusLabel()->text();
        QVERIFY2(status.contains(game), qPrintable(status));
        QVERIFY2(status.contains(bytes + QStringLiteral(" 字节")), qPrintable(status));
    }

    void lineEditTakesOnlyWhatFitsInTheEditionsBytes() {
        QWidget window;
        GameTextEdit edit(kJapaneseName, &window);
        // Eight two-byte characters need 16 bytes: the eighth is refused.
        Type(&edit, QStringLiteral("一二三四五六七八"));
        // Seven characters cost 14 bytes. An eighth would make 16, which is over 15.
        QCOMPARE(edit.text(), QStringLiteral("一二三四五六七"));
        QVERIFY(edit.statusLabel()->text().contains(QStringLiteral("14/15")));
        // In BIG5 a Latin letter is one byte, so one more fits there.
        GameTextEdit chinese(kChineseName, &window);
        // Seven characters plus the letter reach exactly 15, so 八 is refused.
        Type(&chinese, QStringLiteral("一二三四五六七a八"));
        QCOMPARE(chinese.text(), QStringLiteral("一二三四五六七a"));
        // In Shift-JIS "Masamune" is 16 bytes full-width.
        GameTextEdit latin(kJapaneseName, &window);
        // Seven full-width letters make 14 bytes, and the eighth would make 16.
        Type(&latin, QStringLiteral("Masamune"));
        QCOMPARE(latin.text(), QStringLiteral("Masamun"));
    }

    void descriptionWrapsAndTakesNoLineBreak() {
        QWidget window;
        GameTextBlockEdit edit(kJapaneseDescription, &window);
        edit.resize(120, 80);
        edit.setFocus();
        Type(&edit, QStringLiteral("名刀"));
        // Return and Enter are both swallowed, so the typing after them continues on the same
        // line.
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Enter);
        Type(&edit, QStringLiteral("12"));
        QCOMPARE(edit.text(), QStringLiteral("名刀12"));
        // Wrapping is left to the widget width because the text itself holds no line breaks.
        QCOMPARE(edit.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Pasted line breaks become spaces.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\r\nc"));
        edit.moveCursor(QTextCursor::End);
        edit.paste();
        // Each break, whether \n or \r\n, becomes exactly one space.
        QCOMPARE(edit.text(), QStringLiteral("名刀12a b c"));
        // Loaded text with a line break shows it as a space.
        edit.setText(QStringLiteral("上\n下"));
        QCOMPARE(edit.text(), QStringLiteral("上 下"));
    }

    void descriptionRefusesWhatDoesNotFit() {
        QWidget window;
        GameTextBlockEdit edit({{6, true}, kEditionJP, UiScript::GB}, &window);
        edit.setFocus();
        // A 6-byte budget holds three two-byte characters, so the fourth is refused and the status
        // reads 6/6.
        Type(&edit, QStringLiteral("一二三四"));
        QCOMPARE(edit.text(), QStringLiteral("一二三"));
        QVERIFY(edit.statusLabel()->text().contains(QStringLiteral("6/6")));
        // Typing in the middle is refused the same way and keeps the cursor where it was.
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(1);
        edit.setTextCursor(cursor);
        // X is full-width in this edition, and its two bytes do not fit in a full budget.
        Type(&edit, QStringLiteral("X"));
        QCOMPARE(edit.text(), QStringLiteral("一二三"));
    }

    void descriptionMarksChangedAndLostCharacters() {
        QWidget window;
        GameTextBlockEdit edit(kJapaneseDescription, &window);
        edit.setText(QStringLiteral("A值B😀"));
        // extraSelections holds one mark per changed or lost character, in text order, with
        // positions in UTF-16 units.
        const auto marks = edit.extraSelections();
        QCOMPARE(marks.size(), 2);
        // 值 at index 1 is changed to 値, and its mark spans one unit.
        QCOMPARE(marks[0].cursor.selectionStart(), 1);
        QCOMPARE(marks[0].cursor.selectionEnd(), 2);
        // The emoji takes units 3 and 4, so its mark ends at 5.
        QCOMPARE(marks[1].cursor.selectionStart(), 3);
        QCOMPARE(marks[1].cursor.selectionEnd(), 5);  // a surrogate pair
        // Changed characters and lost characters get different foreground colours.
        QVERIFY(marks[0].format.foreground() != marks[1].format.foreground());
        edit.setText(QStringLiteral("値段"));
        // A text the edition keeps as typed carries no marks.
        QVERIFY(edit.extraSelections().isEmpty());
    }

    void oneQuestionNamesEachChange() {
        QWidget window;
        ScriptedShell shell;
        GameTextEdit edit(kJapaneseName, &window);
        edit.setText(QStringLiteral("值段值😀"));
        shell.questionAnswers = {false};
        // ConfirmGameText gathers the given checks into one Yes/No question and returns the
        // answer.
        QVERIFY(!ConfirmGameText(shell, &window, {edit.check()}));
        QCOMPARE(shell.shown.size(), std::size_t{1});
        const QString question = shell.shown[0].text;
        QVERIFY2(question.contains(QStringLiteral("值 → 値")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("😀 → 〓")), qPrintable(question));
        // 值 appears twice in the text but is named once.
        QCOMPARE(question.count(QStringLiteral("值 → 値")), 1);
        QCOMPARE(shell.shown[0].buttons, MsgButtons::YesNo);
        shell.questionAnswers = {true};
        QVERIFY(ConfirmGameText(shell, &window, {edit.check()}));
        // A text the game keeps as typed asks nothing.
        edit.setText(QStringLiteral("値段"));
        // No question is asked here, so shown stays at two entries.
        QVERIFY(ConfirmGameText(shell, &window, {edit.check()}));
        QCOMPARE(shell.shown.size(), std::size_t{2});
        // Two boxes stored by one command ask one question naming both.
        GameTextBlockEdit description(kJapaneseDescription, &window);
        description.setText(QStringLiteral("沉香"));
        edit.setText(QStringLiteral("值"));
        shell.questionAnswers = {true};
        // Checks from a line edit and a block edit share one question that names both 值 → 値 and 沉
        // → 沈.
        QVERIFY(ConfirmGameText(shell, &window, {edit.check(), description.check()}));
        QCOMPARE(shell.shown.size(), std::size_t{3});
        QVERIFY(shell.shown[2].text.contains(QStringLiteral("值 → 値")));
        QVERIFY(shell.shown[2].text.contains(QStringLiteral("沉 → 沈")));
    }

    void screenTextKeepsWhatTheScreenCannotHoldVisible() {
        QWidget window;
        GameTextEdit edit(kJapaneseName, &window);
        edit.setText(QStringLiteral("A😀"));
        // screenText gives the bytes for the program's screen. A lost character still becomes
        // bytes there rather than disappearing.
        QCOMPARE(edit.screenText(), std::string("A\xA1\xFE"));
        // setRule moves an existing edit to the Chinese edition with the BIG display script. The
        // status still shows the Traditional character that was typed.
        edit.setRule({{15, true}, kEditionTC, UiScript::BIG});
        edit.setText(QStringLiteral("衝"));
        QCOMPARE(edit.screenText(), std::string("\xB3\xE5"));  // 冲, the Simplified screen text
        QVERIFY(edit.statusLabel()->text().contains(QStringLiteral("衝")));
    }
};

QTEST_MAIN(GameTextEditTest)
#include "test_game_text_edit.moc"
