#pragma once
// Turns the answers form of a finished session into the business plan. Each figure is found by
// its key ("[FIELD15a.8]": page stem and field number), never by its place in the form, so a
// form with blocks missing, out of order or repeated still gives every figure it holds.
#include "core/answers_form.h"
#include "core/plan_model.h"

namespace core {

// Reads the plan from the blocks of an answers form. Missing blocks, values that are not
// amounts and keys that name no field are recorded in the plan's problems; the figures they
// would have given count as 0. When a key appears more than once, the last value counts.
Plan readPlan(const std::vector<AnswerBlock>& blocks);

} // namespace core
