#include "ui/common/window_dock.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kestrix::ui {

namespace {

// Where the docked window's frame goes: against the owner's left edge, but never off the
// screen's left edge.
QPoint DockPlace(const QWidget& owner, const QWidget& docked) {
    QPoint target(owner.frameGeometry().left() - docked.frameGeometry().width(),
                  owner.frameGeometry().top());
    if (const QScreen* screen = owner.screen())
        target.setX(std::max(target.x(), screen->availableGeometry().left()));
    return target;
}

}  // namespace

WindowDock::WindowDock(QWidget* owner) : QObject(owner), owner_(owner) {
    owner_->installEventFilter(this);
}

void WindowDock::setDocked(QWidget* docked, std::function<bool()> follow) {
    if (docked_)
        docked_->removeEventFilter(this);
    docked_ = docked;
    follow_ = std::move(follow);
    if (docked_)
        docked_->installEventFilter(this);
}

void WindowDock::dock() {
    if (!docked_ || !follow_ || !follow_())
        return;
    const QPoint target = DockPlace(*owner_, *docked_);
    if (docked_->frameGeometry().topLeft() != target)
        docked_->move(target);
}

void WindowDock::place() {
    const QScreen* screen = owner_->screen() ? owner_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        owner_->move(std::max(area.left(), area.right() + 1 - owner_->frameGeometry().width()),
                     area.top());
    }
    if (docked_) {
        docked_->resize(docked_->width(), owner_->height());
        docked_->move(DockPlace(*owner_, *docked_));
    }
}

bool WindowDock::eventFilter(QObject* watched, QEvent* event) {
    // The owner moved, or the docked window moved on its own or was shown: put it back, as the
    // follow box says.
    const QEvent::Type type = event->type();
    if ((watched == owner_ && type == QEvent::Move) ||
        (watched == docked_ && (type == QEvent::Move || type == QEvent::Show)))
        dock();
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrix::ui
