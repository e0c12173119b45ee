/*
 * Turns a GameTextCheck of the typed text into marks and a status line for two kinds of box.
 * GameTextEdit refuses a keystroke through a validator that asks its rule whether the edition's
 * bytes still fit. GameTextBlockEdit has no validator, so onContentsChanged puts back the last
 * fitting text itself. After each change both call refresh, which checks the text again, formats
 * every character that Differences() yields, and rewrites the status label; that label shares the
 * box's parent and follows its object name. ConfirmGameText and GameTextChangeList merge the
 * checks of several boxes before naming the changes.
 */
#include "ui/common/game_text_edit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCharFormat>
#include <QValidator>

#include "ui/common/shell.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// The mark colours are shared by the box formats and the status label's HTML, so a character has
// the same colour in both.
const QColor kChangedColour(208, 96, 0);
const QColor kLostColour(200, 0, 0);
const QColor kCutColour(140, 140, 140);

QString Utf8(const std::string& text) {
    return FromUtf8(text);
}

// The UTF-16 range in the typed text of a checked character.
struct Range {
    int start;
    int length;
};
// c.offset counts bytes of the UTF-8 string, so the prefix up to it is converted and its UTF-16
// size gives the start: typed "a值b" with c at byte offset 4 gives start 2 ('a' is one byte, '值'
// three) and length 1 for 'b'; an emoji would have length 2.
Range RangeOf(const std::string& typed, const TypedCharacter& c) {
    return {static_cast<int>(Utf8(typed.substr(0, c.offset)).size()),
            static_cast<int>(Utf8(c.typed).size())};
}

// Kept gets an empty format, which changes nothing where it is applied.
QTextCharFormat MarkFormat(CharacterFate fate) {
    QTextCharFormat format;
    switch (fate) {
        case CharacterFate::Changed:
            format.setForeground(kChangedColour);
            format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            format.setUnderlineColor(kChangedColour);
            break;
        case CharacterFate::Lost:
            format.setForeground(kLostColour);
            format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            format.setUnderlineColor(kLostColour);
            break;
        case CharacterFate::Cut:
            format.setForeground(kCutColour);
            format.setFontStrikeOut(true);
            break;
        case CharacterFate::Kept:
            break;
    }
    return format;
}

// Takes a text only while the edition's bytes of it fit the field.
class FitsFieldValidator : public QValidator {
  public:
    explicit FitsFieldValidator(GameTextEdit* edit) : QValidator(edit), edit_(edit) {}

    // The cursor position is ignored and the whole candidate text is checked, so a paste that does
    // not fit is refused whole, not trimmed.
    State validate(QString& input, int&) const override {
        return edit_->rule().Check(input).fits() ? Acceptable : Invalid;
    }

  private:
    const GameTextEdit* edit_;
};

// The constructors pass an empty name, so the label gets its real name only when the box's
// objectNameChanged fires; rich text because GameTextStatus writes HTML spans.
QLabel* MakeStatus(QWidget* parent, const QString& name) {
    auto* status = new QLabel(parent);
    status->setObjectName(name + QStringLiteral("_status"));
    status->setTextFormat(Qt::RichText);
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return status;
}

// CR LF is replaced first so a Windows line break becomes one space, not two: "a\r\nb" gives "a
// b".
QString WithoutLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar breakChar : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::ParagraphSeparator),
                                  QChar(QChar::LineSeparator)}) {
        text.replace(breakChar, QLatin1Char(' '));
    }
    return text;
}

// The characters of all checks as one check, so that a change met in two boxes is named once.
GameTextCheck AllCharacters(const std::vector<GameTextCheck>& checks) {
    // Only the characters are merged; the merged check's other fields are not taken from the
    // inputs, so it serves for naming differences.
    GameTextCheck all;
    for (const GameTextCheck& check : checks)
        all.characters.insert(all.characters.end(), check.characters.begin(),
                              check.characters.end());
    return all;
}

}  // namespace

GameTextCheck GameTextRule::Check(const QString& typed) const {
    return CheckGameText(typed.toStdString(), field, edition, script);
}

