#pragma once
// What the owner is told about a part of the answers form that the plan could not read.
#include "core/plan_model.h"

#include <string>

namespace core {

// One sentence without its final full stop, naming the page, the key and the value:
// "Question 15 of 16: [FIELD15.7] "lots" is not an amount and counts as 0".
std::string describePlanProblem(const PlanProblem& problem);

} // namespace core
