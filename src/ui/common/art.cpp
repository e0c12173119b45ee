/*
 * Gives the program its look: an application palette and font, and pictures painted with QPainter
 * into new pixmaps for window backgrounds, buttons, options, lamps, the splash and banners. Every
 * font goes through PartFont, which takes the first installed family from a fallback list. Shared
 * drawing helpers (fibres, crest, frame, shadowed text) sit in the anonymous namespace. Random
 * decoration uses fixed-seed generators, so a picture of a given size comes out the same each
 * time. PictureButton draws either the three pictures given to setPictures or, without them, a
 * ButtonPicture for its current state on every paint.
 */
#include "ui/common/art.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRadialGradient>
#include <QStyleFactory>
#include <cmath>
#include <random>

#include "ui/common/geometry.h"

namespace kestrix::ui {

namespace {

using namespace colours;

// Blends each channel, alpha included, linearly: t = 0 gives a and t = 1 gives b. For example,
// Lamp's unlit core uses t = 0.72, which lands most of the way toward near-black.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Fonts are matched case-insensitively against the installed families. An empty result means none
// was found, and PartFont then keeps the default family.
QString FirstInstalled(const QStringList& candidates) {
    const QStringList families = QFontDatabase::families();
    for (const QString& c : candidates) {
        if (families.contains(c, Qt::CaseInsensitive))
            return c;
    }
    return {};
}

// Washi fibres: short faint strokes, the same on every run.
void DrawFibres(QPainter& p, const QRect& area, int count) {
    // The fixed seed makes the same area and count give the same strokes, so a background
    // repainted at the same size does not change.
    std::minstd_rand rng(1457);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + unit(rng) * area.width();
        const double y = area.top() + unit(rng) * area.height();
        // Strokes are 4 to 18 pixels long, with angles from 0 to about pi, which covers every line
        // direction.
        const double len = 4 + unit(rng) * 14;
        const double angle = unit(rng) * 3.14159;
        QColor c = unit(rng) < 0.5 ? QColor(255, 250, 236) : QColor(190, 165, 120);
        // Alpha runs from 30 to 69, which keeps the fibres faint over the paper.
        c.setAlpha(30 + static_cast<int>(unit(rng) * 40));
        p.setPen(QPen(c, 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + len * std::cos(angle), y + len * std::sin(angle)));
    }
}

// A family crest watermark: a ring of five petals, as a faint seal on backgrounds.
void DrawCrest(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.save();
    // Translating to the centre makes each later rotate() turn the petals about the crest's
    // middle.
    p.translate(centre);
    p.setPen(QPen(colour, radius * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < 5; ++i) {
        p.save();
        // 5 × 72 = 360 degrees spaces the petals evenly. Each petal is drawn at 0.46 radius above
        // the centre and then rotated.
        p.rotate(i * 72.0);
        p.drawEllipse(QPointF(0, -radius * 0.46), radius * 0.26, radius * 0.36);
        p.restore();
    }
    p.drawEllipse(QPointF(0, 0), radius * 0.14, radius * 0.14);
    p.restore();
}

void DrawFrame(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLacquer, 3));
    // The 3-pixel lacquer stroke is inset by half its width so it lies fully inside the picture.
    // The 1-pixel gold rule at 4.5 sits just inside it.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(kGold, 1));
    p.drawRect(r.adjusted(4.5, 4.5, -4.5, -4.5));
    // Gold corner pieces.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    const double s = 7;
    // These are the top-left corners of 7×7 squares placed 2 pixels in from each corner. Each
    // diamond joins the midpoints of its square's sides.
    const QPointF corners[] = {r.topLeft() + QPointF(2, 2), r.topRight() + QPointF(-2 - s, 2),
                               r.bottomLeft() + QPointF(2, -2 - s),
                               r.bottomRight() + QPointF(-2 - s, -2 - s)};
    for (const QPointF& c : corners) {
        QPolygonF diamond;
        diamond << QPointF(c.x() + s / 2, c.y()) << QPointF(c.x() + s, c.y() + s / 2)
                << QPointF(c.x() + s / 2, c.y() + s) << QPointF(c.x(), c.y() + s / 2);
        p.drawPolygon(diamond);
    }
}

void DrawShadowedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow) {
    // The shadow is drawn first, one pixel down and right, so the text drawn after it overlaps it.
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

}  // namespace

namespace {

// A font sized in pixels, for text drawn into pictures of a given pixel size.
QFont PixelFont(const QString& family, double pixels, bool bold) {
    // setPixelSize below replaces this point size; PartFont supplies the family fallback and the
    // weight.
    QFont font = PartFont(family, 10, bold);
    // The size is rounded to the nearest pixel and kept at 6 or more: 4.2 becomes 6, and 12.6
    // becomes 13.
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixels))));
    return font;
}

}  // namespace

void ApplyKestrixStyle(QApplication& app) {
    // Fusion draws its controls from the palette, so the colours set below show on every platform.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette pal;
    const QColor disabledText(150, 134, 112);
    pal.setColor(QPalette::Window, kParchment);
    pal.setColor(QPalette::WindowText, kInk);
    pal.setColor(QPalette::Base, QColor(255, 251, 240));
    pal.setColor(QPalette::AlternateBase, QColor(246, 237, 216));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 246, 220));
    pal.setColor(QPalette::ToolTipText, kInk);
    pal.setColor(QPalette::PlaceholderText, disabledText);
    pal.setColor(QPalette::Text, kInk);
    pal.setColor(QPalette::Button, QColor(231, 215, 180));
    pal.setColor(QPalette::ButtonText, kInk);
    pal.setColor(QPalette::BrightText, QColor(255, 255, 255));
    pal.setColor(QPalette::Light, QColor(255, 248, 230));
    pal.setColor(QPalette::Midlight, QColor(240, 228, 200));
    pal.setColor(QPalette::Mid, QColor(190, 168, 128));
    pal.setColor(QPalette::Dark, QColor(140, 116, 80));
    pal.setColor(QPalette::Shadow, QColor(70, 50, 30));
    pal.setColor(QPalette::Highlight, QColor(155, 45, 31));
    pal.setColor(QPalette::HighlightedText, QColor(255, 248, 230));
    pal.setColor(QPalette::Link, kLacquer);
    // All three disabled text roles share one muted brown, so disabled labels, fields and buttons
    // fade alike.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Disabled, role, disabledText);
    }
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 228, 210));
    app.setPalette(pal);
    app.setFont(UiFont());
}

QFont PartFont(const QString& family, double pointSize, bool bold) {
    QStringList candidates{family};
    // The Chinese and English names of SimSun and SimHei are each replaced by a fallback list of
    // serif or sans CJK families. Any other family is tried first, followed by two sans CJK
    // fallbacks.
    if (family == QStringLiteral("宋体") || family.compare("SimSun", Qt::CaseInsensitive) == 0) {
        candidates = {"SimSun",          "宋体", "NSimSun", "Noto Serif CJK SC", "AR PL UMing CN",
                      "Noto Sans CJK SC"};
    } else if (family == QStringLiteral("黑体") ||
               family.compare("SimHei", Qt::CaseInsensitive) == 0) {
        candidates = {"SimHei", "黑体", "Microsoft YaHei", "Noto Sans CJK SC", "WenQuanYi Zen Hei"};
    } else {
        candidates << "Noto Sans CJK SC"
                   << "WenQuanYi Zen Hei";
    }
    QFont font;
    const QString found = FirstInstalled(candidates);
    // When no candidate is installed, only the size and weight are set and the family stays at
    // QFont's default.
    if (!found.isEmpty())
        font.setFamily(found);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont UiFont(double pointSize) {
    return PartFont(QStringLiteral("Microsoft YaHei"), pointSize);
}

QPixmap WindowBackground(QSize size, const std::vector<BackgroundLabel>& labels) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0.0, QColor(246, 238, 219));
    paper.setColorAt(0.55, kParchment);
    paper.setColorAt(1.0, kParchmentDark);
    p.fillRect(r, paper);
    // One fibre is drawn per 90 square pixels: a 900×600 window gets 6000 strokes.
    DrawFibres(p, pix.rect(), size.width() * size.height() / 90);
    QColor crest = kLacquer;
    crest.setAlpha(20);
    // The radius is 32% of the shorter side. The centre sits 0.9 radius in from the bottom-right
    // corner, so a tenth of the crest runs off both edges.
    const double radius = std::min(size.width(), size.height()) * 0.32;
    DrawCrest(p, QPointF(r.right() - radius * 0.9, r.bottom() - radius * 0.9), radius, crest);
    DrawFrame(p, r);
    for (const BackgroundLabel& label : labels) {
        p.setFont(label.font);
        p.setPen(label.colour);
        // Label rectangles are given in twips and converted with TwipsRect, like widget places, so
        // the text lines up with the controls laid over it.
        p.drawText(
            TwipsRect(label.twips.x(), label.twips.y(), label.twips.width(), label.twips.height()),
            label.alignment, label.text);
    }
    return pix;
}

