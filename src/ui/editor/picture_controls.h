#pragma once
// The image controls of the officer editor: picture buttons pressed by the mouse, Enter or Space;
// option tiles that show one chosen picture among unchosen ones; the voice drop-down whose list
// slides open and shut; and the biography line, a game-text box that takes only double-byte text.
// Hover and press pictures follow Qt's hover and mouse events, so no timer polls the cursor.

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "ui/common/art.h"
#include "ui/common/game_text_edit.h"

class QVariantAnimation;

namespace kestrix::ui {

// A picture button whose caption is its accessible name; Enter presses it like Space.
class EditorPictureButton : public PictureButton {
    Q_OBJECT
  public:
    EditorPictureButton(const QString& caption, const QString& objectName, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An option picture: its unchosen picture, or its chosen one while checked. The window that owns
// a group of tiles takes a choice from a tile's click, checks that tile and unchecks the others.
// A mouse click, Space, Enter and an assistive tool's press or toggle action all click the tile,
// so that every way of choosing takes that one path.
class OptionTile : public EditorPictureButton {
    Q_OBJECT
  public:
    OptionTile(const QString& caption, const QString& objectName, QWidget* parent);

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The voice drop-down: a header showing the chosen voice and, below it, the list of voice
// pictures, shut (height 0) until the header is clicked. Choosing a voice shuts the list at once.
class VoiceDropDown : public QObject {
    Q_OBJECT
  public:
    // Header and list are children of `window`, at the header's place in twips.
    VoiceDropDown(QWidget* window, int leftTwips, int topTwips);

    // Click_snd: show voice `value` in the header and keep it. A value the list does not offer
    // is kept as it is and shown as such.
    void choose(int value);
    int value() const { return value_; }

    // Opens a shut list and shuts an open one, sliding.
    void toggle();
    bool isOpen() const { return targetOpen_; }
    int openHeight() const { return openHeight_; }

    EditorPictureButton* header() const { return header_; }
    QWidget* list() const { return list_; }
    // The picture of each offered voice, top to bottom.
    const std::vector<OptionTile*>& pictures() const { return pictures_; }

  Q_SIGNALS:
    void chosen(int value);

  private:
    void slideTo(int height);

    EditorPictureButton* header_ = nullptr;
    QWidget* list_ = nullptr;
    std::vector<OptionTile*> pictures_;
    QVariantAnimation* slide_ = nullptr;
    int openHeight_ = 0;
    bool targetOpen_ = false;
    int value_ = 4;
};

// One biography line: a game-text box of at most 18 characters into which only double-byte
// characters can be typed; Enter on a full line asks for the next line; a click while disabled is
// reported so the window can move the focus.
class BiographyLine : public GameTextEdit {
    Q_OBJECT
  public:
    static constexpr int kMaxCharacters = 18;

    BiographyLine(int index, GameTextRule rule, QWidget* parent);
    int index() const { return index_; }

  Q_SIGNALS:
    void enterOnFullLine(int index);
    void clickedWhileDisabled(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    int index_;
};

}  // namespace kestrix::ui
