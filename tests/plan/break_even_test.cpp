/*
 * Checks the break-even years computed from each year's income statement: fixed costs are
 * operating expenses plus net interest, break-even sales are fixed costs divided by the gross
 * margin, and the monthly figure is that divided by twelve. One test runs whole answers forms
 * through parsing, reading and the statements; the other builds statements by hand to reach the
 * years with no break-even and a new business's single year.
 */
#include "plan/break_even.h"
#include "plan/reader.h"
#include "plan/statements.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace core;
using namespace plan;

namespace {

// Runs a form through the same steps the plan uses (parsing it into blocks, reading the plan,
// computing the statements) and keeps only the break-even years.
std::vector<BreakEvenYear> breakEvenOf(std::string_view form)
{
    return computeStatements(readPlan(parseAnswersForm(form).blocks)).breakEven;
}

TEST(BreakEven, WorkedOutByHandForEachYear)
{
    const struct {
        const char* name;
        std::string_view form;
        // One entry for each year the form holds, given in the order of BreakEvenYear's fields;
        // the café's margin is (8,000 - 3,000) / 8,000 = 0.625 and its fixed costs 4,000 + 50 =
        // 4,050.
        std::vector<BreakEvenYear> expected;
    } cases[] = {
        // The café's first year as one: cost of goods sold 1,500 + 3,000 - 1,500 on sales of
        // 8,000; operating expenses: advertising 300, the fourth row of Question 15a 200, rent
        // 1,500, wages 1,800, depreciation 150 + 50; interest 60 paid, 10 earned.
        {"new business",
         kCornerCafe,
         {{8000, 0.625, 4000, 50, 4050, 4050 / 0.625, 4050 / 0.625 / 12, ""}}},
        // The bakery's years, from the income statement of income_statement_test.cpp.
        {"existing business",
         kBakery,
         {{1800, 1100.0 / 1800, 900, 15, 915, 915 / (1100.0 / 1800), 915 / (1100.0 / 1800) / 12,
           ""},
          {2100, 1150.0 / 2100, 850, 20, 870, 870 / (1150.0 / 2100), 870 / (1150.0 / 2100) / 12,
           ""},
          {2700, 1850.0 / 2700, 980, 20, 1000, 1000 / (1850.0 / 2700), 1000 / (1850.0 / 2700) / 12,
           ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BreakEvenYear> years = breakEvenOf(c.form);
        ASSERT_EQ(years.size(), c.expected.size());
        for (std::size_t year = 0; year < years.size(); ++year) {
            SCOPED_TRACE(year);
            const BreakEvenYear& actual = years[year];
            const BreakEvenYear& expected = c.expected[year];
            EXPECT_EQ(actual.sales, expected.sales);
            // The optionals are read through * below, so a year left without them stops this case
            // instead of dereferencing an empty value.
            ASSERT_TRUE(actual.grossMargin && actual.breakEvenSales
                        && actual.monthlyBreakEvenSales);
            // Margins and break-even sales come from divisions, so they are compared within a few
            // units in the last place rather than exactly.
            EXPECT_DOUBLE_EQ(*actual.grossMargin, *expected.grossMargin);
            EXPECT_EQ(actual.operatingExpenses, expected.operatingExpenses);
            EXPECT_EQ(actual.netInterest, expected.netInterest);
            EXPECT_EQ(actual.fixedCosts, expected.fixedCosts);
            EXPECT_DOUBLE_EQ(*actual.breakEvenSales, *expected.breakEvenSales);
            EXPECT_DOUBLE_EQ(*actual.monthlyBreakEvenSales, *expected.monthlyBreakEvenSales);
            EXPECT_EQ(actual.noBreakEven, "");
        }
    }
    // 6,480 a year, 540 a month.
    EXPECT_DOUBLE_EQ(*breakEvenOf(kCornerCafe).front().breakEvenSales, 6480);
    EXPECT_DOUBLE_EQ(*breakEvenOf(kCornerCafe).front().monthlyBreakEvenSales, 540);
}

TEST(BreakEven, NoSalesLevelBreaksEvenWithoutAPositiveMargin)
{
    // Builds a period from just the four figures the cases vary; the rest keep their defaults.
    const auto year = [](double sales, std::optional<double> margin, double expenses,
                         double interest) {
        IncomeStatementPeriod period;
        period.sales = sales;
        period.grossMargin = margin;
        period.operatingExpenses = expenses;
        period.netInterest = interest;
        return period;
    };
    IncomeStatement statement;
    // Each period hits one way of having no break-even, or none to cover: no sales at all, a
    // margin of zero, a negative margin, and interest earned beyond the expenses.
    statement.periods = {
        year(0, std::nullopt, 300, 0),
        year(1000, 0.0, 200, 0),
        year(1000, -0.25, 200, 40),
        // Interest earned beyond the expenses: nothing to cover, the break-even is $0.
        year(1000, 0.5, 100, -300),
    };
    const std::vector<BreakEvenYear> years = computeBreakEven(statement);
    ASSERT_EQ(years.size(), 4u);
    const std::string reasons[] = {
        "there are no sales, so there is no gross margin to cover the fixed costs of $300",
        "at a gross margin of 0% every sale adds nothing toward the fixed costs of $200",
        "at a gross margin of -25.0% every sale costs more than it brings in, so more sales only "
        "add to the loss",
        "",
    };
    // Only the first three have no break-even; the fourth has one of $0 and is checked below.
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(years[index].noBreakEven, reasons[index]);
        EXPECT_FALSE(years[index].breakEvenSales);
        EXPECT_FALSE(years[index].monthlyBreakEvenSales);
    }
    // Fixed costs are still worked out without a break-even: 200 expenses plus 40 interest.
    EXPECT_EQ(years[2].fixedCosts, 240);
    // 100 expenses less 300 of net interest earned gives -200, and the break-even is expected as
    // 0, not -200 / 0.5.
    EXPECT_EQ(years[3].fixedCosts, -200);
    EXPECT_EQ(years[3].breakEvenSales, 0.0);
    EXPECT_EQ(years[3].monthlyBreakEvenSales, 0.0);
    EXPECT_EQ(years[3].noBreakEven, reasons[3]);

    // A new business's year stands for its months.
    statement.year = year(5000, 0.4, 1000, 200);
    const std::vector<BreakEvenYear> first = computeBreakEven(statement);
    // With a year set, one entry comes back for it rather than one for each of the four periods:
    // (1,000 + 200) / 0.4 = 3,000, and 3,000 / 12 = 250.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(*first.front().breakEvenSales, 3000);
    EXPECT_DOUBLE_EQ(*first.front().monthlyBreakEvenSales, 250);
}

} // namespace
