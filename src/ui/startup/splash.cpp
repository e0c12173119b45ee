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

    Label1 = new QLabel(QStringLiteral("Kestrix 制作组 献给每一位新武将的作者"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, colours::kCream);
    Label1->setPalette(pal);
    Label1->setFont(UiFont(8.5));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(Label1, 2400, 3150, 4560, 270);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::finish);
    Timer1->start();

    CenterOnScreen(this);
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (finished_)
        return;
    finish();
}

void SplashWindow::finish() {
    if (finished_)
        return;
    finished_ = true;
    Timer1->stop();
    if (hooks_.openOfficerEditor)
        hooks_.openOfficerEditor(ctx_);
    close();
}

}  // namespace kestrix::ui
