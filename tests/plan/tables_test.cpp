/*
 * Checks the tables planTablesOf lays out from an answers form: which tables appear and in what
 * order, their column headings, and the kind and cells of labelled rows. It also checks totals,
 * the notes, the break-even analysis and the plan review. Tests look rows up by file name and
 * label through tableOf and rowOf, and compare whole PlanCell vectors. The PrintTo overload sits
 * in namespace plan so gtest finds it by argument-dependent lookup and prints a mismatching cell.
 * The bakery, flower stall and corner cafe fixtures supply full plans, while short inline forms
 * cover sparse answers whose ratios, margins and totals must be left empty or explained in a note.
 */
#include "plan/tables.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <ostream>

using namespace core;
using namespace plan;

namespace plan {

// Prints the kind as its underlying integer, then the value and the quoted text, so a failed
// vector comparison shows which field differs.
void PrintTo(const PlanCell& cell, std::ostream* os)
{
    *os << "{" << static_cast<int>(cell.kind) << " " << cell.value << " '" << cell.text << "'}";
}

} // namespace plan

namespace {

// Throws rather than returning null, so a missing table ends the test with its name. The first
// table with the name is the one returned.
const PlanTable& tableOf(const std::vector<PlanTable>& tables, const std::string& fileName)
{
    for (const PlanTable& table : tables)
        if (table.fileName == fileName)
            return table;
    throw std::runtime_error("no table " + fileName);
}

// Returns the first row with the label, or null so tests can assert that a row is absent.
const PlanTableRow* rowOf(const PlanTable& table, const std::string& label)
{
    for (const PlanTableRow& row : table.rows)
        if (row.label == label)
            return &row;
    return nullptr;
}

// Builds Amount cells with empty text, the shape money cells take, for comparing whole rows in one
// expectation.
std::vector<PlanCell> amounts(std::initializer_list<double> values)
{
    std::vector<PlanCell> cells;
    for (const double value : values)
        cells.push_back({PlanCell::Kind::Amount, value, {}});
    return cells;
}

TEST(PlanTables, EveryTableInReadingOrderWithAColumnHeadingPerCell)
{
    const std::vector<PlanTable> tables = planTablesOf(kBakery);

    std::vector<std::string> files;
    for (const PlanTable& table : tables) {
        files.push_back(table.fileName);
        for (const PlanTableRow& row : table.rows)
            EXPECT_EQ(row.cells.size(), row.kind == PlanTableRow::Kind::Heading ? 0 : table.columns.size())
                << table.fileName << ": " << row.label;
    }
    // The expected reading order, from the business and its review through the sales and market
    // pages to the statements and ratios.
    EXPECT_EQ(files, (std::vector<std::string>{
        "business.csv", "plan_review.csv", "sales.csv", "market_segments.csv", "target_markets.csv",
        "customers.csv", "customer_statistics.csv", "advertising.csv", "capital.csv",
        "balance_sheet.csv", "cash_flow.csv", "income_statement.csv", "break_even.csv",
        "ratios_by_period.csv", "ratios_by_year.csv"}));
    // The bakery's periods are three years, each heading naming a January and a year, so the cash
    // flow has no Total column.
    EXPECT_EQ(tableOf(tables, "cash_flow.csv").columns,
              (std::vector<std::string>{"Last Year (Jan - 2023)", "This Year (Jan - 2024)",
                                        "Projection (Jan - 2025)"}));
}

TEST(PlanTables, TotalsPeriodByPeriodAsWorkedOutByHand)
{
    // The figures of plan_statements_test.cpp, and the sums of the sales, market and
    // advertising pages of the fixture.
    using Kind = PlanTableRow::Kind;
    const std::vector<PlanTable> tables = planTablesOf(kBakery);
    const struct {
        const char* file;
        const char* label;
        std::vector<PlanCell> cells;
    } cases[] = {
        {"sales.csv", "Total Cash Sales", amounts({1500, 1800, 2200})},
        {"sales.csv", "Total Sales on Account", amounts({300, 300, 500})},
        {"sales.csv", "Total Sales", amounts({1800, 2100, 2700})},
        {"market_segments.csv", "Total Market", amounts({1800, 2100, 2700})},
        {"advertising.csv", "Total Advertising", amounts({100, 150, 200})},
        {"capital.csv", "Total Amount of Required Capital", amounts({2000})},
        {"capital.csv", "Total Cost of Uses", amounts({1500})},
        {"cash_flow.csv", "Beginning Cash Balance", amounts({2000, 1635, 2405})},
        {"cash_flow.csv", "Total Receipts", amounts({2805, 2605, 2560})},
        {"cash_flow.csv", "Total Disbursements", amounts({3170, 1835, 2050})},
        {"cash_flow.csv", "Net Cash Flow", amounts({-365, 770, 510})},
        {"cash_flow.csv", "Ending Cash Balance", amounts({1635, 2405, 2915})},
        {"income_statement.csv", "Cost of Goods Sold", amounts({700, 950, 850})},
        {"income_statement.csv", "Operating Profit", amounts({200, 300, 870})},
        {"income_statement.csv", "Net Profit", amounts({135, 220, 780})},
        {"balance_sheet.csv", "Total Current Assets", amounts({3285, 3955, 4765})},
        {"balance_sheet.csv", "Total Fixed Assets (Net)", amounts({3200, 2850, 4000})},
        {"balance_sheet.csv", "Total Other Assets (Net)", amounts({360, 320, 280})},
        {"balance_sheet.csv", "Total Assets", amounts({6845, 7125, 9045})},
        {"balance_sheet.csv", "Total Liabilities", amounts({2845, 3125, 3000})},
        {"balance_sheet.csv", "Total Equity", amounts({4000, 4000, 5000})},
        {"balance_sheet.csv", "Total Liabilities and Equity", amounts({6845, 7125, 8000})},
        {"balance_sheet.csv", "Balances",
         {{PlanCell::Kind::Text, 0, "Yes"}, {PlanCell::Kind::Text, 0, "Yes"}, {PlanCell::Kind::Text, 0, "No"}}},
    };
    // Every listed row must be a Total. Traced examples: Total Sales is 1500 + 300 = 1800, Net
    // Cash Flow is 2805 - 3170 = -365, and Cost of Goods Sold is 500 + 800 - 600 = 700.
    for (const auto& c : cases) {
        const PlanTableRow* row = rowOf(tableOf(tables, c.file), c.label);
        ASSERT_NE(row, nullptr) << c.file << ": " << c.label;
        EXPECT_EQ(row->kind, Kind::Total) << c.label;
        EXPECT_EQ(row->cells, c.cells) << c.file << ": " << c.label;
    }
}

TEST(PlanTables, NamedRowsKeepTheOwnersNameAndTheOthersTakeTheWizardsLabel)
{
    using Kind = PlanTableRow::Kind;
    const std::vector<PlanTable> tables = planTablesOf(kBakery);
    const struct {
        const char* file;
        const char* label;
        Kind kind;
        std::vector<PlanCell> cells;
    } cases[] = {
        // Owner's names and, for the rows left unnamed, the link files' labels.
        {"balance_sheet.csv", "Certificate of Deposit", Kind::Item, amounts({1000, 1000, 1000})},
        {"balance_sheet.csv", "Other Current Asset 1", Kind::Item, amounts({0, 0, 0})},
        {"market_segments.csv", "Walk-in", Kind::Item, amounts({1200, 1400, 1800})},
        {"market_segments.csv", "Market segment #2 sales", Kind::Item, amounts({600, 700, 900})},
        // Rows the wizard labels itself.
        {"balance_sheet.csv", "Cash - Checking", Kind::Item, amounts({1635, 2405, 2915})},
        {"cash_flow.csv", "Interest paid", Kind::Item, amounts({20, 25, 30})},
        {"cash_flow.csv", "Cash Sales", Kind::Item, amounts({1500, 1800, 2200})},
        // Sections are headings without cells.
        {"balance_sheet.csv", "Current Assets", Kind::Heading, {}},
        {"cash_flow.csv", "Disbursements", Kind::Heading, {}},
        {"sales.csv", "Bread", Kind::Heading, {}},
        // Question 6's shares by year and Question 7's share of the population, as fractions.
        {"target_markets.csv", "Families", Kind::Item,
         {{PlanCell::Kind::Percent, 0.40, {}}, {PlanCell::Kind::Percent, 0.45, {}}, {PlanCell::Kind::Percent, 0.30, {}}}},
        // Question 8a: counts and amounts under the statistics Question 8 named.
        {"customer_statistics.csv", "Homes within a mile", Kind::Item,
         {{PlanCell::Kind::Count, 120, {}}, {PlanCell::Kind::Count, 150, {}}}},
        {"customer_statistics.csv", "Spending per visit", Kind::Item, amounts({15, 18})},
        {"customer_statistics.csv", "Customer statistic #3 (count)", Kind::Item,
         {{PlanCell::Kind::Count, 0, {}}, {PlanCell::Kind::Count, 0, {}}}},
        {"customers.csv", "Households", Kind::Item,
         {{PlanCell::Kind::Text, 0, "Homes within a mile"}, {PlanCell::Kind::Text, 0, "Spending per visit"}}},
        {"business.csv", "Name of the Business", Kind::Item, {{PlanCell::Kind::Text, 0, "Test Bakery"}}},
        {"business.csv", "New or Existing", Kind::Item, {{PlanCell::Kind::Text, 0, "Existing Business"}}},
        {"business.csv", "Name", Kind::Item, {{PlanCell::Kind::Text, 0, ""}}},
    };
    for (const auto& c : cases) {
        const PlanTableRow* row = rowOf(tableOf(tables, c.file), c.label);
        ASSERT_NE(row, nullptr) << c.file << ": " << c.label;
        EXPECT_EQ(row->kind, c.kind) << c.label;
        EXPECT_EQ(row->cells, c.cells) << c.file << ": " << c.label;
    }
    // The target markets' last column holds the share of the population, after the yearly shares.
    EXPECT_EQ(tableOf(tables, "target_markets.csv").columns.back(), "% of Targeted Population");
}

TEST(PlanTables, AnUnnamedRowBeyondTheCountKeepsItsPlaceAndSoItsLabel)
{
    // One advertising medium in use; the third row holds a cost nobody named.
    const std::vector<PlanTable> tables = planTablesOf("[Question 1 of 16]\n"
                                                   "[FIELD1.2]=Existing Business\n"
                                                   "[FIELD1.6]=2024\n"
                                                   "[Question 3 of 16]\n"
                                                   "[FIELD3.1]=1\n"
                                                   "[FIELD3.3]=1\n"
                                                   "[Question 9 of 16]\n"
                                                   "[FIELD9.1]\t=Radio\n"
                                                   "[FIELD9.9]\t=$50\n");

    std::vector<std::string> labels;
    for (const PlanTableRow& row : tableOf(tables, "advertising.csv").rows)
        labels.push_back(row.label);
    // The unnamed second row stays between Radio and the $50 row rather than the cost moving up,
    // and the total still closes the table.
    EXPECT_EQ(labels, (std::vector<std::string>{"Radio", "Advertising medium #2 cost",
                                                "Advertising medium #3 cost", "Total Advertising"}));
    // The $50 lands in the first period only; the other two periods read 0.
    EXPECT_EQ(rowOf(tableOf(tables, "advertising.csv"), "Advertising medium #3 cost")->cells,
              amounts({50, 0, 0}));
}

TEST(PlanTables, RatiosTheFiguresDoNotAllowAreEmptyCells)
{
    const std::vector<PlanTable> bakery = planTablesOf(kBakery);
    const PlanTableRow* margin = rowOf(tableOf(bakery, "ratios_by_period.csv"), "Gross Margin");
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(margin->cells[0].kind, PlanCell::Kind::Percent);
    // A computed margin is a Percent cell holding a fraction, 1100 / 1800 ≈ 0.611, while the
    // current ratio uses the Ratio kind.
    EXPECT_DOUBLE_EQ(margin->cells[0].value, 1100.0 / 1800);
    EXPECT_EQ(rowOf(tableOf(bakery, "ratios_by_year.csv"), "Current Ratio")->cells[0].kind,
              PlanCell::Kind::Ratio);

    // No liabilities, no disbursements, no sales and no inventory page.
    const std::vector<PlanTable> tables = planTablesOf("[Question 1 of 16]\n"
                                                   "[FIELD1.2]=New Business\n"
                                                   "[FIELD1.6]=2025\n"
                                                   "[Question 3 of 16]\n"
                                                   "[FIELD3.1]=2\n"
                                                   "[Question 15 of 16]\n"
                                                   "[FIELD15.6]\t=$900\n");
    const PlanTable& byPeriod = tableOf(tables, "ratios_by_period.csv");
    const PlanTable& byYear = tableOf(tables, "ratios_by_year.csv");
    ASSERT_EQ(byPeriod.columns.size(), 12u);
    ASSERT_EQ(byYear.columns.size(), 2u);
    for (const PlanTableRow& row : byPeriod.rows)
        EXPECT_EQ(row.cells, std::vector<PlanCell>(12)) << row.label;
    EXPECT_EQ(byYear.rows.at(0).cells, std::vector<PlanCell>(2));
}

TEST(PlanTables, TheIncomeStatementTakesTheCashFlowColumnsAndExplainsItsFigures)
{
    // Splits on '\n' and keeps a final empty piece, so "a\nb" gives {"a", "b"}, "a\n" gives {"a",
    // ""} and an empty note gives {""}.
    const auto lines = [](const std::string& note) {
        std::vector<std::string> result;
        for (std::size_t start = 0; start <= note.size();) {
            const std::size_t end = std::min(note.find('\n', start), note.size());
            result.push_back(note.substr(start, end - start));
            start = end + 1;
        }
        return result;
    };
    // A prefix test: rfind from position 0 can only match at the start.
    const auto startsWith = [](const std::string& line, const char* start) { return line.rfind(start, 0) == 0; };

    // An existing business: the cash flow's three years, no total; the bakery has inventory.
    const std::vector<PlanTable> bakery = planTablesOf(kBakery);
    const PlanTable& existing = tableOf(bakery, "income_statement.csv");
    EXPECT_EQ(existing.title, "Income Statement");
    // The bakery's income statement reuses the cash flow's three yearly headings, with no Total.
    EXPECT_EQ(existing.columns, tableOf(bakery, "cash_flow.csv").columns);
    std::vector<std::string> labels;
    for (const PlanTableRow& row : existing.rows)
        labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{
        "Sales", "Beginning Inventory", "Purchases", "Less Ending Inventory", "Cost of Goods Sold",
        "Gross Profit", "Gross Margin", "Operating Expenses", "Operating Profit", "Net Interest",
        "Profit Before Tax", "Income Taxes", "Net Profit"}));
    const std::vector<std::string> existingNote = lines(existing.note);
    // Its definitions only: no total, and the inventory was answered.
    EXPECT_EQ(existingNote.size(), 7u) << existing.note;

    // A new business without sales or the inventory page: twelve months and the year's total,
    // margins left empty, and the note says what stands in for the inventory.
    const std::vector<PlanTable> tables = planTablesOf("[Question 1 of 16]\n"
                                                   "[FIELD1.2]=New Business\n"
                                                   "[FIELD1.6]=2025\n"
                                                   "[Question 3 of 16]\n"
                                                   "[FIELD3.1]=2\n"
                                                   "[Question 15a of 16]\n"
                                                   "[FIELD15a.7]\t=$300\n");
    const PlanTable& fresh = tableOf(tables, "income_statement.csv");
    ASSERT_EQ(fresh.columns.size(), 13u);
    EXPECT_EQ(fresh.columns.back(), "Total");
    EXPECT_EQ(rowOf(fresh, "Gross Margin")->cells, std::vector<PlanCell>(13));
    // The single $300 answer gives a cost of 300 in the first month and in the year's Total, and 0
    // in the other months. With every inventory counted as $0, that is 0 + 300 - 0.
    std::vector<PlanCell> cost(13, PlanCell{PlanCell::Kind::Amount, 0, {}});
    cost.front().value = cost.back().value = 300;
    EXPECT_EQ(rowOf(fresh, "Cost of Goods Sold")->cells, cost);
    const std::vector<std::string> freshNote = lines(fresh.note);
    // Two more lines than the bakery's seven: one explaining the Total column and one standing in
    // for the unanswered inventory.
    ASSERT_EQ(freshNote.size(), 9u);
    EXPECT_TRUE(startsWith(freshNote[7], "Total: the whole first year")) << freshNote[7];
    EXPECT_TRUE(startsWith(freshNote[8], "Question 15e was not answered: every inventory counts as $0"))
        << freshNote[8];
}

