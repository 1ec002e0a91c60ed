/*
 * Turns a plan and its computed statements into CSV text, one file per statement.
 * writePlanCsvFiles creates the folder and writes each file planCsvFiles returns. Each statement
 * builder fills one Table, which accumulates the lines: a heading line from periodHeadings or
 * yearHeadings, then one line per row. The Plan supplies row names and column counts, and the
 * statements supply the computed totals. Row names the owner left empty fall back to the wizard's
 * labels through nameOr.
 */
#include "core/plan_csv.h"

#include "core/atomic_file.h"
#include "core/runtime_error.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <system_error>

namespace core {

namespace {

// A cell is quoted only when it holds a comma, a quote, CR or LF, and inner quotes are doubled: He
// said "hi" becomes "He said ""hi""", while plain text is returned unchanged.
std::string field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// An amount with at most `decimals` decimals, trailing zeros dropped: 1635, -365, 1.15.
std::string number(double value, int decimals = 2)
{
    char text[64];
    // %.*f rounds to `decimals` places, so with the default 2, 1.149 becomes "1.15" before the
    // trailing zeros are stripped.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    // Zeros are stripped only after a dot, so "1600" keeps its zeros, while "1635.00" becomes
    // "1635." and then "1635".
    if (result.find('.') != std::string::npos) {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    // A small negative value rounds to "-0.00", which strips to "-0"; it is written as "0".
    return result == "-0" ? "0" : result;
}

// Accumulates CSV lines in order: the constructor writes the heading line, and each later row or
// line call appends one CRLF-ended line.
class Table {
public:
    explicit Table(const std::vector<std::string>& headings)
    {
        // The empty first cell stands above the column of row names, so each heading lines up with
        // its column.
        std::vector<std::string> cells = {""};
        cells.insert(cells.end(), headings.begin(), headings.end());
        line(cells);
    }

    // Writes the name and then `count` cells, reading column 0 to count - 1 from `amount`. Nothing
    // checks `count` against the number of headings.
    void row(const std::string& name, int count, const std::function<double(int)>& amount)
    {
        std::vector<std::string> cells = {name};
        for (int column = 0; column < count; ++column)
            cells.push_back(number(amount(column)));
        line(cells);
    }

    void row(const std::string& name, const std::vector<double>& amounts)
    {
        // The lambda holds a reference to `amounts`, which is valid because it is used only inside
        // this call.
        row(name, static_cast<int>(amounts.size()),
            [&amounts](int column) { return amounts[static_cast<std::size_t>(column)]; });
    }

    void line(const std::vector<std::string>& cells)
    {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text_ += (i ? "," : "") + field(cells[i]);
        text_ += "\r\n";
    }

    std::string text() const { return text_; }

private:
    std::string text_;
};

// A row the owner named, or the wizard's own label when the name box was left empty.
std::string nameOr(const PlanRow& row, const std::string& label)
{
    return row.name.empty() ? label : row.name;
}

// Each product gives a cash row and an on-account row, each ending with the sum over its periods
// under the added "Total" heading. The sum loop indexes onAccount by the length of cash, so both
// vectors need the same length. An unnamed product is labelled by its 1-based place: "Product or
// Service #3".
std::string sales(const Plan& plan, const SalesTotals& totals)
{
    std::vector<std::string> headings = periodHeadings(plan);
    headings.push_back("Total");
    Table table(headings);
    for (std::size_t product = 0; product < plan.sales.size(); ++product) {
        const ProductSales& sales = plan.sales[product];
        const std::string name = sales.name.empty()
            ? "Product or Service #" + std::to_string(product + 1) : sales.name;
        // Copies, so that appending the total leaves the plan's figures unchanged.
        std::vector<double> cash = sales.cash;
        std::vector<double> onAccount = sales.onAccount;
        double cashTotal = 0;
        double onAccountTotal = 0;
        for (std::size_t period = 0; period < cash.size(); ++period) {
            cashTotal += cash[period];
            onAccountTotal += onAccount[period];
        }
        cash.push_back(cashTotal);
        onAccount.push_back(onAccountTotal);
        table.row(name + " (cash)", cash);
        table.row(name + " (on account)", onAccount);
    }
    // Takes the vector by value and returns it with its sum appended, e.g. {100, 50} gives {100,
    // 50, 150}.
    const auto withTotal = [](std::vector<double> amounts) {
        double total = 0;
        for (double amount : amounts)
            total += amount;
        amounts.push_back(total);
        return amounts;
    };
    table.row("Total cash sales", withTotal(totals.cash));
    table.row("Total sales on account", withTotal(totals.onAccount));
    table.row("Total sales", withTotal(totals.total));
    return table.text();
}

std::string cashFlow(const Plan& plan, const std::vector<CashFlowPeriod>& periods)
{
    const CashFlowRows& rows = plan.cashFlow;
    // The column count comes from the computed periods. Each row read through rowAmounts must hold
    // at least that many amounts.
    const int count = static_cast<int>(periods.size());
    // Builds a column reader from a pointer to a CashFlowPeriod member, so each computed line of
    // the statement is one call.
    const auto each = [&periods](double CashFlowPeriod::*member) {
        return [&periods, member](int period) { return periods[static_cast<std::size_t>(period)].*member; };
    };
    const auto rowAmounts = [](const PlanRow& row) {
        return [&row](int period) { return row.amounts[static_cast<std::size_t>(period)]; };
    };
    static const char* const receiptLabels[] = {"Accounts Receivable", "Owner Investment",
                                                 "Loan Proceeds", "Other"};
    Table table(periodHeadings(plan));
    table.row("Beginning Cash Balance", count, each(&CashFlowPeriod::beginningCash));
    table.row("Cash Sales", count, each(&CashFlowPeriod::cashSales));
    for (std::size_t row = 0; row < rows.receipts.size(); ++row)
        table.row(nameOr(rows.receipts[row], receiptLabels[row % 4]), count, rowAmounts(rows.receipts[row]));
    table.row("Interest Earned", count, rowAmounts(rows.interestEarned));
    table.row("Total Receipts", count, each(&CashFlowPeriod::receipts));
    // The wizard's labels of the disbursement rows, for rows whose name box was left empty.
    static const char* const disbursementLabels[] = {
        "Purchases (collateral material)", "Capital Equipment", "Leasehold Improvements",
        "Contributions", "Entertainment", "Insurance", "Legal Expenses", "Licenses", "Rent",
        "Office Supplies", "Outside Services", "Postage", "Taxes (Fed., Sales, State)",
        "Telephone", "Selling Expenses", "Travel Expenses", "Wages", "Other", "Other",
        "Loan Payment", "Taxes (Income)"};
    // Unnamed disbursement rows take the label at their index; rows past the 21 labels read
    // "Disbursement".
    for (std::size_t row = 0; row < rows.disbursements.size(); ++row)
        table.row(nameOr(rows.disbursements[row], row < std::size(disbursementLabels)
                                                       ? disbursementLabels[row] : "Disbursement"),
                  count, rowAmounts(rows.disbursements[row]));
    table.row("Advertising", count, each(&CashFlowPeriod::advertising));
    table.row("Interest Paid", count, rowAmounts(rows.interestPaid));
    table.row("Total Disbursements", count, each(&CashFlowPeriod::disbursements));
    table.row("Net Cash Flow", count, each(&CashFlowPeriod::netCashFlow));
    table.row("Ending Cash Balance", count, each(&CashFlowPeriod::endingCash));
    return table.text();
}

// Named rows print every amount they hold, while the total lines print one cell per computed year,
// so the two can differ in length.
std::string balanceSheet(const Plan& plan, const std::vector<BalanceSheetYear>& years)
{
    const BalanceSheetRows& rows = plan.balanceSheet;
    const int count = static_cast<int>(years.size());
    const auto each = [&years](double BalanceSheetYear::*member) {
        return [&years, member](int year) { return years[static_cast<std::size_t>(year)].*member; };
    };
    Table table(yearHeadings(plan));
    const auto section = [&](const std::vector<PlanRow>& section, const std::string& label) {
        for (const PlanRow& row : section)
            table.row(nameOr(row, label), row.amounts);
    };
    static const char* const currentLabels[] = {"Cash - Checking", "Accounts Receivable", "Inventory"};
    // Only the first three current-asset rows have their own labels; later unnamed rows read
    // "Other Current Asset".
    for (std::size_t row = 0; row < rows.currentAssets.size(); ++row)
        table.row(nameOr(rows.currentAssets[row], row < 3 ? currentLabels[row] : "Other Current Asset"),
                  rows.currentAssets[row].amounts);
    table.row("Total Current Assets", count, each(&BalanceSheetYear::currentAssets));
    section(rows.fixedAssets, "Fixed Asset");
    table.row("Total Fixed Assets (net)", count, each(&BalanceSheetYear::fixedAssets));
    section(rows.otherAssets, "Other Asset");
    table.row("Total Other Assets (net)", count, each(&BalanceSheetYear::otherAssets));
    table.row("Total Assets", count, each(&BalanceSheetYear::totalAssets));
    section(rows.liabilities, "Current Liability");
    table.row("Total Liabilities", count, each(&BalanceSheetYear::liabilities));
    section(rows.equity, "Equity Item");
    table.row("Total Equity", count, each(&BalanceSheetYear::equity));
    table.row("Total Liabilities and Equity", count, each(&BalanceSheetYear::liabilitiesAndEquity));
    // The last line holds Yes or No for each computed year, written as text rather than through
    // number.
    std::vector<std::string> balances = {"Balances"};
    for (const BalanceSheetYear& year : years)
        balances.push_back(year.balances ? "Yes" : "No");
    table.line(balances);
    return table.text();
}

// A ratio that the figures do not allow is an empty cell, not 0.
void ratioLine(Table& table, const std::string& name, const std::vector<std::optional<double>>& values)
{
    std::vector<std::string> cells = {name};
    for (const auto& value : values)
        cells.push_back(value ? number(*value) : "");
    table.line(cells);
}

// One file holds two tables with their own heading lines, per period and then per year, separated
// by an empty line. Gross margin is scaled to percent, so 0.35 is written as 35, and a missing
// margin stays missing.
std::string ratios(const Plan& plan, const PlanRatios& ratios)
{
    Table byPeriod(periodHeadings(plan));
    ratioLine(byPeriod, "Months of Cash on Hand", ratios.monthsOfCash);
    std::vector<std::optional<double>> margin;
    for (const auto& value : ratios.grossMargin)
        margin.push_back(value ? std::optional<double>(*value * 100) : std::nullopt);
    ratioLine(byPeriod, "Gross Margin (%)", margin);
    Table byYear(yearHeadings(plan));
    ratioLine(byYear, "Current Ratio", ratios.currentRatio);
    return byPeriod.text() + "\r\n" + byYear.text();
}

// A single "Amount" column: a one-cell section line, then a row for each item (the label when it
// is unnamed), then the section's sum.
std::string capital(const Plan& plan)
{
    Table table({"Amount"});
    const auto part = [&table](const std::vector<NamedAmount>& items, const std::string& label,
                               const std::string& total) {
        double sum = 0;
        for (const NamedAmount& item : items) {
            table.row(item.name.empty() ? label : item.name, {item.amount});
            sum += item.amount;
        }
        table.row(total, {sum});
    };
    table.line({"Sources of Capital"});
    part(plan.capitalSources, "Capital Source", "Total Sources");
    table.line({"Uses of Capital"});
    part(plan.capitalUses, "Capital Use", "Total Uses");
    return table.text();
}

// New business: newLabel and the 1-based column, e.g. "Month 3". Existing business: column 0 is
// "Last Year", 1 is "This Year", and column n from 2 on is "Projection n-1", so column 2 reads
// "Projection 1".
std::vector<std::string> columnHeadings(const Plan& plan, int count, const std::string& newLabel)
{
    std::vector<std::string> headings;
    for (int column = 0; column < count; ++column) {
        if (plan.business.isNew)
            headings.push_back(newLabel + " " + std::to_string(column + 1));
        else if (column < 2)
            headings.push_back(column == 0 ? "Last Year" : "This Year");
        else
            headings.push_back("Projection " + std::to_string(column - 1));
    }
    return headings;
}

} // namespace

std::vector<std::string> periodHeadings(const Plan& plan)
{
    // The count is plan.periods, not the length of the statement's vectors.
    return columnHeadings(plan, plan.periods, "Month");
}

std::vector<std::string> yearHeadings(const Plan& plan)
{
    return columnHeadings(plan, plan.years, "Year");
}

std::vector<CsvFile> planCsvFiles(const Plan& plan, const PlanStatements& statements)
{
    // The names are fixed, so writing again into the same folder replaces the earlier files.
    return {
        {"sales.csv", sales(plan, statements.sales)},
        {"cash_flow.csv", cashFlow(plan, statements.cashFlow)},
        {"balance_sheet.csv", balanceSheet(plan, statements.balanceSheet)},
        {"ratios.csv", ratios(plan, statements.ratios)},
        {"capital.csv", capital(plan)},
    };
}

std::vector<std::string> writePlanCsvFiles(const Plan& plan, const PlanStatements& statements,
                                           const std::string& folder)
{
    std::error_code error;
    // The error_code form reports failure without throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw RuntimeError(ErrorNumber::PathNotFound,
                           "The folder \"" + folder + "\" cannot be made: " + error.message());
    std::vector<std::string> written;
    // Files are written one after another. If a write throws, the files before it stay in the
    // folder and no list is returned.
    for (const CsvFile& file : planCsvFiles(plan, statements)) {
        const std::string path = (std::filesystem::path(folder) / file.name).string();
        writeFileAtomically(path, file.text);
        written.push_back(path);
    }
    return written;
}

} // namespace core
