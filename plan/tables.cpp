#include "plan/tables.h"

#include "core/string_numbers.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace plan {

namespace {

using namespace core::strings::plan;
using Kind = PlanTableRow::Kind;

PlanCell amountCell(double value) { return {PlanCell::Kind::Amount, value, {}}; }
PlanCell textCell(std::string text) { return {PlanCell::Kind::Text, 0, std::move(text)}; }

// A figure the plan's figures do not allow is an empty cell, never 0.
PlanCell optionalCell(PlanCell::Kind kind, const std::optional<double>& value)
{
    return value ? PlanCell{kind, *value, {}} : PlanCell{};
}

std::vector<PlanCell> cells(PlanCell::Kind kind, const std::vector<double>& values)
{
    std::vector<PlanCell> result;
    for (const double value : values)
        result.push_back({kind, value, {}});
    return result;
}

std::vector<PlanCell> amounts(const std::vector<double>& values)
{
    return cells(PlanCell::Kind::Amount, values);
}

// The amounts followed by their sum, for tables with a Total column.
std::vector<PlanCell> amountsWithTotal(const std::vector<double>& values)
{
    double total = 0;
    for (const double value : values)
        total += value;
    std::vector<PlanCell> result = amounts(values);
    result.push_back(amountCell(total));
    return result;
}

template <typename Period, typename Value>
std::vector<double> each(const std::vector<Period>& periods, Value Period::*member)
{
    std::vector<double> values;
    for (const Period& period : periods)
        values.push_back(static_cast<double>(period.*member));
    return values;
}

// The sum of the rows, period by period.
std::vector<double> columnTotals(const std::vector<PlanRow>& rows, int columns)
{
    std::vector<double> totals(static_cast<std::size_t>(columns), 0.0);
    for (const PlanRow& row : rows)
        for (std::size_t column = 0; column < totals.size() && column < row.amounts.size(); ++column)
            totals[column] += row.amounts[column];
    return totals;
}

class Table {
public:
    Table(std::string title, std::string fileName, std::vector<std::string> columns)
    {
        table_.title = std::move(title);
        table_.fileName = std::move(fileName);
        table_.columns = std::move(columns);
    }

    void note(std::string text) { table_.note = std::move(text); }
    void heading(std::string label) { table_.rows.push_back({Kind::Heading, std::move(label), {}}); }
    void item(std::string label, std::vector<PlanCell> cells) { add(Kind::Item, std::move(label), std::move(cells)); }
    void warning(std::string label, std::vector<PlanCell> cells)
    {
        add(Kind::Item, std::move(label), std::move(cells));
        table_.rows.back().warning = true;
    }
    void total(std::string label, std::vector<PlanCell> cells) { add(Kind::Total, std::move(label), std::move(cells)); }

    PlanTable take() { return std::move(table_); }

private:
    void add(Kind kind, std::string label, std::vector<PlanCell> cells)
    {
        cells.resize(table_.columns.size());
        table_.rows.push_back({kind, std::move(label), std::move(cells)});
    }

    PlanTable table_;
};

class Builder {
public:
    Builder(const Plan& plan, const PlanStatements& statements, const PlanLabels& labels)
        : plan_(plan), statements_(statements), labels_(labels)
    {
    }

    std::vector<PlanTable> build()
    {
        return {business(),     review(),     sales(),         marketSegments(), targetMarkets(),
                customers(),    customerStatistics(), advertising(), capital(),
                balanceSheet(), cashFlow(),   incomeStatement(), breakEven(), ratiosByPeriod(), ratiosByYear()};
    }

private:
    // The owner's name of a row, or the wizard's label of row `row` of page `stem`.
    std::string named(const std::string& name, std::string_view stem, int row) const
    {
        return name.empty() ? labels_.row(stem, row) : name;
    }

    std::vector<std::string> withTotalColumn(std::vector<std::string> columns) const
    {
        columns.push_back("Total");
        return columns;
    }

