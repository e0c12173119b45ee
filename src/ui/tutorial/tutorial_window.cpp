/*
 * Shows the steps read from help.ini in a frameless window owned by another widget: a small
 * picture at lower left, an optional large picture at upper right, and the step's title and text.
 * The Start, Back and Next buttons move current_ and call play. The R button reopens the portrait
 * shelf and rereads help.ini. shownStep_ records the step on screen, so that a change in the
 * portrait pictures redraws it. ShowTutorial keeps one viewer per owner and shows it again.
 */
#include "ui/tutorial/tutorial_window.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "core/config/native_path.h"
#include "core/io/messages.h"
#include "core/text/text.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// Client area and boxes, in twips.
constexpr int kClientWidth = 14640;
constexpr int kClientHeight = 10095;
constexpr int kPicture5Side = 3600;
constexpr int kPicCGSide = 3615;
// The largest picture file drawn: a larger one is not an illustration of a step.
constexpr int kMaxImageSide = 4096;

// The dark lacquer panels the step's pictures and texts lie on.
QPixmap Panel(QSize size, const QString& title = {}, const QString& subtitle = {}) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0.0, QColor(120, 38, 26));
    fill.setColorAt(1.0, QColor(52, 16, 10));
    p.fillRect(r, fill);
    p.setPen(QPen(colours::kGold, 1.5));
    p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
    if (!title.isEmpty()) {
        p.setFont(PartFont(QStringLiteral("宋体"), 26, true));
        p.setPen(colours::kCream);
        p.drawText(QRectF(36, 28, r.width() - 72, 60), Qt::AlignLeft | Qt::AlignVCenter, title);
        p.setFont(PartFont(QStringLiteral("黑体"), 11));
        p.setPen(QColor(240, 210, 150));
        p.drawText(QRectF(40, 88, r.width() - 80, 28), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    }
    return pix;
}

// Only shrinks, keeping the aspect ratio: 600×300 into a 240×240 box gives 240×120, while 200×100
// stays as it is.
QPixmap Fitted(const QImage& image, QSize box) {
    if (image.width() <= box.width() && image.height() <= box.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Word wrap lets the missing-picture message wrap inside the box.
QLabel* PictureBox(QWidget* parent, const QString& objectName) {
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setAlignment(Qt::AlignCenter);
    box->setWordWrap(true);
    box->setStyleSheet(QStringLiteral("color: #fbefd0; background: transparent;"));
    return box;
}

}  // namespace

TutorialWindow::TutorialWindow(AppContext& ctx, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint),
      ctx_(ctx),
      programFolder_(ProgramPathString(ctx.programFolder)) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("如何建新武将"));
    FixClientTwips(this, kClientWidth, kClientHeight);
    SetBackground(this, WindowBackground(size()));
    // Redraws only when a step is on screen. After a reload shownStep_ is 0, so nothing is redrawn
    // until Start.
    connect(&ctx_.portraits(), &PortraitShelf::picturesChanged, this, [this] {
        if (shownStep_ > 0)
            play(shownStep_);
    });

    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(picture1, 0, 0, 14640, 6330);
    picture1->setPixmap(WindowBackground(picture1->size()));
    auto* picture4 = new QLabel(picture1);
    picture4->setObjectName(QStringLiteral("Picture4"));
    PlaceTwips(picture4, 140, 120, 14330, 6060);
    picture4->setPixmap(Panel(picture4->size(), QStringLiteral("如何建新武将"),
                              QStringLiteral("Kestrix 新武将编辑器 · 一步一步建立你自己的武将")));
    // Hidden until a step names a large picture.
    picture5_ = PictureBox(picture4, QStringLiteral("Picture5"));
    PlaceTwips(picture5_, 9960, 1200, kPicture5Side, kPicture5Side);
    picture5_->hide();

    auto* picture2 = new QLabel(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    PlaceTwips(picture2, 0, 6360, 3660, 3735);
    picture2->setPixmap(Panel(picture2->size()));
    picCG_ = PictureBox(picture2, QStringLiteral("PicCG"));
    PlaceTwips(picCG_, 0, 0, kPicCGSide, kPicCGSide);

    auto* picture3 = new QLabel(this);
    picture3->setObjectName(QStringLiteral("Picture3"));
    PlaceTwips(picture3, 3650, 7200, 7560, 2685);
    picture3->setPixmap(Panel(picture3->size()));
    title_ = new QLabel(picture3);
    title_->setObjectName(QStringLiteral("Label1(0)"));
    title_->setFont(PartFont(QStringLiteral("黑体"), 12, true));
    title_->setStyleSheet(QStringLiteral("color: #c9a24a; background: transparent;"));
    title_->move(Px(120), Px(120));
    text_ = new QLabel(picture3);
    text_->setObjectName(QStringLiteral("Label1(1)"));
    text_->setFont(PartFont(QStringLiteral("宋体"), 10.5));
    text_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(text_, 1080, 600, 6330, 1995);

    struct ButtonPlace {
        const char* caption;
        const char* name;
        int top;
        void (TutorialWindow::*onClick)();
    };
    // Done only hides the window, so ShowTutorial finds and reuses it later.
    const ButtonPlace buttons[] = {
        {"开  始", "Command4", 7560, &TutorialWindow::onStart},
        {"上一步", "Command2", 8160, &TutorialWindow::onBack},
        {"下一步", "Command3", 8760, &TutorialWindow::onNext},
        {"完成", "Command1", 9360, &TutorialWindow::hide},
    };
    for (const ButtonPlace& b : buttons) {
        auto* button = new PictureButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromUtf8(b.name));
        button->setFont(PartFont(QStringLiteral("宋体"), 9));
        PlaceTwips(button, 11520, b.top, 1455, 375);
        connect(button, &QAbstractButton::clicked, this, b.onClick);
    }
    auto* reload = new PictureButton(QStringLiteral("R"), this);
    reload->setObjectName(QStringLiteral("Command5"));
    reload->setFont(PartFont(QStringLiteral("宋体"), 8));
    reload->setToolTip(QStringLiteral("重新读取 help.ini"));
    PlaceTwips(reload, 14400, 9840, 255, 255);
    connect(reload, &QAbstractButton::clicked, this, &TutorialWindow::onReload);

    // The window is not visible yet, so any problem while reading is reported over the owner.
    loadHelpIni();
    current_ = 1;
}

