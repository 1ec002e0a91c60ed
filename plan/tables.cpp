/*
 * Lays out a plan and its computed statements as tables in reading order, each with a title, a CSV
 * file name, columns, rows and an optional note. Every cell carries the value the statements
 * already worked out. A cell that follows from others also carries a formula naming those cells,
 * either in its own table or, by file name, in an earlier one. Table appends rows padded to its
 * column count and attaches the formulas. Builder fills the tables one after another and keeps, in
 * its row fields, the rows that later tables' formulas read, so the tables must be built in the
 * order build lists them.
 */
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

// One cell of the same kind per value; the row is padded or cut to the table's columns only when
// Table adds it.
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

// Takes one member from each element in order, as a double: each(cashFlow,
// &CashFlowPeriod::advertising) gives every period's advertising.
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
    // Rows longer than `columns` are cut, and shorter ones add nothing to the columns they lack:
    // rows {1, 2, 3} and {4} over 2 columns give {5, 2}.
    std::vector<double> totals(static_cast<std::size_t>(columns), 0.0);
    for (const PlanRow& row : rows)
        for (std::size_t column = 0; column < totals.size() && column < row.amounts.size(); ++column)
            totals[column] += row.amounts[column];
    return totals;
}

// A term reading the cell of `row` in the formula's own column (the column is set by the table
// that places the formula); `table` names another table of the plan.
FormulaTerm plus(int row, std::string table = {})
{
    // Column 0 is a placeholder that sameColumn and readFrom overwrite with the column each
    // formula is placed in; an empty table name refers to the table being built.
    return {{std::move(table), row, 0}, 1, false};
}
FormulaTerm minus(int row, std::string table = {})
{
    return {{std::move(table), row, 0}, -1, false};
}

class Table {
public:
    // The columns fix the width that every later item and total row is padded or cut to.
    Table(std::string title, std::string fileName, std::vector<std::string> columns)
    {
        table_.title = std::move(title);
        table_.fileName = std::move(fileName);
        table_.columns = std::move(columns);
    }

    void note(std::string text) { table_.note = std::move(text); }
    void heading(std::string label)
    {
        // A heading has no cells and takes no formulas, but it still takes a row index, so the
        // indices that formulas use count headings.
        table_.rows.push_back({Kind::Heading, std::move(label), {}, {}});
    }
    // Each returns the new row's index, which the formulas of later rows read it by.
    int item(std::string label, std::vector<PlanCell> cells)
    {
        return add(Kind::Item, std::move(label), std::move(cells));
    }
    int total(std::string label, std::vector<PlanCell> cells)
    {
        return add(Kind::Total, std::move(label), std::move(cells));
    }
    // An item that needs the reader's attention: a check the plan fails.
    int warning(std::string label, std::vector<PlanCell> cells)
    {
        const int row = add(Kind::Item, std::move(label), std::move(cells));
        // The row just added is the last one, so the flag lands on it.
        table_.rows.back().warning = true;
        return row;
    }

    int columnCount() const { return static_cast<int>(table_.columns.size()); }

    // The cell of `row` in `column` is the sum of `terms`, or that over the sum of `divisor`.
    void formula(int row, int column, CellFormula formula)
    {
        PlanTableRow& cells = table_.rows[static_cast<std::size_t>(row)];
        // Formulas are sized to the row's cells only once one is set, so rows that never get a
        // formula keep none. The column must be below the row's cell count, which for items and
        // totals is the column count.
        cells.formulas.resize(cells.cells.size());
        cells.formulas[static_cast<std::size_t>(column)] = std::move(formula);
    }

    // In every column, the cell of `row` follows from the cells of the same column that the
    // terms name by their rows.
    void sameColumn(int row, const std::vector<FormulaTerm>& terms,
                    const std::vector<FormulaTerm>& divisor = {}, bool positiveDivisor = false)
    {
        // Each column gets its own copy of the terms and divisor, rewritten to that column. Terms
        // on rows 2 and 3 make cell (5, c) the sum of (2, c) and (3, c) for every c, the Total
        // column included.
        for (int column = 0; column < columnCount(); ++column)
            formula(row, column,
                    {inColumn(terms, column), inColumn(divisor, column), positiveDivisor});
    }

    // The row's last column (Total) is the sum of its other columns, the periods.
    void periodSum(int row)
    {
        CellFormula sum;
        // With 12 months and a Total column, column 12 sums columns 0 to 11; this replaces any
        // formula set on the Total cell before.
        for (int column = 0; column + 1 < columnCount(); ++column)
            sum.terms.push_back({{{}, row, column}, 1, false});
        formula(row, columnCount() - 1, std::move(sum));
    }

    // The cell of `row` in `column` is the one cell `source` names.
    void copy(int row, int column, CellReference source)
    {
        // A single term with factor 1. It replaces any formula the cell had, so a later copy
        // overrides an earlier sameColumn or periodSum for that cell.
        formula(row, column, {{{std::move(source), 1, false}}, {}, false});
    }