TEST(PlanTables, TheReviewSaysEachCheckInWordsAndMarksTheFailedOnes)
{
    const std::vector<PlanTable> bakery = planTablesOf(kBakery);
    const PlanTable& review = tableOf(bakery, "plan_review.csv");
    EXPECT_EQ(review.title, "Plan Review");
    EXPECT_EQ(review.columns, (std::vector<std::string>{"Result", "Figures", "What to Look At"}));
    ASSERT_EQ(review.rows.size(), 7u);
    // The bakery seeks 2,000 for uses of 1,500, its projection does not balance and Question
    // 12b holds nothing; the other checks pass.
    const bool fails[] = {true, true, false, false, false, false, true};
    for (std::size_t row = 0; row < review.rows.size(); ++row) {
        const PlanTableRow& check = review.rows[row];
        SCOPED_TRACE(check.label);
        EXPECT_EQ(check.kind, PlanTableRow::Kind::Item);
        EXPECT_EQ(check.warning, fails[row]);
        ASSERT_EQ(check.cells.size(), 3u);
        for (const PlanCell& cell : check.cells)
            EXPECT_EQ(cell.kind, PlanCell::Kind::Text);
        EXPECT_EQ(check.cells[0].text, fails[row] ? "Fails" : "Passed");
        EXPECT_EQ(check.cells[2].text.empty(), !fails[row]);
    }
    EXPECT_EQ(review.rows[6].cells[1].text, "Not a figure other than $0 on Question 12b.");
    EXPECT_EQ(review.note.rfind("3 of 7 checks fail: ", 0), 0u) << review.note;
    // The corner cafe's plan passes every check, so its note opens differently.
    EXPECT_EQ(tableOf(planTablesOf(kCornerCafe), "plan_review.csv").note.rfind("Every check passes: ", 0), 0u);
}

