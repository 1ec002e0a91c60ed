/*
 * Reads an answers file into a PlanContent, then turns that into the plan document's content.
 * loadPlanContent stops with only the error set when the file cannot be read; otherwise it reads
 * the plan, computes its statements, loads the labels and builds the tables, summary and problems
 * from them. planDocumentContent copies these across and, when there are tables, draws the four
 * charts as white pictures through chartPicture and paintChart.
 */
#include "mainapp/plan_content.h"

#include "mainapp/plan_charts.h"

#include "plan/labels.h"
#include "plan/plan_summary.h"
#include "plan/problem_text.h"
#include "plan/reader.h"

#include <QChart>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <memory>

namespace mainapp {

namespace {

// Problems listed of each kind, the rest counted: a damaged form may hold a hundred thousand.
constexpr std::size_t kShownOfEachKind = 10;

// The size a chart takes in the plan document, in screen pixels.
constexpr QSize kChartSize(860, 400);

// A chart drawn as a picture of kChartSize at `devicePixelRatio`: its text keeps the size it has
// on screen, drawn sharper on paper.
QImage chartPicture(const std::unique_ptr<QChart>& chart, qreal devicePixelRatio)
{
    // The pixel size grows with the ratio: at 2 the image is 1720 by 800.
    QImage image(kChartSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // 96 dots per inch times the ratio, in dots per meter: at 2, 192 / 0.0254 rounds to 7559, so
    // paintChart finds the target is 860 by 400 screen pixels and keeps the text at screen size.
    const int dotsPerMeter = static_cast<int>(std::lround(96 * devicePixelRatio / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // Lets the painter work in kChartSize units; deviceIndependentSize then gives the 860 used as
    // the picture's width in the document.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(chart.get(), painter, QRectF(QPointF(0, 0), QSizeF(kChartSize)));
    return image;
}

} // namespace

PlanContent loadPlanContent(const QString& path)
{
    PlanContent content;
    content.answersFile = path;
    LoadedAnswers answers = loadAnswersFile(path);
    content.error = answers.error;
    // A failed read leaves the plan, statements and tables empty.
    if (!content.error.isEmpty())
        return content;
    content.plan = plan::readPlan(answers.form);
    content.statements = plan::computeStatements(content.plan);
    const plan::PlanLabels labels = plan::loadPlanLabels(content.plan);
    content.tables = plan::planTables(content.plan, content.statements, labels);
    content.periodHeadings = labels.periods;
    for (const std::string& sentence : plan::planSummary(content.plan, content.statements, labels))
        content.summary << QString::fromStdString(sentence);
    for (const std::string& problem : plan::describePlanProblems(content.plan, kShownOfEachKind))
        content.problems << QString::fromStdString(problem);
    // Label problems follow the form's own problems.
    for (const std::string& problem : labels.problems)
        content.problems << QString::fromStdString(problem) + QStringLiteral("; its rows are named by their place");
    return content;
}

PlanDocumentContent planDocumentContent(const PlanContent& content, qreal devicePixelRatio)
{
    PlanDocumentContent document;
    // With no business name, the file name without its last suffix is the title.
    document.title = content.plan.business.name.empty()
        ? QFileInfo(content.answersFile).completeBaseName()
        : QString::fromStdString(content.plan.business.name);
    document.problems = content.problems;
    document.summary = content.summary;
    for (const std::string& line : content.plan.business.submission)
        document.submission << QString::fromStdString(line);
    document.tables = content.tables;
    // Each figure stands after the table whose file name matches its first field, so without
    // tables none would appear.
    if (content.tables.empty())
        return document;
    document.figures = {
        {"sales.csv", QStringLiteral("sales"),
         chartPicture(salesByProductChart(content.plan, content.periodHeadings), devicePixelRatio)},
        {"capital.csv", QStringLiteral("capital"), chartPicture(capitalChart(content.plan), devicePixelRatio)},
        {"cash_flow.csv", QStringLiteral("cash"),
         chartPicture(cashBalanceChart(content.statements, content.periodHeadings), devicePixelRatio)},
        {"break_even.csv", QStringLiteral("break_even"),
         chartPicture(breakEvenChart(content.statements, content.plan.business.isNew, content.periodHeadings),
                      devicePixelRatio)},
    };
    return document;
}

} // namespace mainapp