    // Moves the table out and leaves this Table empty, so call it once, after the last row and
    // formula.
    PlanTable take() { return std::move(table_); }

private:
    // The terms come by value, so the caller's list keeps its placeholder columns for the next
    // column.
    static std::vector<FormulaTerm> inColumn(std::vector<FormulaTerm> terms, int column)
    {
        for (FormulaTerm& term : terms)
            term.cell.column = column;
        return terms;
    }

    int add(Kind kind, std::string label, std::vector<PlanCell> cells)
    {
        // A short vector is padded with default cells and a long one is cut: 3 amounts in a
        // 13-column table leave 10 default cells.
        cells.resize(table_.columns.size());
        table_.rows.push_back({kind, std::move(label), std::move(cells), {}});
        // The index counts every row, headings included.
        return static_cast<int>(table_.rows.size()) - 1;
    }

    PlanTable table_;
};

// The terms of the rows `rows`, each added.
std::vector<FormulaTerm> sumOf(const std::vector<int>& rows)
{
    // Every row gets factor 1 and the placeholder column, ready for sameColumn.
    std::vector<FormulaTerm> terms;
    for (const int row : rows)
        terms.push_back(plus(row));
    return terms;
}

// The plan's own row names in Title Case: every word capitalised but articles, conjunctions and
// short prepositions after the first ("Total Amount of Required Capital").
std::string titleCase(std::string text)
{
    static const std::string_view minor[] = {"a",  "an",  "and", "as", "at", "but", "by", "for",
                                             "in", "nor", "of",  "on", "or", "the", "to"};
    // Words are split at single spaces. Only the first ASCII lowercase letter after any leading
    // bracket or quote changes; the rest of each word stays as typed.
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        // find returns npos for the last word, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = std::string_view(text).substr(start, end - start);
        // The match is exact and case-sensitive against the word as typed, so "(of" is not minor
        // and becomes "(Of".
        const bool isMinor = std::find(std::begin(minor), std::end(minor), word) != std::end(minor);
        if (!word.empty() && (first || !isMinor)) {
            // In a word made only of brackets and quotes, the letter found lies at or past the
            // word's end, and nothing changes.
            const std::size_t letter = text.find_first_not_of("(\"'", start);
            if (letter < end && text[letter] >= 'a' && text[letter] <= 'z')
                text[letter] = static_cast<char>(text[letter] - 'a' + 'A');
        }
        // `first` stays set across the empty words that doubled or leading spaces make, so the
        // first real word is capitalised even when it is minor: " the cash" becomes " The Cash".
        first = first && word.empty();
        start = end + 1;
    }
    return text;
}

class Builder {
public:
    // Holds references only. planTables uses it as a temporary, so the plan, statements and labels
    // outlive it.
    Builder(const Plan& plan, const PlanStatements& statements, const PlanLabels& labels)
        : plan_(plan), statements_(statements), labels_(labels)
    {
    }

    // In reading order, which is also the order the formulas need: a table's formulas read
    // only its own rows and those of the tables before it.
    std::vector<PlanTable> build()
    {
        // The elements of a braced list are evaluated left to right. So sales() and advertising()
        // set their row fields before cashFlow() reads them, balanceSheet() sets its fields before
        // the ratios, and cashFlow() sets its fields before incomeStatement(), whose rows
        // breakEven() and ratiosByPeriod() read.
        return {business(),     review(),     sales(),         marketSegments(), targetMarkets(),
                customers(),    customerStatistics(), advertising(), capital(),
                balanceSheet(), cashFlow(),   incomeStatement(), breakEven(), ratiosByPeriod(), ratiosByYear()};
    }

private:
    // The owner's name of a row, or the wizard's label of row `row` of page `stem`.
    std::string named(const std::string& name, std::string_view stem, int row) const
    {
        // An empty name falls back to the wizard's label, so a row the owner left unnamed still
        // gets a title.
        return name.empty() ? labels_.row(stem, row) : name;
    }

    // A new business plans its first year by month, and the months add up to the year: its
    // tables by period end with a Total column. An existing business's periods are years, whose
    // sum would mean nothing.
    bool hasTotalColumn() const { return plan_.business.isNew; }

    std::vector<std::string> periodColumns() const
    {
        std::vector<std::string> columns = labels_.periods;
        // The Total column follows the period columns, so its index is labels_.periods.size().
        if (hasTotalColumn())
            columns.push_back("Total");
        return columns;
    }

    // The amounts of the periods, followed by their sum when the table has a Total column.
    std::vector<PlanCell> periodAmounts(const std::vector<double>& values) const
    {
        // Values {100, 200, 300} give cells 100, 200 and 300, and for a new business a fourth cell
        // of 600.
        std::vector<PlanCell> result = amounts(values);
        if (hasTotalColumn()) {
            double total = 0;
            for (const double value : values)
                total += value;
            result.push_back(amountCell(total));
        }
        return result;
    }

    // An item of a table by period, its Total column the sum of its periods.
    int periodItem(Table& table, std::string label, const std::vector<double>& values) const
    {
        const int row = table.item(std::move(label), periodAmounts(values));
        // The period cells get no formula; only the Total cell is the sum of the row's period
        // cells.
        if (hasTotalColumn())
            table.periodSum(row);
        return row;
    }

