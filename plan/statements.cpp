/*
 * Works out the plan's statements from its figures in one pass of computeStatements. Sales totals
 * come first, because the cash flow takes each period's cash sales from them. The cash flow
 * carries each period's ending cash into the next period's beginning cash. The balance sheet nets
 * fixed and other assets of their reductions year by year. The ratios come last, from the
 * statements already filled in, and a cell that a row lacks counts as 0 throughout.
 */
#include "plan/statements.h"

#include "plan/labels.h"

#include <cmath>

namespace plan {

namespace {

double at(const std::vector<double>& amounts, int index)
{
    // A row shorter than the periods or years counts 0 for the cells it lacks: amounts {5, 7} read
    // at index 3 give 0.
    return index < static_cast<int>(amounts.size()) ? amounts[static_cast<std::size_t>(index)] : 0;
}

double sumAt(const std::vector<PlanRow>& rows, int index)
{
    double total = 0;
    for (const PlanRow& row : rows)
        total += at(row.amounts, index);
    return total;
}

// Assets listed as pairs: the asset, then what reduces it (depreciation or amortisation).
double netOfReductions(const std::vector<PlanRow>& pairs, int year)
{
    double total = 0;
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        const double amount = at(pairs[row].amounts, year);
        // Even rows add and odd rows subtract their size, so {1000, -300} and {1000, 300} both
        // give 700.
        total += row % 2 == 0 ? amount : -std::fabs(amount);
    }
    return total;
}

SalesTotals salesTotals(const Plan& plan)
{
    SalesTotals totals;
    // Each per-period vector gets exactly plan.periods entries, which the cash flow and the ratios
    // index by period.
    for (int period = 0; period < plan.periods; ++period) {
        double cash = 0;
        double onAccount = 0;
        for (const ProductSales& product : plan.sales) {
            cash += at(product.cash, period);
            onAccount += at(product.onAccount, period);
        }
        totals.cash.push_back(cash);
        totals.onAccount.push_back(onAccount);
        totals.total.push_back(cash + onAccount);
        totals.grandTotal += cash + onAccount;
    }
    for (const ProductSales& product : plan.sales) {
        double total = 0;
        for (int period = 0; period < plan.periods; ++period)
            total += at(product.cash, period) + at(product.onAccount, period);
        totals.byProduct.push_back(total);
    }
    return totals;
}

std::vector<CashFlowPeriod> cashFlow(const Plan& plan, const SalesTotals& sales)
{
    const CashFlowRows& rows = plan.cashFlow;
    std::vector<CashFlowPeriod> periods;
    // Cash runs on from period to period: beginning 1000, receipts 500 and disbursements 700 give
    // a net of -200 and an ending of 800, which is the next period's beginning.
    double cash = rows.beginningCash;
    for (int period = 0; period < plan.periods; ++period) {
        CashFlowPeriod flow;
        flow.beginningCash = cash;
        flow.cashSales = sales.cash[static_cast<std::size_t>(period)];
        flow.advertising = sumAt(plan.advertising, period);
        flow.receipts = flow.cashSales + sumAt(rows.receipts, period)
                      + at(rows.interestEarned.amounts, period);
        flow.disbursements = sumAt(rows.disbursements, period) + flow.advertising
                           + at(rows.interestPaid.amounts, period);
        flow.netCashFlow = flow.receipts - flow.disbursements;
        flow.endingCash = flow.beginningCash + flow.netCashFlow;
        cash = flow.endingCash;
        periods.push_back(flow);
    }
    return periods;
}

std::vector<BalanceSheetYear> balanceSheet(const Plan& plan)
{
    const BalanceSheetRows& rows = plan.balanceSheet;
    std::vector<BalanceSheetYear> years;
    for (int year = 0; year < plan.years; ++year) {
        BalanceSheetYear sheet;
        sheet.currentAssets = sumAt(rows.currentAssets, year);
        sheet.fixedAssets = netOfReductions(rows.fixedAssets, year);
        sheet.otherAssets = netOfReductions(rows.otherAssets, year);
        sheet.totalAssets = sheet.currentAssets + sheet.fixedAssets + sheet.otherAssets;
        sheet.liabilities = sumAt(rows.liabilities, year);
        sheet.equity = sumAt(rows.equity, year);
        sheet.liabilitiesAndEquity = sheet.liabilities + sheet.equity;
        // Half a cent of slack absorbs floating-point rounding in the sums.
        sheet.balances = std::fabs(sheet.totalAssets - sheet.liabilitiesAndEquity) < 0.005;
        years.push_back(sheet);
    }
    return years;
}

PlanRatios ratios(const Plan& plan, const PlanStatements& statements)
{
    PlanRatios result;
    // A year with liabilities of 0 or below gets no current ratio instead of a division by zero.
    for (const BalanceSheetYear& year : statements.balanceSheet)
        result.currentRatio.push_back(year.liabilities > 0
            ? std::optional<double>(year.currentAssets / year.liabilities) : std::nullopt);

    // A new business plans by month, an existing one by year.
    const double monthsPerPeriod = plan.business.isNew ? 1 : 12;
    for (int period = 0; period < plan.periods; ++period) {
        const CashFlowPeriod& flow = statements.cashFlow[static_cast<std::size_t>(period)];
        // Disbursements are turned into a monthly figure: an existing business's yearly 24000 is
        // 2000 a month, so an ending cash of 6000 gives 3 months.
        result.monthsOfCash.push_back(flow.disbursements > 0
            ? std::optional<double>(flow.endingCash / (flow.disbursements / monthsPerPeriod))
            : std::nullopt);
        // Without the inventory page the cost of goods sold is a guess: no margin is shown.
        result.grossMargin.push_back(plan.cashFlow.hasInventory
            ? statements.incomeStatement.periods[static_cast<std::size_t>(period)].grossMargin
            : std::nullopt);
    }
    return result;
}

} // namespace

PlanStatements computeStatements(const Plan& plan)
{
    PlanStatements statements;
    statements.sales = salesTotals(plan);
    statements.cashFlow = cashFlow(plan, statements.sales);
    statements.incomeStatement = computeIncomeStatement(plan);
    statements.balanceSheet = balanceSheet(plan);
    // Must come after the cash flow, income statement and balance sheet, because it reads their
    // entries by index from these same statements.
    statements.ratios = ratios(plan, statements);
    statements.breakEven = computeBreakEven(statements.incomeStatement);
    statements.review = reviewPlan(plan, statements, periodHeadings(plan), yearHeadings(plan));
    return statements;
}

} // namespace plan
