/*
 * Draws the demo game's portraits and item pictures, each showing its index in seven-segment
 * figures, and encodes pictures the way the game stores them. `DrawPortrait` and `DrawItem` paint
 * into a fixed 100-unit frame scaled to the requested size, with colours and shapes chosen from
 * the index. `EncodeBlocks` turns a square image into 16-byte blocks. For each 4×4 tile it picks
 * two 5-6-5 end colours from the tile's per-channel extremes and a 2-bit palette index per pixel.
 * `PlainPixels` writes blue, green, red and 0 per pixel, optionally after 12 zero bytes.
 */
#include "demo/demo_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <string>

#include "core/portrait/texture.h"

namespace kestrix::demo {

namespace {

// Seven-segment digits (and the letter E), so the index shows without depending on fonts.
// Segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
std::uint8_t Segments(char c) {
    // Indexed by digit value. Bit k of each entry lights `seg[k]` in `DrawText7`, in the a..g
    // order described above.
    static constexpr std::array<std::uint8_t, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                             0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (c >= '0' && c <= '9')
        return kDigits[static_cast<std::size_t>(c - '0')];
    if (c == 'E')
        return 0x79;
    // Any other character lights no segment and leaves a blank cell.
    return 0;
}

void DrawText7(QPainter& p, const QRectF& box, const std::string& text, const QColor& ink) {
    // Every character gets an equal cell. In the portrait label (84.64 × 15.96 after the inset)
    // the text "E12" gives cells 28.2 wide, a digit width of min(22.6, 8.0) = 8.0, a height of
    // 14.4 and a stroke of 1.6.
    const qreal cellW = box.width() / static_cast<qreal>(text.size());
    const qreal w = std::min(cellW * 0.8, box.height() * 0.5);
    const qreal h = box.height() * 0.9;
    const qreal t = std::max<qreal>(1.0, w * 0.2);
    // `save`/`restore` keep the caller's pen and brush after the segments are filled.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const qreal x = box.left() + cellW * static_cast<qreal>(i) + (cellW - w) / 2;
        const qreal y = box.top() + (box.height() - h) / 2;
        const std::uint8_t s = Segments(text[i]);
        const QRectF seg[7] = {
            {x, y, w, t},                      // a
            {x + w - t, y, t, h / 2},          // b
            {x + w - t, y + h / 2, t, h / 2},  // c
            {x, y + h - t, w, t},              // d
            {x, y + h / 2, t, h / 2},          // e
            {x, y, t, h / 2},                  // f
            {x, y + (h - t) / 2, w, t},        // g
        };
        // Bit k of the mask selects `seg[k]`, so the bit order must match the order of the
        // rectangles above.
        for (int k = 0; k < 7; ++k) {
            if (s & (1 << k))
                p.drawRect(seg[k]);
        }
    }
    p.restore();
}

QColor Hue(int index, int saturation, int value) {
    // Hues step 47 degrees per index, so index 3 gives hue 141 and neighbouring indices are
    // clearly apart.
    return QColor::fromHsv((index * 47) % 360, saturation, value);
}

void DrawLabel(QPainter& p, const QRectF& box, const std::string& text) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 244, 226));
    p.drawRect(box);
    DrawText7(p,
              box.adjusted(box.width() * 0.04, box.height() * 0.12, -box.width() * 0.04,
                           -box.height() * 0.12),
              text, QColor(20, 20, 20));
}

}  // namespace

