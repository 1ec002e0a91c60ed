#pragma once
// The statements of a business plan computed from its figures: sales, cash flow and income
// statement by period, balance sheet by year, the break-even, the ratios an adviser checks
// first and the review of whether the figures hold together.
#include "plan/break_even.h"
#include "plan/income_statement.h"
#include "plan/model.h"
#include "plan/plan_review.h"

#include <optional>
#include <vector>

namespace plan {

struct SalesTotals {
    std::vector<double> cash;        // per period, all products
    std::vector<double> onAccount;   // per period, all products
    std::vector<double> total;       // per period
    std::vector<double> byProduct;   // per product, all periods
    double grandTotal = 0;
};

// One period of the cash-flow statement. Receipts are cash sales, the receipts rows and
// interest earned; disbursements are the disbursement rows, advertising and interest paid.
// Depreciation is not paid out and is not among them.
struct CashFlowPeriod {
    double beginningCash = 0;  // the first period's as typed, then the previous ending cash
    double cashSales = 0;
    double receipts = 0;
    double advertising = 0;
    double disbursements = 0;
    double netCashFlow = 0;    // receipts - disbursements
    double endingCash = 0;     // beginning cash + net cash flow

    bool operator==(const CashFlowPeriod&) const = default;
};

// One year of the balance sheet. The "LESS:" rows of fixed and other assets reduce them by
// their size whichever sign they were typed with.
struct BalanceSheetYear {
    double currentAssets = 0;
    double fixedAssets = 0;   // net of depreciation
    double otherAssets = 0;   // net of amortisation
    double totalAssets = 0;
    double liabilities = 0;
    double equity = 0;
    double liabilitiesAndEquity = 0;
    bool balances = false;    // total assets equal liabilities and equity to the cent

    bool operator==(const BalanceSheetYear&) const = default;
};

struct PlanRatios {
    std::vector<std::optional<double>> currentRatio;  // per year; none without liabilities
    std::vector<std::optional<double>> monthsOfCash;  // per period; none without disbursements
    std::vector<std::optional<double>> grossMargin;   // per period, the income statement's;
                                                      // none without sales or the inventory page
};

struct PlanStatements {
    SalesTotals sales;
    std::vector<CashFlowPeriod> cashFlow;
    IncomeStatement incomeStatement;
    std::vector<BalanceSheetYear> balanceSheet;
    PlanRatios ratios;
    std::vector<BreakEvenYear> breakEven;  // a new business's first year, each year of an existing one
    PlanReview review;
};

PlanStatements computeStatements(const Plan& plan);

} // namespace plan