    // A string table's text as the plan's own row name.
    std::string titled(int number) const { return titleCase(labels_.text(number)); }

    PlanTable business() const
    {
        const BusinessFacts& facts = plan_.business;
        // 0 shows as an empty cell rather than "0". A month outside 1 to 12 shows empty too, and
        // month m is the label text numbered kMonthNameBase + m.
        const auto number = [](int value) { return value ? std::to_string(value) : std::string(); };
        const auto month = [this](int value) {
            return value >= 1 && value <= 12 ? labels_.text(core::strings::kMonthNameBase + value) : std::string();
        };
        // One unnamed column, with a single text cell in every row.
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

    PlanTable sales()
    {
        static const std::string_view stems[] = {"4", "4a", "4b", "4c", "4d"};
        Table table("Sales Forecast", "sales.csv", periodColumns());
        std::vector<int> cash;
        std::vector<int> onAccount;
        for (std::size_t product = 0; product < plan_.sales.size(); ++product) {
            const ProductSales& sales = plan_.sales[product];
            // Two products share a page: product / 2 picks the page and product % 2 picks label
            // row 0 or 2, so product 3 is row 2 of "4a". From the eleventh product on, the pages
            // start over at "4".
            const std::string_view stem = stems[product / 2 % std::size(stems)];
            table.heading(named(sales.name, stem, static_cast<int>(product % 2) * 2));
            cash.push_back(periodItem(table, titled(kCashSales), sales.cash));
            onAccount.push_back(periodItem(table, titled(kSalesOnAccount), sales.onAccount));
        }
        const SalesTotals& totals = statements_.sales;
        // The totals take their values from the statements and their formulas from the product
        // rows; this index is kept for the cash flow's cash sales.
        totalCashSalesRow_ = table.total("Total Cash Sales", periodAmounts(totals.cash));
        table.sameColumn(totalCashSalesRow_, sumOf(cash));
        const int onAccountRow =
            table.total("Total Sales on Account", periodAmounts(totals.onAccount));
        table.sameColumn(onAccountRow, sumOf(onAccount));
        totalSalesRow_ = table.total("Total Sales", periodAmounts(totals.total));
        // Total sales adds the two total rows above rather than every product row; its index is
        // kept for the income statement's sales.
        table.sameColumn(totalSalesRow_, sumOf({totalCashSalesRow_, onAccountRow}));
        return table.take();
    }

    // Question 5 sizes the market the business sells in, not the business's own sales.
    PlanTable marketSegments() const
    {
        const std::vector<PlanRow>& segments = plan_.market.segments;
        // The columns are the plan's years, and each segment row is padded or cut to them.
        Table table("Market Segments", "market_segments.csv", labels_.years);
        std::vector<int> rows;
        for (std::size_t row = 0; row < segments.size(); ++row)
            rows.push_back(table.item(named(segments[row].name, "5", static_cast<int>(row)),
                                      amounts(segments[row].amounts)));
        // columnTotals works out the year totals here, over plan_.years columns, and the formula
        // sums the segment rows.
        table.sameColumn(table.total("Total Market", amounts(columnTotals(segments, plan_.years))),
                         sumOf(rows));
        return table.take();
    }

    PlanTable targetMarkets() const
    {
        const MarketRows& market = plan_.market;
        std::vector<std::string> columns = labels_.marketYears;
        // The last column holds the targeted population; its heading is two label texts joined by
        // a space.
        columns.push_back(labels_.text(kTargetedPopulation) + " " + labels_.text(kTargetedPopulation2));
        Table table("Target Markets", "target_markets.csv", columns);
        for (std::size_t row = 0; row < market.targetMarkets.size(); ++row) {
            std::vector<PlanCell> shares = cells(PlanCell::Kind::Percent, market.targetMarkets[row].amounts);
            // The shares are cut or padded to the market years so the targeted population always
            // lands in the last column: with 2 market years and 3 shares, the first 2 are kept.
            // targetedPopulation needs an entry for each target market.
            shares.resize(labels_.marketYears.size());
            shares.push_back({PlanCell::Kind::Percent, market.targetedPopulation[row], {}});
            table.item(named(market.targetMarkets[row].name, "6", static_cast<int>(row)), shares);
        }
        return table.take();
    }

    PlanTable customers() const
    {
        // Two text columns: each customer type is one row with its identifying characteristic and
        // its spending identifier.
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
        // The statistics alternate between kinds: even rows are counts and odd rows are amounts,
        // so row 0 is a count and row 1 an amount.
        for (std::size_t row = 0; row < statistics.size(); ++row)
            table.item(named(statistics[row].name, "8a", static_cast<int>(row)),
                       cells(row % 2 == 0 ? PlanCell::Kind::Count : PlanCell::Kind::Amount,
                             statistics[row].amounts));
        return table.take();
    }

    PlanTable advertising()
    {
        Table table("Advertising", "advertising.csv", periodColumns());
        std::vector<int> rows;
        for (std::size_t row = 0; row < plan_.advertising.size(); ++row)
            rows.push_back(
                periodItem(table, named(plan_.advertising[row].name, "9", static_cast<int>(row)),
                           plan_.advertising[row].amounts));
        // The cash flow's advertising of each period is this total, worked out once.
        totalAdvertisingRow_ =
            table.total("Total Advertising",
                        periodAmounts(each(statements_.cashFlow, &CashFlowPeriod::advertising)));
        // The formula sums the media rows. The row index is kept so the cash flow's advertising
        // can copy it column by column.
        table.sameColumn(totalAdvertisingRow_, sumOf(rows));
        return table.take();
    }

    PlanTable capital() const
    {
        Table table("Sources and Uses of Capital", "capital.csv", {"Amount"});
        // Adds one part: its heading, an item for each entry, then a total whose value is summed
        // here and whose formula sums the item rows.
        const auto part = [&](const std::vector<NamedAmount>& items, std::string_view stem,
                              int heading, int total) {
            table.heading(labels_.text(heading));
            double sum = 0;
            std::vector<int> rows;
            for (std::size_t row = 0; row < items.size(); ++row) {
                rows.push_back(table.item(named(items[row].name, stem, static_cast<int>(row)),
                                          {amountCell(items[row].amount)}));
                sum += items[row].amount;
            }
            table.sameColumn(table.total(titled(total), {amountCell(sum)}), sumOf(rows));
        };
        // Sources are labelled from page "10" and uses from page "11", and each part gets its own
        // total.
        part(plan_.capitalSources, "10", kSourcesOfCapital, kTotalCapital);
        part(plan_.capitalUses, "11", kUsesOfCapital, kTotalCostOfUses);
        return table.take();
    }

    // Rows of a balance-sheet section; `rowsPerPage` rows come from each page in turn. Returns
    // the section's rows; with `reductions`, every second row (an accumulated depreciation or
    // amortisation) reduces the section's total by its size.
    std::vector<FormulaTerm> section(Table& table, const std::vector<PlanRow>& rows,
                                     std::initializer_list<std::string_view> stems,
                                     std::size_t rowsPerPage, bool reductions = false) const
    {
        std::vector<FormulaTerm> terms;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The page is row / rowsPerPage, held at the last stem once past it. With 6 rows a
            // page over "12a" and "12b", row 7 is row 1 of "12b", and so is row 13.
            const std::string_view stem = *(stems.begin() + std::min(row / rowsPerPage, stems.size() - 1));
            const int index =
                table.item(named(rows[row].name, stem, static_cast<int>(row % rowsPerPage)),
                           amounts(rows[row].amounts));
            // With reductions, odd rows get factor -1 and the set flag while even rows are added,
            // matching the way netOfReductions in the statements totals the section.
            terms.push_back(reductions && row % 2 == 1 ? FormulaTerm{{{}, index, 0}, -1, true}
                                                       : plus(index));
        }
        return terms;
    }

