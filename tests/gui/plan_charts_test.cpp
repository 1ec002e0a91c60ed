// The plan's charts: their figures come from the plan and its statements, names and labels
// read as the plan writes them, and they paint without being shown in a window.
#include "mainapp/chart_tabs.h"
#include "mainapp/dollar_axis.h"
#include "mainapp/plan_charts.h"

#include "plan/statements.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two products (the second without a name), three periods, a balance that falls below zero in
// the second period and stays there, and capital with an unnamed item and an item of 0.
plan::Plan smallPlan()
{
    plan::Plan plan;
    plan.periods = 3;
    // Each product lists a name, then two per-period amounts that the sales chart adds together:
    // Widgets gives 500+200, 100+0 and 800+0, so {700, 100, 800}. The second product gives 300+0,
    // 0+0 and 400+100, so {300, 0, 500}.
    plan.sales = {{"Widgets", {500, 100, 800}, {200, 0, 0}},
                  {"", {300, 0, 400}, {0, 0, 100}}};
    // The beginning cash and the purchases feed computeStatements. The cash balance test asserts
    // that the second period ends below zero, so changing these amounts can break that test.
    plan.cashFlow.beginningCash = 1000;
    plan.cashFlow.disbursements = {{"Purchases", {1500, 2500, 200}}};
    // Sources total 5000+3000+0 and uses total 6000+2000, so both come to $8,000, which the
    // capital test's category labels expect. The zero Grant must stay, because that test checks it
    // is dropped.
    plan.capitalSources = {{"Bank Loan", 5000}, {"", 3000}, {"Grant", 0}};
    plan.capitalUses = {{"Equipment", 6000}, {"", 2000}};
    return plan;
}

// Three headings, one for each of the fixture's three periods.
const std::vector<std::string> kHeadings = {"Jan", "Feb", "Mar"};

// Records a non-fatal failure unless the chart has exactly one series, yet still returns the first
// series. It returns null when there is none or when qobject_cast finds another type, so callers
// ASSERT_NE on null before using it.
template <typename Series>
Series* onlySeries(QChart* chart)
{
    const QList<QAbstractSeries*> all = chart->series();
    EXPECT_EQ(all.size(), 1);
    return all.isEmpty() ? nullptr : qobject_cast<Series*>(all.first());
}

// Copies a bar set's values in index order so the test can compare them with a QList literal.
QList<qreal> values(const QBarSet* set)
{
    QList<qreal> result;
    for (int index = 0; index < set->count(); ++index)
        result.append(set->at(index));
    return result;
}

// Like onlySeries: flags any count of axes in that orientation other than one, and returns null
// when there is none or the type differs.
template <typename Axis>
Axis* axis(QChart* chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    EXPECT_EQ(axes.size(), 1);
    return axes.isEmpty() ? nullptr : qobject_cast<Axis*>(axes.first());
}

// Counts pixels whose RGB exactly matches. QColor::rgb() is always opaque, so alpha plays no part.
// Antialiased edges blend into other values and are not counted, so counts reflect solid areas.
int pixelsOf(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

TEST(PlanCharts, SalesByProductStacksEachProductPerPeriodUnderItsName)
{
    const std::unique_ptr<QChart> chart(mainapp::salesByProductChart(smallPlan(), kHeadings));
    EXPECT_EQ(chart->title(), "Sales by Product");
    EXPECT_EQ(chart->animationOptions(), QChart::NoAnimation);
    auto* series = onlySeries<QStackedBarSeries>(chart.get());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->barSets()[0]->label(), "Widgets");
    // The unnamed second product is labelled by its 1-based place among the products.
    EXPECT_EQ(series->barSets()[1]->label(), "Product or Service #2");
    // Cash and on-account sales together, period by period.
    EXPECT_EQ(values(series->barSets()[0]), (QList<qreal>{700, 100, 800}));
    EXPECT_EQ(values(series->barSets()[1]), (QList<qreal>{300, 0, 500}));

    auto* periods = axis<QBarCategoryAxis>(chart.get(), Qt::Horizontal);
    ASSERT_NE(periods, nullptr);
    EXPECT_EQ(periods->categories(), (QStringList{"Jan", "Feb", "Mar"}));
    auto* dollars = axis<QCategoryAxis>(chart.get(), Qt::Vertical);
    ASSERT_NE(dollars, nullptr);
    // Sales are never negative here, so the dollar axis starts at zero.
    EXPECT_EQ(dollars->min(), 0);
    EXPECT_GE(dollars->max(), 1300);  // the tallest stack: 800 + 500
    // The first label is at the bottom of the axis, and it is the formatted zero.
    EXPECT_EQ(dollars->categoriesLabels().first(), "$0");
}

