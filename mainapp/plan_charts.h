#pragma once
// The plan's charts, for where a reader would rather look than read: sales by product, cash
// balance by period, sales against the break-even, and sources and uses of capital. Each chart
// is white and drawn without animation, so it looks the same on screen, on paper and in a PDF,
// and is complete the moment it is built. The caller owns each chart it gets.
#include "plan/model.h"
#include "plan/statements.h"

#include <QChart>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace mainapp {

// Sales of each product per period as stacked bars, one set per product under its name in the
// plan ("Product or Service #N" when it has none); `periodHeadings` name the periods.
std::unique_ptr<QChart> salesByProductChart(const plan::Plan& plan, const std::vector<std::string>& periodHeadings);

// The ending cash of each period as a line with points over a zero line; a negative balance
// is marked in red.
std::unique_ptr<QChart> cashBalanceChart(const plan::PlanStatements& statements,
                                         const std::vector<std::string>& periodHeadings);

// Sales of each period as bars against the break-even level as a line: for a new business each
// month's sales against the average month's break-even sales of the first year, for an
// existing business each year's sales against that year's break-even sales. A year without a
// break-even (no positive gross margin) has no line.
std::unique_ptr<QChart> breakEvenChart(const plan::PlanStatements& statements, bool newBusiness,
                                       const std::vector<std::string>& periodHeadings);

// Sources and uses of capital as two stacked bars on one dollar scale: a gap between the bars
// shows uses that the sources do not cover, and each item is a segment named in the legend
// with its amount. Items of amount 0 are left out; an item without a name is called
// "Capital Source N" or "Capital Use N" after its place in the list.
std::unique_ptr<QChart> capitalChart(const plan::Plan& plan);

// Paints `chart` into `target` (in the painter's coordinates), laid out at the size `target`
// has on the painter's device in screen pixels (96 per inch), so text keeps its size on a
// printer or a PDF page whatever their resolution and whatever scale the painter works in.
// The chart need not be shown; one shown in a view keeps its size there.
void paintChart(QChart* chart, QPainter& painter, const QRectF& target);

// The chart drawn on white in an image of `size` pixels.
QImage renderChart(QChart* chart, QSize size);

} // namespace mainapp