    PlanTable balanceSheet()
    {
        const BalanceSheetRows& rows = plan_.balanceSheet;
        const std::vector<BalanceSheetYear>& years = statements_.balanceSheet;
        Table table("Balance Sheet", "balance_sheet.csv", labels_.years);
        // A total row whose values come from the computed years and whose formula comes from the
        // given terms.
        const auto total = [&](std::string label, double BalanceSheetYear::*member,
                               const std::vector<FormulaTerm>& terms) {
            const int row = table.total(std::move(label), amounts(each(years, member)));
            table.sameColumn(row, terms);
            return row;
        };
        table.heading(labels_.text(kCurrentAssets));
        // section runs as an argument before the lambda body, so the section's items are added
        // first and the total lands under them; this row is kept for the current ratio.
        currentAssetsRow_ = total("Total Current Assets", &BalanceSheetYear::currentAssets,
                                  section(table, rows.currentAssets, {"12"}, 7));
        table.heading(labels_.text(kFixedAssets));
        // Fixed assets fill 6 rows a page over "12a" and then "12b", with asset and depreciation
        // alternating.
        const int fixed = total("Total Fixed Assets (Net)", &BalanceSheetYear::fixedAssets,
                                section(table, rows.fixedAssets, {"12a", "12b"}, 6, true));
        table.heading(labels_.text(kOtherAssets));
        const int other = total("Total Other Assets (Net)", &BalanceSheetYear::otherAssets,
                                section(table, rows.otherAssets, {"12c"}, 4, true));
        total("Total Assets", &BalanceSheetYear::totalAssets,
              sumOf({currentAssetsRow_, fixed, other}));
        table.heading(labels_.text(kCurrentLiabilities));
        // Kept, together with the current assets row, for the ratios by year.
        liabilitiesRow_ = total("Total Liabilities", &BalanceSheetYear::liabilities,
                                section(table, rows.liabilities, {"13"}, 6));
        table.heading(labels_.text(kEquityItems));
        const int equity = total("Total Equity", &BalanceSheetYear::equity,
                                 section(table, rows.equity, {"14"}, 3));
        total("Total Liabilities and Equity", &BalanceSheetYear::liabilitiesAndEquity,
              sumOf({liabilitiesRow_, equity}));
        // Balances is a text row, Yes or No for each year, with no formula.
        std::vector<PlanCell> balances;
        for (const BalanceSheetYear& year : years)
            balances.push_back(textCell(year.balances ? "Yes" : "No"));
        table.total("Balances", balances);
        return table.take();
    }

