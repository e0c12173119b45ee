/*
 * Applies the twips layout to widgets: placement and fixed sizes go through Px, centring uses the
 * available area of the window's screen, and opacity maps 0..255 onto Qt's 0.0..1.0.
 */
#include "ui/common/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kestrix::ui {

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void FixClientTwips(QWidget* window, int width, int height) {
    window->setFixedSize(Px(width), Px(height));
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
}

void CenterOnScreen(QWidget* window) {
    // A window that is not shown yet may have no screen, so the primary screen is used; with no
    // screen at all the window stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void SetWindowAlpha(QWidget* window, int opacity) {
    window->setWindowOpacity(std::clamp(opacity, 0, 255) / 255.0);
}

}  // namespace kestrix::ui
