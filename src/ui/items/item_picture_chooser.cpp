/*
 * Builds a hidden panel of 40 picture boxes in an 8-by-5 grid that pages through item pictures 0
 * .. 72 of a library, with two page buttons and a close button. open() shows the panel on page 0.
 * showPage() hides every box, draws that page's pictures through ItemPixmap, shows only the boxes
 * it filled and records the page in page_. A double click on a box turns its index and page_ into
 * a picture number, emits picked and hides the panel.
 */
#include "ui/items/item_picture_chooser.h"
#include "ui/common/picture.h"

#include <QImage>
#include <QMouseEvent>
#include <algorithm>

#include "core/items/item_pictures.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"

namespace kestrix::ui {

namespace {

// The chooser offers the pictures 0 .. 72 of kahou.n13.
constexpr int kChooserPictures = 73;

const QColor kPanelColour(36, 38, 81);

}  // namespace

// Gives a null QPixmap when there is no library or the picture cannot be drawn, so the caller gets
// an empty box rather than an error.
QPixmap ItemPixmap(const ItemPictureLibrary* library, int index, QSize box) {
    if (!library)
        return {};
    const Outcome<RgbImage> picture = DrawItemPicture(*library, index);
    if (!picture)
        return {};
    return PixmapOfPicture(*picture, box);
}

void MakeItemPanel(QWidget* widget) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, kPanelColour);
    pal.setColor(QPalette::WindowText, colours::kCream);
    widget->setPalette(pal);
    // Without auto-fill, the Window colour set above would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

ItemPictureBox::ItemPictureBox(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ItemPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a left double click emits the signal; every double click still reaches QLabel's own
    // handler.
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

ItemPictureChooser::ItemPictureChooser(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(this, 1440, 240, 12615, 8775);
    MakeItemPanel(this);
    // A gold rule around the panel, which lies over the window.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    // The gold WindowText must be set after MakeItemPanel, which sets it to cream; in the other
    // order the rule would be drawn in cream.
    QPalette rule = palette();
    rule.setColor(QPalette::WindowText, colours::kGold);
    setPalette(rule);
    hide();

    for (int i = 0; i < kPagePictures; ++i) {
        ItemPictureBox* box = new ItemPictureBox(this);
        box->setObjectName(QStringLiteral("PICBW(%1)").arg(i));
        // Eight boxes a row, 1560 apart: box 9 lands in column 1, row 1, at 1680, 1680.
        PlaceTwips(box, 120 + 1560 * (i % 8), 120 + 1560 * (i / 8), 1440, 1440);
        box->hide();
        connect(box, &ItemPictureBox::doubleClicked, this,
                [this, i] { onPictureDoubleClicked(i); });
        pictureBoxes_[static_cast<std::size_t>(i)] = box;
    }

    auto button = [this](const QString& name, const QString& text, int left) {
        auto* b = new PictureButton(text, this);
        b->setObjectName(name);
        PlaceTwips(b, left, 8040, 1335, 495);
        return b;
    };
    firstPageButton_ = button(QStringLiteral("Command1"), QStringLiteral("第一页"), 240);
    connect(firstPageButton_, &QAbstractButton::clicked, this, [this] { showPage(0); });
    secondPageButton_ = button(QStringLiteral("Command2"), QStringLiteral("第二页"), 1800);
    connect(secondPageButton_, &QAbstractButton::clicked, this, [this] { showPage(1); });
    closeButton_ = button(QStringLiteral("Command3"), QStringLiteral("退出选择"), 11160);
    connect(closeButton_, &QAbstractButton::clicked, this, &QWidget::hide);
}

void ItemPictureChooser::open() {
    if (!isHidden())
        return;
    move(Px(1440), Px(240));
    raise();
    show();
    showPage(0);
}

void ItemPictureChooser::showPage(int page) {
    PictureButton* pageButton = page == 0 ? firstPageButton_ : secondPageButton_;
    // The pressed page's button is disabled while the page is drawn and enabled again at the end.
    pageButton->setEnabled(false);
    // Every box is hidden first, so boxes filled on page 0 do not stay visible where page 1 has
    // fewer pictures.
    for (ItemPictureBox* box : pictureBoxes_)
        box->hide();
    // Decoding a page takes milliseconds: it runs in one go, so no other draw can come between.
    if (library_) {
        const int first = kPagePictures * page;
        // Page 0 gets min(40, 73) = 40 pictures; page 1 starts at 40 and gets min(40, 33) = 33,
        // leaving boxes 33 .. 39 hidden.
        const int count = std::min(kPagePictures, kChooserPictures - first);
        for (int i = 0; i < count; ++i) {
            ItemPictureBox* box = pictureBoxes_[static_cast<std::size_t>(i)];
            box->setPixmap(ItemPixmap(library_, first + i, box->size()));
            box->setToolTip(QStringLiteral("图片 %1（双击选用）").arg(first + i));
            box->show();
        }
    }
    page_ = page;
    pageButton->setEnabled(true);
}

void ItemPictureChooser::onPictureDoubleClicked(int box) {
    // Box 5 on page 1 gives picture 45.
    const int picture = kPagePictures * page_ + box;
    Q_EMIT picked(picture);
    hide();
}

}  // namespace kestrix::ui