void SetBackground(QWidget* window, const QPixmap& picture) {
    QPalette pal = window->palette();
    // With a pixmap as the Window brush and auto-fill on, Qt paints the picture behind the
    // window's children.
    pal.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

QFont CaptionFontToFit(const QFont& font, const QString& text, qreal width) {
    constexpr int kSmallest = 9;
    QFont fitted = font;
    // Starting from the font's pixel size, the size drops one pixel at a time while the text is
    // wider than width, down to 9 pixels. At 9 pixels it stops even if the text still overflows. A
    // font of 9 pixels or less is returned unchanged.
    for (int pixels = QFontInfo(font).pixelSize(); pixels > kSmallest; --pixels) {
        if (QFontMetricsF(fitted).horizontalAdvance(text) <= width)
            break;
        fitted.setPixelSize(pixels - 1);
    }
    return fitted;
}

QPixmap ButtonPicture(QSize size, const QString& text, ButtonState state, const QFont& font) {
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // These starting colours apply to any state the switch leaves untouched; each case overrides
    // only what differs.
    QColor top = QColor(176, 58, 38), bottom = kLacquerDark, rim = kGold, textColour = kCream;
    switch (state) {
        case ButtonState::Normal:
            top = QColor(160, 50, 33);
            break;
        case ButtonState::Hover:
            top = QColor(204, 78, 48);
            bottom = QColor(120, 34, 22);
            rim = QColor(240, 204, 110);
            textColour = QColor(255, 246, 214);
            break;
        case ButtonState::Pressed:
            top = QColor(96, 26, 18);
            bottom = QColor(140, 44, 30);
            break;
        case ButtonState::Disabled:
            top = QColor(170, 150, 125);
            bottom = QColor(128, 110, 90);
            rim = QColor(190, 175, 150);
            textColour = QColor(235, 225, 205);
            break;
    }
    const QRectF body = QRectF(pix.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // The corner radius is a quarter of the body height, capped at 6, so short buttons get
    // rounder-looking ends without overflowing.
    const double radius = std::min(6.0, body.height() / 4);
    // Drop shadow, except when pressed into the page.
    if (state != ButtonState::Pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 20, 10, 60));
        p.drawRoundedRect(body.translated(1, 1.5), radius, radius);
    }
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.setBrush(fill);
    p.setPen(QPen(rim, 1.4));
    p.drawRoundedRect(body, radius, radius);
    // Lacquer sheen on the upper half.
    if (state != ButtonState::Pressed) {
        QLinearGradient sheen(body.topLeft(), QPointF(body.left(), body.center().y()));
        sheen.setColorAt(0.0, QColor(255, 255, 255, state == ButtonState::Hover ? 90 : 60));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawRoundedRect(body.adjusted(2, 2, -2, -body.height() / 2), radius - 1, radius - 1);
    }
    // Inner gold rule.
    p.setBrush(Qt::NoBrush);
    QColor inner = rim;
    inner.setAlpha(110);
    p.setPen(QPen(inner, 0.8));
    p.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    p.setFont(CaptionFontToFit(font, text, body.width() - 6));
    // Pressed text moves one pixel down and right, in line with the missing drop shadow, so the
    // button looks pushed in.
    const QRectF textRect = state == ButtonState::Pressed ? body.translated(1, 1) : body;
    DrawShadowedText(p, textRect, Qt::AlignCenter, text, textColour, QColor(40, 10, 5, 150));
    return pix;
}