    PlanTable business() const
    {
        const BusinessFacts& facts = plan_.business;
        const auto number = [](int value) { return value ? std::to_string(value) : std::string(); };
        const auto month = [this](int value) {
            return value >= 1 && value <= 12 ? labels_.text(core::strings::kMonthNameBase + value) : std::string();
        };
        Table table("The Business", "business.csv", {""});
        table.item("Name of the Business", {textCell(facts.name)});
        table.item("Type of Business", {textCell(facts.type)});
        table.item("New or Existing", {textCell(labels_.text(facts.isNew ? kNewBusiness : kExistingBusiness))});
        table.item(facts.isNew ? "First Year" : "Current Year", {textCell(number(facts.firstYear))});
        table.item(facts.isNew ? "First Month" : "Fiscal Year Ends", {textCell(month(facts.startMonth))});
        table.item("Years of Projection", {textCell(number(facts.yearsOfProjection))});
        table.item("Products or Services", {textCell(number(facts.productCount))});
        table.item("Advertising Media", {textCell(number(facts.advertisingMediaCount))});
        table.item("Market Segments", {textCell(number(facts.segmentCount))});
        table.item("Target Markets", {textCell(number(facts.targetMarketCount))});
        // Question 2: the date, the addressee, then the submitter's name and address.
        const std::string submission[] = {"Date Submitted", "Submitted To",
                                          labels_.text(kSubmissionName),
                                          labels_.text(kSubmissionName + 1),
                                          labels_.text(kSubmissionName + 2),
                                          labels_.text(kSubmissionName + 3),
                                          labels_.text(kSubmissionName + 4),
                                          labels_.text(kSubmissionName + 5)};
        for (std::size_t line = 0; line < std::size(submission); ++line)
            table.item(submission[line], {textCell(line < facts.submission.size() ? facts.submission[line] : "")});
        return table.take();
    }

    PlanTable sales() const
    {
        static const std::string_view stems[] = {"4", "4a", "4b", "4c", "4d"};
        Table table("Sales Forecast", "sales.csv", withTotalColumn(labels_.periods));
        for (std::size_t product = 0; product < plan_.sales.size(); ++product) {
            const ProductSales& sales = plan_.sales[product];
            const std::string_view stem = stems[product / 2 % std::size(stems)];
            table.heading(named(sales.name, stem, static_cast<int>(product % 2) * 2));
            table.item(labels_.text(kCashSales), amountsWithTotal(sales.cash));
            table.item(labels_.text(kSalesOnAccount), amountsWithTotal(sales.onAccount));
        }
        const SalesTotals& totals = statements_.sales;
        table.total("Total Cash Sales", amountsWithTotal(totals.cash));
        table.total("Total Sales on Account", amountsWithTotal(totals.onAccount));
        table.total("Total Sales", amountsWithTotal(totals.total));
        return table.take();
    }

    PlanTable marketSegments() const
    {
        const std::vector<PlanRow>& segments = plan_.market.segments;
        Table table("Market Segments", "market_segments.csv", labels_.years);
        for (std::size_t row = 0; row < segments.size(); ++row)
            table.item(named(segments[row].name, "5", static_cast<int>(row)), amounts(segments[row].amounts));
        table.total(labels_.text(kTotalSegmentSales), amounts(columnTotals(segments, plan_.years)));
        return table.take();
    }

    PlanTable targetMarkets() const
    {
        const MarketRows& market = plan_.market;
        std::vector<std::string> columns = labels_.marketYears;
        columns.push_back(labels_.text(kTargetedPopulation) + " " + labels_.text(kTargetedPopulation2));
        Table table("Target Markets", "target_markets.csv", columns);
        for (std::size_t row = 0; row < market.targetMarkets.size(); ++row) {
            std::vector<PlanCell> shares = cells(PlanCell::Kind::Percent, market.targetMarkets[row].amounts);
            shares.resize(labels_.marketYears.size());
            shares.push_back({PlanCell::Kind::Percent, market.targetedPopulation[row], {}});
            table.item(named(market.targetMarkets[row].name, "6", static_cast<int>(row)), shares);
        }
        return table.take();
    }

    PlanTable customers() const
    {
        Table table("Customers", "customers.csv",
                    {labels_.text(kIdentifyingCharacteristic), labels_.text(kSpendingIdentifier)});
        const std::vector<CustomerType>& types = plan_.market.customerTypes;
        for (std::size_t type = 0; type < types.size(); ++type)
            table.item(named(types[type].name, "8", static_cast<int>(type)),
                       {textCell(types[type].identifyingCharacteristic),
                        textCell(types[type].spendingIdentifier)});
        return table.take();
    }

    PlanTable customerStatistics() const
    {
        const std::vector<PlanRow>& statistics = plan_.market.customerStatistics;
        Table table("Customer Statistics", "customer_statistics.csv", labels_.marketYears);
        for (std::size_t row = 0; row < statistics.size(); ++row)
            table.item(named(statistics[row].name, "8a", static_cast<int>(row)),
                       cells(row % 2 == 0 ? PlanCell::Kind::Count : PlanCell::Kind::Amount,
                             statistics[row].amounts));
        return table.take();
    }