// Messages go over this window while it is shown, and otherwise over the owner.
QWidget* TutorialWindow::messageParent() {
    return isVisible() ? this : parentWidget();
}

void TutorialWindow::loadHelpIni() {
    // Cleared first, so a failed read leaves no steps and play does nothing. A malformed file
    // still keeps the steps that were read.
    steps_.clear();
    const Outcome<HelpIni> read = ReadHelpIni(NativePath(HelpIniPath(programFolder_)));
    if (!read) {
        ctx_.shell.problem(messageParent(), read.problem(), ProgramTitle());
        return;
    }
    steps_ = read->steps;
    if (read->malformed)
        ctx_.shell.error(messageParent(), ProgramTitle(), FromUtf8(msg::kHelpIniMalformed));
}

void TutorialWindow::play(int step) {
    // Hidden before the range check. A step out of range leaves it hidden, while the title and
    // text keep the previous step.
    picture5_->hide();
    if (step < 1 || step > stepCount())
        return;
    shownStep_ = step;
    // Steps are numbered from 1: step 1 is steps_[0].
    const HelpStep& shown = steps_[static_cast<std::size_t>(step - 1)];
    showPicture(picCG_, shown.cgPic);
    title_->setText(FromCp936(TrimSpaces(shown.name)));
    title_->adjustSize();
    text_->setText(FromCp936(TrimSpaces(shown.content)));
    if (showPicture(picture5_, shown.maxPic))
        picture5_->show();
}

// Returns true whenever the box got something, a picture or the missing-picture message, so the
// large box is shown even for a file that cannot be read.
bool TutorialWindow::showPicture(QLabel* box, const std::string& value) {
    const HelpPicture picture = ResolveHelpPicture(value, programFolder_);
    switch (picture.kind) {
        case HelpPictureKind::None:
            return false;
        case HelpPictureKind::MainPortrait:
        case HelpPictureKind::ExtendedPortrait: {
            const PortraitSet set = picture.kind == HelpPictureKind::MainPortrait
                                        ? PortraitSet::Main
                                        : PortraitSet::Extended;
            box->setPixmap(portrait(set, picture.index, box->size()));
            return true;
        }
        case HelpPictureKind::ImageFile: {
            QImageReader reader(TextOfPath(NativePath(picture.file)));
            const QSize size = reader.size();
            QImage image;
            // A size that cannot be read from the header, or a side over 4096, leaves the image
            // null, so the message is shown instead.
            if (size.isValid() && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide)
                image = reader.read();
            if (image.isNull())
                box->setText(FromUtf8(msg::kHelpPictureMissing) + FromCp936(value));
            else
                box->setPixmap(Fitted(image, box->size()));
            return true;
        }
    }
    return false;
}

QPixmap TutorialWindow::portrait(PortraitSet set, int index, QSize box) {
    PortraitShelf& shelf = ctx_.portraits();
    const QPixmap drawn =
        index < 0 ? QPixmap()
                  : shelf.picture(set, PortraitSize::Large, index, box, PictureFit::ShrinkOnly);
    // A library that cannot be opened is told once; "R" tries it again.
    for (const Problem& problem : shelf.takeProblems())
        ctx_.shell.problem(messageParent(), problem, ProgramTitle());
    return drawn;
}

void TutorialWindow::onStart() {
    play(current_);
}

void TutorialWindow::onBack() {
    // Clamped at step 1.
    current_ = std::max(current_ - 1, 1);
    play(current_);
}

void TutorialWindow::onNext() {
    // Clamped at the last step. With no steps this gives 0, and play(0) shows nothing.
    current_ = std::min(current_ + 1, stepCount());
    play(current_);
}

void TutorialWindow::onReload() {
    // The reloaded guide shows from its start; what is on screen stays until then.
    shownStep_ = 0;
    // Reopened before rereading, so libraries that failed before are tried again.
    ctx_.portraits().reopen();
    loadHelpIni();
    current_ = 1;
}

void ShowTutorial(AppContext& ctx, QWidget* owner) {
    // Looks only at direct children, so each owner has at most one viewer. It is centred only when
    // first made, and after that keeps the place where it was left.
    auto* viewer = owner->findChild<TutorialWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer) {
        viewer = new TutorialWindow(ctx, owner);
        CenterOnScreen(viewer);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace kestrix::ui
