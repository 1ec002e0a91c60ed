#include "mainapp/plan_charts.h"

#include "mainapp/dollar_axis.h"
#include "mainapp/heading_lines.h"
#include "mainapp/window_style.h"

#include "core/numbers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPaintDevice>
#include <QPainter>
#include <QStackedBarSeries>

#include <algorithm>
#include <memory>

namespace mainapp {

namespace {

// Colours that stay apart for readers with a colour-vision deficiency and in grey print.
const QColor kSeriesColours[] = {QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00),
                                 QColor(0x00, 0x9e, 0x73), QColor(0xd5, 0x5e, 0x00),
                                 QColor(0xcc, 0x79, 0xa7), QColor(0x56, 0xb4, 0xe9),
                                 QColor(0x8c, 0x6d, 0x31), QColor(0x59, 0x59, 0x59),
                                 QColor(0xf0, 0xe4, 0x42), QColor(0x7b, 0x3f, 0x9e)};
constexpr double kScreenDpi = 96;
// The width that the period labels share side by side in the smallest chart drawn (a third of a
// page, or a window beside a legend); labels that need more are turned to fit.
constexpr double kPeriodLabelsWidth = 400;

QColor seriesColour(std::size_t index)
{
    return kSeriesColours[index % std::size(kSeriesColours)];
}

QString dollars(double amount)
{
    return QString::fromStdString(core::formatNumber(amount, "$#,#0;-$#,#0"));
}

std::unique_ptr<QChart> newChart(const QString& title)
{
    auto chart = std::make_unique<QChart>();
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor::fromString(windowstyle::headingInk()));
    QFont legendFont = chart->legend()->font();
    legendFont.setPointSizeF(10);
    chart->legend()->setFont(legendFont);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The heading of a period; a period without one (headings shorter than the figures) is
// called by its number rather than left out.
QString periodHeading(const std::vector<std::string>& headings, std::size_t period)
{
    return period < headings.size() ? QString::fromStdString(headings[period])
                                     : QString::number(period + 1);
}

QFont axisFont()
{
    QFont font;
    font.setPointSizeF(9);
    return font;
}

// The periods as categories. A heading on one line upright is cut short where it is longer than
// Qt Charts lets the axis grow ("Projection (Dec..."): where the periods leave room for two lines
// each, the headings stand on the lines of headingLines ("Projection" over "(Dec - 2029)"). Many
// periods or long lines would be cut short side by side ("Proje..."): the labels then stand
// upright (at a slant Qt Charts still cuts them short).
std::unique_ptr<QBarCategoryAxis> periodAxis(const std::vector<std::string>& headings, std::size_t periods)
{
    constexpr double kLabelGap = 12;
    auto axis = std::make_unique<QBarCategoryAxis>();
    axis->setLabelsFont(axisFont());
    const QFontMetricsF metrics(axisFont());
    const bool twoLines = static_cast<double>(periods) * (2 * metrics.lineSpacing() + kLabelGap)
        <= kPeriodLabelsWidth;
    double widest = 0;
    for (std::size_t period = 0; period < periods; ++period) {
        const QString heading = periodHeading(headings, period);
        QStringList lines = twoLines ? headingLines(heading.toStdString()) : QStringList{heading};
        for (QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
            line = line.toHtmlEscaped();
        }
        axis->append(lines.join(QStringLiteral("<br>")));
    }
    if (static_cast<double>(periods) * (widest + kLabelGap) > kPeriodLabelsWidth)
        axis->setLabelsAngle(-90);  // read from bottom to top
    return axis;
}

// The dollar scale of a chart, labelled in the axes' font.
std::unique_ptr<QCategoryAxis> amountAxis(double low, double high)
{
    std::unique_ptr<QCategoryAxis> axis = dollarAxis(low, high);
    axis->setLabelsFont(axisFont());
    return axis;
}

// Gives `axis` to `chart` at `alignment`: the chart owns it from then on.
template <typename Axis>
Axis* giveAxis(QChart& chart, std::unique_ptr<Axis> axis, Qt::Alignment alignment)
{
    chart.addAxis(axis.get(), alignment);
    return axis.release();
}

void attach(QAbstractSeries* series, QAbstractAxis* horizontal, QAbstractAxis* vertical)
{
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

double amountAt(const std::vector<double>& amounts, std::size_t period)
{
    return period < amounts.size() ? amounts[period] : 0;
}

QString productName(const plan::ProductSales& sales, std::size_t index)
{
    return sales.name.empty() ? QStringLiteral("Product or Service #%1").arg(index + 1)
                              : QString::fromStdString(sales.name);
}

QString capitalItemName(const plan::NamedAmount& item, const QString& unnamed, std::size_t index)
{
    return item.name.empty() ? QStringLiteral("%1 %2").arg(unnamed).arg(index + 1)
                             : QString::fromStdString(item.name);
}

} // namespace

std::unique_ptr<QChart> salesByProductChart(const plan::Plan& plan, const std::vector<std::string>& periodHeadings)
{
    std::unique_ptr<QChart> chart = newChart(QStringLiteral("Sales by Product"));
    // Up to ten product names: a column beside the bars keeps each name whole, where a row
    // below them would cut the names short.
    chart->legend()->setAlignment(Qt::AlignRight);
    const auto periods = static_cast<std::size_t>(std::max(plan.periods, 0));
    auto* series = new QStackedBarSeries;
    series->setBarWidth(0.6);
    // Stacks grow up from zero for sales and down for returns typed as negative figures.
    std::vector<double> above(periods, 0);
    std::vector<double> below(periods, 0);
    for (std::size_t product = 0; product < plan.sales.size(); ++product) {
        const plan::ProductSales& sales = plan.sales[product];
        auto* set = new QBarSet(productName(sales, product));
        set->setColor(seriesColour(product));
        set->setBorderColor(Qt::white);
        for (std::size_t period = 0; period < periods; ++period) {
            const double amount = amountAt(sales.cash, period) + amountAt(sales.onAccount, period);
            set->append(amount);
            (amount < 0 ? below : above)[period] += amount;
        }
        series->append(set);
    }
    chart->addSeries(series);
    const double high = periods ? *std::max_element(above.begin(), above.end()) : 0;
    const double low = periods ? *std::min_element(below.begin(), below.end()) : 0;
    QBarCategoryAxis* horizontal = giveAxis(*chart, periodAxis(periodHeadings, periods), Qt::AlignBottom);
    attach(series, horizontal, giveAxis(*chart, amountAxis(low, high), Qt::AlignLeft));
    return chart;
}

std::unique_ptr<QChart> cashBalanceChart(const plan::PlanStatements& statements,
                                         const std::vector<std::string>& periodHeadings)
{
    std::unique_ptr<QChart> chart = newChart(QStringLiteral("Cash Balance"));
    const std::size_t periods = statements.cashFlow.size();
    auto* balance = new QLineSeries;
    balance->setName(QStringLiteral("Ending Cash"));
    balance->setPen(QPen(seriesColour(0), 2.5));
    balance->setPointsVisible(true);
    balance->setMarkerSize(9);
    double low = 0;
    double high = 0;
    for (std::size_t period = 0; period < periods; ++period) {
        const double cash = statements.cashFlow[period].endingCash;
        balance->append(static_cast<double>(period), cash);
        if (cash < 0)
            balance->setPointConfiguration(static_cast<int>(period), QXYSeries::PointConfiguration::Color,
                                           QColor::fromString(windowstyle::warningInk()));
        low = std::min(low, cash);
        high = std::max(high, cash);
    }
    // The zero line runs the full width of the plot, from the left edge of the first period
    // to the right edge of the last.
    auto* zero = new QLineSeries;
    zero->setPen(QPen(Qt::black, 1.5));
    zero->append(-0.5, 0);
    zero->append(static_cast<double>(periods) - 0.5, 0);
    chart->addSeries(zero);
    chart->addSeries(balance);
    chart->legend()->markers(zero).constFirst()->setVisible(false);
    QBarCategoryAxis* horizontal = giveAxis(*chart, periodAxis(periodHeadings, periods), Qt::AlignBottom);
    QCategoryAxis* vertical = giveAxis(*chart, amountAxis(low, high), Qt::AlignLeft);
    attach(zero, horizontal, vertical);
    attach(balance, horizontal, vertical);
    return chart;
}

std::unique_ptr<QChart> breakEvenChart(const plan::PlanStatements& statements, bool newBusiness,
                                       const std::vector<std::string>& periodHeadings)
{
    std::unique_ptr<QChart> chart = newChart(QStringLiteral("Sales and Break-Even"));
    const std::vector<double>& sales = statements.sales.total;
    const std::size_t periods = sales.size();
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.6);
    auto* set = new QBarSet(QStringLiteral("Sales"));
    set->setColor(seriesColour(0));
    set->setBorderColor(Qt::white);
    double low = 0;
    double high = 0;
    for (const double amount : sales) {
        set->append(amount);
        low = std::min(low, amount);
        high = std::max(high, amount);
    }
    bars->append(set);
    chart->addSeries(bars);
    // The level as a line across the periods it holds for: every month of a new business's
    // year, or the width of its own year's bar.
    std::vector<QLineSeries*> levels;
    const auto addLevel = [&](double level, double from, double to) {
        auto* line = new QLineSeries;
        line->setName(newBusiness ? QStringLiteral("Monthly Break-Even Sales: %1").arg(dollars(level))
                                  : QStringLiteral("Break-Even Sales"));
        line->setPen(QPen(QColor::fromString(windowstyle::warningInk()), 2.5, Qt::DashLine));
        line->append(from, level);
        line->append(to, level);
        chart->addSeries(line);
        levels.push_back(line);
        low = std::min(low, level);
        high = std::max(high, level);
    };
    if (newBusiness) {
        if (!statements.breakEven.empty() && statements.breakEven.front().monthlyBreakEvenSales)
            addLevel(*statements.breakEven.front().monthlyBreakEvenSales, -0.5, static_cast<double>(periods) - 0.5);
    } else {
        for (std::size_t year = 0; year < statements.breakEven.size() && year < periods; ++year)
            if (const auto level = statements.breakEven[year].breakEvenSales)
                addLevel(*level, static_cast<double>(year) - 0.4, static_cast<double>(year) + 0.4);
    }
    // One legend entry names the level, however many years draw it.
    for (std::size_t line = 1; line < levels.size(); ++line)
        chart->legend()->markers(levels[line]).constFirst()->setVisible(false);
    QBarCategoryAxis* horizontal = giveAxis(*chart, periodAxis(periodHeadings, periods), Qt::AlignBottom);
    QCategoryAxis* vertical = giveAxis(*chart, amountAxis(low, high), Qt::AlignLeft);
    attach(bars, horizontal, vertical);
    for (QLineSeries* line : levels)
        attach(line, horizontal, vertical);
    return chart;
}