    PlanTable advertising() const
    {
        Table table("Advertising", "advertising.csv", withTotalColumn(labels_.periods));
        for (std::size_t row = 0; row < plan_.advertising.size(); ++row)
            table.item(named(plan_.advertising[row].name, "9", static_cast<int>(row)),
                       amountsWithTotal(plan_.advertising[row].amounts));
        // The cash flow's advertising of each period is this total, worked out once.
        table.total("Total Advertising", amountsWithTotal(each(statements_.cashFlow, &CashFlowPeriod::advertising)));
        return table.take();
    }

    PlanTable capital() const
    {
        Table table("Sources and Uses of Capital", "capital.csv", {"Amount"});
        const auto part = [&](const std::vector<NamedAmount>& items, std::string_view stem,
                              int heading, int total) {
            table.heading(labels_.text(heading));
            double sum = 0;
            for (std::size_t row = 0; row < items.size(); ++row) {
                table.item(named(items[row].name, stem, static_cast<int>(row)), {amountCell(items[row].amount)});
                sum += items[row].amount;
            }
            table.total(labels_.text(total), {amountCell(sum)});
        };
        part(plan_.capitalSources, "10", kSourcesOfCapital, kTotalCapital);
        part(plan_.capitalUses, "11", kUsesOfCapital, kTotalCostOfUses);
        return table.take();
    }

    // Rows of a balance-sheet section; `rowsPerPage` rows come from each page in turn.
    void section(Table& table, const std::vector<PlanRow>& rows,
                 std::initializer_list<std::string_view> stems, std::size_t rowsPerPage) const
    {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string_view stem = *(stems.begin() + std::min(row / rowsPerPage, stems.size() - 1));
            table.item(named(rows[row].name, stem, static_cast<int>(row % rowsPerPage)), amounts(rows[row].amounts));
        }
    }

    PlanTable balanceSheet() const
    {
        const BalanceSheetRows& rows = plan_.balanceSheet;
        const std::vector<BalanceSheetYear>& years = statements_.balanceSheet;
        Table table("Balance Sheet", "balance_sheet.csv", labels_.years);
        table.heading(labels_.text(kCurrentAssets));
        section(table, rows.currentAssets, {"12"}, 7);
        table.total("Total Current Assets", amounts(each(years, &BalanceSheetYear::currentAssets)));
        table.heading(labels_.text(kFixedAssets));
        section(table, rows.fixedAssets, {"12a", "12b"}, 6);
        table.total("Total Fixed Assets (net)", amounts(each(years, &BalanceSheetYear::fixedAssets)));
        table.heading(labels_.text(kOtherAssets));
        section(table, rows.otherAssets, {"12c"}, 4);
        table.total("Total Other Assets (net)", amounts(each(years, &BalanceSheetYear::otherAssets)));
        table.total("Total Assets", amounts(each(years, &BalanceSheetYear::totalAssets)));
        table.heading(labels_.text(kCurrentLiabilities));
        section(table, rows.liabilities, {"13"}, 6);
        table.total("Total Liabilities", amounts(each(years, &BalanceSheetYear::liabilities)));
        table.heading(labels_.text(kEquityItems));
        section(table, rows.equity, {"14"}, 3);
        table.total("Total Equity", amounts(each(years, &BalanceSheetYear::equity)));
        table.total("Total Liabilities and Equity", amounts(each(years, &BalanceSheetYear::liabilitiesAndEquity)));
        std::vector<PlanCell> balances;
        for (const BalanceSheetYear& year : years)
            balances.push_back(textCell(year.balances ? "Yes" : "No"));
        table.total("Balances", balances);
        return table.take();
    }

