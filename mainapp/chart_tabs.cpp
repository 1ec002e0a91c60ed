#include "mainapp/chart_tabs.h"

#include "mainapp/plan_charts.h"

#include <QChartView>

#include <memory>

namespace mainapp {

namespace {

// A view of `chart`, which owns the chart from then on; the tab it is added to owns the view.
// Screen readers call it by the chart's title.
QChartView* chartView(std::unique_ptr<QChart> chart)
{
    const QString title = chart->title();
    auto* view = new QChartView(chart.release());
    view->setAccessibleName(QStringLiteral("%1 chart").arg(title));
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(Qt::white);  // round the chart's white, not a grey frame
    view->setMinimumSize(480, 320);
    // Focus on the view keeps Ctrl+Tab within the tabs after a click on a chart.
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

} // namespace

PlanChartTabs::PlanChartTabs(const plan::Plan& plan, const plan::PlanStatements& statements,
                             const std::vector<std::string>& periodHeadings, QWidget* parent)
    : QTabWidget(parent)
{
    addTab(chartView(salesByProductChart(plan, periodHeadings)), QStringLiteral("Sales by Product"));
    addTab(chartView(cashBalanceChart(statements, periodHeadings)), QStringLiteral("Cash Balance"));
    addTab(chartView(breakEvenChart(statements, plan.business.isNew, periodHeadings)),
           QStringLiteral("Sales and Break-Even"));
    addTab(chartView(capitalChart(plan)), QStringLiteral("Sources and Uses of Capital"));
}

} // namespace mainapp
