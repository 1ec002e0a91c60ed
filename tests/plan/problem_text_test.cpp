/*
 * Tests the texts that describe reading problems, and the shortening of long quoted text.
 * describePlanProblem turns one problem into a sentence that names its page and, depending on the
 * kind, its key and value. describePlanProblems lists a plan's problems with a per-kind limit and
 * ends with counts of those not listed. shortenedText cuts a string after a number of UTF-8
 * characters and appends a marker with the full length.
 */
#include "plan/problem_text.h"
#include "core/shortened_text.h"

#include <gtest/gtest.h>

using namespace core;
using namespace plan;

namespace {

using Kind = PlanProblem::Kind;

// The page, key and value are given by position: kind, block, key, value. Whole-page kinds
// (MissingBlock, RepeatedBlock) leave key and value empty. CutShort quotes its value as the
// unfinished last line.
TEST(PlanProblemText, NamesThePageTheKeyAndTheValue)
{
    const struct {
        PlanProblem problem;
        const char* text;
    } cases[] = {
        {{Kind::MissingBlock, "Question 12a", "", ""}, "the answers of Question 12a are missing"},
        {{Kind::NotAnAmount, "Question 15 of 16", "[FIELD15.7]", "lots"},
         "Question 15 of 16: [FIELD15.7] \"lots\" is not an amount and counts as 0"},
        {{Kind::BeyondLimit, "Question 15 of 16", "[FIELD15.7]", "1e308"},
         "Question 15 of 16: [FIELD15.7] \"1e308\" is larger than any page accepts and counts as 0"},
        {{Kind::UnknownKey, "Question 1 of 16", "Colour", "blue"},
         "Question 1 of 16: Colour names no figure of the plan and is left out"},
        {{Kind::RepeatedKey, "Question 10 of 16", "[FIELD10.4]", "$7,500"},
         "Question 10 of 16: [FIELD10.4] is given more than once; its last value \"$7,500\" counts"},
        {{Kind::RepeatedBlock, "Question 10 of 16", "", ""},
         "Question 10 of 16 is given more than once; where its blocks give the same key, the last value counts"},
        {{Kind::OutsidePlan, "Question 15 of 16", "[FIELD15.40]", "$9,000"},
         "Question 15 of 16: [FIELD15.40] \"$9,000\" lies in a column the plan does not have and is left out"},
        {{Kind::CutShort, "Question 16 of 16", "", "[FIELD16.45]=$334"},
         "Question 16 of 16: the file ends in the middle of its last line \"[FIELD16.45]=$334\", which is left out"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describePlanProblem(c.problem), c.text);
}

TEST(PlanProblemText, QuotesAtMostALineOfAHugeKeyOrValue)
{
    // 1 << 20 is 1,048,576 characters, well past the limit of a quoted line.
    const std::string megabyte(1 << 20, '7');
    // The quoted text keeps 60 characters, then the cut marker and the original length, 1,048,576,
    // printed with thousands separators.
    const std::string cut = std::string(60, '7') + "\xE2\x80\xA6 (cut: 1,048,576 characters)";

    EXPECT_EQ(describePlanProblem({Kind::NotAnAmount, "Question 15 of 16", "[FIELD15.7]", megabyte}),
              "Question 15 of 16: [FIELD15.7] \"" + cut + "\" is not an amount and counts as 0");
    // A huge key is cut the same way as a huge value, even though a key is not quoted.
    EXPECT_EQ(describePlanProblem({Kind::UnknownKey, "Question 1 of 16", megabyte, ""}),
              "Question 1 of 16: " + cut + " names no figure of the plan and is left out");
}

TEST(PlanProblemText, ListsTheFirstProblemsOfEachKindAndCountsTheRest)
{
    // The reader keeps the first problems of a kind and counts the others.
    Plan plan;
    // These 100 kept unknown keys stand for the reader's kept problems. The 108,900 below stand
    // for those it only counted.
    for (int key = 0; key < 100; ++key)
        plan.problems.push_back({Kind::UnknownKey, "Question 1 of 16", "k" + std::to_string(key), ""});
    plan.problemsNotKept[Kind::UnknownKey] = 108900;
    plan.problems.push_back({Kind::NotAnAmount, "Question 15 of 16", "[FIELD15.7]", "lots"});
    plan.problems.push_back({Kind::RepeatedKey, "Question 10 of 16", "[FIELD10.4]", "$1"});
    plan.problems.push_back({Kind::RepeatedKey, "Question 10 of 16", "[FIELD10.5]", "$2"});
    plan.problems.push_back({Kind::RepeatedKey, "Question 10 of 16", "[FIELD10.6]", "$3"});

    // Limit 2 per kind: listed lines keep the plan's order, and the count lines follow them all.
    // Unknown keys: 100 kept - 2 listed + 108,900 not kept = 108,998 more. Repeated keys: 3 - 2 =
    // 1 more. The single not-an-amount problem needs no count line.
    EXPECT_EQ(describePlanProblems(plan, 2),
              (std::vector<std::string>{
                  "Question 1 of 16: k0 names no figure of the plan and is left out",
                  "Question 1 of 16: k1 names no figure of the plan and is left out",
                  "Question 15 of 16: [FIELD15.7] \"lots\" is not an amount and counts as 0",
                  "Question 10 of 16: [FIELD10.4] is given more than once; its last value \"$1\" counts",
                  "Question 10 of 16: [FIELD10.5] is given more than once; its last value \"$2\" counts",
                  "and 108,998 more unknown keys",
                  "and 1 more key given again",
              }));
    // A plan without problems gives no lines at all, not even a count.
    EXPECT_EQ(describePlanProblems(Plan{}, 2), std::vector<std::string>{});
}

// The limit counts characters, not bytes. A text of exactly the limit is left whole. The number in
// the marker is the whole text's length in characters, not what was cut off.
TEST(ShortenedText, CutsAfterTheLimitWithoutSplittingACharacter)
{
    const struct {
        std::string text;
        std::size_t limit;
        std::string shortened;
    } cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\xE2\x80\xA6 (cut: 4 characters)"},
        // "é" is two bytes, "€" three: counted and cut as one character each.
        {"\xC3\xA9\xE2\x82\xAC\xC3\xA9", 3, "\xC3\xA9\xE2\x82\xAC\xC3\xA9"},
        {"\xC3\xA9\xE2\x82\xAC\xC3\xA9x", 2, "\xC3\xA9\xE2\x82\xAC\xE2\x80\xA6 (cut: 4 characters)"},
        {std::string(1234567, 'x'), 0, "\xE2\x80\xA6 (cut: 1,234,567 characters)"},
    };
    // Only the first ten bytes of the text are shown on failure, so the 1,234,567-character case
    // does not flood the output.
    for (const auto& c : cases)
        EXPECT_EQ(shortenedText(c.text, c.limit), c.shortened) << c.text.substr(0, 10);
}

} // namespace
