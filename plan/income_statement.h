#pragma once
// The projected income statement (profit and loss) of a business plan, by the periods of its
// cash-flow statement: what the sales earn once the goods sold, the operating expenses, the
// interest and the income taxes are paid for.
#include "plan/model.h"

#include <optional>
#include <vector>

namespace plan {

// One period of the income statement. The owner's figures come first; the rest is worked out
// from them.
struct IncomeStatementPeriod {
    double sales = 0;                // cash sales and sales on account of every product
    double beginningInventory = 0;   // the previous period's ending inventory; the first
                                     // period's is the beginning inventory of the cash flow
    double purchases = 0;            // the purchases row of the disbursements
    double endingInventory = 0;      // the period's end inventory
    double operatingExpenses = 0;    // advertising, the disbursements that are expenses, and
                                     // the depreciation of the period
    double netInterest = 0;          // interest paid less interest earned
    double incomeTaxes = 0;          // the income taxes row of the disbursements
    double costOfGoodsSold = 0;      // beginning inventory + purchases - ending inventory
    double grossProfit = 0;          // sales - cost of goods sold
    std::optional<double> grossMargin;  // gross profit / sales; none without sales
    double operatingProfit = 0;      // gross profit - operating expenses
    double profitBeforeTax = 0;      // operating profit - net interest
    double netProfit = 0;            // profit before tax - income taxes

    bool operator==(const IncomeStatementPeriod&) const = default;
};

struct IncomeStatement {
    std::vector<IncomeStatementPeriod> periods;  // one per period of the cash-flow statement
    // A new business's twelve months as one: its first year. None for an existing business,
    // whose periods are already years that add up to nothing meaningful.
    std::optional<IncomeStatementPeriod> year;

    bool operator==(const IncomeStatement&) const = default;
};

// Operating expenses leave out the disbursements that buy assets or repay debt: purchases
// (counted in the cost of goods sold), capital equipment, leasehold improvements and the loan
// payment (principal); income taxes stand on their own row. Without the inventory page every
// inventory counts as 0, so the cost of goods sold is the period's purchases.
IncomeStatement computeIncomeStatement(const Plan& plan);

} // namespace plan