    PlanTable cashFlow() const
    {
        const CashFlowRows& rows = plan_.cashFlow;
        const std::vector<CashFlowPeriod>& periods = statements_.cashFlow;
        Table table("Cash Flow Statement", "cash_flow.csv", labels_.periods);
        table.total(labels_.text(kBeginningCash), amounts(each(periods, &CashFlowPeriod::beginningCash)));
        table.heading(labels_.text(kReceipts));
        table.item(labels_.text(kCashSalesReceipt), amounts(each(periods, &CashFlowPeriod::cashSales)));
        for (std::size_t row = 0; row < rows.receipts.size(); ++row)
            table.item(named(rows.receipts[row].name, "15", static_cast<int>(row) + 1), amounts(rows.receipts[row].amounts));
        table.item(labels_.row("15d", 1), amounts(rows.interestEarned.amounts));
        table.total("Total Receipts", amounts(each(periods, &CashFlowPeriod::receipts)));
        table.heading(labels_.text(kDisbursements));
        // Questions 15a to 15c, then Question 16's income taxes.
        static const std::pair<std::string_view, int> pages[] = {{"15a", 6}, {"15b", 7}, {"15c", 7}, {"16", 1}};
        std::size_t row = 0;
        for (const auto& [stem, count] : pages)
            for (int pageRow = 0; pageRow < count && row < rows.disbursements.size(); ++pageRow, ++row)
                table.item(named(rows.disbursements[row].name, stem, pageRow), amounts(rows.disbursements[row].amounts));
        table.item(labels_.text(kAdvertising), amounts(each(periods, &CashFlowPeriod::advertising)));
        table.item(labels_.row("15d", 0), amounts(rows.interestPaid.amounts));
        table.total("Total Disbursements", amounts(each(periods, &CashFlowPeriod::disbursements)));
        table.total("Net Cash Flow", amounts(each(periods, &CashFlowPeriod::netCashFlow)));
        table.total("Ending Cash Balance", amounts(each(periods, &CashFlowPeriod::endingCash)));
        return table.take();
    }

    // By the periods of the cash flow, and a new business's first year as a whole.
    PlanTable incomeStatement() const
    {
        const IncomeStatement& statement = statements_.incomeStatement;
        std::vector<IncomeStatementPeriod> periods = statement.periods;
        std::vector<std::string> columns = labels_.periods;
        if (statement.year) {
            periods.push_back(*statement.year);
            columns = withTotalColumn(std::move(columns));
        }
        Table table("Income Statement", "income_statement.csv", columns);
        using Period = IncomeStatementPeriod;
        const auto figures = [&periods](double Period::*member) { return amounts(each(periods, member)); };
        table.item("Sales", figures(&Period::sales));
        table.item("Beginning Inventory", figures(&Period::beginningInventory));
        table.item("Purchases", figures(&Period::purchases));
        table.item("Less Ending Inventory", figures(&Period::endingInventory));
        table.total("Cost of Goods Sold", figures(&Period::costOfGoodsSold));
        table.total("Gross Profit", figures(&Period::grossProfit));
        std::vector<PlanCell> margins;
        for (const IncomeStatementPeriod& period : periods)
            margins.push_back(optionalCell(PlanCell::Kind::Percent, period.grossMargin));
        table.total("Gross Margin", margins);
        table.item("Operating Expenses", figures(&Period::operatingExpenses));
        table.total("Operating Profit", figures(&Period::operatingProfit));
        table.item("Net Interest", figures(&Period::netInterest));
        table.total("Profit before Tax", figures(&Period::profitBeforeTax));
        table.item("Income Taxes", figures(&Period::incomeTaxes));
        table.total("Net Profit", figures(&Period::netProfit));
        std::string note =
            "Sales: cash sales and sales on account of every product (Questions 4 to 4d).\n"
            "Cost of Goods Sold: beginning inventory + purchases (Question 15a) - ending inventory"
            " (Question 15e); each period begins with the previous period's ending inventory.\n"
            "Gross Profit: sales - cost of goods sold. Gross Margin: gross profit / sales, left empty"
            " without sales.\n"
            "Operating Expenses: advertising (Question 9), the disbursements of Questions 15a to 15c"
            " other than purchases, capital equipment, leasehold improvements and the loan payment"
            " (principal), and both depreciations of Question 16.\n"
            "Operating Profit: gross profit - operating expenses.\n"
            "Net Interest: interest paid - interest earned (Question 15d).\n"
            "Profit before Tax: operating profit - net interest. Net Profit: profit before tax -"
            " income taxes (Question 16).";
        if (statement.year)
            note += "\nTotal: the whole first year, from the first month's beginning inventory to the last"
                    " month's ending inventory.";
        if (!plan_.cashFlow.hasInventory)
            note += "\nQuestion 15e was not answered: every inventory counts as $0, so the cost of goods"
                    " sold is the period's purchases.";
        table.note(std::move(note));
        return table.take();
    }

