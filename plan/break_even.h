#pragma once
// The break-even point of a business plan: the sales at which the gross profit pays the fixed
// costs, so that the profit before tax is $0. Worked out by year from the income statement,
// and as the average month of that year.
#include "plan/income_statement.h"

#include <optional>
#include <string>
#include <vector>

namespace plan {

// The break-even of one year.
struct BreakEvenYear {
    double sales = 0;                  // the year's sales
    std::optional<double> grossMargin; // the income statement's; none without sales
    double operatingExpenses = 0;      // the income statement's
    double netInterest = 0;            // interest paid less interest earned
    double fixedCosts = 0;             // operating expenses + net interest
    // Fixed costs / gross margin; $0 when there are no fixed costs to cover. None when the
    // gross margin is zero or negative, or there is no margin at all.
    std::optional<double> breakEvenSales;
    std::optional<double> monthlyBreakEvenSales; // break-even sales / 12
    std::string noBreakEven; // why no sales level breaks even; empty when one does

    bool operator==(const BreakEvenYear&) const = default;
};

// A new business's first year as one year; each period of an existing business, which are
// years already (last year, this year, the projection years). None for a plan without periods.
std::vector<BreakEvenYear> computeBreakEven(const IncomeStatement& statement);

} // namespace plan
