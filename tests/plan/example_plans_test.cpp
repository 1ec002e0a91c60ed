// The example answers shipped with the wizard, read as the main planning application reads a
// finished session: each wording's pages must make one plan whose statements agree.
#include "core/period_columns.h"
#include "plan/reader.h"
#include "plan/statements.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;
using namespace plan;

namespace {

TEST(ExamplePlans, BalanceEveryYearAndHoldTheCashTheCashFlowEndsEachYearWith)
{
    const struct Case {
        const char* prefix;
        const char* business;
        int periodsPerYear;  // a new business plans its first year by month, an existing one by year
    } cases[] = {
        {"e-nxq", "Brightside Pet Grooming", 12},
        {"e-exq", "Harbor Street Hardware", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.business);
        const Plan plan = readPlan(examplePlanForm(c.prefix));
        ASSERT_EQ(plan.business.name, c.business);
        EXPECT_TRUE(plan.problems.empty()) << plan.problems.size() << " problems, the first in "
                                           << plan.problems.front().block << " " << plan.problems.front().key;

        const PlanStatements statements = computeStatements(plan);
        ASSERT_EQ(statements.balanceSheet.size(), 5u + (plan.business.isNew ? 0 : 2));
        ASSERT_EQ(statements.cashFlow.size(), plan.business.isNew ? 12u : 7u);
        const std::vector<double>& yearEndCash = plan.balanceSheet.currentAssets[0].amounts;
        int yearsWithCashFlow = 0;
        for (std::size_t year = 0; year < statements.balanceSheet.size(); ++year) {
            const BalanceSheetYear& sheet = statements.balanceSheet[year];
            EXPECT_TRUE(sheet.balances) << "year " << year << ": assets " << sheet.totalAssets
                                        << ", liabilities and equity " << sheet.liabilitiesAndEquity;
            const std::size_t period = (year + 1) * static_cast<std::size_t>(c.periodsPerYear) - 1;
            if (period < statements.cashFlow.size()) {
                ++yearsWithCashFlow;
                EXPECT_EQ(yearEndCash[year], statements.cashFlow[period].endingCash) << "year " << year;
            }
        }
        EXPECT_EQ(yearsWithCashFlow, plan.business.isNew ? 1 : 7);

        // Question 3's counts are the ones the example pages fill: every projection year, every
        // product, medium, market segment and target market named there.
        EXPECT_EQ(plan.years, columnCount(ColumnLayout::YearEnd, plan.business.isNew, plan.business.yearsOfProjection));
        EXPECT_EQ(plan.business.productCount, static_cast<int>(plan.sales.size()));
        EXPECT_EQ(plan.business.advertisingMediaCount, static_cast<int>(plan.advertising.size()));
        EXPECT_EQ(plan.business.segmentCount, static_cast<int>(plan.market.segments.size()));
        EXPECT_EQ(plan.business.targetMarketCount, static_cast<int>(plan.market.targetMarkets.size()));

        // A plan a lender would accept is never overdrawn.
        for (std::size_t period = 0; period < statements.cashFlow.size(); ++period)
            EXPECT_GT(statements.cashFlow[period].endingCash, 0) << "period " << period;
    }
}

// The example plans are what a new owner copies: their pages agree with one another, so every
// check of the plan review passes.
TEST(ExamplePlans, PassEveryCheckOfThePlanReview)
{
    for (const char* prefix : {"e-nxq", "e-exq"}) {
        SCOPED_TRACE(prefix);
        const PlanReview review = computeStatements(readPlan(examplePlanForm(prefix))).review;
        ASSERT_EQ(review.checks.size(), 7u);
        for (const ReviewCheck& check : review.checks)
            EXPECT_TRUE(check.passed) << check.name << ": " << check.figures << " / " << check.whatToLookAt;
    }
}

} // namespace