    // For a new business, a Total column for the year: receipts and disbursements of the twelve
    // months added up, the first month's beginning cash and the last month's ending cash.
    PlanTable cashFlow()
    {
        const CashFlowRows& rows = plan_.cashFlow;
        const std::vector<CashFlowPeriod>& periods = statements_.cashFlow;
        Table table("Cash Flow Statement", "cash_flow.csv", periodColumns());
        // The Total column's index, used only when the table has one.
        const int last = table.columnCount() - 1;
        const auto figures = [&](double CashFlowPeriod::*member) { return each(periods, member); };
        // The period figures plus, for a new business, a Total cell taken from one period. A
        // beginning cash of 1000 in the first month and an ending cash of 800 in the last give
        // Total cells of 1000 and 800; with no periods the Total is 0.
        const auto yearOf = [&](double CashFlowPeriod::*member, std::size_t period) {
            std::vector<PlanCell> cells = amounts(figures(member));
            if (hasTotalColumn())
                cells.push_back(amountCell(periods.empty() ? 0 : periods[period].*member));
            return cells;
        };
        // Beginning cash is a total row whose first column keeps the typed figure with no formula.
        const int beginning =
            table.total(titled(kBeginningCash), yearOf(&CashFlowPeriod::beginningCash, 0));
        table.heading(labels_.text(kReceipts));
        const int cashSales =
            periodItem(table, titled(kCashSalesReceipt), figures(&CashFlowPeriod::cashSales));
        std::vector<int> receipts{cashSales};
        // Cash sales are copied column by column from sales.csv's total cash sales; the Total cell
        // keeps the periodSum that periodItem set.
        for (int column = 0; column < static_cast<int>(labels_.periods.size()); ++column)
            table.copy(cashSales, column, {"sales.csv", totalCashSalesRow_, column});
        // On page "15", the label rows for these receipts start at 1.
        for (std::size_t row = 0; row < rows.receipts.size(); ++row)
            receipts.push_back(
                periodItem(table, named(rows.receipts[row].name, "15", static_cast<int>(row) + 1),
                           rows.receipts[row].amounts));
        // Interest earned is row 1 of page "15d", and interest paid is row 0.
        const int interestEarned =
            periodItem(table, labels_.row("15d", 1), rows.interestEarned.amounts);
        receipts.push_back(interestEarned);
        const int totalReceipts =
            table.total("Total Receipts", periodAmounts(figures(&CashFlowPeriod::receipts)));
        table.sameColumn(totalReceipts, sumOf(receipts));
        table.heading(labels_.text(kDisbursements));
        // Questions 15a to 15c, then Question 16's income taxes.
        static const std::pair<std::string_view, int> pages[] = {{"15a", 6}, {"15b", 7}, {"15c", 7}, {"16", 1}};
        std::vector<int> disbursements;
        std::size_t row = 0;
        // Each page labels its count of rows in turn (6, 7, 7 and 1), and the loop stops when the
        // form's rows run out, so the seventh row is row 0 of "15b". disbursements[i] is the table
        // row of the form's row i, which disbursementRow relies on.
        for (const auto& [stem, count] : pages)
            for (int pageRow = 0; pageRow < count && row < rows.disbursements.size(); ++pageRow, ++row)
                disbursements.push_back(
                    periodItem(table, named(rows.disbursements[row].name, stem, pageRow),
                               rows.disbursements[row].amounts));
        const int advertising =
            periodItem(table, titled(kAdvertising), figures(&CashFlowPeriod::advertising));
        // Advertising is copied from advertising.csv's total row, so both tables show one figure.
        for (int column = 0; column < static_cast<int>(labels_.periods.size()); ++column)
            table.copy(advertising, column, {"advertising.csv", totalAdvertisingRow_, column});
        disbursements.push_back(advertising);
        const int interestPaid =
            periodItem(table, labels_.row("15d", 0), rows.interestPaid.amounts);
        disbursements.push_back(interestPaid);
        const int totalDisbursements = table.total(
            "Total Disbursements", periodAmounts(figures(&CashFlowPeriod::disbursements)));
        table.sameColumn(totalDisbursements, sumOf(disbursements));
        const int net =
            table.total("Net Cash Flow", periodAmounts(figures(&CashFlowPeriod::netCashFlow)));
        // Net cash flow is receipts less disbursements in every column, Total included.
        table.sameColumn(net, {plus(totalReceipts), minus(totalDisbursements)});
        endingCashRow_ = table.total(
            "Ending Cash Balance",
            yearOf(&CashFlowPeriod::endingCash, periods.empty() ? 0 : periods.size() - 1));
        // Ending cash is beginning cash plus net cash flow in every column; the copy below then
        // replaces the Total cell's formula.
        table.sameColumn(endingCashRow_, {plus(beginning), plus(net)});
        // Each period's beginning cash is the previous period's ending cash, and column 0 has no
        // formula.
        for (int column = 1; column < static_cast<int>(labels_.periods.size()); ++column)
            table.copy(beginning, column, {{}, endingCashRow_, column - 1});
        // The Total column takes the first month's beginning cash and the last month's ending
        // cash. The check last > 0 leaves alone a table whose only column is Total.
        if (hasTotalColumn() && last > 0) {
            table.copy(beginning, last, {{}, beginning, 0});
            table.copy(endingCashRow_, last, {{}, endingCashRow_, last - 1});
        }
        // Rows the income statement reads.
        const auto disbursementRow = [&](std::size_t place) {
            // Gives -1 when the form has fewer disbursement rows than `place`, and the income
            // statement then does not read that figure from the cash flow.
            return place < rows.disbursements.size() ? disbursements[place] : -1;
        };
        purchasesRow_ = disbursementRow(kPurchasesRow);
        incomeTaxesRow_ = disbursementRow(kIncomeTaxesRow);
        interestPaidRow_ = interestPaid;
        interestEarnedRow_ = interestEarned;
        totalDisbursementsRow_ = totalDisbursements;
        return table.take();
    }

