/*
 * Lets the player choose which part of an image becomes a portrait picture. ImportFrameView shows
 * the image fitted into the widget, with a frame held in image pixels that keeps the large
 * picture's shape, and the dialog turns that frame into the three sizes. Every frame change emits
 * frameChanged, which redraws the previews with the quick block fit and restarts a 150 ms
 * single-shot timer. When the timer fires, the previews are redrawn with the best fit. pictures()
 * scales the frame once to the large size and cuts the middle and small pictures from that result,
 * so the previews and the import share one path.
 */
#include "ui/browser/picture_import_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/io/messages.h"
#include "imaging/import_image.h"
#include "ui/common/picture.h"
#include "ui/common/text.h"

namespace kestrix::ui {

// The image shrunk into the view, with the frame drawn over it. The frame keeps the picture's
// shape and stays inside the image.
class ImportFrameView : public QWidget {
    Q_OBJECT
  public:
    // `shape` is the large picture's size. The starting frame is CentredFrame of the image and
    // that shape, and its width is also the widest frame that setFrame allows.
    ImportFrameView(const QImage& image, QSize shape, QWidget* parent)
        : QWidget(parent), image_(image), shape_(shape) {
        setObjectName(QStringLiteral("ImportFrame"));
        // StrongFocus lets the arrow, +, = and − keys reach keyPressEvent.
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(360, 360);
        setAccessibleName(QStringLiteral("取景框"));
        frame_ = CentredFrame(image_.size(), shape_);
    }

    QRect frame() const { return frame_; }
    // The given top-left and width are kept, then corrected. For example, if CentredFrame gives a
    // width of 240 for a shape of 80×100 on a 400×300 image, a request 500 wide at (300, 50) is
    // cut to 240 wide. Its height becomes 240·100/80 = 300, its left is clamped to 400−240 = 160
    // and its top to 0.
    void setFrame(QRect frame) {
        // Kept to the picture's shape, at least 8 pixels wide, and inside the image.
        const int maxWidth = CentredFrame(image_.size(), shape_).width();
        // min(8, maxWidth) keeps the lower bound from passing the upper one when the image allows
        // fewer than 8 pixels, which std::clamp requires.
        const int width = std::clamp(frame.width(), std::min(8, maxWidth), maxWidth);
        // The height follows from the width by integer division, so a width of 41 with shape
        // 80×100 gives 4100/80 = 51. It is never below 1.
        const QSize size(width, std::max(1, width * shape_.height() / shape_.width()));
        QRect fitted(frame.topLeft(), size);
        fitted.moveLeft(std::clamp(fitted.left(), 0, image_.width() - size.width()));
        fitted.moveTop(std::clamp(fitted.top(), 0, image_.height() - size.height()));
        // An unchanged result neither repaints nor emits, so pushing against an edge or a size
        // limit does nothing.
        if (fitted == frame_)
            return;
        frame_ = fitted;
        update();
        // The dialog listens to this to redraw its previews.
        Q_EMIT frameChanged();
    }

  Q_SIGNALS:
    void frameChanged();

  protected:
    // The dark fill shows wherever the widget's proportions differ from the image's. The frame is
    // converted to view coordinates before drawing.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 20, 20));
        const QRect shown = shownRect();
        painter.drawImage(shown, image_);
        const QRectF f = toView(frame_);
        painter.setPen(QPen(QColor(255, 210, 80), 2));
        painter.drawRect(f);
    }
    // A press with any button records the start. Only moves with the left button held drag the
    // frame.
    void mousePressEvent(QMouseEvent* event) override {
        dragFrom_ = event->position();
        frameAtPress_ = frame_;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const double scale = viewScale();
        // The offset is measured from the press and applied to frameAtPress_, not added move by
        // move. This way rounding does not accumulate, and a frame stopped at an edge follows the
        // cursor back exactly. Dividing by the view scale turns view pixels into image pixels: at
        // scale 0.5, a 10-pixel move shifts the frame 20 image pixels.
        const QPointF moved = (event->position() - dragFrom_) / scale;
        setFrame(frameAtPress_.translated(qRound(moved.x()), qRound(moved.y())));
    }
    void wheelEvent(QWheelEvent* event) override {
        // A positive delta narrows the frame by a tenth, which zooms in. A negative or zero delta
        // widens it by a tenth.
        zoom(event->angleDelta().y() > 0 ? 0.9 : 1.1);
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Arrow steps are a twentieth of the frame's width, at least 1 pixel. A 200-pixel frame
        // moves 10 at a time; a 15-pixel frame moves 1.
        const int step = std::max(1, frame_.width() / 20);
        switch (event->key()) {
            case Qt::Key_Left:
                setFrame(frame_.translated(-step, 0));
                break;
            case Qt::Key_Right:
                setFrame(frame_.translated(step, 0));
                break;
            case Qt::Key_Up:
                setFrame(frame_.translated(0, -step));
                break;
            case Qt::Key_Down:
                setFrame(frame_.translated(0, step));
                break;
            case Qt::Key_Plus:
            case Qt::Key_Equal:
                zoom(0.9);
                break;
            case Qt::Key_Minus:
                zoom(1.1);
                break;
            default:
                // QWidget ignores other keys, so Escape and Enter go on to the dialog.
                QWidget::keyPressEvent(event);
        }
    }

