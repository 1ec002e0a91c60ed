/*
 * Builds the sentence that tells the owner why an answer of the form was not read, from the
 * problem's kind, block, key and value.
 */
#include "core/plan_problem_text.h"

namespace core {

std::string describePlanProblem(const PlanProblem& problem)
{
    switch (problem.kind) {
    case PlanProblem::Kind::MissingBlock:
        return "the answers of " + problem.block + " are missing";
    case PlanProblem::Kind::NotAnAmount:
        return problem.block + ": " + problem.key + " \"" + problem.value
            + "\" is not an amount and counts as 0";
    case PlanProblem::Kind::UnknownKey:
        return problem.block + ": " + problem.key + " names no figure of the plan and is left out";
    }
    // A kind outside the three handled cases yields an empty sentence.
    return {};
}

} // namespace core