TEST(PlanTables, TheBreakEvenTakesTheFirstYearOrEachYearAndSaysWhyNoneBreaksEven)
{
    const std::vector<PlanTable> cafe = planTablesOf(kCornerCafe);
    const PlanTable& firstYear = tableOf(cafe, "break_even.csv");
    EXPECT_EQ(firstYear.title, "Break-Even Analysis");
    // The corner cafe is planned by month, yet its break-even takes the first year as a single
    // column.
    EXPECT_EQ(firstYear.columns, (std::vector<std::string>{"Year 1 (Dec - 2025)"}));
    std::vector<std::string> labels;
    for (const PlanTableRow& row : firstYear.rows)
        labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Sales", "Gross Margin", "Operating Expenses", "Net Interest",
                                                "Fixed Costs", "Break-Even Sales", "Monthly Break-Even Sales"}));
    EXPECT_EQ(rowOf(firstYear, "Fixed Costs")->cells, amounts({4050}));
    // Break-even sales are the fixed costs over the margin: 4050 / 6480 = 0.625. The monthly
    // figure is 6480 / 12 = 540.
    EXPECT_EQ(rowOf(firstYear, "Break-Even Sales")->cells, amounts({6480}));
    EXPECT_EQ(rowOf(firstYear, "Monthly Break-Even Sales")->cells, amounts({540}));
    // Two line breaks make a three-line note.
    EXPECT_EQ(std::count(firstYear.note.begin(), firstYear.note.end(), '\n'), 2) << firstYear.note;
    // It follows the income statement.
    const auto after = [](const std::vector<PlanTable>& tables, const std::string& fileName) {
        for (std::size_t table = 1; table < tables.size(); ++table)
            if (tables[table].fileName == fileName)
                return tables[table - 1].fileName;
        return std::string();
    };
    EXPECT_EQ(after(cafe, "break_even.csv"), "income_statement.csv");
    EXPECT_EQ(after(cafe, "plan_review.csv"), "business.csv");

    // An existing business without sales in its projection: no break-even there, and why.
    std::string form(kBakery);
    for (const char* sale : {"[FIELD4.11]\t=$1,500", "[FIELD4.12]\t=$400", "[FIELD4.13]\t=$700", "[FIELD4.14]\t=$100"})
        form.erase(form.find(sale), std::string(sale).size() + 1);
    const std::vector<PlanTable> tables = planTablesOf(form);
    const PlanTable& years = tableOf(tables, "break_even.csv");
    // Without a first-year total, an existing business gets a break-even for each of its three
    // yearly columns.
    EXPECT_EQ(years.columns, tableOf(tables, "cash_flow.csv").columns);
    const std::vector<PlanCell>& breakEven = rowOf(years, "Break-Even Sales")->cells;
    ASSERT_EQ(breakEven.size(), 3u);
    EXPECT_EQ(breakEven[0].kind, PlanCell::Kind::Amount);
    // The projection year has no break-even, so its cell is value-initialized, and the note
    // explains why below.
    EXPECT_EQ(breakEven[2], PlanCell{});
    // 550 + 1,000 - 700 of goods sold for nothing: fixed costs 980 + 20.
    EXPECT_NE(years.note.find("\nProjection (Jan - 2025): no sales level breaks even: there are no sales, so there"
                              " is no gross margin to cover the fixed costs of $1,000."),
              std::string::npos)
        << years.note;
}