  private:
    // Zooms in (factor below 1) or out about the frame's centre.
    void zoom(double factor) {
        // The frame's centre is kept, but setFrame keeps the top-left when it clamps. A frame
        // pressed against an edge therefore shifts rather than staying centred. Near the 8-pixel
        // minimum a zoom in changes nothing: 8 × 0.9 = 7.2 rounds to 7, which is clamped back to
        // 8.
        const QPoint centre = frame_.center();
        const int width = qRound(frame_.width() * factor);
        QRect next(0, 0, width, width * shape_.height() / shape_.width());
        next.moveCenter(centre);
        setFrame(next);
    }
    // This is the largest scale that fits the whole image inside the widget with its proportions
    // kept.
    double viewScale() const {
        return std::min(double(width()) / image_.width(), double(height()) / image_.height());
    }
    // The image's rectangle at that scale, centred in the widget.
    QRect shownRect() const {
        const double scale = viewScale();
        const QSize size(qRound(image_.width() * scale), qRound(image_.height() * scale));
        return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                size.height()};
    }
    // Maps image pixels to widget coordinates for drawing the frame.
    QRectF toView(QRect r) const {
        const double scale = viewScale();
        const QRect shown = shownRect();
        return {shown.left() + r.left() * scale, shown.top() + r.top() * scale, r.width() * scale,
                r.height() * scale};
    }

    QImage image_;
    QSize shape_;
    QRect frame_;
    QPointF dragFrom_;
    QRect frameAtPress_;
};

PictureImportDialog::PictureImportDialog(QImage image, const std::array<PictureTexture, 3>& where,
                                         QWidget* parent)
    : QDialog(parent), image_(std::move(image)), where_(where) {
    setObjectName(QStringLiteral("Form_Import"));
    setWindowTitle(FromUtf8(msg::kReplacePictureTitle));
    // The frame takes the large picture's shape, from where_[0].
    view_ = new ImportFrameView(image_, QSize(where_[0].width, where_[0].height), this);
    auto* previews = new QVBoxLayout;
    static constexpr const char* kCaptions[] = {"大", "中", "小"};
    for (std::size_t k = 0; k < previews_.size(); ++k) {
        auto* caption = new QLabel(QString::fromUtf8(kCaptions[k]), this);
        previews_[k] = new QLabel(this);
        previews_[k]->setObjectName(QStringLiteral("ImportPreview(%1)").arg(k));
        previews_[k]->setAccessibleName(
            QStringLiteral("游戏中的样子 %1").arg(QString::fromUtf8(kCaptions[k])));
        // Each preview is fixed at the width and height of the picture it stands for.
        previews_[k]->setFixedSize(where_[k].width, where_[k].height);
        previews->addWidget(caption);
        previews->addWidget(previews_[k]);
    }
    previews->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(view_, 1);
    row->addLayout(previews);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(new QLabel(FromUtf8(msg::kImportFrameHint), this));
    layout->addWidget(buttons);
    // Each frame change redraws with the quick fit and restarts this timer. The best fit therefore
    // runs once, only after the frame has rested for 150 ms.
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(150);
    connect(settle_, &QTimer::timeout, this, [this] { updatePreviews(BlockFit::Best); });
    connect(view_, &ImportFrameView::frameChanged, this, [this] {
        updatePreviews(BlockFit::Quick);
        settle_->start();
    });
    // No change is pending at first, so the opening previews use the best fit at once.
    updatePreviews(BlockFit::Best);
    // With focus on the view, the arrow keys move the frame from the start.
    view_->setFocus();
}

QRect PictureImportDialog::frame() const {
    return view_->frame();
}

void PictureImportDialog::setFrame(QRect frame) {
    view_->setFrame(frame);
}

std::array<RgbaImage, 3> PictureImportDialog::pictures() const {
    // The frame (of the large picture's shape) is scaled once to the large size; the smaller
    // sizes take their centred part of that, which keeps the preview quick on a large image.
    std::array<RgbaImage, 3> out;
    const QSize largeSize(where_[0].width, where_[0].height);
    out[0] = FramedPicture(image_, view_->frame(), largeSize).take().value_or(RgbaImage{});
    // Without a large picture, the middle and small pictures stay empty too.
    if (out[0].pixels.empty())
        return out;
    // The QImage wraps out[0]'s pixel buffer without copying, 4 bytes per pixel. out[0] outlives
    // this image. RGBX is chosen when the player's image has no alpha channel.
    const QImage large(
        out[0].pixels.data(), out[0].width, out[0].height, out[0].width * 4,
        image_.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    for (std::size_t k = 1; k < out.size(); ++k) {
        const QSize size(where_[k].width, where_[k].height);
        // Each smaller size takes the CentredFrame part of the large picture with its own shape
        // and scales it to its size.
        out[k] =
            FramedPicture(large, CentredFrame(largeSize, size), size).take().value_or(RgbaImage{});
        // The smaller pictures are cut from the large one, so they carry its alpha flag.
        out[k].hasAlpha = out[0].hasAlpha;
    }
    return out;
}

void PictureImportDialog::updatePreviews(BlockFit fit) {
    // pictures() is rerun on every call. Each non-empty size is shown as DrawnAsImported renders
    // it with the given fit. A size that came out empty keeps its previous preview.
    const std::array<RgbaImage, 3> scaled = pictures();
    for (std::size_t k = 0; k < previews_.size(); ++k) {
        if (scaled[k].pixels.empty())
            continue;
        const RgbImage drawn = DrawnAsImported(scaled[k], where_[k], fit);
        previews_[k]->setPixmap(PixmapOfPicture(drawn, previews_[k]->size()));
    }
}

}  // namespace kestrix::ui

#include "picture_import_dialog.moc"