std::unique_ptr<QChart> capitalChart(const plan::Plan& plan)
{
    std::unique_ptr<QChart> chart = newChart(QStringLiteral("Sources and Uses of Capital"));
    chart->legend()->setAlignment(Qt::AlignRight);
    // Horizontal bars are drawn from the bottom: Uses is category 0, Sources above it.
    enum Bar { UsesBar, SourcesBar };
    auto* series = new QHorizontalStackedBarSeries;
    series->setBarWidth(0.55);
    double totals[2] = {0, 0};
    // Each bar's stack grows right from zero, and left for an amount typed as negative.
    double above[2] = {0, 0};
    double below[2] = {0, 0};
    std::size_t colour = 0;
    const auto addItems = [&](const std::vector<plan::NamedAmount>& items, const QString& unnamed, Bar bar) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            const plan::NamedAmount& item = items[index];
            if (item.amount == 0)
                continue;
            auto* set = new QBarSet(capitalItemName(item, unnamed, index) + QStringLiteral(": ")
                                    + dollars(item.amount));
            set->setColor(seriesColour(colour++));
            set->setBorderColor(Qt::white);
            *set << (bar == UsesBar ? item.amount : 0) << (bar == SourcesBar ? item.amount : 0);
            series->append(set);
            totals[bar] += item.amount;
            (item.amount < 0 ? below : above)[bar] += item.amount;
        }
    };
    addItems(plan.capitalSources, QStringLiteral("Capital Source"), SourcesBar);
    addItems(plan.capitalUses, QStringLiteral("Capital Use"), UsesBar);
    chart->addSeries(series);
    auto bars = std::make_unique<QBarCategoryAxis>();
    bars->append({QStringLiteral("Uses: ") + dollars(totals[UsesBar]),
                  QStringLiteral("Sources: ") + dollars(totals[SourcesBar])});
    std::unique_ptr<QCategoryAxis> amounts = amountAxis(std::min(below[UsesBar], below[SourcesBar]),
                                                        std::max(above[UsesBar], above[SourcesBar]));
    bars->setLabelsFont(axisFont());
    QCategoryAxis* horizontal = giveAxis(*chart, std::move(amounts), Qt::AlignBottom);
    attach(series, horizontal, giveAxis(*chart, std::move(bars), Qt::AlignLeft));
    return chart;
}