TEST(PlanTables, ATotalColumnAddsUpTheMonthsOfOneYearOnly)
{
    // A new business plans its first year by month: the year's total follows the months.
    const std::vector<PlanTable> stall = planTablesOf(kFlowerStall);
    // Each table by period gets twelve months and then a Total column for a new business.
    for (const char* file : {"sales.csv", "advertising.csv", "cash_flow.csv", "income_statement.csv"}) {
        ASSERT_EQ(tableOf(stall, file).columns.size(), 13u) << file;
        EXPECT_EQ(tableOf(stall, file).columns.back(), "Total") << file;
    }
    // The cash flow's year, worked out by hand: cash sales 1,000 + 1,100 + 900 and interest
    // earned 10 + 5; purchases 1,400, capital equipment 2,000, leasehold improvements 1,500,
    // insurance 300, rent 1,200, taxes 30, wages 900, the loan payment 750, income taxes 35,
    // advertising 120 and interest paid 120. It begins with the first month's cash (none typed)
    // and ends with the last month's.
    const PlanTable& cash = tableOf(stall, "cash_flow.csv");
    const struct {
        const char* label;
        double year;
    } years[] = {
        {"Beginning Cash Balance", 0},  {"Cash Sales", 3000},      {"Total Receipts", 3015},
        {"Total Disbursements", 8355},  {"Net Cash Flow", -5340}, {"Ending Cash Balance", -5340},
    };
    for (const auto& y : years) {
        const PlanTableRow* row = rowOf(cash, y.label);
        ASSERT_NE(row, nullptr) << y.label;
        EXPECT_EQ(row->cells.back(), (PlanCell{PlanCell::Kind::Amount, y.year, {}})) << y.label;
    }
    // The year's ending cash is the twelfth month's, not a sum of the monthly endings.
    EXPECT_EQ(rowOf(cash, "Ending Cash Balance")->cells.back(), rowOf(cash, "Ending Cash Balance")->cells[11]);

    // An existing business's periods are years: adding Last Year, This Year and the projection
    // together means nothing, so no table by period has a Total column.
    const std::vector<PlanTable> bakery = planTablesOf(kBakery);
    for (const char* file : {"sales.csv", "advertising.csv", "cash_flow.csv", "income_statement.csv"})
        EXPECT_EQ(tableOf(bakery, file).columns, tableOf(bakery, "cash_flow.csv").columns) << file;
    // Three yearly columns and no Total.
    EXPECT_EQ(tableOf(bakery, "sales.csv").columns.size(), 3u);
}

