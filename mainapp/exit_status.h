#pragma once
// The exit statuses of the commands for scripts (--pdf, --csv), as --help and the README give
// them, so a script can tell a clean plan from one made of a damaged form.
#include "mainapp/plan_content.h"

namespace mainapp::exit_status {

constexpr int kCleanPlan = 0;              // the plan was written from a form read without a problem
constexpr int kNothingWritten = 1;         // the answers file could not be read, or an output was refused or failed
constexpr int kBadArguments = 2;           // the command line was not understood
constexpr int kPlanWithProblems = 3;       // the plan was written; what the form could not give was listed

// The status once the plan of `content` was written.
inline int afterWriting(const PlanContent& content)
{
    return content.problems.isEmpty() ? kCleanPlan : kPlanWithProblems;
}

} // namespace mainapp::exit_status
