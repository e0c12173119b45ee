#pragma once
// Window geometry in twips, the unit every window of the program is laid out in (1/1440 inch,
// taken as 15 twips a screen pixel), and the small window operations shared by all windows.

#include <QPoint>
#include <QRect>

class QWidget;

namespace kestrix::ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
constexpr int Px(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
// A screen position in pixels to twips, for the comparisons some windows make with the cursor.
constexpr QPoint PixelsToTwips(QPoint p) {
    return QPoint(p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
}

// Places a child widget at left, top, width, height given in twips of its parent's client area.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// Gives a window a fixed client area of width × height twips (a fixed single border: the user
// cannot resize it).
void FixClientTwips(QWidget* window, int width, int height);

// Centres a window on the screen it is on (the primary screen before it is shown).
void CenterOnScreen(QWidget* window);

// Makes a window translucent: 255 is fully opaque, 0 invisible. Values outside 0..255 are clamped.
void SetWindowAlpha(QWidget* window, int opacity);

}  // namespace kestrix::ui
