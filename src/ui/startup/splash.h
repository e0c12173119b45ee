#pragma once
// Form5, the splash between the launcher and the officer editor: shown for 3000 ms or until it is
// clicked, then it opens the editor and the list window (StartupHooks::openOfficerEditor) and
// closes itself. The portrait group table the officer editor needs is a constant table of core
// (PortraitGroupTable), ready before any window, so the splash has nothing to set up for it.

#include <QWidget>

#include "ui/common/app_context.h"
#include "ui/startup/hooks.h"

class QLabel;
class QTimer;

namespace kestrix::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(AppContext& ctx, StartupHooks hooks, QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void finish();

    AppContext& ctx_;
    StartupHooks hooks_;
    bool finished_ = false;
    QLabel* creditLabel_ = nullptr;  // Label1
    QTimer* timer_ = nullptr;        // Timer1: 3000 ms, once
};

}  // namespace kestrix::ui