void paintChart(QChart* chart, QPainter& painter, const QRectF& target)
{
    // The size of `target` on the device, whatever scale the painter works in.
    const QSizeF onDevice = painter.combinedTransform().mapRect(target).size();
    const QPaintDevice* device = painter.device();
    const QSizeF layoutSize(onDevice.width() * kScreenDpi / device->logicalDpiX(),
                            onDevice.height() * kScreenDpi / device->logicalDpiY());
    // A chart that no view shows is put into a scene of its own for the time of painting; the
    // scene gives it back rather than deleting it.
    std::unique_ptr<QGraphicsScene> ownScene;
    QGraphicsScene* scene = chart->scene();
    if (!scene) {
        ownScene = std::make_unique<QGraphicsScene>();
        ownScene->addItem(chart);
        scene = ownScene.get();
    }
    const QRectF shownGeometry = chart->geometry();
    chart->setGeometry(QRectF(QPointF(0, 0), layoutSize));
    chart->layout()->activate();
    scene->render(&painter, target, chart->sceneBoundingRect(), Qt::IgnoreAspectRatio);
    if (ownScene)
        ownScene->removeItem(chart);
    else {
        chart->setGeometry(shownGeometry);
        chart->layout()->activate();
    }
}

QImage renderChart(QChart* chart, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace mainapp