PictureButton::PictureButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFont(UiFont(11));
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& hover,
                                const QPixmap& pressed) {
    pictures_ = {normal, hover, pressed};
    update();
}

// Disabled is checked first, then down or checked, then hover. A checked button therefore stays
// Pressed even under the cursor.
ButtonState PictureButton::state() const {
    if (!isEnabled())
        return ButtonState::Disabled;
    if (isDown() || isChecked())
        return ButtonState::Pressed;
    if (hovered_)
        return ButtonState::Hover;
    return ButtonState::Normal;
}

QSize PictureButton::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // The hint is the caption plus 32 pixels of width and 16 of height, room for the rim, rules
    // and padding.
    return {text.width() + 32, text.height() + 16};
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ButtonState s = state();
    if (!pictures_.empty()) {
        // The state's enum value picks the picture at that position. A disabled button reuses the
        // first picture at half opacity.
        const std::size_t index = s == ButtonState::Disabled ? 0 : static_cast<std::size_t>(s);
        if (s == ButtonState::Disabled)
            p.setOpacity(0.5);
        p.drawPixmap(rect(), pictures_[index]);
        return;
    }
    // Without pictures, the button is painted afresh for its current size, text, font and state.
    p.drawPixmap(0, 0, ButtonPicture(size(), text(), s, font()));
}

