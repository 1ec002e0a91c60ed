/*
 * Works out each income-statement year's break-even figures. Fixed costs are operating expenses
 * plus net interest, and they are divided by the gross margin. When no sales level can break even,
 * a sentence saying why is kept instead.
 */
#include "plan/break_even.h"

#include "core/numbers.h"

namespace plan {

namespace {

std::string percentText(double fraction)
{
    return core::formatNumber(fraction, "0.0%;-0.0%");
}

std::string dollarText(double amount)
{
    return core::formatNumber(amount, "$#,#0;-$#,#0");
}

BreakEvenYear breakEvenOf(const IncomeStatementPeriod& year)
{
    BreakEvenYear result;
    result.sales = year.sales;
    result.grossMargin = year.grossMargin;
    result.operatingExpenses = year.operatingExpenses;
    result.netInterest = year.netInterest;
    result.fixedCosts = year.operatingExpenses + year.netInterest;
    // A missing, zero or negative margin each gets its own reason, and leaves breakEvenSales and
    // monthlyBreakEvenSales empty.
    if (!year.grossMargin) {
        result.noBreakEven =
            "there are no sales, so there is no gross margin to cover the fixed costs of "
            + dollarText(result.fixedCosts);
    } else if (*year.grossMargin == 0) {
        result.noBreakEven =
            "at a gross margin of 0% every sale adds nothing toward the fixed costs of "
            + dollarText(result.fixedCosts);
    } else if (*year.grossMargin < 0) {
        result.noBreakEven = "at a gross margin of " + percentText(*year.grossMargin)
            + " every sale costs more than it brings in, so more sales only add to the loss";
    } else {
        // Interest earned beyond the expenses leaves nothing to cover: the business breaks even
        // without a sale.
        result.breakEvenSales = (result.fixedCosts > 0 ? result.fixedCosts : 0) / *year.grossMargin;
        // Example: fixed costs of $60,000 at a 0.4 (40%) margin give $150,000 a year and $12,500 a
        // month.
        result.monthlyBreakEvenSales = *result.breakEvenSales / 12;
    }
    return result;
}

} // namespace

std::vector<BreakEvenYear> computeBreakEven(const IncomeStatement& statement)
{
    // A single first year is returned alone, and the statement's periods are then ignored.
    if (statement.year)
        return {breakEvenOf(*statement.year)};
    std::vector<BreakEvenYear> years;
    for (const IncomeStatementPeriod& period : statement.periods)
        years.push_back(breakEvenOf(period));
    return years;
}

} // namespace plan