QImage DrawPortrait(PortraitSet set, int index, int w, int h, int side) {
    // Anything outside the top-left w × h stays dark grey. The clip keeps the drawing from
    // spilling into it.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(30, 30, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(0, 0, w, h);
    // Drawn in a 100 x 125 frame scaled to the picture.
    p.scale(w / 100.0, h / 125.0);
    const bool extended = set == PortraitSet::Extended;
    // The extended set has a duller, darker background than the main set for the same index.
    p.fillRect(QRectF(0, 0, 100, 125), Hue(index, extended ? 90 : 60, extended ? 150 : 210));
    p.setPen(Qt::NoPen);
    // Robe and collar.
    p.setBrush(Hue(index * 7 + 120, 170, 150));
    QPainterPath robe;
    robe.moveTo(8, 125);
    robe.cubicTo(10, 88, 28, 80, 50, 80);
    robe.cubicTo(72, 80, 90, 88, 92, 125);
    robe.closeSubpath();
    p.drawPath(robe);
    p.setBrush(QColor(240, 240, 235));
    QPainterPath collar;
    collar.moveTo(40, 81);
    collar.lineTo(50, 100);
    collar.lineTo(60, 81);
    collar.closeSubpath();
    p.drawPath(collar);
    // Neck, face, ears.
    const QColor skin(235, 196, 160);
    p.setBrush(skin);
    p.drawRect(QRectF(43, 62, 14, 20));
    p.drawEllipse(QRectF(29, 27, 42, 50));
    p.drawEllipse(QRectF(25, 46, 8, 12));
    p.drawEllipse(QRectF(67, 46, 8, 12));
    // Hair, with a topknot for men and long hair for every fifth portrait.
    p.setBrush(QColor(25, 22, 20));
    // Indexes 4, 9, 14, … get long hair; all other indexes get the topknot.
    if (index % 5 == 4) {
        // Angles are in sixteenths of a degree, so 0 to 180 × 16 draws the upper half of the
        // ellipse.
        p.drawChord(QRectF(27, 24, 46, 40), 0, 180 * 16);
        p.drawRect(QRectF(26, 40, 7, 40));
        p.drawRect(QRectF(67, 40, 7, 40));
    } else {
        p.drawChord(QRectF(29, 25, 42, 30), 0, 180 * 16);
        p.drawRoundedRect(QRectF(45, 14, 10, 16), 3, 3);
    }
    // Eyes, brows, mouth.
    p.drawEllipse(QRectF(39, 49, 6, 4));
    p.drawEllipse(QRectF(55, 49, 6, 4));
    p.setPen(QPen(QColor(25, 22, 20), 2));
    // The outer end of each brow rises by 0, 1 or 2 units with `index % 3`.
    p.drawLine(QLineF(37, 44 - index % 3, 46, 45));
    p.drawLine(QLineF(54, 45, 63, 44 - index % 3));
    p.setPen(QPen(QColor(150, 60, 50), 2));
    p.drawLine(QLineF(45, 66, 55, 66));
    // The index on a label, "E" before it in the extended set. Appended rather than prefixed with
    // operator+: GCC 12 at -O3 reports a false -Wrestrict inside std::string's insert at 0.
    std::string label = extended ? "E" : "";
    label += std::to_string(index);
    // The label fills the bottom strip of the 125-unit frame, below the robe's widest part.
    DrawLabel(p, QRectF(4, 101, 92, 21), label);
    p.end();
    return image;
}

