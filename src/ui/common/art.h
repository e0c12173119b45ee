#pragma once
// The program's look: Fusion with our palette and fonts, and every picture the windows show,
// drawn by code (nothing is loaded from files). The pictures share one theme: parchment
// backgrounds framed in lacquer red and gold, lacquer picture buttons, gold lamps and seals.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QApplication;

namespace kestrix::ui {

// The palette's named colours, for windows that colour a control of their own.
namespace colours {
inline const QColor kParchment{239, 228, 204};
inline const QColor kParchmentDark{222, 204, 168};
inline const QColor kInk{43, 27, 16};
inline const QColor kLacquer{142, 42, 30};
inline const QColor kLacquerDark{86, 24, 16};
inline const QColor kGold{201, 162, 74};
inline const QColor kCream{251, 239, 208};
}  // namespace colours

// Fusion style, our palette and the interface font, for the whole application. Call once after
// the QApplication is created.
void ApplyKestrixStyle(QApplication& app);

// A font the windows name by its Windows family ("宋体", "黑体", …) when it is installed, else the
// nearest installed CJK font of the same kind (serif for 宋体, sans for the rest).
QFont PartFont(const QString& family, double pointSize, bool bold = false);
// The interface font of the program.
QFont UiFont(double pointSize = 10.0);

// A text drawn onto a background: the field labels of a window live in its background picture.
struct BackgroundLabel {
    QRect twips;  // left, top, width, height in twips of the window's client area
    QString text;
    QFont font = UiFont();
    QColor colour = colours::kInk;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A window background: parchment with fibres, a lacquer-and-gold frame, and the labels.
QPixmap WindowBackground(QSize size, const std::vector<BackgroundLabel>& labels = {});
// Puts a picture under a window's children as its background.
void SetBackground(QWidget* window, const QPixmap& picture);

enum class ButtonState { Normal, Hover, Pressed, Disabled };
// A lacquer picture button with its caption, in one of its states. A caption wider than the
// button (a script switch writes longer ones) is set in CaptionFontToFit.
QPixmap ButtonPicture(QSize size, const QString& text, ButtonState state, const QFont& font);
// `font`, made smaller where `text` would not fit in `width` pixels, but never under 9 px.
QFont CaptionFontToFit(const QFont& font, const QString& text, qreal width);

// A button that shows a picture for each state: normal, under the mouse, pressed, disabled.
// By default it draws ButtonPicture with its text; setPictures() gives it pictures of its own.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PictureButton(const QString& text, QWidget* parent = nullptr);
    void setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    ButtonState state() const;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    std::vector<QPixmap> pictures_;  // normal, hover, pressed when set
    bool hovered_ = false;
};

// An option picture (gender, origin, voice …): a tile with its caption, marked when selected.
QPixmap OptionPicture(QSize size, const QString& text, bool selected);
// The caption font of an option picture `height` pixels high: it grows with the tile but is never
// under 9 px, so that the low origin, status and voice tiles stay readable.
QFont OptionPictureFont(int height, bool selected);

// A status lamp: a glowing glass bead of `colour` when lit, dark when not.
QPixmap Lamp(int diameter, const QColor& colour, bool lit);

// The splash picture: mountains, a castle against the dawn, the program's name.
QPixmap SplashPicture(QSize size);

// A title banner: lacquer strip with gold rules, a title and a smaller subtitle.
QPixmap Banner(QSize size, const QString& title, const QString& subtitle = {});

}  // namespace kestrix::ui