TEST(PlanCharts, PeriodLabelsStandUprightOnlyWhenSideBySideTheyWouldBeCutShort)
{
    struct Case {
        int periods;
        std::string heading;  // of each period, numbered
        qreal angle;
    };
    // "Month 1" to "Month 3" fit side by side, while seven "Projection N" or twelve "Month N"
    // labels do not and turn to -90 degrees. An empty heading gives labels such as " 12", which
    // stay flat even at twelve periods.
    const Case cases[] = {{3, "Month", 0}, {7, "Projection", -90}, {12, "Month", -90}, {12, "", 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.periods << " x " << test.heading);
        plan::Plan plan = smallPlan();
        plan.periods = test.periods;
        std::vector<std::string> headings;
        for (int period = 1; period <= test.periods; ++period)
            headings.push_back(test.heading + " " + std::to_string(period));
        const std::unique_ptr<QChart> chart(mainapp::salesByProductChart(plan, headings));
        auto* periods = axis<QBarCategoryAxis>(chart.get(), Qt::Horizontal);
        ASSERT_NE(periods, nullptr);
        EXPECT_EQ(periods->count(), test.periods);
        EXPECT_EQ(periods->labelsAngle(), test.angle);
    }
}

// The texts a chart draws, as a reader sees them: each on one line.
QStringList drawnTexts(const QGraphicsItem* item)
{
    QStringList texts;
    // Walks every descendant, not just direct children, because chart labels sit inside axis and
    // title items at varying depths.
    for (const QGraphicsItem* child : item->childItems()) {
        // Line breaks of either kind become spaces and simplified() collapses runs of spaces. A
        // heading wrapped over two lines still matches whole, but a shortened one does not.
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(child);
            text && text->isVisible())
            texts << text->toPlainText()
                         .replace(QChar::LineSeparator, ' ')
                         .replace('\n', ' ')
                         .simplified();
        texts << drawnTexts(child);
    }
    return texts;
}