void PictureButton::enterEvent(QEnterEvent* event) {
    // state() reads hovered_. WA_Hover, set in the constructor, makes Qt repaint on hover changes.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

QPixmap OptionPicture(QSize size, const QString& text, bool selected) {
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(pix.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (selected) {
        fill.setColorAt(0.0, QColor(250, 224, 140));
        fill.setColorAt(1.0, QColor(204, 156, 60));
    } else {
        fill.setColorAt(0.0, QColor(248, 241, 224));
        fill.setColorAt(1.0, QColor(224, 208, 176));
    }
    p.setBrush(fill);
    p.setPen(QPen(selected ? kLacquer : QColor(160, 136, 100), selected ? 1.6 : 1.0));
    p.drawRoundedRect(body, 4, 4);
    // The font is 45% of the height, at least 9 pixels, and bold when selected: a height of 30
    // gives 13.5, which rounds to 14 pixels.
    p.setFont(OptionPictureFont(size.height(), selected));
    p.setPen(selected ? kLacquerDark : kInk);
    p.drawText(body, Qt::AlignCenter, text);
    if (selected) {
        // A small red seal in the corner marks the choice.
        const double d = std::max(5.0, size.height() * 0.22);
        p.setPen(Qt::NoPen);
        p.setBrush(kLacquer);
        p.drawEllipse(QRectF(body.right() - d - 2, body.top() + 2, d, d));
    }
    return pix;
}

QFont OptionPictureFont(int height, bool selected) {
    constexpr double kHeightShare = 0.45;
    constexpr double kSmallestPixels = 9;
    return PixelFont(QStringLiteral("黑体"), std::max(kSmallestPixels, height * kHeightShare),
                     selected);
}

QPixmap Lamp(int diameter, const QColor& colour, bool lit) {
    QPixmap pix(diameter, diameter);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(pix.rect()).adjusted(1, 1, -1, -1);
    // A lit lamp brightens the colour. An unlit one mixes it 72% toward near-black at the core and
    // 85% at the edge.
    const QColor core = lit ? colour.lighter(135) : Mix(colour, QColor(30, 24, 20), 0.72);
    const QColor edge = lit ? colour.darker(140) : Mix(colour, QColor(10, 8, 6), 0.85);
    // Offsetting the gradient centre up and left by 18% places the bright side of the glass there.
    QRadialGradient glass(body.center() - QPointF(body.width() * 0.18, body.height() * 0.18),
                          body.width() * 0.65);
    glass.setColorAt(0.0, core);
    glass.setColorAt(1.0, edge);
    p.setBrush(glass);
    p.setPen(QPen(kGold.darker(lit ? 100 : 150), 1.2));
    p.drawEllipse(body);
    QColor shine(255, 255, 255, lit ? 170 : 60);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(body.left() + body.width() * 0.24, body.top() + body.height() * 0.16,
                         body.width() * 0.3, body.height() * 0.2));
    return pix;
}

QPixmap SplashPicture(QSize size) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Dawn sky.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(28, 26, 58));
    sky.setColorAt(0.45, QColor(120, 42, 48));
    sky.setColorAt(0.75, QColor(226, 132, 62));
    sky.setColorAt(1.0, QColor(246, 202, 120));
    p.fillRect(pix.rect(), sky);
    // Stars fading into the dawn.
    std::minstd_rand rng(1560);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const double y = unit(rng) * h * 0.4;
        // Star alpha falls from 200 at the top to 0 at 40% of the height, where the stars stop.
        p.setBrush(QColor(255, 250, 230, static_cast<int>(200 * (1.0 - y / (h * 0.4)))));
        const double r = 0.5 + unit(rng) * 0.9;
        p.drawEllipse(QPointF(unit(rng) * w, y), r, r);
    }
    // Rising sun with a halo.
    const QPointF sun(w * 0.70, h * 0.60);
    QRadialGradient halo(sun, h * 0.55);
    halo.setColorAt(0.0, QColor(255, 220, 150, 170));
    halo.setColorAt(1.0, QColor(255, 220, 150, 0));
    p.setBrush(halo);
    p.drawEllipse(sun, h * 0.55, h * 0.55);
    p.setBrush(QColor(214, 52, 36));
    p.drawEllipse(sun, h * 0.17, h * 0.17);
    // Three ranges of mountains, far to near.
    const QColor ranges[] = {QColor(122, 70, 84), QColor(70, 40, 62), QColor(30, 20, 34)};
    const double base[] = {0.66, 0.74, 0.84};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath ridge;
        ridge.moveTo(0, h);
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            const double x = w * i / steps;
            // The bracket spans -0.35 to 1.35, so at 0.10 h per unit each ridge rises up to 0.135
            // h above its base line and dips 0.035 h below it. Layer-dependent frequencies and
            // phases keep the three ridges from lining up.
            const double y = h * base[layer] -
                             h * 0.10 *
                                 (std::sin(x / w * (5.0 + layer * 2.3) + layer) * 0.6 +
                                  std::sin(x / w * (13.0 + layer * 3.1) + layer * 2) * 0.25 + 0.5);
            ridge.lineTo(x, y);
        }
        ridge.lineTo(w, h);
        ridge.closeSubpath();
        p.setBrush(ranges[layer]);
        p.drawPath(ridge);
    }
    // A castle keep on the near ridge: stone base and three roofs with upturned eaves.
    const QColor castle(18, 12, 20);
    p.setBrush(castle);
    // Every castle measure is tied to unitW, 6% of the height, so the keep scales with the
    // picture.
    const double cx = w * 0.25, ground = h * 0.80, unitW = h * 0.06;
    QPolygonF stone;
    stone << QPointF(cx - unitW * 2.6, ground) << QPointF(cx + unitW * 2.6, ground)
          << QPointF(cx + unitW * 2.0, ground - unitW * 1.4)
          << QPointF(cx - unitW * 2.0, ground - unitW * 1.4);
    p.drawPolygon(stone);
    // Each storey starts at the top of the roof below it, and its half width shrinks by 0.45 unitW
    // per level: 1.7, 1.25 and 0.8.
    double floorBase = ground - unitW * 1.4;
    for (int level = 0; level < 3; ++level) {
        const double half = unitW * (1.7 - level * 0.45);
        const double wall = unitW * 0.9;
        p.drawRect(QRectF(cx - half * 0.8, floorBase - wall, half * 1.6, wall));
        QPainterPath roof;
        const double eave = floorBase - wall;
        roof.moveTo(cx - half * 1.35, eave + unitW * 0.12);
        roof.quadTo(cx - half * 0.9, eave - unitW * 0.05, cx - half * 0.55, eave - unitW * 0.5);
        roof.lineTo(cx + half * 0.55, eave - unitW * 0.5);
        roof.quadTo(cx + half * 0.9, eave - unitW * 0.05, cx + half * 1.35, eave + unitW * 0.12);
        roof.closeSubpath();
        p.drawPath(roof);
        floorBase = eave - unitW * 0.5;
    }
    // Golden shachihoko on the ridge.
    p.setBrush(kGold);
    p.drawEllipse(QPointF(cx - unitW * 0.35, floorBase - unitW * 0.1), unitW * 0.12, unitW * 0.16);
    p.drawEllipse(QPointF(cx + unitW * 0.35, floorBase - unitW * 0.1), unitW * 0.12, unitW * 0.16);
    // Title.
    QFont title = PixelFont(QStringLiteral("宋体"), h * 0.17, true);
    title.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(title);
    const QRectF titleRect(w * 0.40, h * 0.08, w * 0.56, h * 0.22);
    DrawShadowedText(p, titleRect, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Kestrix"),
                     kCream, QColor(20, 10, 10, 180));
    p.setFont(PixelFont(QStringLiteral("宋体"), h * 0.075, true));
    DrawShadowedText(p, QRectF(w * 0.30, h * 0.29, w * 0.66, h * 0.1),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("新武将编辑器 · 宝物编辑器"),
                     QColor(250, 226, 160), QColor(20, 10, 10, 180));
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(w * 0.56, h * 0.40), QPointF(w * 0.96, h * 0.40));
    DrawFrame(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pix;
}

