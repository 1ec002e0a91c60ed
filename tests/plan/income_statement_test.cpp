#include "plan/income_statement.h"
#include "plan/reader.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace core;
using namespace plan;

namespace {

// The bakery of plan_fixture.h without its inventory page.
std::string bakeryWithoutInventory()
{
    std::string form(kBakery);
    const std::size_t start = form.find("[Question 15e of 16]");
    const std::size_t end = form.find("[Question 16 of 16]");
    return form.erase(start, end - start);
}

struct Expected {
    int period;  // -1: the whole first year
    double sales, costOfGoodsSold, grossProfit;
    std::optional<double> grossMargin;
    double operatingExpenses, operatingProfit, netInterest, profitBeforeTax, incomeTaxes, netProfit;
};

TEST(IncomeStatement, WorkedOutByHandPeriodByPeriod)
{
    const struct {
        const char* name;
        std::string form;
        std::size_t periods;
        bool hasYear;
        std::vector<Expected> expected;
    } cases[] = {
        // Cost of goods sold: beginning inventory + purchases - ending inventory.
        // Operating expenses: advertising + insurance + rent + taxes + wages + depreciation;
        // not capital equipment, leasehold improvements or the loan payment.
        {"new business", std::string(kFlowerStall), 12, true,
         {
             // 400 + 600 - 500;  50 + 100 + 400 + 30 + 300 + 30 + 25;  40 - 10
             {0, 1200, 500, 700, 700.0 / 1200, 935, -235, 30, -265, 20, -285},
             // 500 + 500 - 450;  50 + 100 + 400 + 300 + 30 + 25;  40 - 0
             {1, 1400, 550, 850, 850.0 / 1400, 905, -55, 40, -95, 25, -120},
             // 450 + 300 - 350;  100 + 400 + 300 + 30 + 25;  40 - 5; a tax credit of 10
             {2, 900, 400, 500, 500.0 / 900, 855, -355, 35, -390, -10, -380},
             // No sales: the inventory left is sold off, no margin.  20 + 30
             {3, 0, 350, -350, std::nullopt, 50, -400, 0, -400, 0, -400},
             {11, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0, 0},
             // The year: 400 + 1400 - 0, the same as the months' cost of goods sold added up.
             {-1, 3500, 1800, 1700, 1700.0 / 3500, 2745, -1045, 105, -1150, 35, -1185},
         }},
        // The bakery's figures as plan_statements_test.cpp works them out; the capital
        // equipment bought in the first period is no expense.
        {"existing business", std::string(kBakery), 3, false,
         {
             // 500 + 800 - 600;  100 + 300 + 400 + 100;  20 - 5
             {0, 1800, 700, 1100, 1100.0 / 1800, 900, 200, 15, 185, 50, 135},
             // 600 + 900 - 550;  150 + 300 + 400;  25 - 5
             {1, 2100, 950, 1150, 1150.0 / 2100, 850, 300, 20, 280, 60, 220},
             // 550 + 1000 - 700;  200 + 300 + 450 + 30;  30 - 10
             {2, 2700, 850, 1850, 1850.0 / 2700, 980, 870, 20, 850, 70, 780},
         }},
        // Without the inventory page every inventory is 0: the cost of goods sold is purchases.
        {"no inventory answers", bakeryWithoutInventory(), 3, false,
         {
             {0, 1800, 800, 1000, 1000.0 / 1800, 900, 100, 15, 85, 50, 35},
             {1, 2100, 900, 1200, 1200.0 / 2100, 850, 350, 20, 330, 60, 270},
             {2, 2700, 1000, 1700, 1700.0 / 2700, 980, 720, 20, 700, 70, 630},
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IncomeStatement statement = computeIncomeStatement(readPlan(parseAnswersForm(c.form).blocks));
        ASSERT_EQ(statement.periods.size(), c.periods);
        ASSERT_EQ(statement.year.has_value(), c.hasYear);
        for (const Expected& e : c.expected) {
            SCOPED_TRACE(e.period);
            const IncomeStatementPeriod& actual
                = e.period < 0 ? *statement.year : statement.periods[static_cast<std::size_t>(e.period)];
            EXPECT_EQ(actual.sales, e.sales);
            EXPECT_EQ(actual.costOfGoodsSold, e.costOfGoodsSold);
            EXPECT_EQ(actual.grossProfit, e.grossProfit);
            ASSERT_EQ(actual.grossMargin.has_value(), e.grossMargin.has_value());
            if (e.grossMargin) {
                EXPECT_DOUBLE_EQ(*actual.grossMargin, *e.grossMargin);
            }
            EXPECT_EQ(actual.operatingExpenses, e.operatingExpenses);
            EXPECT_EQ(actual.operatingProfit, e.operatingProfit);
            EXPECT_EQ(actual.netInterest, e.netInterest);
            EXPECT_EQ(actual.profitBeforeTax, e.profitBeforeTax);
            EXPECT_EQ(actual.incomeTaxes, e.incomeTaxes);
            EXPECT_EQ(actual.netProfit, e.netProfit);
        }
    }
}

TEST(IncomeStatement, EachPeriodBeginsWithThePreviousPeriodsEndingInventory)
{
    const IncomeStatement statement = computeIncomeStatement(readPlan(parseAnswersForm(kFlowerStall).blocks));
    ASSERT_EQ(statement.periods.size(), 12u);
    EXPECT_EQ(statement.periods[0].beginningInventory, 400);
    for (std::size_t period = 1; period < statement.periods.size(); ++period)
        EXPECT_EQ(statement.periods[period].beginningInventory, statement.periods[period - 1].endingInventory)
            << period;
    EXPECT_EQ(statement.year->beginningInventory, 400);
    EXPECT_EQ(statement.year->endingInventory, 0);
    EXPECT_EQ(statement.year->purchases, 1400);
}

} // namespace
