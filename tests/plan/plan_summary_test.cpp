/*
 * Tests the plan summary's sentences end to end. summaryOf parses a form, reads it into a plan,
 * loads the plan's labels from the program folder, computes the statements and passes all three to
 * planSummary. Each test compares the whole list of sentences: first for the café and bakery
 * fixtures, then for a small new business with no sales, no capital and cash that falls below
 * zero.
 */
#include "core/program_folder.h"
#include "plan/labels.h"
#include "plan/plan_summary.h"
#include "plan/reader.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace plan;

namespace {

std::vector<std::string> summaryOf(std::string_view form)
{
    // The program folder is set only while the labels load and is cleared before the summary is
    // written. The labels come from the source tree's program folder.
    setProgramFolder(WIZARD_SOURCE_DIR "/program");
    const Plan plan = readPlan(parseAnswersForm(form).blocks);
    const PlanLabels labels = loadPlanLabels(plan);
    setProgramFolder("");
    // The statements are computed from the same plan the labels were loaded for, so sentences and
    // labels describe one plan.
    return planSummary(plan, computeStatements(plan), labels);
}

// Both fixtures are checked in one test. The bakery's sentences speak of "This Year" where the
// café, a new business, speaks of "the first year".
TEST(PlanSummary, WrittenFromTheFiguresOfTheYearItSpeaksOf)
{
    // The café's first year as break_even_test.cpp and plan_review_test.cpp work it out:
    // income 8,000 - 3,000 - 4,000 - 50 - 100 taxes.
    EXPECT_EQ(
        summaryOf(kCornerCafe),
        (std::vector<std::string>{
            "Corner Cafe is a new retail business.",
            "Sales in the first year are planned at $8,000, for a net profit of $850.",
            "The business breaks even at sales of $6,480 a year ($540 a month) in the first year.",
            "Cash is lowest at the end of January 2025, at $6,600.",
            "The plan seeks capital of $5,000.",
            "All 7 checks of the plan review pass.",
        }));
    // The bakery's this year: 870 / (1,150 / 2,100) = 1,588.70 a year, 132.39 a month. It seeks
    // 2,000 for uses of 1,500, its projection does not balance and Question 12b holds nothing.
    EXPECT_EQ(summaryOf(kBakery),
              (std::vector<std::string>{
                  "Test Bakery is an existing retail business.",
                  "Sales in This Year (Jan - 2024) are $2,100, for a net profit of $220.",
                  "The business breaks even at sales of $1,589 a year ($132 a month) in This Year "
                  "(Jan - 2024).",
                  "Cash is lowest at the end of Last Year (Jan - 2023), at $1,635.",
                  "The plan seeks capital of $2,000.",
                  "3 of the 7 checks of the plan review fail.",
              }));
}

// The form sets only the business kind, the first year, the pages that size the plan, a beginning
// cash of 500, one purchase of 300 and one rent payment of 400.
TEST(PlanSummary, SaysWhyNothingBreaksEvenAndWhatCashIsMissing)
{
    // Purchases and rent in the first month, no sales, no capital: the cash ends 300 + 400
    // below the 500 the business began with, which the balance sheet does not show either.
    const std::vector<std::string> summary = summaryOf("[Question 1 of 16]\n"
                                                       "[FIELD1.2]=New Business\n"
                                                       "[FIELD1.6]=2025\n"
                                                       "[Question 3 of 16]\n"
                                                       "[FIELD3.1]=1\n"
                                                       "[Question 3a of 16]\n"
                                                       "[FIELD3a.x]=1\n"
                                                       "[Question 15 of 16]\n"
                                                       "[FIELD15.6]\t=$500\n"
                                                       "[Question 15a of 16]\n"
                                                       "[FIELD15a.7]\t=$300\n"
                                                       "[Question 15b of 16]\n"
                                                       "[FIELD15b.8]\t=$400\n");
    // The worked figures: no sales, so the net loss is 300 + 400 = 700. Only the 400 rent is named
    // as a fixed cost. Cash ends at 500 - 300 - 400 = -200, and that 200 is the sum the business
    // must find.
    EXPECT_EQ(
        summary,
        (std::vector<std::string>{
            "This is a new business.",
            "Sales in the first year are planned at $0, for a net loss of $700.",
            "No sales level breaks even in the first year: there are no sales, so there is no "
            "gross margin to"
            " cover the fixed costs of $400.",
            "Cash falls to -$200 at the end of January 2025: the business must find $200 more.",
            "The plan seeks no capital.",
            "3 of the 7 checks of the plan review fail.",
        }));
}

} // namespace
