/*
 * Builds the portrait preview window and keeps it beside the cursor. The constructor lays out
 * three picture boxes from one twip table, then paints a background around their places and adds a
 * bold yellow index label, in a translucent window that takes no input. setPortrait fills the
 * boxes and the label from a caller-supplied picture triple. follow moves the window next to the
 * cursor and flips it to the cursor's other side near a screen edge. boxSize reads the same table
 * as the constructor, so pictures can be scaled to the boxes before they are passed in.
 */
#include "ui/browser/portrait_preview_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "ui/browser/browser_art.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"

namespace kestrix::ui {

namespace {

// Twip rectangles of the large, middle and small boxes, in the order of boxes_ and of the pictures
// given to setPortrait.
constexpr std::array<QRect, 3> kBoxTwips{{
    {140, 120, 3580, 3580},   // large
    {3840, 120, 1440, 1800},  // middle
    {3860, 2820, 900, 900},   // small
}};

// Just right of and below the cursor.
constexpr int kCursorGapTwips = 20;

}  // namespace

QSize PortraitPreviewWindow::boxSize(int k) {
    // at() throws std::out_of_range for k outside 0..2 rather than reading past the table.
    const QRect& t = kBoxTwips.at(static_cast<std::size_t>(k));
    return TwipsRect(t.x(), t.y(), t.width(), t.height()).size();
}

PortraitPreviewWindow::PortraitPreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("Form_3CGBR"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FixClientTwips(this, 6315, 3855);

    std::vector<QRect> places;
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const QRect& t = kBoxTwips[k];
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("PIC3(%1)").arg(k));
        PlaceTwips(box, t.x(), t.y(), t.width(), t.height());
        // The box places, in pixels after the twip conversion, are collected so the background
        // picture is drawn to match them.
        places.push_back(box->geometry());
        boxes_[k] = box;
    }
    // The background picture: Picture1 of the preview, under the portraits.
    SetBackground(this, PreviewPicture(size(), places));

    indexLabel_ = new QLabel(this);
    indexLabel_->setObjectName(QStringLiteral("lb_CGNUM"));
    indexLabel_->setFont(UiFont(9.0));
    QFont bold = indexLabel_->font();
    bold.setBold(true);
    indexLabel_->setFont(bold);
    QPalette yellow = indexLabel_->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    indexLabel_->setPalette(yellow);
    // The label's 180 twips are too low for the font on most desktops: it grows downwards.
    PlaceTwips(indexLabel_, 3840, 2280, 1695, 360);
    indexLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SetWindowAlpha(this, 235);
}

void PortraitPreviewWindow::setPortrait(std::int32_t index,
                                        const std::array<QPixmap, 3>& pictures) {
    // Kept so index() can report which picture is showing.
    index_ = index;
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->setPixmap(pictures[k]);
    indexLabel_->setText(QStringLiteral("CG:") + QString::number(index));
}

void PortraitPreviewWindow::follow(QPoint cursor) {
    const int gap = Px(kCursorGapTwips);
    QPoint at = cursor + QPoint(gap, gap);
    // Near the right or bottom edge of the screen it goes to the other side of the cursor.
    if (const QScreen* screen = QGuiApplication::screenAt(cursor)) {
        const QRect area = screen->availableGeometry();
        // area.right() is the last pixel inside the area, so adding 1 gives its outer edge. For
        // example, with an area 1920 wide, a window 400 wide, a cursor at x 1700 and a gap of 2, x
        // would be 1702 and 1702 + 400 > 1920, so x becomes max(0, 1700 - 2 - 400) = 1298.
        if (at.x() + width() > area.right() + 1)
            at.setX(std::max(area.left(), cursor.x() - gap - width()));
        if (at.y() + height() > area.bottom() + 1)
            at.setY(std::max(area.top(), cursor.y() - gap - height()));
    }
    move(at);
}

}  // namespace kestrix::ui