bool ConfirmGameText(Shell& shell, QWidget* parent, const std::vector<GameTextCheck>& checks) {
    const GameTextCheck all = AllCharacters(checks);
    // With nothing to name there is no question, and the store goes ahead.
    if (all.Differences().empty())
        return true;
    return shell.question(parent, QStringLiteral("提示"), Utf8(ChangeQuestion(all)));
}

QString GameTextChangeList(const std::vector<GameTextCheck>& checks) {
    const GameTextCheck all = AllCharacters(checks);
    return all.Differences().empty() ? QString() : Utf8(ChangeList(all));
}

// Builds the game's view character by character from gameShows, escaped for HTML, then appends
// used/width bytes, blue-grey when the text fits and red when not; usedBytes 14 with width 16
// reads "14/16 字节".
QString GameTextStatus(const GameTextCheck& check) {
    QString shown;
    for (const TypedCharacter& c : check.characters) {
        const QString game = Utf8(c.gameShows).toHtmlEscaped();
        switch (c.fate) {
            case CharacterFate::Kept:
                shown += game;
                break;
            case CharacterFate::Changed:
                shown += QStringLiteral("<span style=\"color:%1\"><u>%2</u></span>")
                             .arg(kChangedColour.name(), game);
                break;
            case CharacterFate::Lost:
                // A character that vanishes is shown struck through, so that it is seen to go.
                shown += game.isEmpty()
                             ? QStringLiteral("<span style=\"color:%1\"><s>%2</s></span>")
                                   .arg(kLostColour.name(), Utf8(c.typed).toHtmlEscaped())
                             : QStringLiteral("<span style=\"color:%1\"><u>%2</u></span>")
                                   .arg(kLostColour.name(), game);
                break;
            // A cut character shows what was typed, grey and struck through, rather than its game
            // form.
            case CharacterFate::Cut:
                shown += QStringLiteral("<span style=\"color:%1\"><s>%2</s></span>")
                             .arg(kCutColour.name(), Utf8(c.typed).toHtmlEscaped());
                break;
        }
    }
    return QStringLiteral("游戏中：%1　<span style=\"color:%2\">%3/%4 字节</span>")
        .arg(shown, check.fits() ? QStringLiteral("#406080") : kLostColour.name())
        .arg(check.usedBytes)
        .arg(check.width);
}

// status_ is parented to the box's parent, not to the box, so the window can place it next to the
// box.
GameTextEdit::GameTextEdit(GameTextRule rule, QWidget* parent)
    : QLineEdit(parent), rule_(rule), status_(MakeStatus(parent, QString())) {
    // The validator is created as a child of the box and is deleted with it.
    setValidator(new FitsFieldValidator(this));
    connect(this, &QLineEdit::textChanged, this, &GameTextEdit::refresh);
    // Keeps the label named "<name>_status" whenever the box is renamed.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        status_->setObjectName(name + QStringLiteral("_status"));
    });
    // Runs once so the status line is filled before anything is typed.
    refresh();
}

void GameTextEdit::setRule(GameTextRule rule) {
    rule_ = rule;
    refresh();
}

GameTextCheck GameTextEdit::check() const {
    return rule_.Check(text());
}

std::string GameTextEdit::screenText() const {
    return ScreenTextOfTyped(text().toStdString(), rule_.script);
}

// Word wrap is turned off so that adjustSize sizes the note to one line of its text; it shows at
// once only if the box already has the focus, and otherwise on the next focusInEvent.
void GameTextEdit::showStatusWhileFocused(QPoint topLeft) {
    statusFloats_ = true;
    status_->setWordWrap(false);
    status_->setStyleSheet(
        QStringLiteral("QLabel { background: #fffbe6; color: #2b1b10; border: 1px solid #c9a24a; "
                       "padding: 1px 4px; }"));
    status_->move(topLeft);
    status_->adjustSize();
    status_->setVisible(hasFocus());
}

void GameTextEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (statusFloats_) {
        // raise puts the note above sibling widgets it may overlap.
        status_->raise();
        status_->show();
    }
}

void GameTextEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or an input method's list opening over the box leaves the player typing in it.
    if (statusFloats_ && event->reason() != Qt::PopupFocusReason)
        status_->hide();
}