QPixmap Banner(QSize size, const QString& title, const QString& subtitle) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(150, 46, 32));
    fill.setColorAt(1.0, kLacquerDark);
    p.fillRect(r, fill);
    QColor crest = kGold;
    crest.setAlpha(60);
    // The crest sits at the banner's left, 0.62 height in from the edge, and textLeft at 1.2
    // height keeps the title clear of it.
    DrawCrest(p, QPointF(r.height() * 0.62, r.center().y()), r.height() * 0.36, crest);
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(0, 2.5), QPointF(r.right(), 2.5));
    p.drawLine(QPointF(0, r.bottom() - 2.5), QPointF(r.right(), r.bottom() - 2.5));
    const double textLeft = r.height() * 1.2;
    // Without a subtitle the title is centred on the full height. With one, the title takes the
    // top 60%, and a 40%-tall subtitle band starts 0.12 height above the title band's bottom.
    const double titleHeight = subtitle.isEmpty() ? r.height() : r.height() * 0.6;
    p.setFont(PixelFont(QStringLiteral("宋体"), r.height() * 0.36, true));
    DrawShadowedText(p, QRectF(textLeft, 0, r.width() - textLeft - 8, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title, kCream, QColor(20, 5, 5, 160));
    if (!subtitle.isEmpty()) {
        p.setFont(PixelFont(QStringLiteral("黑体"), r.height() * 0.18, false));
        p.setPen(QColor(240, 210, 150));
        p.drawText(QRectF(textLeft, titleHeight - r.height() * 0.12, r.width() - textLeft - 8,
                          r.height() * 0.4),
                   Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    }
    return pix;
}

}  // namespace kestrix::ui
