#pragma once
// Turns the answers form of a finished session into the business plan. Each figure is found by
// its key ("[FIELD15a.8]": page stem and field number), never by its place in the form, so a
// form with blocks missing, out of order or repeated still gives every figure it holds.
#include "core/answers_form.h"
#include "plan/model.h"

namespace plan {

// Reads the plan from the blocks of an answers form. Missing blocks, values that are not whole
// amounts or are larger than any page accepts, keys that name no field and cells beyond the
// plan's periods or years are recorded in the plan's problems; the figures they would have
// given count as 0. A page's block or a key given more than once is recorded too; the key's
// last value counts. Texts longer than any box holds are cut (core::shortenedText).
Plan readPlan(const std::vector<core::AnswerBlock>& blocks);

// The plan of a parsed answers form: readPlan of its blocks, and a last line the file cut
// short recorded as a problem.
Plan readPlan(const core::AnswersForm& form);

} // namespace plan
