/*
 * Checks describePlanProblem, which turns each kind of problem into one sentence. The sentence
 * names the page, and for a key it also gives the key and the quoted value: answers missing, an
 * unreadable amount counted as 0, or an unknown key that is left out.
 */
#include "core/plan_problem_text.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(PlanProblemText, NamesThePageTheKeyAndTheValue)
{
    using Kind = PlanProblem::Kind;
    const struct {
        PlanProblem problem;
        const char* text;
    } cases[] = {
        {{Kind::MissingBlock, "Question 12a", "", ""}, "the answers of Question 12a are missing"},
        {{Kind::NotAnAmount, "Question 15 of 16", "[FIELD15.7]", "lots"},
         "Question 15 of 16: [FIELD15.7] \"lots\" is not an amount and counts as 0"},
        {{Kind::UnknownKey, "Question 1 of 16", "Colour", "blue"},
         "Question 1 of 16: Colour names no figure of the plan and is left out"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describePlanProblem(c.problem), c.text);
}

} // namespace
