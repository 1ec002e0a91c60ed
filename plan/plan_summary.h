#pragma once
// The summary that opens a business plan: a few plain sentences written from its figures, for
// a reader who turns only the first page.
#include "plan/labels.h"
#include "plan/model.h"
#include "plan/statements.h"

#include <string>
#include <vector>

namespace plan {

// One sentence each: the business, its type and whether it is new; the sales and net profit
// of its first year (a new business) or this year (an existing one); the break-even of that
// year, or why there is none; the lowest cash and when; the capital sought (the sources of
// capital); how many review checks fail. Periods are named by `labels`.
std::vector<std::string> planSummary(const Plan& plan, const PlanStatements& statements,
                                     const PlanLabels& labels);

} // namespace plan
