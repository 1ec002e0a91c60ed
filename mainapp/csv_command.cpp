#include "csv_command.h"

#include "core/answers_form.h"
#include "core/plan_csv.h"
#include "core/plan_labels.h"
#include "core/plan_problem_text.h"
#include "core/plan_reader.h"
#include "core/plan_statements.h"
#include "core/runtime_error.h"
#include "core/text_file.h"

#include <cstdio>

namespace {

const char* formProblemText(core::AnswersFormProblem problem)
{
    switch (problem) {
    case core::AnswersFormProblem::Empty:
        return "it holds no answers";
    case core::AnswersFormProblem::NotText:
        return "it holds binary data, not text";
    case core::AnswersFormProblem::NoCaption:
        return "it does not begin with a page caption such as [Question 1 of 16]";
    case core::AnswersFormProblem::None:
        break;
    }
    return "";
}

} // namespace

int runCsvCommand(const std::string& folder, const std::string& answersFile)
{
    try {
        const core::AnswersForm form = core::parseAnswersForm(core::readFileBytes(answersFile));
        if (form.problem != core::AnswersFormProblem::None) {
            std::fprintf(stderr, "QUORVAPP.EXE: the file '%s' is not an answers file: %s.\n",
                         answersFile.c_str(), formProblemText(form.problem));
            return 1;
        }
        const core::Plan plan = core::readPlan(form.blocks);
        for (const core::PlanProblem& problem : plan.problems)
            std::fprintf(stderr, "QUORVAPP.EXE: warning: %s.\n", core::describePlanProblem(problem).c_str());
        const core::PlanLabels labels = core::loadPlanLabels(plan);
        for (const std::string& problem : labels.problems)
            std::fprintf(stderr, "QUORVAPP.EXE: warning: %s; its rows are named by their place.\n",
                         problem.c_str());
        const auto tables = core::planTables(plan, core::computeStatements(plan), labels);
        for (const std::string& path : core::writePlanCsvFiles(tables, folder))
            std::printf("%s\n", path.c_str());
        return 0;
    } catch (const core::RuntimeError& error) {
        std::fprintf(stderr, "QUORVAPP.EXE: %s\n", error.what());
        return 1;
    }
}