void GameTextEdit::refresh() {
    const std::string typed = text().toStdString();
    const GameTextCheck checked = rule_.Check(text());
    // QLineEdit draws formats given as input-method attributes over its text; positions count
    // from the cursor. An event without preedit or commit text changes nothing else.
    QList<QInputMethodEvent::Attribute> marks;
    for (const TypedCharacter& c : checked.Differences()) {
        const Range range = RangeOf(typed, c);
        // An attribute's start is relative to the cursor: with the cursor at 5 and a mark at
        // UTF-16 position 2, the start is -3.
        marks.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                  range.start - cursorPosition(), range.length,
                                                  MarkFormat(c.fate)));
    }
    QInputMethodEvent event(QString(), marks);
    QCoreApplication::sendEvent(this, &event);
    status_->setText(GameTextStatus(checked));
    // A floating note is resized to fit its new text; a label placed beside the box keeps the size
    // the window gave it.
    if (statusFloats_)
        status_->adjustSize();
}

// Wraps at word boundaries, or anywhere when a word is longer than a line; Tab moves the focus
// instead of typing a tab.
GameTextBlockEdit::GameTextBlockEdit(GameTextRule rule, QWidget* parent)
    : QPlainTextEdit(parent), rule_(rule), status_(MakeStatus(parent, QString())) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    // Every change goes through onContentsChanged, which enforces the byte limit before refresh.
    connect(this, &QPlainTextEdit::textChanged, this, &GameTextBlockEdit::onContentsChanged);
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        status_->setObjectName(name + QStringLiteral("_status"));
    });
    refresh();
}

void GameTextBlockEdit::setRule(GameTextRule rule) {
    rule_ = rule;
    refresh();
}

// reverting_ is set around setPlainText so onContentsChanged does not judge the loaded text; that
// text becomes the accepted one even if it does not fit, with the cursor at the start.
void GameTextBlockEdit::setText(const QString& text) {
    reverting_ = true;
    setPlainText(WithoutLineBreaks(text));
    reverting_ = false;
    accepted_ = toPlainText();
    acceptedCursor_ = 0;
    refresh();
}

GameTextCheck GameTextBlockEdit::check() const {
    return rule_.Check(text());
}

std::string GameTextBlockEdit::screenText() const {
    return ScreenTextOfTyped(text().toStdString(), rule_.script);
}

void GameTextBlockEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();  // the text wraps by itself; a line break would be dropped by the game
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Any MIME data with text is taken, and insertFromMimeData pastes only its plain text.
bool GameTextBlockEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void GameTextBlockEdit::insertFromMimeData(const QMimeData* source) {
    // Pasted line breaks become spaces, so two pasted lines join into one.
    insertPlainText(WithoutLineBreaks(source->text()));
}

void GameTextBlockEdit::onContentsChanged() {
    // Skips the change that this method's own setPlainText causes, which would otherwise come back
    // here.
    if (reverting_)
        return;
    if (!rule_.Check(toPlainText()).fits()) {
        // Refused like a keystroke a line edit's validator refuses: the last text that fitted
        // comes back with its cursor.
        reverting_ = true;
        setPlainText(accepted_);
        QTextCursor cursor = textCursor();
        // The position is clamped to the restored text's length, so a position past its end is
        // never set.
        cursor.setPosition(std::min(acceptedCursor_, static_cast<int>(accepted_.size())));
        setTextCursor(cursor);
        reverting_ = false;
    } else {
        accepted_ = toPlainText();
        // The cursor after each accepted change is kept, so a refused keystroke leaves the cursor
        // where it stood after the last text that fitted.
        acceptedCursor_ = textCursor().position();
    }
    refresh();
}

// Marks here are extra selections over the document, so their positions are absolute rather than
// relative to the cursor as in GameTextEdit; setting the list replaces the previous marks.
void GameTextBlockEdit::refresh() {
    const std::string typed = text().toStdString();
    const GameTextCheck checked = rule_.Check(text());
    QList<QTextEdit::ExtraSelection> marks;
    for (const TypedCharacter& c : checked.Differences()) {
        const Range range = RangeOf(typed, c);
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(range.start);
        mark.cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        mark.format = MarkFormat(c.fate);
        marks.append(mark);
    }
    setExtraSelections(marks);
    status_->setText(GameTextStatus(checked));
}

}  // namespace kestrix::ui
