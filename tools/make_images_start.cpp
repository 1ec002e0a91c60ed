// The Introduction page's picture: a ruled ledger sheet behind a rising bar chart with a
// growth arrow, in soft colours, on the left; a plain light field on the right, where the
// page's welcome text box sits.
#include "make_images_art.h"
#include "make_images_palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

constexpr int kWidth = 555;  // the Introduction panel, 8325 x 5205 twips
constexpr int kHeight = 347;
constexpr int kMotifWidth = 232; // the part left of the welcome text box

const QColor kField(247, 249, 251);

void drawBackground(QPainter& p)
{
    p.fillRect(0, 0, kWidth, kHeight, kField);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(214, 228, 240));
    sky.setColorAt(1.0, QColor(241, 246, 250));
    p.fillRect(0, 0, kMotifWidth, kHeight, sky);
    p.fillRect(kMotifWidth, 0, 1, kHeight, QColor(197, 211, 224));
}

// A ledger sheet: header band, ruled lines, a margin and two amount columns filled with
// strokes that stand for figures.
void drawLedger(QPainter& p)
{
    p.save();
    p.translate(112, 112);
    p.rotate(-5.0);
    const QRectF sheet(-64, -78, 128, 156);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(31, 58, 95, 38));
    p.drawRoundedRect(sheet.translated(5, 6), 3, 3);

    p.setBrush(palette::paper);
    p.setPen(QPen(QColor(184, 198, 212), 1));
    p.drawRoundedRect(sheet, 3, 3);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 239, 241));
    p.drawRect(QRectF(sheet.left() + 1, sheet.top() + 1, sheet.width() - 2, 17));
    p.setBrush(QColor(42, 127, 142, 150));
    p.drawRect(QRectF(sheet.left() + 10, sheet.top() + 7, 44, 4));

    const double columnA = sheet.left() + 82; // right edges of the two amount columns
    const double columnB = sheet.right() - 8;
    p.setPen(QPen(QColor(213, 224, 234), 1));
    for (double y = sheet.top() + 30; y < sheet.bottom() - 4; y += 11)
        p.drawLine(QPointF(sheet.left() + 4, y), QPointF(sheet.right() - 4, y));
    p.setPen(QPen(QColor(227, 163, 163), 1));
    p.drawLine(QPointF(sheet.left() + 16, sheet.top() + 18), QPointF(sheet.left() + 16, sheet.bottom() - 2));
    p.setPen(QPen(QColor(213, 224, 234), 1));
    p.drawLine(QPointF(columnA + 5, sheet.top() + 18), QPointF(columnA + 5, sheet.bottom() - 2));

    // Figures: a label stroke on the left, right-aligned amounts in both columns.
    constexpr std::array<int, 11> labels{34, 26, 40, 30, 22, 36, 28, 38, 24, 32, 30};
    constexpr std::array<int, 11> amountsA{18, 22, 14, 20, 16, 24, 18, 12, 20, 22, 26};
    constexpr std::array<int, 11> amountsB{20, 16, 22, 18, 24, 14, 22, 18, 16, 24, 28};
    const QColor figure(135, 149, 163);
    p.setPen(Qt::NoPen);
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const double y = sheet.top() + 24 + 11 * static_cast<double>(row);
        const bool total = row + 1 == labels.size();
        p.setBrush(total ? palette::navy : figure);
        p.drawRect(QRectF(sheet.left() + 20, y, labels[row], 2.2));
        p.drawRect(QRectF(columnA - amountsA[row], y, amountsA[row], 2.2));
        p.drawRect(QRectF(columnB - amountsB[row], y, amountsB[row], 2.2));
    }
    p.restore();
}

void drawBarChart(QPainter& p)
{
    constexpr double baseline = 306;
    constexpr std::array<double, 5> heights{46, 72, 100, 132, 166};
    constexpr double barWidth = 26, pitch = 36, firstLeft = 30;

    QRadialGradient shadow(QPointF(118, baseline + 4), 110);
    shadow.setColorAt(0.0, QColor(31, 58, 95, 60));
    shadow.setColorAt(1.0, QColor(31, 58, 95, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QRectF(10, baseline - 8, 216, 24));

    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double t = static_cast<double>(i) / (heights.size() - 1);
        const QColor base(static_cast<int>(42 + t * (92 - 42)), static_cast<int>(127 + t * (164 - 127)),
                          static_cast<int>(142 + t * (104 - 142)));
        const QRectF bar(firstLeft + pitch * static_cast<double>(i), baseline - heights[i], barWidth, heights[i]);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0.0, base.lighter(125));
        shade.setColorAt(1.0, base);
        p.setBrush(shade);
        QPainterPath path;
        path.addRoundedRect(bar.adjusted(0, 0, 0, 4), 3, 3); // rounded top, square foot
        p.save();
        p.setClipRect(QRectF(0, 0, kMotifWidth, baseline));
        p.drawPath(path);
        p.restore();
    }
    p.setPen(QPen(palette::navy, 2));
    p.drawLine(QPointF(18, baseline + 1), QPointF(216, baseline + 1));
}

void drawGrowthArrow(QPainter& p)
{
    QPainterPath curve;
    curve.moveTo(26, 262);
    curve.cubicTo(80, 246, 140, 210, 196, 112);
    const QPointF tip(204, 96);

    // A white halo keeps the arrow readable where it crosses the bars.
    for (const auto& [colour, width] : {std::pair{QColor(255, 255, 255, 210), 8.0}, std::pair{palette::gold, 4.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
    QPolygonF head{tip, {182, 108}, {200, 122}};
    p.setPen(QPen(QColor(255, 255, 255, 210), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette::gold);
    p.drawPolygon(head);
    p.setPen(QPen(palette::gold, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(head);
}

// A quiet accent under the welcome text.
void drawAccent(QPainter& p)
{
    QLinearGradient fade(kMotifWidth + 16, 0, kWidth - 16, 0);
    fade.setColorAt(0.0, QColor(42, 127, 142, 150));
    fade.setColorAt(1.0, QColor(42, 127, 142, 0));
    p.fillRect(QRectF(kMotifWidth + 16, kHeight - 12, kWidth - kMotifWidth - 32, 2), fade);
}

} // namespace

QImage introductionPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawBackground(p);
    drawLedger(p);
    drawBarChart(p);
    drawGrowthArrow(p);
    drawAccent(p);
    return image;
}

} // namespace art
