#include "ui/browser/browser_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/common/art.h"

namespace kestrix::ui {

namespace {

using namespace colours;

// Seigaiha, the overlapping wave arcs, in faint gold over the whole of `area`: rows of arcs half
// a radius apart, every other row shifted by a radius. The pattern repeats every 2r across and r
// down, so one tile of that size is drawn (with the arcs of its neighbours that reach into it)
// and laid over the area.
void DrawWaves(QPainter& p, const QRectF& area, int radius, const QColor& colour) {
    QPixmap tile(2 * radius, radius);
    tile.fill(Qt::transparent);
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        t.setBrush(Qt::NoBrush);
        t.setPen(QPen(colour, 1.0));
        for (int row = -2; row <= 4; ++row) {
            const double y = row * radius * 0.5;
            const double shift = (row & 1) * radius;
            for (int column = -1; column <= 1; ++column) {
                const double x = column * 2.0 * radius + shift;
                for (int ring = 1; ring <= 3; ++ring) {
                    const double r = radius * ring / 3.0;
                    t.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), 0, 180 * 16);
                }
            }
        }
    }
    p.save();
    p.setBrushOrigin(area.topLeft());
    p.fillRect(area, QBrush(tile));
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
    DrawWaves(p, r, 26, wave);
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

QPixmap BrowserWindowPicture(QSize size) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0.0, QColor(246, 238, 219));
    paper.setColorAt(1.0, kParchmentDark);
    p.fillRect(r, paper);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLacquer, 3));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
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
    DrawWaves(p, r, 18, wave);
    DrawGoldRule(p, r, 2);
    for (const QRect& box : boxes)
        DrawBoxFrame(p, box);
    return pix;
}

}  // namespace kestrix::ui
