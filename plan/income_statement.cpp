/*
 * Builds the projected income statement from a plan, one column per cash-flow period. period
 * gathers the owner's figures for one column: sales from each product, purchases, inventory and
 * income taxes from fixed rows of the cash flow, and operating expenses from advertising, the
 * expense rows of the disbursements and depreciation. withResults then derives every figure from
 * cost of goods sold down to net profit. computeIncomeStatement walks the periods in order,
 * passing each period's ending inventory to the next one as its beginning inventory. For a new
 * business it also sums the periods into one year with wholeOf.
 */
#include "plan/income_statement.h"

namespace plan {

namespace {

// An index past the end of the row reads as 0, so a row shorter than the plan's periods adds
// nothing to the later periods.
double at(const std::vector<double>& amounts, int index)
{
    return index < static_cast<int>(amounts.size()) ? amounts[static_cast<std::size_t>(index)] : 0;
}

// A row the disbursements do not reach counts as 0 in every period. For example, a list of 20 rows
// has no income-taxes row.
double rowAt(const std::vector<PlanRow>& rows, std::size_t row, int period)
{
    return row < rows.size() ? at(rows[row].amounts, period) : 0;
}

// Only rows before the income-taxes row count, less the four that buy assets or repay debt. Row 3
// counts; rows 0, 19 and 20 do not, and neither does any row after the income taxes.
bool isExpense(std::size_t disbursementRow)
{
    return disbursementRow < kIncomeTaxesRow && disbursementRow != kPurchasesRow
        && disbursementRow != kCapitalEquipmentRow && disbursementRow != kLeaseholdImprovementsRow
        && disbursementRow != kLoanPrincipalRow;
}

// Works out the results of a period from the owner's figures in it.
IncomeStatementPeriod withResults(IncomeStatementPeriod period)
{
    // Example: beginning 500, purchases 2,000 and ending 700 give cost of goods sold 1,800; with
    // sales of 3,000 the gross profit is 1,200 and the margin 0.4.
    period.costOfGoodsSold = period.beginningInventory + period.purchases - period.endingInventory;
    period.grossProfit = period.sales - period.costOfGoodsSold;
    // A period without sales gets no margin rather than a division by zero.
    period.grossMargin = period.sales != 0 ? std::optional<double>(period.grossProfit / period.sales) : std::nullopt;
    period.operatingProfit = period.grossProfit - period.operatingExpenses;
    period.profitBeforeTax = period.operatingProfit - period.netInterest;
    period.netProfit = period.profitBeforeTax - period.incomeTaxes;
    return period;
}

IncomeStatementPeriod period(const Plan& plan, int index, double beginningInventory)
{
    const CashFlowRows& rows = plan.cashFlow;
    IncomeStatementPeriod result;
    for (const ProductSales& product : plan.sales)
        result.sales += at(product.cash, index) + at(product.onAccount, index);
    result.beginningInventory = beginningInventory;
    result.purchases = rowAt(rows.disbursements, kPurchasesRow, index);
    result.endingInventory = at(rows.endInventory.amounts, index);
    for (const PlanRow& medium : plan.advertising)
        result.operatingExpenses += at(medium.amounts, index);
    for (std::size_t row = 0; row < rows.disbursements.size(); ++row)
        if (isExpense(row))
            result.operatingExpenses += at(rows.disbursements[row].amounts, index);
    for (const PlanRow& depreciation : rows.depreciation)
        result.operatingExpenses += at(depreciation.amounts, index);
    // Positive when more interest is paid than earned, so it lowers profit before tax; earning
    // more raises it.
    result.netInterest = at(rows.interestPaid.amounts, index) - at(rows.interestEarned.amounts, index);
    result.incomeTaxes = rowAt(rows.disbursements, kIncomeTaxesRow, index);
    return withResults(result);
}

// The periods as one: from the first period's beginning inventory to the last one's ending
// inventory, with the sum of everything that flows in between.
IncomeStatementPeriod wholeOf(const std::vector<IncomeStatementPeriod>& periods)
{
    IncomeStatementPeriod whole;
    // front and back need at least one period, which computeIncomeStatement makes sure of before
    // calling.
    whole.beginningInventory = periods.front().beginningInventory;
    whole.endingInventory = periods.back().endingInventory;
    for (const IncomeStatementPeriod& period : periods) {
        whole.sales += period.sales;
        whole.purchases += period.purchases;
        whole.operatingExpenses += period.operatingExpenses;
        whole.netInterest += period.netInterest;
        whole.incomeTaxes += period.incomeTaxes;
    }
    return withResults(whole);
}

} // namespace

IncomeStatement computeIncomeStatement(const Plan& plan)
{
    IncomeStatement statement;
    // The first period opens with the cash flow's beginning inventory.
    double beginningInventory = plan.cashFlow.beginningInventory;
    for (int index = 0; index < plan.periods; ++index) {
        statement.periods.push_back(period(plan, index, beginningInventory));
        // Taken from the stored period, so each beginning inventory is exactly the previous ending
        // inventory.
        beginningInventory = statement.periods.back().endingInventory;
    }
    // An existing business's periods are already years, so no year is summed for it.
    if (plan.business.isNew && !statement.periods.empty())
        statement.year = wholeOf(statement.periods);
    return statement;
}

} // namespace plan
