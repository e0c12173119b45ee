/*
 * Shows a frameless splash that opens the officer editor once, either when its single-shot 3000 ms
 * timer fires or on the first click. Both paths go through finish, which the finished_ flag limits
 * to one run.
 */
#include "ui/startup/splash.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "ui/common/art.h"
#include "ui/common/geometry.h"

namespace kestrix::ui {

SplashWindow::SplashWindow(AppContext& ctx, StartupHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      ctx_(ctx),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Form5"));
    FixClientTwips(this, 7200, 3570);
    SetBackground(this, SplashPicture(size()));
    setCursor(Qt::PointingHandCursor);

    creditLabel_ = new QLabel(QStringLiteral("Kestrix 制作组 献给每一位新武将的作者"), this);
    creditLabel_->setObjectName(QStringLiteral("Label1"));
    QPalette pal = creditLabel_->palette();
    pal.setColor(QPalette::WindowText, colours::kCream);
    creditLabel_->setPalette(pal);
    creditLabel_->setFont(UiFont(8.5));
    creditLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(creditLabel_, 2400, 3150, 4560, 270);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(3000);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::finish);
    timer_->start();

    CenterOnScreen(this);
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // The click is taken even after finishing, so it does not reach anything beneath.
    event->accept();
    if (finished_)
        return;
    finish();
}

void SplashWindow::finish() {
    if (finished_)
        return;
    finished_ = true;
    // Stopped so that a click before the timeout is not followed by a second call from the timer.
    timer_->stop();
    if (hooks_.openOfficerEditor)
        hooks_.openOfficerEditor(ctx_);
    close();
}

}  // namespace kestrix::ui
