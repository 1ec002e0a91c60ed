// The four 36 x 27 panel pictures. Straight edges sit on pixel boundaries (half-pixel offsets
// for one-pixel lines) so they stay sharp at their only size; curves are antialiased.
#include "make_images_art.h"
#include "make_images_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace art {

namespace {

constexpr int kWidth = 36;
constexpr int kHeight = 27;

QImage blankButton()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(palette::buttonFace);
    return image;
}

// A sheet of paper with a folded top-right corner and ruled lines in the given colour.
// left/top is the sheet's top-left pixel; the sheet is 16 x 22 pixels.
void drawSheet(QPainter& p, int left, int top, const QColor& lineColour, int lineLength)
{
    const double l = left + 0.5, t = top + 0.5, r = left + 15.5, b = top + 21.5;
    constexpr double fold = 5;
    QPolygonF outline{{l, t}, {r - fold, t}, {r, t + fold}, {r, b}, {l, b}};
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(palette::ink, 1));
    p.setBrush(palette::paper);
    p.drawPolygon(outline);
    QPolygonF corner{{r - fold, t}, {r - fold, t + fold}, {r, t + fold}};
    p.setBrush(palette::paperFold);
    p.drawPolygon(corner);

    p.setPen(QPen(lineColour, 1));
    for (int y = top + 8; y <= top + 18; y += 3)
        p.drawLine(left + 3, y, left + 2 + lineLength, y);
    p.drawLine(left + 3, top + 5, left + 7, top + 5);
}

} // namespace

QImage showExampleButton()
{
    QImage image = blankButton();
    QPainter p(&image);
    drawSheet(p, 5, 2, palette::rule, 10);

    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(22.5, 13.5);
    constexpr double radius = 6.0;
    p.setPen(QPen(palette::navy, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27.0, 18.0), QPointF(31.5, 22.5));
    p.setPen(QPen(palette::navy, 2.0));
    p.setBrush(palette::lens);
    p.drawEllipse(centre, radius, radius);
    // A glint on the lens.
    p.setPen(QPen(QColor(255, 255, 255), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - 3.6, centre.y() - 3.6, 7.2, 7.2), 100 * 16, 70 * 16);
    return image;
}

QImage backToAnswersButton()
{
    QImage image = blankButton();
    QPainter p(&image);
    drawSheet(p, 5, 2, palette::answerBlue, 10);

    // The pencil lies along a 45 degree diagonal, its point down-left on the sheet.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(16.0, 22.0);
    p.rotate(-45.0);
    constexpr double half = 2.6;
    const QColor outline(90, 66, 24);
    p.setPen(QPen(outline, 0.9));
    // Eraser, ferrule, body, bare wood, graphite: from the far end to the point.
    p.setBrush(QColor(232, 138, 138));
    p.drawRect(QRectF(18.5, -half, 3.0, 2 * half));
    p.setBrush(QColor(176, 180, 186));
    p.drawRect(QRectF(16.5, -half, 2.0, 2 * half));
    p.setBrush(QColor(242, 177, 52));
    p.drawRect(QRectF(5.0, -half, 11.5, 2 * half));
    p.setBrush(QColor(236, 204, 160));
    p.drawPolygon(QPolygonF{{5.0, -half}, {5.0, half}, {0.0, 0.0}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    p.drawPolygon(QPolygonF{{1.8, -0.95}, {1.8, 0.95}, {0.0, 0.0}});
    return image;
}

QImage inProgressButton()
{
    QImage image = blankButton();
    QPainter p(&image);

    // Glass: two bulbs meeting at a narrow neck between the frame's caps.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath glassPath;
    glassPath.moveTo(12.5, 5.0);
    glassPath.lineTo(23.5, 5.0);
    glassPath.cubicTo(23.5, 10.0, 19.0, 11.5, 19.0, 13.5);
    glassPath.cubicTo(19.0, 15.5, 23.5, 17.0, 23.5, 22.0);
    glassPath.lineTo(12.5, 22.0);
    glassPath.cubicTo(12.5, 17.0, 17.0, 15.5, 17.0, 13.5);
    glassPath.cubicTo(17.0, 11.5, 12.5, 10.0, 12.5, 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::glass);
    p.drawPath(glassPath);

    // Sand: what is left above, the heap below and the thin stream between.
    p.save();
    p.setClipPath(glassPath);
    p.setBrush(palette::sand);
    p.drawRect(QRectF(10.0, 9.5, 16.0, 5.0));
    QPainterPath heap;
    heap.moveTo(11.0, 22.0);
    heap.cubicTo(14.0, 18.0, 16.5, 17.0, 18.0, 17.0);
    heap.cubicTo(19.5, 17.0, 22.0, 18.0, 25.0, 22.0);
    heap.closeSubpath();
    p.drawPath(heap);
    p.restore();
    p.setPen(QPen(palette::sand, 1.0));
    p.drawLine(QPointF(18.0, 13.5), QPointF(18.0, 17.5));

    p.setPen(QPen(palette::ink, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glassPath);

    // Wooden caps, straight and pixel aligned.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::wood);
    p.drawRect(10, 2, 16, 3);
    p.drawRect(10, 22, 16, 3);
    return image;
}

QImage completeButton()
{
    QImage image = blankButton();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(18.0, 13.5);
    p.setPen(QPen(palette::darkGreen, 1.0));
    p.setBrush(palette::green);
    p.drawEllipse(centre, 11.0, 11.0);
    p.setPen(QPen(QColor(255, 255, 255), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{12.5, 13.5}, {16.5, 17.5}, {23.5, 9.5}});
    return image;
}

} // namespace art