    // By the periods of the cash flow, and a new business's first year as a whole.
    PlanTable incomeStatement()
    {
        const IncomeStatement& statement = statements_.incomeStatement;
        // When the statement has whole-year figures, they become the last column, Total.
        std::vector<IncomeStatementPeriod> periods = statement.periods;
        std::vector<std::string> columns = labels_.periods;
        if (statement.year) {
            periods.push_back(*statement.year);
            columns.push_back("Total");
        }
        Table table("Income Statement", "income_statement.csv", columns);
        using Period = IncomeStatementPeriod;
        const auto figures = [&periods](double Period::*member) { return amounts(each(periods, member)); };
        // The number of period columns, not counting Total.
        const int periodCount = static_cast<int>(statement.periods.size());
        // A row read from another table period by period, and in the Total column the sum of
        // its periods.
        const auto readFrom = [&](int row, std::vector<FormulaTerm> terms) {
            // The period columns read the same column of the other table, while the Total column
            // sums this row's periods instead of reading the other table's Total.
            for (int column = 0; column < periodCount; ++column) {
                CellFormula formula{terms, {}, false};
                for (FormulaTerm& term : formula.terms)
                    term.cell.column = column;
                table.formula(row, column, std::move(formula));
            }
            if (statement.year)
                table.periodSum(row);
        };
        const int sales = table.item("Sales", figures(&Period::sales));
        // Sales read sales.csv's total sales row.
        readFrom(sales, {plus(totalSalesRow_, "sales.csv")});
        const int beginning =
            table.item("Beginning Inventory", figures(&Period::beginningInventory));
        const int purchases = table.item("Purchases", figures(&Period::purchases));
        // Purchases read the cash flow's purchases row when the form gave one; otherwise only the
        // Total cell gets a formula.
        if (purchasesRow_ >= 0)
            readFrom(purchases, {plus(purchasesRow_, "cash_flow.csv")});
        else if (statement.year)
            table.periodSum(purchases);
        const int ending = table.item("Less Ending Inventory", figures(&Period::endingInventory));
        // Each period begins with the previous period's ending inventory; the year with the
        // first month's beginning inventory and ends with the last month's ending inventory.
        for (int column = 1; column < periodCount; ++column)
            table.copy(beginning, column, {{}, ending, column - 1});
        if (statement.year) {
            // With 12 months, Total column 12 begins with column 0's beginning inventory and ends
            // with column 11's ending inventory.
            table.copy(beginning, periodCount, {{}, beginning, 0});
            table.copy(ending, periodCount, {{}, ending, periodCount - 1});
        }
        const int cost = table.total("Cost of Goods Sold", figures(&Period::costOfGoodsSold));
        // A beginning inventory of 500, purchases of 2000 and an ending inventory of 700 give a
        // cost of goods sold of 1800.
        table.sameColumn(cost, {plus(beginning), plus(purchases), minus(ending)});
        const int grossProfit = table.total("Gross Profit", figures(&Period::grossProfit));
        table.sameColumn(grossProfit, {plus(sales), minus(cost)});
        std::vector<PlanCell> margins;
        for (const IncomeStatementPeriod& period : periods)
            margins.push_back(optionalCell(PlanCell::Kind::Percent, period.grossMargin));
        // The margin is gross profit over sales, so 300 over 1200 is 0.25; a period with no margin
        // has an empty value.
        table.sameColumn(table.total("Gross Margin", margins), {plus(grossProfit)}, {plus(sales)});
        // Operating expenses take in the depreciation, which no table shows: a figure of its own.
        const int expenses = table.item("Operating Expenses", figures(&Period::operatingExpenses));
        // Operating expenses get no per-period formula; only the Total cell sums the periods.
        if (statement.year)
            table.periodSum(expenses);
        const int operatingProfit =
            table.total("Operating Profit", figures(&Period::operatingProfit));
        table.sameColumn(operatingProfit, {plus(grossProfit), minus(expenses)});
        const int interest = table.item("Net Interest", figures(&Period::netInterest));
        // Net interest is interest paid less interest earned, both read from the cash flow.
        readFrom(
            interest,
            {plus(interestPaidRow_, "cash_flow.csv"), minus(interestEarnedRow_, "cash_flow.csv")});
        const int beforeTax = table.total("Profit Before Tax", figures(&Period::profitBeforeTax));
        // Net interest is taken away, so interest earned beyond interest paid raises the profit
        // before tax.
        table.sameColumn(beforeTax, {plus(operatingProfit), minus(interest)});
        const int taxes = table.item("Income Taxes", figures(&Period::incomeTaxes));
        // Income taxes follow the same rule as purchases.
        if (incomeTaxesRow_ >= 0)
            readFrom(taxes, {plus(incomeTaxesRow_, "cash_flow.csv")});
        else if (statement.year)
            table.periodSum(taxes);
        table.sameColumn(table.total("Net Profit", figures(&Period::netProfit)),
                         {plus(beforeTax), minus(taxes)});
        // Kept for the break-even and the ratios by period.
        grossProfitRow_ = grossProfit;
        salesRow_ = sales;
        expensesRow_ = expenses;
        netInterestRow_ = interest;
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
            "Profit Before Tax: operating profit - net interest. Net Profit: profit before tax -"
            " income taxes (Question 16).";
        if (statement.year)
            note += "\nTotal: the whole first year, from the first month's beginning inventory to the last"
                    " month's ending inventory.";
        // Added only when the plan lacks the inventory page.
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
        // Every check becomes a row with three text cells; a failed check becomes a warning row.
        for (const ReviewCheck& check : review.checks) {
            std::vector<PlanCell> cells = {textCell(check.passed ? "Passed" : "Fails"), textCell(check.figures),
                                           textCell(check.whatToLookAt)};
            if (check.passed)
                table.item(check.name, std::move(cells));
            else
                table.warning(check.name, std::move(cells));
        }
        const std::size_t failed = review.failed();
        // With 2 of 5 checks failing the note starts "2 of 5 checks fail", with 1 it starts "1 of
        // 5 checks fails", and with none it starts "Every check passes".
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
        // An existing business's break-even columns are its periods. A new business has one
        // column, named after its first year or "Year 1".
        if (plan_.business.isNew)
            columns = {labels_.years.empty() ? std::string("Year 1") : labels_.years.front()};
        // The names are cut, or padded with empty names, to the number of break-even years; an
        // empty name shows as "Year n" in the note.
        columns.resize(years.size());
        Table table("Break-Even Analysis", "break_even.csv", columns);
        const auto figures = [&years](double BreakEvenYear::*member) { return amounts(each(years, member)); };
        const auto optionalFigures = [&years](PlanCell::Kind kind, std::optional<double> BreakEvenYear::*member) {
            std::vector<PlanCell> result;
            for (const BreakEvenYear& year : years)
                result.push_back(optionalCell(kind, year.*member));
            return result;
        };
        const int sales = table.item("Sales", figures(&BreakEvenYear::sales));
        const int margin =
            table.total("Gross Margin", optionalFigures(PlanCell::Kind::Percent, &BreakEvenYear::grossMargin));
        const int expenses = table.item("Operating Expenses", figures(&BreakEvenYear::operatingExpenses));
        const int interest = table.item("Net Interest", figures(&BreakEvenYear::netInterest));
        const int fixedCosts = table.total("Fixed Costs", figures(&BreakEvenYear::fixedCosts));
        const int breakEven =
            table.total("Break-Even Sales", optionalFigures(PlanCell::Kind::Amount, &BreakEvenYear::breakEvenSales));
        const int perMonth = table.total("Monthly Break-Even Sales",
                                         optionalFigures(PlanCell::Kind::Amount, &BreakEvenYear::monthlyBreakEvenSales));
        // Each column reads the income statement's column of the same year: a new business's
        // Total, an existing business's period. Fixed costs below $0 (interest earned beyond the
        // expenses) leave nothing to cover.
        const int firstColumn = plan_.business.isNew ? static_cast<int>(statements_.incomeStatement.periods.size()) : 0;
        // A new business reads the income statement's Total column, whose index is its period
        // count, so 12 months put it at column 12.
        for (int column = 0; column < static_cast<int>(years.size()); ++column) {
            const int year = firstColumn + column;
            const auto statement = [year](int row) { return CellReference{"income_statement.csv", row, year}; };
            const auto own = [column](int row) { return CellReference{{}, row, column}; };
            table.copy(sales, column, statement(salesRow_));
            // The gross margin is gross profit from the statement over this column's own sales.
            table.formula(margin, column, {{{statement(grossProfitRow_), 1, false}}, {{own(sales), 1, false}}, false});
            table.copy(expenses, column, statement(expensesRow_));
            table.copy(interest, column, statement(netInterestRow_));
            // Fixed costs are operating expenses plus net interest, so 24000 and 1200 give 25200.
            table.formula(fixedCosts, column, {{{own(expenses), 1, false}, {own(interest), 1, false}}, {}, false});
            const std::vector<FormulaTerm> byMargin{{own(margin), 1, false}};
            // Fixed costs over the margin, with the divisor required to be positive: 25200 over
            // 0.4 is 63000.
            table.formula(breakEven, column, {{{own(fixedCosts), 1, false}}, byMargin, true, true});
            // The factor 1/12 gives the monthly figure: 25200 / 12 / 0.4 is 5250.
            table.formula(perMonth, column, {{{own(fixedCosts), 1.0 / 12, false}}, byMargin, true, true});
        }
        std::string note =
            "Fixed Costs: operating expenses + net interest, from the income statement.\n"
            "Break-Even Sales: fixed costs / gross margin, the sales whose gross profit pays the fixed costs,"
            " so that the profit before tax is $0; $0 when there are no fixed costs to cover.\n"
            "Monthly Break-Even Sales: the year's break-even sales / 12, the average month.";
        // Adds a note line for each year that cannot break even, naming its column as columnName
        // gives it.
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
        // Falls back to a 1-based "Year n", so an empty name at index 1 gives "Year 2".
        return index < columns.size() && !columns[index].empty() ? columns[index] : "Year " + std::to_string(index + 1);
    }