TEST(PlanCharts, PeriodLabelsAreDrawnWholeAtThePlansSize)
{
    struct Case {
        const char* what;
        std::vector<std::string> headings;
    };
    std::vector<std::string> months;
    // Twelve long month headings for a new business, running into the next year.
    for (const char* month : {"March", "April", "May", "June", "July", "August", "September",
                              "October", "November", "December"})
        months.push_back(std::string(month) + " 2025");
    months.insert(months.end(), {"January 2026", "February 2026"});
    std::vector<std::string> years{"Last Year (Dec - 2023)", "This Year (Dec - 2024)"};
    for (int year = 2025; year <= 2029; ++year)
        years.push_back("Projection (Dec - " + std::to_string(year) + ")");
    // The third case takes the first three year headings, so there are fewer but still long
    // labels.
    const Case cases[] = {{"a new business's months", months},
                          {"an existing business's years", years},
                          {"three years", {years.begin(), years.begin() + 3}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        plan::Plan plan = smallPlan();
        // Sets one period per heading, so each chart lays out exactly as many categories as there
        // are headings to find.
        plan.periods = static_cast<int>(test.headings.size());
        const plan::PlanStatements statements = plan::computeStatements(plan);
        const std::unique_ptr<QChart> charts[] = {
            mainapp::salesByProductChart(plan, test.headings),
            mainapp::cashBalanceChart(statements, test.headings)};
        for (const std::unique_ptr<QChart>& chart : charts) {
            SCOPED_TRACE(chart->title().toStdString());
            // Renders first at a fixed 860 by 400, so the texts read back are those laid out for
            // that size.
            mainapp::renderChart(chart.get(), QSize(860, 400));
            const QStringList texts = drawnTexts(chart.get());
            for (const std::string& heading : test.headings)
                EXPECT_TRUE(texts.contains(QString::fromStdString(heading)))
                    << heading << " is not drawn whole among: " << texts.join(" | ").toStdString();
        }
    }
}

TEST(PlanCharts, CashBalanceFollowsTheEndingCashAndShowsWhereItIsNegative)
{
    const plan::Plan plan = smallPlan();
    const plan::PlanStatements statements = plan::computeStatements(plan);
    ASSERT_EQ(statements.cashFlow.size(), 3u);
    ASSERT_LT(statements.cashFlow[1].endingCash, 0);  // the fixture's point

    const std::unique_ptr<QChart> chart(mainapp::cashBalanceChart(statements, kHeadings));
    EXPECT_EQ(chart->title(), "Cash Balance");
    QLineSeries* balance = nullptr;
    QLineSeries* zero = nullptr;
    for (QAbstractSeries* series : chart->series())
        (series->name() == "Ending Cash" ? balance : zero) = qobject_cast<QLineSeries*>(series);
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(zero, nullptr);

    ASSERT_EQ(balance->count(), 3);
    EXPECT_TRUE(balance->pointsVisible());
    for (int period = 0; period < 3; ++period) {
        SCOPED_TRACE(period);
        // The x value is the period index 0 to 2, and the y value is that period's ending cash
        // from the statements.
        EXPECT_EQ(balance->at(period), QPointF(period, statements.cashFlow[std::size_t(period)].endingCash));
        // Only the negative balances are marked in red.
        EXPECT_EQ(balance->pointConfiguration(period).contains(QXYSeries::PointConfiguration::Color),
                  statements.cashFlow[std::size_t(period)].endingCash < 0);
    }
    // The zero line spans every period and is not a legend entry.
    EXPECT_EQ(zero->points(), (QList<QPointF>{{-0.5, 0}, {2.5, 0}}));
    // Checks the zero line's own legend marker, which is hidden so only the balance is listed.
    EXPECT_FALSE(chart->legend()->markers(zero).first()->isVisible());

    // The axis must reach down to the negative second period and up to the first period's balance,
    // and zero must be one of its labels.
    auto* dollars = axis<QCategoryAxis>(chart.get(), Qt::Vertical);
    ASSERT_NE(dollars, nullptr);
    EXPECT_LE(dollars->min(), statements.cashFlow[1].endingCash);
    EXPECT_GE(dollars->max(), statements.cashFlow[0].endingCash);
    EXPECT_TRUE(dollars->categoriesLabels().contains("$0"));
}

TEST(PlanCharts, CapitalShowsSourcesAndUsesNamedWithTheirAmountsLeavingOutZeros)
{
    const std::unique_ptr<QChart> chart(mainapp::capitalChart(smallPlan()));
    EXPECT_EQ(chart->title(), "Sources and Uses of Capital");
    auto* series = onlySeries<QHorizontalStackedBarSeries>(chart.get());
    ASSERT_NE(series, nullptr);
    // Bar sets are read in order: sources first, then uses, each named with its amount.
    QStringList labels;
    for (const QBarSet* set : series->barSets())
        labels.append(set->label());
    // "Grant" has amount 0 and is left out; unnamed items are numbered by their place.
    EXPECT_EQ(labels, (QStringList{"Bank Loan: $5,000", "Capital Source 2: $3,000",
                                   "Equipment: $6,000", "Capital Use 2: $2,000"}));
    // Bar 0 is Uses, bar 1 Sources.
    EXPECT_EQ(values(series->barSets()[0]), (QList<qreal>{0, 5000}));
    // Each item is one bar set with its amount in its own category and 0 in the other, so stacking
    // them builds one bar per category.
    EXPECT_EQ(values(series->barSets()[1]), (QList<qreal>{0, 3000}));
    EXPECT_EQ(values(series->barSets()[2]), (QList<qreal>{6000, 0}));
    EXPECT_EQ(values(series->barSets()[3]), (QList<qreal>{2000, 0}));

    auto* bars = axis<QBarCategoryAxis>(chart.get(), Qt::Vertical);
    ASSERT_NE(bars, nullptr);
    // Each category label carries its side's total: 5000+3000 for sources and 6000+2000 for uses.
    EXPECT_EQ(bars->categories(), (QStringList{"Uses: $8,000", "Sources: $8,000"}));
}

TEST(PlanCharts, BreakEvenSetsEachPeriodsSalesAgainstItsLevel)
{
    plan::PlanStatements statements;
    statements.sales.total = {400, 900, 700};
    plan::BreakEvenYear year;
    // The yearly level is 6480, and 540 is that level over twelve months.
    year.breakEvenSales = 6480;
    year.monthlyBreakEvenSales = 540;
    plan::BreakEvenYear none;
    // This year has only a reason and no figures. The chart must draw no level for it.
    none.noBreakEven = "at a gross margin of 0% every sale adds nothing toward the fixed costs of $200";
    // Collects the level lines in the chart's series order. The sales are the bar series and are
    // not counted.
    const auto levels = [](QChart* chart) {
        QList<QLineSeries*> lines;
        for (QAbstractSeries* series : chart->series())
            if (auto* line = qobject_cast<QLineSeries*>(series))
                lines.append(line);
        return lines;
    };
    // The first set of the first bar series holds the sales; an empty list means the chart has no
    // bars.
    const auto sales = [](QChart* chart) {
        for (QAbstractSeries* series : chart->series())
            if (auto* bars = qobject_cast<QBarSeries*>(series))
                return values(bars->barSets().constFirst());
        return QList<qreal>();
    };

    // A new business: its months against the average month of the year, one line across them.
    statements.breakEven = {year};
    // true selects the new-business layout: months compared with the monthly level.
    const std::unique_ptr<QChart> months(mainapp::breakEvenChart(statements, true, kHeadings));
    EXPECT_EQ(months->title(), "Sales and Break-Even");
    EXPECT_EQ(months->animationOptions(), QChart::NoAnimation);
    EXPECT_EQ(sales(months.get()), (QList<qreal>{400, 900, 700}));
    ASSERT_EQ(levels(months.get()).size(), 1);
    // One line at the monthly 540, running half a category beyond the first and last month so it
    // spans all three.
    EXPECT_EQ(levels(months.get())[0]->points(), (QList<QPointF>{{-0.5, 540}, {2.5, 540}}));
    EXPECT_EQ(levels(months.get())[0]->name(), "Monthly Break-Even Sales: $540");
    auto* dollars = axis<QCategoryAxis>(months.get(), Qt::Vertical);
    ASSERT_NE(dollars, nullptr);
    // The axis must reach the tallest month, 900, as well as the level of 540.
    EXPECT_GE(dollars->max(), 900);

    // An existing business: each year against its own level, none where nothing breaks even,
    // and the level named once in the legend.
    plan::BreakEvenYear later = year;
    later.breakEvenSales = 1200;
    statements.breakEven = {year, none, later};
    const std::unique_ptr<QChart> years(mainapp::breakEvenChart(statements, false, kHeadings));
    const QList<QLineSeries*> lines = levels(years.get());
    ASSERT_EQ(lines.size(), 2);
    // In the per-year layout each level spans only its own bar, at index ±0.4. Year 0 runs from
    // -0.4 to 0.4 at 6480 and year 2 from 1.6 to 2.4 at 1200, and the year without a break-even
    // adds no line.
    EXPECT_EQ(lines[0]->points(), (QList<QPointF>{{-0.4, 6480}, {0.4, 6480}}));
    EXPECT_EQ(lines[1]->points(), (QList<QPointF>{{1.6, 1200}, {2.4, 1200}}));
    // The legend markers are checked after a render, with the chart laid out.
    mainapp::renderChart(years.get(), QSize(640, 400));
    EXPECT_TRUE(years->legend()->markers(lines[0]).constFirst()->isVisible());
    // The second level line shares the first one's legend entry, so its own marker is hidden.
    EXPECT_FALSE(years->legend()->markers(lines[1]).constFirst()->isVisible());
    // The yearly level dwarfs the sales of 400 to 900, so the axis must stretch up to 6480.
    EXPECT_GE(axis<QCategoryAxis>(years.get(), Qt::Vertical)->max(), 6480);
}

TEST(PlanCharts, DollarAxisHasRoundStepsThatHoldZeroAndTheRange)
{
    struct Case {
        double low, high;
        QStringList labels;
    };
    // The expected steps are round: 20 for an empty range, 2,500 up to 12,500, 500 from -2,500,
    // and 200 for ranges within 1,000. Every scale includes $0, so 400 to 900 starts at zero and
    // -700 to -100 ends at zero.
    const Case cases[] = {
        {0, 0, {"$0", "$20", "$40", "$60", "$80", "$100"}},  // nothing to show: a small scale
        {0, 12345, {"$0", "$2,500", "$5,000", "$7,500", "$10,000", "$12,500"}},
        {-2100, 300, {"-$2,500", "-$2,000", "-$1,500", "-$1,000", "-$500", "$0", "$500"}},
        {400, 900, {"$0", "$200", "$400", "$600", "$800", "$1,000"}},  // from zero, not 400
        {-700, -100, {"-$800", "-$600", "-$400", "-$200", "$0"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.low << " to " << test.high);
        const std::unique_ptr<QCategoryAxis> axis(mainapp::dollarAxis(test.low, test.high));
        EXPECT_EQ(axis->categoriesLabels(), test.labels);
        // The first category starts and ends at the minimum, so its label marks the bottom of the
        // axis. The last category ends at the maximum.
        EXPECT_EQ(axis->min(), axis->startValue());
        EXPECT_EQ(axis->min(), axis->endValue(test.labels.first()));
        EXPECT_EQ(axis->max(), axis->endValue(test.labels.last()));
    }
}

TEST(PlanCharts, RenderDrawsEachChartAtTheAskedSizeWithoutAWindow)
{
    const plan::Plan plan = smallPlan();
    const plan::PlanStatements statements = plan::computeStatements(plan);
    struct Drawn {
        std::unique_ptr<QChart> chart;
        QColor mustShow;  // a colour only the chart's figures paint
    };
    // Each chart is paired with one colour that its bars or points must paint.
    Drawn charts[] = {{std::unique_ptr<QChart>(mainapp::salesByProductChart(plan, kHeadings)), QColor(0x00, 0x72, 0xb2)},
                      {std::unique_ptr<QChart>(mainapp::cashBalanceChart(statements, kHeadings)), QColor(0xc0, 0x00, 0x00)},
                      {std::unique_ptr<QChart>(mainapp::capitalChart(plan)), QColor(0x00, 0x72, 0xb2)}};
    for (const Drawn& drawn : charts) {
        SCOPED_TRACE(drawn.chart->title().toStdString());
        const QImage image = mainapp::renderChart(drawn.chart.get(), QSize(640, 400));
        EXPECT_EQ(image.size(), QSize(640, 400));
        // More than 20 exactly matching pixels shows the figures themselves were painted, not just
        // the frame and labels.
        EXPECT_GT(pixelsOf(image, drawn.mustShow), 20);
        // The chart comes back out of the scene it was painted in, and paints again.
        EXPECT_EQ(drawn.chart->scene(), nullptr);
        // The threshold is lower because the image has a quarter of the area.
        EXPECT_GT(pixelsOf(mainapp::renderChart(drawn.chart.get(), QSize(320, 200)), drawn.mustShow), 5);
    }
}

TEST(PlanCharts, PaintingAtPrinterResolutionKeepsTheScreenLayout)
{
    const std::unique_ptr<QChart> chart(mainapp::salesByProductChart(smallPlan(), kHeadings));
    const QColor bars(0x00, 0x72, 0xb2);
    // Baseline pixel count at screen size, to compare against the page.
    const int onScreen = pixelsOf(mainapp::renderChart(chart.get(), QSize(640, 400)), bars);
    // The same 640 x 400 screen pixels on a 288 dpi page: three times the pixels each way and
    // the same drawing, so the bars cover about nine times as many pixels, whether the painter
    // works in device pixels or is scaled to work in screen pixels.
    struct Case {
        const char* name;
        qreal scale;
        QRectF target;
    };
    // Both cases fill the same 1920 by 1200 page. One paints into the full page at scale 1, the
    // other into 640 by 400 with a painter scaled three times.
    const Case cases[] = {{"device pixels", 1, QRectF(0, 0, 1920, 1200)},
                          {"scaled painter", 3, QRectF(0, 0, 640, 400)}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QImage page(QSize(1920, 1200), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        // 288 dots per inch is about 11339 dots per metre, with 0.0254 metres to the inch.
        page.setDotsPerMeterX(qRound(288 / 0.0254));
        page.setDotsPerMeterY(qRound(288 / 0.0254));
        {
            // The painter lives in its own block, so painting has ended before the page's pixels
            // are counted.
            QPainter painter(&page);
            painter.scale(test.scale, test.scale);
            mainapp::paintChart(chart.get(), painter, test.target);
        }
        // Three times the pixels each way gives about nine times the bar area; 1.5 allows for
        // edges and antialiasing.
        EXPECT_NEAR(double(pixelsOf(page, bars)) / onScreen, 9, 1.5);
    }
}

TEST(PlanCharts, TabsShowTheFourChartsAndCtrlTabMovesBetweenThem)
{
    const plan::Plan plan = smallPlan();
    // The tabs are built from the plan, its computed statements and the headings, and hold one
    // chart view per tab.
    mainapp::PlanChartTabs tabs(plan, plan::computeStatements(plan), kHeadings);
    ASSERT_EQ(tabs.count(), 4);
    for (int tab = 0; tab < 4; ++tab) {
        auto* view = qobject_cast<QChartView*>(tabs.widget(tab));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(tabs.tabText(tab), view->chart()->title());
        // A screen reader hears each view as its chart's title followed by "chart".
        EXPECT_EQ(view->accessibleName(), view->chart()->title() + " chart");
    }
    EXPECT_EQ(tabs.tabText(2), "Sales and Break-Even");
    tabs.resize(700, 500);
    tabs.show();
    // The window must be exposed and active with the current view focused, so the key clicks below
    // reach the tabs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    QApplication::setActiveWindow(&tabs);
    tabs.currentWidget()->setFocus();

    // Keys go to whichever widget has focus. Ctrl+Tab moves from tab 0 to 1 and then to 2, and
    // Ctrl+Shift+Backtab moves back to 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.currentIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs.currentIndex(), 1);

    // A chart shown on a tab paints for a page at any size and keeps its size on screen.
    auto* view = qobject_cast<QChartView*>(tabs.currentWidget());
    // The view's chart size is recorded before rendering it for a page.
    const QSizeF shown = view->chart()->size();
    EXPECT_EQ(mainapp::renderChart(view->chart(), QSize(900, 600)).size(), QSize(900, 600));
    // Rendering at 900 by 600 must restore the chart's on-screen size and return it to the view's
    // scene.
    EXPECT_EQ(view->chart()->size(), shown);
    EXPECT_EQ(view->chart()->scene(), view->scene());
}

} // namespace
