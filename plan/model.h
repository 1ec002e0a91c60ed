#pragma once
// The business plan as the answers form gives it: the facts of the business and the figures of
// each statement, period by period, with the problems met while reading them.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace plan {

// What could not be read from the answers form. A plan with problems still holds every figure
// that could be read; a figure that could not be read counts as 0.
struct PlanProblem {
    enum class Kind {
        MissingBlock,   // a page the plan needs has no block in the form
        NotAnAmount,    // a figure's value does not read as a whole amount or a percentage
        BeyondLimit,    // a figure larger than any page accepts
        UnknownKey,     // a key that names no field of the plan
        RepeatedKey,    // a key given again: its last value counts
        RepeatedBlock,  // a page's block given again
        OutsidePlan,    // a cell in a column beyond the plan's periods or years: left out
        CutShort,       // the file ends in the middle of its last line: the line is left out
    };
    Kind kind;
    std::string block;  // caption of the block, cut like the plan's texts (a missing block: "Question 12")
    std::string key;    // the key as the form gives it; empty for a missing or repeated block
    std::string value;  // the value as the form gives it (a cut-short line: the whole line)

    bool operator==(const PlanProblem&) const = default;
};

// The largest figure, in dollars or as a count, that any page accepts ("$999,999,999"); the
// plan reads no amount beyond it, nor a fraction of a dollar. Every amount is therefore a whole
// number below 2^30, and any sum of the plan's few thousand cells stays far below 2^53, where a
// double holds every whole number exactly: no total can overflow or lose a dollar.
inline constexpr double kLargestAmount = 999'999'999;

// The largest percentage any page accepts, either side of zero.
inline constexpr double kLargestPercent = 100;

// Problems of one kind beyond this many are counted, not kept: a form of three million bad
// keys would otherwise need hundreds of megabytes for sentences nobody reads.
inline constexpr std::size_t kProblemsKeptOfEachKind = 100;

// A row of a statement: its name as the user typed it in the row-name box (empty for rows the
// wizard labels itself) and one amount per period or year.
struct PlanRow {
    std::string name;
    std::vector<double> amounts;

    bool operator==(const PlanRow&) const = default;
};

struct BusinessFacts {
    std::string type;            // Question 1: "Retail", "Custom", ...
    bool isNew = false;          // Question 1: "New Business" rather than "Existing Business"
    std::string name;
    int firstYear = 0;           // 0 when not given
    int startMonth = 0;          // Question 3a: first month, or month the fiscal year ends; 0 when not given
    int yearsOfProjection = 0;   // Question 3
    int productCount = 0;
    int advertisingMediaCount = 0;
    int segmentCount = 0;        // Question 3: market segments
    int targetMarketCount = 0;   // Question 3: target markets
    std::vector<std::string> submission;  // Question 2's eight lines: date, to, attention, ...
};

struct ProductSales {
    std::string name;
    std::vector<double> cash;
    std::vector<double> onAccount;

    bool operator==(const ProductSales&) const = default;
};

struct NamedAmount {
    std::string name;
    double amount = 0;

    bool operator==(const NamedAmount&) const = default;
};

// Question 8: a type of customer and the two statistics that describe it.
struct CustomerType {
    std::string name;
    std::string identifyingCharacteristic;
    std::string spendingIdentifier;

    bool operator==(const CustomerType&) const = default;
};

// Questions 5 to 8a: the market of the business and its customers, by year. Percentages are
// fractions (25% is 0.25).
struct MarketRows {
    std::vector<PlanRow> segments;           // Question 5: sales of each market segment
    std::vector<PlanRow> targetMarkets;      // Question 6: each one's share of total sales
    std::vector<double> targetedPopulation;  // Question 7: one per row of targetMarkets
    std::vector<CustomerType> customerTypes; // Question 8: its three types
    // Question 8a: six rows named by Question 8's statistics (each type's identifying
    // characteristic, then its spending identifier): counts in rows 0, 2 and 4, amounts in
    // rows 1, 3 and 5.
    std::vector<PlanRow> customerStatistics;
};

// Rows of the balance sheet at the end of each year. Fixed and other assets come in pairs: the
// asset's cost, then its accumulated depreciation or amortisation.
struct BalanceSheetRows {
    // Cash - Checking, Accounts Receivable, Inventory, then the four named rows. Where the
    // wizard computes receivable and inventory (every year of an existing business, the first
    // year of a new one) they are computed here the same way from sales, receipts and
    // inventory, as the form does not hold them.
    std::vector<PlanRow> currentAssets;
    // Questions 12a and 12b: asset, LESS depreciation, ... The cost of leasehold improvements is
    // asked for the first year only and stands for every later year.
    std::vector<PlanRow> fixedAssets;
    std::vector<PlanRow> otherAssets;    // Question 12c: asset, LESS amortisation, ...
    std::vector<PlanRow> liabilities;
    std::vector<PlanRow> equity;
};

// Rows of the cash-flow statement by period. Cash sales and advertising are not among them:
// the wizard shows them on the receipts and disbursement pages from the sales and advertising
// figures, and so does the plan.
struct CashFlowRows {
    double beginningCash = 0;         // first period only; later periods carry the ending cash
    std::vector<PlanRow> receipts;    // accounts receivable collected, owner investment, ...
    std::vector<PlanRow> disbursements;  // Questions 15a to 15c, then income taxes
    PlanRow interestPaid;
    PlanRow interestEarned;
    std::vector<PlanRow> depreciation;   // Question 16: not paid out, so not a disbursement
    double beginningInventory = 0;
    PlanRow endInventory;
    bool hasInventory = false;        // Question 15e was answered
};

// Places in CashFlowRows::disbursements of the rows the statements treat apart, by their fixed
// places on the pages whatever the owner named them: Question 15a's first three rows, the last
// row of Question 15c and Question 16's income taxes, which ends the list.
inline constexpr std::size_t kPurchasesRow = 0;
inline constexpr std::size_t kCapitalEquipmentRow = 1;
inline constexpr std::size_t kLeaseholdImprovementsRow = 2;
inline constexpr std::size_t kLoanPrincipalRow = 19;
inline constexpr std::size_t kIncomeTaxesRow = 20;

struct Plan {
    BusinessFacts business;
    int periods = 0;  // columns of the sales and cash-flow pages: months or years
    int years = 0;    // columns of the balance-sheet pages and of Question 5
    int marketYears = 0;  // columns of Questions 6 and 8a: the years without this year
    std::vector<ProductSales> sales;
    MarketRows market;
    std::vector<PlanRow> advertising;
    std::vector<NamedAmount> capitalSources;
    std::vector<NamedAmount> capitalUses;
    BalanceSheetRows balanceSheet;
    CashFlowRows cashFlow;
    std::vector<PlanProblem> problems;  // the first kProblemsKeptOfEachKind of each kind
    std::map<PlanProblem::Kind, std::size_t> problemsNotKept;  // how many more there were of a kind
};

} // namespace plan
