#pragma once
// Two top-level windows that stand together: a docked window kept against the left edge of its
// owner while a follow box says so, put back when moved away on its own, and the pair placed
// against the right edge of the screen.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace kestrix::ui {

// A window made to be docked: a top-level window (not yet shown), whether it follows its owner
// now, and (may be empty) how to be told when following is turned on, so that the window docks
// at once rather than at the owner's next move.
struct DockedListWindow {
    QWidget* window = nullptr;
    std::function<bool()> autoFollow;
    std::function<void(std::function<void()> dock)> whenFollowTurnedOn;
};

class WindowDock : public QObject {
    Q_OBJECT
  public:
    // The dock lives as long as `owner`, its parent.
    explicit WindowDock(QWidget* owner);

    // The window that stands against the owner's left edge. While `follow` answers true, it
    // follows every move of the owner and is put back when moved away on its own.
    void setDocked(QWidget* docked, std::function<bool()> follow);
    // Puts the docked window against the owner's left edge now, if it follows.
    void dock();
    // Places the owner against the right edge of its screen, at the top, and the docked window
    // against it at the owner's height whatever the follow box says; on a screen too narrow for
    // both, the docked window stays on the screen.
    void place();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* owner_;
    QPointer<QWidget> docked_;
    std::function<bool()> follow_;
};

}  // namespace kestrix::ui
