#include "plan_content.h"

#include "core/plan_labels.h"
#include "core/plan_problem_text.h"
#include "core/plan_reader.h"

#include <QFileInfo>

PlanContent loadPlanContent(const QString& path)
{
    PlanContent content;
    content.answersFile = path;
    LoadedAnswers answers = loadAnswersFile(path);
    content.error = answers.error;
    if (!content.error.isEmpty())
        return content;
    content.plan = core::readPlan(answers.blocks);
    content.statements = core::computeStatements(content.plan);
    const core::PlanLabels labels = core::loadPlanLabels(content.plan);
    content.tables = core::planTables(content.plan, content.statements, labels);
    content.periodHeadings = labels.periods;
    for (const core::PlanProblem& problem : content.plan.problems)
        content.problems << QString::fromStdString(core::describePlanProblem(problem));
    for (const std::string& problem : labels.problems)
        content.problems << QString::fromStdString(problem);
    return content;
}

PlanDocumentContent planDocumentContent(const PlanContent& content, qreal devicePixelRatio)
{
    PlanDocumentContent document;
    document.title = content.plan.business.name.empty()
        ? QFileInfo(content.answersFile).completeBaseName()
        : QString::fromStdString(content.plan.business.name);
    document.problems = content.problems;
    document.tables = content.tables;
    (void)devicePixelRatio;
    return document;
}
