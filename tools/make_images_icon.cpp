// The program icon: a navy tile with a ruled sheet, a rising bar chart and a growth arrow.
// Below 48 pixels the sheet and arrow would turn to noise, so small sizes show the bars
// alone, snapped to whole pixels.
#include "make_images_art.h"
#include "make_images_palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace art {

namespace {

// Fills the tile with a diagonal gradient from top-left to bottom-right. At 256 the inset is 8, so
// the tile is 240 square with corner radius 46.08; below 48 the inset is 0 and the tile uses every
// pixel.
void drawTile(QPainter& p, int size)
{
    const double s = size;
    QLinearGradient tone(0, 0, s, s);
    tone.setColorAt(0.0, QColor(38, 72, 118));
    tone.setColorAt(1.0, palette::teal);
    p.setPen(Qt::NoPen);
    p.setBrush(tone);
    const double inset = s >= 48 ? s / 32 : 0;
    p.drawRoundedRect(QRectF(inset, inset, s - 2 * inset, s - 2 * inset), s * 0.18, s * 0.18);
}

void drawSmallMotif(QPainter& p, int size)
{
    // Three bars on a common baseline, whole pixels only.
    const int bar = std::max(3, static_cast<int>(std::lround(size * 0.19)));
    const int gap = std::max(1, size / 16);
    // For size 16: bar is 3, gap 1, total 11, left 2 and baseline 13. The heights are 5, 8 and 12,
    // so the tallest bar starts at row 1.
    const int total = 3 * bar + 2 * gap;
    const int left = (size - total) / 2;
    const int baseline = size - std::max(3, size / 5);
    const std::array<double, 3> share{0.30, 0.50, 0.72};
    // programIcon turns antialiasing on, so it is switched off here to keep bar edges on whole
    // pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const int height = static_cast<int>(std::lround(size * share[static_cast<std::size_t>(i)]));
        p.setBrush(i == 2 ? QColor(255, 214, 120) : QColor(234, 244, 244));
        p.drawRect(left + i * (bar + gap), baseline - height, bar, height);
    }
}

void drawLargeMotif(QPainter& p, int size)
{
    // Drawn in a 256-unit frame scaled to the icon, for example 0.1875 at 48. The outer save is
    // restored at the end, so the caller's painter is unchanged.
    p.save();
    p.scale(size / 256.0, size / 256.0);

    // The sheet.
    p.save();
    p.translate(112, 104);
    p.rotate(-6.0);
    const QRectF sheet(-62, -72, 124, 144);
    p.setPen(Qt::NoPen);
    // The offset shadow is drawn first so the sheet covers all of it except the lower-right edge.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(sheet.translated(5, 6), 6, 6);
    p.setBrush(palette::paper);
    p.drawRoundedRect(sheet, 6, 6);
    p.setBrush(QColor(220, 239, 241));
    p.drawRect(QRectF(sheet.left() + 2, sheet.top() + 2, sheet.width() - 4, 22));
    p.setPen(QPen(QColor(190, 204, 218), 3));
    // With the sheet spanning -72 to 72, this draws six rules, at y = -32, -14, 4, 22, 40 and 58.
    for (double y = sheet.top() + 40; y < sheet.bottom() - 8; y += 18)
        p.drawLine(QPointF(sheet.left() + 14, y), QPointF(sheet.right() - 14, y));
    p.restore();

    // The bars.
    constexpr double baseline = 222;
    constexpr std::array<double, 4> heights{52, 82, 116, 152};
    const std::array<QColor, 4> colours{palette::teal.lighter(120), palette::teal.lighter(135),
                                        palette::green.lighter(115), palette::green.lighter(130)};
    p.setPen(QPen(QColor(20, 40, 66), 4));
    for (std::size_t i = 0; i < heights.size(); ++i) {
        p.setBrush(colours[i]);
        // Four 30-wide bars at x = 70, 108, 146 and 184 stand on y = 222.
        p.drawRoundedRect(QRectF(70 + 38 * static_cast<double>(i), baseline - heights[i], 30, heights[i]), 4, 4);
    }

    // The arrow.
    QPainterPath curve;
    curve.moveTo(52, 176);
    curve.cubicTo(110, 164, 160, 130, 196, 70);
    // The wide dark stroke goes first and the gold one on top, which leaves a dark edge 4 units
    // wide on each side.
    for (const auto& [colour, width] : {std::pair{QColor(20, 40, 66), 18.0}, std::pair{palette::gold, 10.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
    const QPolygonF head{{212, 40}, {170, 66}, {212, 88}};
    p.setPen(QPen(QColor(20, 40, 66), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette::gold);
    p.drawPolygon(head);
    p.setPen(QPen(palette::gold, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(head);
    p.restore();
}

} // namespace

QImage programIcon(int size)
{
    // The image is premultiplied ARGB cleared to transparent, so the corners outside the rounded
    // tile stay transparent in the PNG.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawTile(p, size);
    // The switch at 48 matches drawTile's inset threshold.
    if (size >= 48)
        drawLargeMotif(p, size);
    else
        drawSmallMotif(p, size);
    return image;
}

} // namespace art
