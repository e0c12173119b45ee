#include "ui/browser/browser_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/common/art.h"

namespace kestrix::ui {

namespace {

using namespace colours;

// Seigaiha, the overlapping wave arcs, in faint gold over the whole of `area`.
void DrawWaves(QPainter& p, const QRectF& area, double radius, const QColor& colour) {
    p.save();
    p.setClipRect(area);
    p.setBrush(Qt::NoBrush);
    QPen pen(colour);
    pen.setWidthF(1.0);
    p.setPen(pen);
    const double stepX = radius * 2.0;
    const double stepY = radius * 0.5;
    int row = 0;
    for (double y = area.top(); y < area.bottom() + radius; y += stepY, ++row) {
        const double shift = (row % 2) * radius;
        for (double x = area.left() - radius + shift; x < area.right() + radius; x += stepX) {
            for (int ring = 1; ring <= 3; ++ring) {
                const double r = radius * ring / 3.0;
                p.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), 0, 180 * 16);
            }
        }
    }
    p.restore();
}

// A double rule of gold around `r`, the outer one stronger.
void DrawGoldRule(QPainter& p, const QRectF& r, double inset) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2.0));
    p.drawRect(r.adjusted(inset, inset, -inset, -inset));
    QColor thin = kGold;
    thin.setAlpha(150);
    p.setPen(QPen(thin, 1.0));
    p.drawRect(r.adjusted(inset + 4, inset + 4, -inset - 4, -inset - 4));
}

// A sunken frame around a picture box: a dark shadow and a gold edge.
void DrawBoxFrame(QPainter& p, const QRect& box) {
    const QRectF outer = QRectF(box).adjusted(-4, -4, 4, 4);
    QColor shadow(0, 0, 0, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawRoundedRect(outer.translated(2, 2), 3, 3);
    p.setBrush(QColor(20, 14, 10));
    p.drawRoundedRect(outer, 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.2));
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

}  // namespace

QPixmap ThumbnailAreaPicture(QSize size, const std::vector<QRect>& places) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient night(r.topLeft(), r.bottomLeft());
    night.setColorAt(0.0, QColor(18, 24, 58));
    night.setColorAt(1.0, QColor(8, 10, 30));
    p.fillRect(r, night);
    QColor wave = kGold;
    wave.setAlpha(28);
    DrawWaves(p, r, 26.0, wave);
    // A pale moon low in the right corner, behind the thumbnails.
    QRadialGradient moon(QPointF(r.right() - 110, r.bottom() - 90), 150);
    moon.setColorAt(0.0, QColor(251, 239, 208, 70));
    moon.setColorAt(1.0, QColor(251, 239, 208, 0));
    p.fillRect(r, moon);
    DrawGoldRule(p, r, 3);
    for (const QRect& place : places)
        DrawBoxFrame(p, place);
    return pix;
}

QPixmap PreviewPicture(QSize size, const std::vector<QRect>& boxes) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient lacquer(r.topLeft(), r.bottomRight());
    lacquer.setColorAt(0.0, QColor(120, 34, 24));
    lacquer.setColorAt(1.0, kLacquerDark);
    p.fillRect(r, lacquer);
    QColor wave = kGold;
    wave.setAlpha(30);
    DrawWaves(p, r, 18.0, wave);
    DrawGoldRule(p, r, 2);
    for (const QRect& box : boxes)
        DrawBoxFrame(p, box);
    return pix;
}

}  // namespace kestrix::ui
