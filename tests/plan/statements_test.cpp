/*
 * Checks the figures computeStatements derives from a Plan read from an answers form. These are
 * the sales totals, a cash flow that carries each period's ending cash forward, balance-sheet
 * totals with a balances flag, and ratios left empty where a divisor rules them out. Most tests
 * rebuild the bakery fixture through parseAnswersForm, readPlan and computeStatements, in that
 * order. The last test fills the largest plan every page allows and redoes the sums in 64-bit
 * integers, so any rounding in the double totals would show as a mismatch.
 */
#include "plan/grid_pages.h"
#include "plan/reader.h"
#include "plan/statements.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace core;
using namespace plan;

namespace {

// Works the bakery's statements out afresh for each caller. The EXPECT reports any reader problem
// without stopping the test, so a later wrong figure can still be traced back to a misread answer.
PlanStatements bakery()
{
    const Plan plan = readPlan(parseAnswersForm(kBakery).blocks);
    EXPECT_EQ(plan.problems, std::vector<PlanProblem>{});
    return computeStatements(plan);
}

TEST(PlanStatements, SalesTotalsByPeriodAndProduct)
{
    const SalesTotals sales = bakery().sales;

    // One entry per period for the bakery's three periods: total is cash plus on account (1500 +
    // 300 = 1800). byProduct has one entry per product, and grandTotal 6600 matches both 1800 +
    // 2100 + 2700 and 4600 + 2000.
    EXPECT_EQ(sales.cash, (std::vector<double>{1500, 1800, 2200}));
    EXPECT_EQ(sales.onAccount, (std::vector<double>{300, 300, 500}));
    EXPECT_EQ(sales.total, (std::vector<double>{1800, 2100, 2700}));
    EXPECT_EQ(sales.byProduct, (std::vector<double>{4600, 2000}));
    EXPECT_EQ(sales.grandTotal, 6600);
}

TEST(PlanStatements, CashFlowCarriesEndingCashToTheNextPeriod)
{
    // Receipts: cash sales + receipts rows + interest earned.
    // Disbursements: disbursement rows + income taxes + advertising + interest paid.
    //   period 0: 1500 + 250 + 1000 + 50 + 5 = 2805;  800 + 1500 + 300 + 400 + 50 + 100 + 20 = 3170
    //   period 1: 1800 + 300 + 500 + 5 = 2605;        900 + 300 + 400 + 60 + 150 + 25 = 1835
    //   period 2: 2200 + 350 + 10 = 2560;             1000 + 300 + 450 + 70 + 200 + 30 = 2050
    const std::vector<CashFlowPeriod> expected = {
        // beginning, cash sales, receipts, advertising, disbursements, net, ending
        {2000, 1500, 2805, 100, 3170, -365, 1635},
        {1635, 1800, 2605, 150, 1835, 770, 2405},
        {2405, 2200, 2560, 200, 2050, 510, 2915},
    };
    // Each ending is beginning plus net, and it becomes the next beginning: 2000 - 365 = 1635,
    // then 1635 + 770 = 2405, then 2405 + 510 = 2915.
    EXPECT_EQ(bakery().cashFlow, expected);
}

TEST(PlanStatements, BalanceSheetTotalsByYear)
{
    // Current assets: cash + receivable (sales on account - collected) + end inventory + deposit
    //   3285 = 1635 + 50 + 600 + 1000;  3955 = 2405 + 0 + 550 + 1000;  4765 = 2915 + 150 + 700 + 1000
    // Fixed assets: leasehold 2000 every year less its depreciation, furniture less its own
    //   3200 = 2000 - 200 + 1500 - 100;  2850 = 2000 - 400 + 1500 - 250;  4000 = 2000 - 600 + 3000 - 400
    const std::vector<BalanceSheetYear> expected = {
        // current, fixed, other, assets, liabilities, equity, liabilities and equity, balances
        {3285, 3200, 360, 6845, 2845, 4000, 6845, true},
        {3955, 2850, 320, 7125, 3125, 4000, 7125, true},
        {4765, 4000, 280, 9045, 3000, 5000, 8000, false},
    };
    // Total assets add current, fixed and other: 3285 + 3200 + 360 = 6845. In the third year
    // liabilities and equity come to 3000 + 5000 = 8000 against 9045 of assets, so balances is
    // expected false there rather than the figures being forced to agree.
    EXPECT_EQ(bakery().balanceSheet, expected);
}

TEST(PlanStatements, Ratios)
{
    const PlanRatios ratios = bakery().ratios;

    // The cases hold references into ratios, which lives until the end of the test, so the
    // references stay valid through the loop.
    const struct {
        const char* name;
        const std::vector<std::optional<double>>& actual;
        std::vector<double> expected;
    } cases[] = {
        {"current ratio", ratios.currentRatio, {3285.0 / 2845, 3955.0 / 3125, 4765.0 / 3000}},
        // Ending cash over a month's disbursements (a year's divided by 12).
        {"months of cash", ratios.monthsOfCash, {19620.0 / 3170, 28860.0 / 1835, 34980.0 / 2050}},
        // Cost of sales: 500 + 800 - 600 = 700;  600 + 900 - 550 = 950;  550 + 1000 - 700 = 850.
        {"gross margin", ratios.grossMargin, {1100.0 / 1800, 1150.0 / 2100, 1850.0 / 2700}},
    };
    for (const auto& c : cases) {
        // ASSERT stops the test at a length mismatch, so the indexing below never runs past either
        // vector.
        ASSERT_EQ(c.actual.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ASSERT_TRUE(c.actual[i].has_value()) << c.name << " " << i;
            // Months of cash traced: ending cash 1635 over 3170 / 12 of monthly disbursements is
            // 1635 * 12 / 3170 = 19620 / 3170. Gross margin is (1800 - 700) / 1800.
            // EXPECT_DOUBLE_EQ allows a few units of rounding, since the code may divide in
            // another order.
            EXPECT_DOUBLE_EQ(*c.actual[i], c.expected[i]) << c.name << " " << i;
        }
    }
}

TEST(PlanStatements, RatiosAreLeftOutWhereTheFiguresDoNotAllowThem)
{
    // No liabilities, no disbursements, no sales and no inventory page.
    const Plan plan = readPlan(parseAnswersForm("[Question 1 of 16]\n"
                                                "[FIELD1.2]=New Business\n"
                                                "[Question 3 of 16]\n"
                                                "[FIELD3.1]=2\n"
                                                "[Question 15 of 16]\n"
                                                "[FIELD15.6]\t=$900\n").blocks);
    // Per the asserts below, a new business with FIELD3.1 of 2 yields twelve periods and two
    // years. The lone $900 is still the cash at the end of the twelfth month.
    const PlanStatements statements = computeStatements(plan);

    ASSERT_EQ(statements.cashFlow.size(), 12u);
    EXPECT_EQ(statements.cashFlow.back().endingCash, 900);
    ASSERT_EQ(statements.ratios.currentRatio.size(), 2u);
    // An empty optional, not 0 or infinity, marks each ratio whose divisor is zero: no
    // liabilities, no disbursements, no sales.
    EXPECT_FALSE(statements.ratios.currentRatio[0]);
    EXPECT_FALSE(statements.ratios.monthsOfCash[11]);
    EXPECT_FALSE(statements.ratios.grossMargin[0]);
    EXPECT_TRUE(statements.balanceSheet[0].balances);
}

// The largest plan (five projection years, ten products, six media, segments and target
// markets) with the largest amount any page accepts in every cell every page saves.
std::string largestPlanForm(bool newBusiness)
{
    // Question 1 sets the business kind and first year, Question 3 sets the counts listed above,
    // and every Question 7 field takes 100%.
    std::string text = std::string("[Question 1 of 16]\n[FIELD1.1]=Retail\n[FIELD1.2]=")
        + (newBusiness ? "New Business" : "Existing Business")
        + "\n[FIELD1.6]=2024\n[Question 3 of 16]\n[FIELD3.1]=5\n[FIELD3.2]=10\n[FIELD3.3]=6\n"
          "[FIELD3.4]=6\n[FIELD3.5]=6\n[Question 3a of 16]\n[FIELD3a.x]=1\n[Question 7 of 16]\n";
    for (int field = 1; field <= 6; ++field)
        text += "[FIELD7." + std::to_string(field) + "]=100%\n";
    // Each grid page gets one field per cell place for this business kind, numbered after the
    // page's name fields. With names of 10, the first cell is FIELD<stem>.11. Percent pages take
    // 100% and all others $999,999,999.
    for (const GridPage& page : gridPages()) {
        const std::string stem(page.stem);
        text += "[Question " + stem + " of 16]\n";
        const std::size_t cells = cellPlaces(page, newBusiness).size();
        for (std::size_t cell = 0; cell < cells; ++cell)
            text += "[FIELD" + stem + "." + std::to_string(page.names + 1 + static_cast<int>(cell)) + "]="
                + (page.value == GridPage::Value::Percent ? "100%" : "$999,999,999") + "\n";
    }
    return text;
}

// Adds one column in int64 so the expected totals carry no double rounding. The cast truncates any
// fraction, which the whole-dollar amounts here do not have.
std::int64_t exactSum(const std::vector<PlanRow>& rows, int column)
{
    std::int64_t sum = 0;
    for (const PlanRow& row : rows)
        sum += static_cast<std::int64_t>(row.amounts[static_cast<std::size_t>(column)]);
    return sum;
}

TEST(PlanStatements, TotalsOfTheLargestAmountsOverTheLargestPlanAreExact)
{
    constexpr std::int64_t kLargest = 999'999'999;
    const struct {
        bool newBusiness;
        int periods;
        int years;
    } cases[] = {{false, 7, 7}, {true, 12, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newBusiness ? "new business" : "existing business");
        const Plan plan = readPlan(parseAnswersForm(largestPlanForm(c.newBusiness)).blocks);
        ASSERT_EQ(plan.periods, c.periods);
        ASSERT_EQ(plan.years, c.years);
        ASSERT_EQ(plan.sales.size(), 10u);
        for (const PlanProblem& problem : plan.problems)
            EXPECT_NE(problem.kind, PlanProblem::Kind::BeyondLimit) << problem.key;
        // The expected grand total for the new business is 10 * 2 * 12 * 999,999,999 =
        // 239,999,999,760. That is far below 2^53, where doubles still hold every integer exactly,
        // so exact equality on doubles is meaningful.
        const PlanStatements statements = computeStatements(plan);

        // Ten products, cash and on account, every period.
        EXPECT_EQ(statements.sales.grandTotal, static_cast<double>(10 * 2 * c.periods * kLargest));
        const CashFlowRows& rows = plan.cashFlow;
        // Replays the cash flow in integers from the beginning cash, adding receipts less
        // disbursements each period, the same carry the bakery test checks.
        std::int64_t cash = static_cast<std::int64_t>(rows.beginningCash);
        for (int period = 0; period < plan.periods; ++period) {
            SCOPED_TRACE(period);
            std::int64_t cashSales = 0;
            for (const ProductSales& sales : plan.sales)
                cashSales += static_cast<std::int64_t>(sales.cash[static_cast<std::size_t>(period)]);
            // Wrapping the single interest row in a braced vector lets exactSum read it like the
            // row lists.
            const std::int64_t receipts = cashSales + exactSum(rows.receipts, period)
                + exactSum({rows.interestEarned}, period);
            const std::int64_t disbursements = exactSum(rows.disbursements, period)
                + exactSum(plan.advertising, period) + exactSum({rows.interestPaid}, period);
            cash += receipts - disbursements;
            const CashFlowPeriod& flow = statements.cashFlow[static_cast<std::size_t>(period)];
            EXPECT_EQ(flow.receipts, static_cast<double>(receipts));
            EXPECT_EQ(flow.disbursements, static_cast<double>(disbursements));
            EXPECT_EQ(flow.endingCash, static_cast<double>(cash));
        }
        const BalanceSheetRows& sheet = plan.balanceSheet;
        for (int year = 0; year < plan.years; ++year) {
            SCOPED_TRACE(year);
            const BalanceSheetYear& totals = statements.balanceSheet[static_cast<std::size_t>(year)];
            // Only current assets and the sum of liabilities and equity are recomputed, with no
            // check that the two sides balance.
            EXPECT_EQ(totals.currentAssets, static_cast<double>(exactSum(sheet.currentAssets, year)));
            EXPECT_EQ(totals.liabilitiesAndEquity,
                      static_cast<double>(exactSum(sheet.liabilities, year) + exactSum(sheet.equity, year)));
        }
    }
}

} // namespace