QImage DrawItem(int index, int w, int h, int wp, int hp) {
    // Outside the w × h drawing area the image stays black.
    QImage image(wp, hp, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(0, 0, w, h);
    p.scale(w / 100.0, h / 100.0);
    p.fillRect(QRectF(0, 0, 100, 100), QColor(236, 226, 200));
    p.setPen(QPen(QColor(60, 40, 20), 2));
    const QColor body = Hue(index * 3 + 20, 150, 170);
    p.setBrush(body);
    // The shape repeats every four indices. For example, index 6 draws the scroll and index 7 the
    // tea caddy.
    switch (index % 4) {
        case 0: {  // tea bowl
            QPainterPath bowl;
            bowl.moveTo(18, 28);
            bowl.cubicTo(18, 70, 82, 70, 82, 28);
            bowl.closeSubpath();
            p.drawPath(bowl);
            p.drawRect(QRectF(40, 62, 20, 8));
            break;
        }
        case 1:  // sword in its scabbard
            p.save();
            p.translate(50, 38);
            p.rotate(-30);
            p.drawRoundedRect(QRectF(-40, -4, 62, 8), 3, 3);
            p.setBrush(QColor(40, 30, 30));
            p.drawRect(QRectF(22, -3, 20, 6));
            p.setBrush(QColor(200, 170, 60));
            p.drawEllipse(QRectF(18, -7, 5, 14));
            p.restore();
            break;
        case 2:  // scroll
            p.drawRect(QRectF(26, 12, 48, 54));
            p.setBrush(QColor(120, 80, 40));
            p.drawRoundedRect(QRectF(20, 8, 60, 7), 3, 3);
            p.drawRoundedRect(QRectF(20, 63, 60, 7), 3, 3);
            p.setPen(QPen(QColor(30, 30, 30), 2));
            for (int k = 0; k < 3; ++k)
                p.drawLine(QLineF(40 + 10 * k, 20, 40 + 10 * k, 56));
            break;
        default: {  // tea caddy
            p.drawEllipse(QRectF(28, 22, 44, 46));
            p.setBrush(QColor(240, 240, 230));
            p.drawRect(QRectF(42, 12, 16, 12));
            break;
        }
    }
    // The item label shows the bare index, with no set prefix.
    DrawLabel(p, QRectF(20, 76, 60, 20), std::to_string(index));
    p.end();
    return image;
}

namespace {

std::uint16_t To565(int r, int g, int b) {
    // The nearest 5- and 6-bit values under the game's expansion.
    auto nearest = [](int v, int levels, auto expand) {
        int best = 0;
        int bestError = 1 << 30;
        int guess = v * (levels - 1) / 255;
        // The bounds are clamped so the search never tries a level below 0 or above `levels` − 1.
        for (int c = std::max(0, guess - 1); c <= std::min(levels - 1, guess + 1); ++c) {
            const int error = std::abs(expand(static_cast<unsigned>(c)) - v);
            if (error < bestError) {
                bestError = error;
                best = c;
            }
        }
        return best;
    };
    const int r5 = nearest(r, 32, [](unsigned c) { return int{Expand5(c)}; });
    const int g6 = nearest(g, 64, [](unsigned c) { return int{Expand6(c)}; });
    const int b5 = nearest(b, 32, [](unsigned c) { return int{Expand5(c)}; });
    // Red takes the top 5 bits, green the middle 6 and blue the low 5, so pure red (31, 0, 0)
    // packs to 0xF800.
    return static_cast<std::uint16_t>((r5 << 11) | (g6 << 5) | b5);
}

std::array<int, 3> Expanded(std::uint16_t c) {
    // Unpacks the three fields of a 5-6-5 value and expands them back to 0..255, as the game
    // would.
    return {Expand5(c >> 11), Expand6((c >> 5) & 63), Expand5(c & 31)};
}

}  // namespace

// Walks the tiles row by row, left to right. The side is taken from the width alone, so the image
// must be square with a side that is a multiple of 4. At 16 bytes per 16 pixels the output is
// exactly side × side bytes.
std::vector<std::uint8_t> EncodeBlocks(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int side = image.width();
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(side) * side);
    for (int by = 0; by < side; by += 4) {
        for (int bx = 0; bx < side; bx += 4) {
            std::array<std::array<int, 3>, 16> texels;
            // Start at the opposite extremes so the first texel sets both bounds.
            std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
            for (int y = 0; y < 4; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(by + y));
                for (int x = 0; x < 4; ++x) {
                    const QRgb c = row[bx + x];
                    texels[static_cast<std::size_t>(y * 4 + x)] = {qRed(c), qGreen(c), qBlue(c)};
                    for (std::size_t k = 0; k < 3; ++k) {
                        lo[k] = std::min(lo[k], texels[static_cast<std::size_t>(y * 4 + x)][k]);
                        hi[k] = std::max(hi[k], texels[static_cast<std::size_t>(y * 4 + x)][k]);
                    }
                }
            }
            // The two end colours are the per-channel maximum and minimum of the tile. They need
            // not be the colour of any actual texel.
            const std::uint16_t c0 = To565(hi[0], hi[1], hi[2]);
            const std::uint16_t c1 = To565(lo[0], lo[1], lo[2]);
            const auto p0 = Expanded(c0), p1 = Expanded(c1);
            // The palette holds the two ends and the points a third and two thirds of the way
            // between them. With channel values 255 and 0 the middle entries are (510 + 0 + 1) / 3
            // = 170 and (255 + 1) / 3 = 85.
            std::array<std::array<int, 3>, 4> palette{p0, p1, p0, p0};
            for (std::size_t k = 0; k < 3; ++k) {
                palette[2][k] = (2 * p0[k] + p1[k] + 1) / 3;
                palette[3][k] = (p0[k] + 2 * p1[k] + 1) / 3;
            }
            // The first 8 bytes, all 0xFF, form the opaque alpha half. The remaining bytes start
            // at zero and are all written below.
            std::uint8_t block[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            // Each end colour is stored low byte first.
            block[8] = static_cast<std::uint8_t>(c0);
            block[9] = static_cast<std::uint8_t>(c0 >> 8);
            block[10] = static_cast<std::uint8_t>(c1);
            block[11] = static_cast<std::uint8_t>(c1 >> 8);
            for (int y = 0; y < 4; ++y) {
                std::uint8_t bits = 0;
                for (int x = 0; x < 4; ++x) {
                    const auto& t = texels[static_cast<std::size_t>(y * 4 + x)];
                    int best = 0;
                    int bestError = 1 << 30;
                    // Each texel takes the palette entry nearest in squared RGB distance; on a tie
                    // the lower index wins.
                    for (int i = 0; i < 4; ++i) {
                        int error = 0;
                        for (std::size_t k = 0; k < 3; ++k) {
                            const int d = t[k] - palette[static_cast<std::size_t>(i)][k];
                            error += d * d;
                        }
                        if (error < bestError) {
                            bestError = error;
                            best = i;
                        }
                    }
                    // Pixel x of the row takes bits 2x and 2x + 1. For example, palette entry 3 at
                    // x = 2 adds 0x30.
                    bits = static_cast<std::uint8_t>(bits | (best << (2 * x)));
                }
                block[12 + y] = bits;
            }
            out.insert(out.end(), block, block + 16);
        }
    }
    return out;
}

std::vector<std::uint8_t> PlainPixels(const QImage& source, bool withPrefix) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // With `withPrefix` the vector starts with 12 zero bytes, and the pixels follow them.
    std::vector<std::uint8_t> out(withPrefix ? 12 : 0, 0);
    out.reserve(out.size() + static_cast<std::size_t>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The bytes go out row by row, top to bottom, in blue, green, red order, with a zero
            // fourth byte.
            out.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
            out.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
            out.push_back(static_cast<std::uint8_t>(qRed(row[x])));
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace kestrix::demo