    // One cell per value, left empty where there is no value.
    static std::vector<PlanCell> optionalCells(PlanCell::Kind kind, const std::vector<std::optional<double>>& values)
    {
        std::vector<PlanCell> result;
        for (const auto& value : values)
            result.push_back(optionalCell(kind, value));
        return result;
    }

    // The ratios read the cash flow, the income statement and the balance sheet.
    PlanTable ratiosByPeriod() const
    {
        const PlanRatios& ratios = statements_.ratios;
        Table table("Ratios by Period", "ratios_by_period.csv", labels_.periods);
        // Ending cash over the period's disbursements counted by month.
        const double monthsPerPeriod = plan_.business.isNew ? 1 : 12;
        // Months of cash is ending cash times months per period over disbursements, with the
        // divisor required to be positive: 6000 × 12 / 24000 is 3, the same as the statements'
        // ratio. The columns are the periods only, with no Total.
        table.sameColumn(table.item("Months of Cash on Hand",
                                    optionalCells(PlanCell::Kind::Ratio, ratios.monthsOfCash)),
                         {{{"cash_flow.csv", endingCashRow_, 0}, monthsPerPeriod, false}},
                         {plus(totalDisbursementsRow_, "cash_flow.csv")}, true);
        const int margin =
            table.item("Gross Margin", optionalCells(PlanCell::Kind::Percent, ratios.grossMargin));
        // Without the inventory page no margin is shown.
        if (plan_.cashFlow.hasInventory)
            table.sameColumn(margin, {plus(grossProfitRow_, "income_statement.csv")},
                             {plus(salesRow_, "income_statement.csv")});
        return table.take();
    }