TEST(PlanTables, TheSegmentsAddUpToTheMarketNotToTheBusinesssSales)
{
    for (const std::string_view form : {kBakery, kFlowerStall}) {
        const std::vector<PlanTable> tables = planTablesOf(form);
        const PlanTable& segments = tableOf(tables, "market_segments.csv");
        EXPECT_EQ(segments.rows.back().label, "Total Market");
        // The market segments end with a Total Market row, and no Total Sales row stands in for
        // the business's own sales.
        EXPECT_EQ(rowOf(segments, "Total Sales"), nullptr);
    }
}

TEST(PlanTables, ThePlansOwnRowNamesAreInTitleCase)
{
    // Words but articles, conjunctions and short prepositions begin with a capital letter.
    const auto titled = [](const std::string& label) {
        static const std::set<std::string> minor = {"a", "an", "and", "as", "at", "but", "by", "for",
                                                    "in", "nor", "of", "on", "or", "the", "to"};
        std::istringstream words(label);
        std::string word;
        // A word whose first letter, after any opening brackets or quotes, is not lowercase is
        // skipped, so "#2" and "(Net)" pass. A lowercase word fails when it is first or is not one
        // of the minor words.
        for (bool first = true; words >> word; first = false) {
            const std::size_t letter = word.find_first_not_of("(\"'");
            if (letter == std::string::npos || !std::islower(static_cast<unsigned char>(word[letter])))
                continue;
            if (first || minor.count(word) == 0)
                return false;
        }
        return true;
    };
    for (const std::string_view form : {kBakery, kFlowerStall}) {
        for (const PlanTable& table : planTablesOf(form))
            for (const PlanTableRow& row : table.rows) {
                // Totals and the rows of the statements the plan works out are named by the plan;
                // other rows keep the owner's name or the wizard's label for them.
                const bool plansOwn = row.kind == PlanTableRow::Kind::Total
                                   || table.fileName == "income_statement.csv"
                                   || table.fileName.rfind("ratios_", 0) == 0 || table.fileName == "business.csv";
                if (plansOwn) {
                    EXPECT_TRUE(titled(row.label)) << table.fileName << ": " << row.label;
                }
            }
    }
    const std::vector<PlanTable> bakery = planTablesOf(kBakery);
    EXPECT_NE(rowOf(tableOf(bakery, "capital.csv"), "Total Amount of Required Capital"), nullptr);
    EXPECT_NE(rowOf(tableOf(bakery, "income_statement.csv"), "Profit Before Tax"), nullptr);
    // A label of the wizard's pages stays as the page has it.
    EXPECT_NE(rowOf(tableOf(bakery, "cash_flow.csv"), "Interest paid"), nullptr);
}

} // namespace
