#pragma once
// The input box of every game text (names, readings, descriptions). As the player types it shows
// what the game will show: characters that the game keeps in another form are marked orange,
// characters it cannot keep red, and a status line beside the box gives the game's text and the
// bytes used against the field's width. The box takes no more than fits, counted in the edition's
// bytes, and a store that would change the text asks once, naming each change.
//
// GameTextEdit is the one-line box, GameTextBlockEdit the description box: it wraps its text and
// does not take Enter, so no line break is typed that the game would drop.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <string>
#include <vector>

#include "core/config/edition.h"
#include "core/text/game_text.h"
#include "core/text/ui_script.h"

namespace kestrix::ui {

class Shell;

// The field a box stores into and how: its width, the trim rule, the edition and display script.
struct GameTextRule {
    GameTextField field;
    Edition edition = kEditionJP;
    UiScript script = UiScript::GB;

    GameTextCheck Check(const QString& typed) const;
};

// The store of checked texts (the boxes one command stores): true when nothing changes, or the
// player answered Yes to the one question naming the changes of all of them ("值 → 値", "😀 → 〓").
bool ConfirmGameText(Shell& shell, QWidget* parent, const std::vector<GameTextCheck>& checks);

// The changes of the checked texts as ConfirmGameText names them, for a command that asks its
// own question; empty when nothing changes.
QString GameTextChangeList(const std::vector<GameTextCheck>& checks);

class GameTextEdit : public QLineEdit {
    Q_OBJECT
  public:
    // The status line is created beside the box, as a child of the same parent (which must not be
    // null); the window places it.
    GameTextEdit(GameTextRule rule, QWidget* parent);

    void setRule(GameTextRule rule);
    const GameTextRule& rule() const { return rule_; }

    // What storing the text would give.
    GameTextCheck check() const;
    // The code-page-936 screen text to store (characters without a screen form as 〓).
    std::string screenText() const;

    QLabel* statusLabel() const { return status_; }

    // For a window with no room for a status line beside every box: the status line becomes a
    // small note at `topLeft` (in the parent's coordinates), sized to its text and shown only
    // while the box has the focus.
    void showStatusWhileFocused(QPoint topLeft);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void refresh();

    GameTextRule rule_;
    QLabel* status_;
    bool statusFloats_ = false;
};

class GameTextBlockEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    GameTextBlockEdit(GameTextRule rule, QWidget* parent);

    void setRule(GameTextRule rule);
    const GameTextRule& rule() const { return rule_; }

    // The text as one line: the box holds no line breaks.
    QString text() const { return toPlainText(); }
    void setText(const QString& text);

    GameTextCheck check() const;
    std::string screenText() const;

    QLabel* statusLabel() const { return status_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void onContentsChanged();
    void refresh();

    GameTextRule rule_;
    QLabel* status_;
    QString accepted_;  // the last text that fitted
    int acceptedCursor_ = 0;
    bool reverting_ = false;
};

// The status line's rich text for a check: the game's text with its marks and the byte count.
QString GameTextStatus(const GameTextCheck& check);

}  // namespace kestrix::ui