    PlanTable ratiosByYear() const
    {
        Table table("Ratios by Year", "ratios_by_year.csv", labels_.years);
        // The current ratio is current assets over liabilities from the balance sheet, one column
        // per year, with the divisor required to be positive.
        table.sameColumn(
            table.item("Current Ratio",
                       optionalCells(PlanCell::Kind::Ratio, statements_.ratios.currentRatio)),
            {plus(currentAssetsRow_, "balance_sheet.csv")},
            {plus(liabilitiesRow_, "balance_sheet.csv")}, true);
        return table.take();
    }

    const Plan& plan_;
    const PlanStatements& statements_;
    const PlanLabels& labels_;
    // Rows that the formulas of later tables read, found while the tables are built in order.
    int totalCashSalesRow_ = 0;     // sales.csv
    int totalSalesRow_ = 0;         // sales.csv
    int totalAdvertisingRow_ = 0;   // advertising.csv
    int currentAssetsRow_ = 0;      // balance_sheet.csv
    int liabilitiesRow_ = 0;        // balance_sheet.csv
    int purchasesRow_ = -1;         // cash_flow.csv; -1 when the form gives no such row
    int incomeTaxesRow_ = -1;       // cash_flow.csv; -1 when the form gives no such row
    int interestPaidRow_ = 0;       // cash_flow.csv
    int interestEarnedRow_ = 0;     // cash_flow.csv
    int totalDisbursementsRow_ = 0; // cash_flow.csv
    int endingCashRow_ = 0;         // cash_flow.csv
    int salesRow_ = 0;              // income_statement.csv
    int grossProfitRow_ = 0;        // income_statement.csv
    int expensesRow_ = 0;           // income_statement.csv: operating expenses
    int netInterestRow_ = 0;        // income_statement.csv
};

} // namespace

std::vector<PlanTable> planTables(const Plan& plan, const PlanStatements& statements,
                                  const PlanLabels& labels)
{
    // The tables come back in build's order, with the plan review second, after the business
    // facts.
    return Builder(plan, statements, labels).build();
}

} // namespace plan