    // What a lender reads first: each check, its result, its figures and where to look.
    PlanTable review() const
    {
        const PlanReview& review = statements_.review;
        Table table("Plan Review", "plan_review.csv", {"Result", "Figures", "What to Look At"});
        for (const ReviewCheck& check : review.checks) {
            std::vector<PlanCell> cells = {textCell(check.passed ? "Passed" : "Fails"), textCell(check.figures),
                                           textCell(check.whatToLookAt)};
            if (check.passed)
                table.item(check.name, std::move(cells));
            else
                table.warning(check.name, std::move(cells));
        }
        const std::size_t failed = review.failed();
        table.note((failed == 0 ? "Every check passes" : std::to_string(failed) + " of "
                        + std::to_string(review.checks.size()) + (failed == 1 ? " checks fails" : " checks fail"))
                   + ": the checks compare the figures of the pages with one another and with the statements"
                     " worked out from them.");
        return table.take();
    }

    // A new business's first year, or each year of an existing one.
    PlanTable breakEven() const
    {
        const std::vector<BreakEvenYear>& years = statements_.breakEven;
        std::vector<std::string> columns = labels_.periods;
        if (plan_.business.isNew)
            columns = {labels_.years.empty() ? std::string("Year 1") : labels_.years.front()};
        columns.resize(years.size());
        Table table("Break-Even Analysis", "break_even.csv", columns);
        const auto figures = [&years](double BreakEvenYear::*member) { return amounts(each(years, member)); };
        const auto optionalFigures = [&years](PlanCell::Kind kind, std::optional<double> BreakEvenYear::*member) {
            std::vector<PlanCell> result;
            for (const BreakEvenYear& year : years)
                result.push_back(optionalCell(kind, year.*member));
            return result;
        };
        table.item("Sales", figures(&BreakEvenYear::sales));
        table.total("Gross Margin", optionalFigures(PlanCell::Kind::Percent, &BreakEvenYear::grossMargin));
        table.item("Operating Expenses", figures(&BreakEvenYear::operatingExpenses));
        table.item("Net Interest", figures(&BreakEvenYear::netInterest));
        table.total("Fixed Costs", figures(&BreakEvenYear::fixedCosts));
        table.total("Break-Even Sales", optionalFigures(PlanCell::Kind::Amount, &BreakEvenYear::breakEvenSales));
        table.total("Break-Even Sales per Month",
                    optionalFigures(PlanCell::Kind::Amount, &BreakEvenYear::monthlyBreakEvenSales));
        std::string note =
            "Fixed Costs: operating expenses + net interest, from the income statement.\n"
            "Break-Even Sales: fixed costs / gross margin, the sales whose gross profit pays the fixed costs,"
            " so that the profit before tax is $0; $0 when there are no fixed costs to cover.\n"
            "Break-Even Sales per Month: the year's break-even sales / 12, the average month.";
        for (std::size_t year = 0; year < years.size(); ++year)
            if (!years[year].noBreakEven.empty())
                note += "\n" + columnName(columns, year) + ": no sales level breaks even: " + years[year].noBreakEven
                      + ".";
        if (!plan_.cashFlow.hasInventory)
            note += "\nQuestion 15e was not answered: the gross margin counts every inventory as $0.";
        table.note(std::move(note));
        return table.take();
    }

    static std::string columnName(const std::vector<std::string>& columns, std::size_t index)
    {
        return index < columns.size() && !columns[index].empty() ? columns[index] : "Year " + std::to_string(index + 1);
    }

    static std::vector<PlanCell> optionalCells(PlanCell::Kind kind, const std::vector<std::optional<double>>& values)
    {
        std::vector<PlanCell> result;
        for (const auto& value : values)
            result.push_back(optionalCell(kind, value));
        return result;
    }

    PlanTable ratiosByPeriod() const
    {
        const PlanRatios& ratios = statements_.ratios;
        Table table("Ratios by Period", "ratios_by_period.csv", labels_.periods);
        table.item("Months of Cash on Hand", optionalCells(PlanCell::Kind::Ratio, ratios.monthsOfCash));
        table.item("Gross Margin", optionalCells(PlanCell::Kind::Percent, ratios.grossMargin));
        return table.take();
    }

    PlanTable ratiosByYear() const
    {
        Table table("Ratios by Year", "ratios_by_year.csv", labels_.years);
        table.item("Current Ratio", optionalCells(PlanCell::Kind::Ratio, statements_.ratios.currentRatio));
        return table.take();
    }

    const Plan& plan_;
    const PlanStatements& statements_;
    const PlanLabels& labels_;
};

} // namespace

std::vector<PlanTable> planTables(const Plan& plan, const PlanStatements& statements,
                                  const PlanLabels& labels)
{
    return Builder(plan, statements, labels).build();
}

} // namespace plan
