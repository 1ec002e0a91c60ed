#include "core/plan_reader.h"

#include "core/ascii_text.h"
#include "core/numbers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace core {

namespace {

// The most columns a grid page has: twelve months of a new business (an existing business has
// at most five projection years plus last year and this year).
constexpr int kMaxColumns = 12;

// Which rows of a grid page carry saved cells, as bits (row 0 is bit 0). Cells that show a
// computed figure, or that only the first column asks for, have no tag and are not saved.
using RowSet = std::uint16_t;
constexpr RowSet allRows(int count) { return static_cast<RowSet>((1u << count) - 1); }
constexpr RowSet withoutRows(int count, RowSet left) { return allRows(count) & ~left; }

// How a grid page saves its answers: its row-name boxes first (tags 1 to `names`), then its
// saved cells column by column, each column from top to bottom.
struct GridLayout {
    std::string_view stem;
    int names;
    int rows;
    RowSet firstColumn;
    RowSet laterColumnsExisting;
    RowSet laterColumnsNew;
};

// Question 12's rows: Cash - Checking, Accounts Receivable, Inventory, then four named rows;
// the two computed rows are entered only in the later years of a new business.
constexpr RowSet kQuestion12Computed = 0b110;

constexpr GridLayout kGrids[] = {
    {"4", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4a", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4b", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4c", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4d", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"9", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"10", 3, 3, allRows(3), 0, 0},
    {"11", 7, 7, allRows(7), 0, 0},
    {"12", 4, 7, withoutRows(7, kQuestion12Computed), withoutRows(7, kQuestion12Computed),
     allRows(7)},
    // Leasehold improvements are entered in the first year only.
    {"12a", 6, 6, allRows(6), withoutRows(6, 1), withoutRows(6, 1)},
    {"12b", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"12c", 4, 4, allRows(4), allRows(4), allRows(4)},
    {"13", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"14", 3, 3, allRows(3), allRows(3), allRows(3)},
    // The beginning cash balance and the beginning inventory: first column only.
    {"15", 5, 5, allRows(5), withoutRows(5, 1), withoutRows(5, 1)},
    {"15a", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"15b", 7, 7, allRows(7), allRows(7), allRows(7)},
    {"15c", 7, 7, allRows(7), allRows(7), allRows(7)},
    {"15d", 0, 2, allRows(2), allRows(2), allRows(2)},
    {"15e", 0, 2, allRows(2), withoutRows(2, 1), withoutRows(2, 1)},
    {"16", 3, 3, allRows(3), allRows(3), allRows(3)},
};

// Pages whose fields have fixed tags, with their field names ("x" is Question 3a's one field).
// Pages the plan does not read (markets, customers) have no entry here and accept any field.
const std::map<std::string, std::vector<std::string>, std::less<>> kFixedPages = {
    {"1", {"1", "2", "3", "4", "5", "6"}},
    {"2", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {"3", {"1", "2", "3", "4", "5"}},
    {"3a", {"x"}},
};
constexpr std::string_view kUnreadPages[] = {"5", "6", "7", "8", "8a"};

const GridLayout* gridOf(std::string_view stem)
{
    for (const GridLayout& grid : kGrids)
        if (grid.stem == stem)
            return &grid;
    return nullptr;
}

bool isKnownField(std::string_view stem, std::string_view field)
{
    if (std::find(std::begin(kUnreadPages), std::end(kUnreadPages), stem) != std::end(kUnreadPages))
        return true;
    if (const auto fixed = kFixedPages.find(stem); fixed != kFixedPages.end())
        return std::find(fixed->second.begin(), fixed->second.end(), field) != fixed->second.end();
    return gridOf(stem) && !field.empty()
        && std::all_of(field.begin(), field.end(), [](char c) { return isDigit(c); })
        && field.front() != '0' && field.size() <= 4;
}

struct Entry {
    std::string value;
    std::string caption;
    std::string key;
};

// The answers of one grid page placed in their rows and columns.
struct Grid {
    std::vector<std::string> names;
    std::map<std::pair<int, int>, double> cells;  // (row, column) -> amount
    int columns = 0;

    double at(int row, int column) const
    {
        const auto found = cells.find({row, column});
        return found == cells.end() ? 0 : found->second;
    }
};

class Reader {
public:
    explicit Reader(const std::vector<AnswerBlock>& blocks)
    {
        for (const AnswerBlock& block : blocks) {
            notePage(block.caption);
            for (const Answer& answer : block.answers)
                take(block.caption, answer);
        }
    }

    Plan read()
    {
        readBusiness();
        for (const GridLayout& layout : kGrids)
            grids_[std::string(layout.stem)] = readGrid(layout);
        plan_.periods = expectedPeriods();
        plan_.years = expectedYears();
        for (const std::string stem : {"4", "4a", "4b", "4c", "4d", "9", "15", "15a", "15b",
                                       "15c", "15d", "15e", "16"})
            plan_.periods = std::max(plan_.periods, grids_[stem].columns);
        for (const std::string stem : {"12", "12a", "12b", "12c", "13", "14"})
            plan_.years = std::max(plan_.years, grids_[stem].columns);
        readSales();
        readAdvertising();
        plan_.capitalSources = namedAmounts("10");
        plan_.capitalUses = namedAmounts("11");
        readCashFlow();
        readBalanceSheet();
        return std::move(plan_);
    }

private:
    void take(const std::string& caption, const Answer& answer)
    {
        constexpr std::string_view prefix = "[FIELD";
        const std::string_view key = answer.key;
        const auto dot = key.find('.');
        if (key.size() > prefix.size() + 1 && key.substr(0, prefix.size()) == prefix
            && key.back() == ']' && dot != std::string_view::npos) {
            const std::string stem(key.substr(prefix.size(), dot - prefix.size()));
            const std::string field(key.substr(dot + 1, key.size() - dot - 2));
            if (isKnownField(stem, field)) {
                fields_[stem][field] = {answer.value, caption, answer.key};
                return;
            }
        }
        problem(PlanProblem::Kind::UnknownKey, caption, answer.key, answer.value);
    }

    // A block of a page that holds no answer is there all the same: "Question 12b of 16".
    void notePage(std::string_view caption)
    {
        constexpr std::string_view prefix = "Question ";
        const auto end = caption.find(' ', prefix.size());
        if (caption.substr(0, prefix.size()) == prefix && end != std::string_view::npos)
            pages_.emplace(caption.substr(prefix.size(), end - prefix.size()));
    }

    void problem(PlanProblem::Kind kind, std::string block, std::string key, std::string value)
    {
        plan_.problems.push_back({kind, std::move(block), std::move(key), std::move(value)});
    }

    bool has(const std::string& stem) const
    {
        return fields_.count(stem) != 0 || pages_.count(stem) != 0;
    }

    void require(const std::string& stem)
    {
        if (!has(stem))
            problem(PlanProblem::Kind::MissingBlock, "Question " + stem, "", "");
    }

    const Entry* entry(const std::string& stem, const std::string& field) const
    {
        const auto page = fields_.find(stem);
        if (page == fields_.end())
            return nullptr;
        const auto found = page->second.find(field);
        return found == page->second.end() ? nullptr : &found->second;
    }

    std::string text(const std::string& stem, const std::string& field) const
    {
        const Entry* found = entry(stem, field);
        return found ? found->value : std::string();
    }

    // An amount: an empty value is 0; a value that is not an amount is a problem and counts
    // as 0.
    double amount(const Entry& entry)
    {
        if (entry.value.find_first_not_of(' ') == std::string::npos)
            return 0;
        if (const auto number = parseNumber(entry.value))
            return *number;
        problem(PlanProblem::Kind::NotAnAmount, entry.caption, entry.key, entry.value);
        return 0;
    }

    int wholeNumber(const std::string& stem, const std::string& field, int highest)
    {
        const Entry* found = entry(stem, field);
        if (!found)
            return 0;
        const auto number = parseNumber(found->value);
        if (!number || *number < 0 || *number > highest) {
            problem(PlanProblem::Kind::NotAnAmount, found->caption, found->key, found->value);
            return 0;
        }
        return static_cast<int>(*number);
    }

    void readBusiness()
    {
        for (const std::string stem : {"1", "2", "3"})
            require(stem);
        BusinessFacts& facts = plan_.business;
        facts.type = text("1", "1");
        facts.isNew = text("1", "2") == "New Business";
        facts.name = text("1", "5");
        facts.firstYear = wholeNumber("1", "6", 9999);
        facts.yearsOfProjection = wholeNumber("3", "1", 5);
        facts.productCount = wholeNumber("3", "2", 10);
        facts.advertisingMediaCount = wholeNumber("3", "3", 6);
        facts.startMonth = wholeNumber("3a", "x", 12);
        for (int field = 1; field <= 8; ++field)
            facts.submission.push_back(text("2", std::to_string(field)));
    }

    // The columns the pages have for the plan's dimensions; 0 when Question 1 or 3 is missing.
    int expectedPeriods() const
    {
        if (!has("1") || (!plan_.business.isNew && !has("3")))
            return 0;
        return plan_.business.isNew ? 12 : plan_.business.yearsOfProjection + 2;
    }

    int expectedYears() const
    {
        if (!has("1") || !has("3"))
            return 0;
        return plan_.business.yearsOfProjection + (plan_.business.isNew ? 0 : 2);
    }

    // Where each saved cell of a page stands, in the order of its tags.
    std::vector<std::pair<int, int>> cellPlaces(const GridLayout& layout) const
    {
        std::vector<std::pair<int, int>> places;
        for (int column = 0; column < kMaxColumns; ++column) {
            const RowSet rows = column == 0 ? layout.firstColumn
                : plan_.business.isNew    ? layout.laterColumnsNew
                                          : layout.laterColumnsExisting;
            for (int row = 0; row < layout.rows; ++row)
                if (rows & (1u << row))
                    places.emplace_back(row, column);
        }
        return places;
    }

    Grid readGrid(const GridLayout& layout)
    {
        Grid grid;
        grid.names.resize(static_cast<std::size_t>(layout.names));
        const auto page = fields_.find(std::string(layout.stem));
        if (page == fields_.end())
            return grid;
        const auto places = cellPlaces(layout);
        for (const auto& [field, entry] : page->second) {
            const auto tag = static_cast<std::size_t>(std::stoi(field));
            if (tag <= grid.names.size()) {
                grid.names[tag - 1] = entry.value;
            } else if (tag - grid.names.size() <= places.size()) {
                const auto [row, column] = places[tag - grid.names.size() - 1];
                grid.cells[{row, column}] = amount(entry);
                grid.columns = std::max(grid.columns, column + 1);
            } else {
                problem(PlanProblem::Kind::UnknownKey, entry.caption, entry.key, entry.value);
            }
        }
        return grid;
    }

    // Rows `first` onward of a grid page over `columns` columns; `firstName` is the row-name
    // box of row `first`, or -1 for rows the wizard labels itself.
    std::vector<PlanRow> rows(const std::string& stem, int first, int count, int firstName,
                              int columns)
    {
        const Grid& grid = grids_[stem];
        std::vector<PlanRow> result;
        for (int row = first; row < first + count; ++row) {
            PlanRow planRow;
            if (firstName >= 0)
                planRow.name = grid.names[static_cast<std::size_t>(firstName + row - first)];
            for (int column = 0; column < columns; ++column)
                planRow.amounts.push_back(grid.at(row, column));
            result.push_back(std::move(planRow));
        }
        return result;
    }

    void readSales()
    {
        static const std::string stems[] = {"4", "4a", "4b", "4c", "4d"};
        for (int page = 0; page < 5; ++page)
            if (page * 2 < std::max(plan_.business.productCount, 1))
                require(stems[page]);
        for (int product = 0; product < 10; ++product) {
            const std::string& stem = stems[product / 2];
            const int first = product % 2 * 2;
            ProductSales sales;
            sales.name = grids_[stem].names[static_cast<std::size_t>(product % 2)];
            for (int column = 0; column < plan_.periods; ++column) {
                sales.cash.push_back(grids_[stem].at(first, column));
                sales.onAccount.push_back(grids_[stem].at(first + 1, column));
            }
            // Products beyond the plan's count are shown only when the form holds figures
            // for them: nothing typed is left out of the plan.
            const auto nonZero = [](double value) { return value != 0; };
            if (product < plan_.business.productCount
                || std::any_of(sales.cash.begin(), sales.cash.end(), nonZero)
                || std::any_of(sales.onAccount.begin(), sales.onAccount.end(), nonZero))
                plan_.sales.push_back(std::move(sales));
        }
    }

    void readAdvertising()
    {
        require("9");
        for (PlanRow& row : rows("9", 0, 6, 0, plan_.periods)) {
            const bool figures = std::any_of(row.amounts.begin(), row.amounts.end(),
                                             [](double value) { return value != 0; });
            if (static_cast<int>(plan_.advertising.size()) < plan_.business.advertisingMediaCount
                || figures)
                plan_.advertising.push_back(std::move(row));
        }
    }

    std::vector<NamedAmount> namedAmounts(const std::string& stem)
    {
        require(stem);
        std::vector<NamedAmount> result;
        for (PlanRow& row : rows(stem, 0, gridOf(stem)->rows, 0, 1))
            if (!row.name.empty() || row.amounts[0] != 0)
                result.push_back({std::move(row.name), row.amounts[0]});
        return result;
    }

    void readCashFlow()
    {
        for (const std::string stem : {"15", "15a", "15b", "15c", "15d", "15e", "16"})
            require(stem);
        const int periods = plan_.periods;
        CashFlowRows& flow = plan_.cashFlow;
        flow.beginningCash = grids_["15"].at(0, 0);
        flow.receipts = rows("15", 1, 4, 1, periods);
        flow.disbursements = rows("15a", 0, 6, 0, periods);
        for (const std::string stem : {"15b", "15c"})
            for (PlanRow& row : rows(stem, 0, 7, 0, periods))
                flow.disbursements.push_back(std::move(row));
        std::vector<PlanRow> taxesAndDepreciation = rows("16", 0, 3, 0, periods);
        flow.disbursements.push_back(std::move(taxesAndDepreciation[0]));
        flow.depreciation = {std::move(taxesAndDepreciation[1]), std::move(taxesAndDepreciation[2])};
        std::vector<PlanRow> interest = rows("15d", 0, 2, -1, periods);
        flow.interestPaid = std::move(interest[0]);
        flow.interestEarned = std::move(interest[1]);
        flow.hasInventory = has("15e");
        flow.beginningInventory = grids_["15e"].at(0, 0);
        flow.endInventory = rows("15e", 1, 1, -1, periods)[0];
    }

    // Question 12 shows accounts receivable and inventory computed from the sales, receipts
    // and inventory pages where the owner does not type them; the plan computes them the same
    // way, since the form does not hold them.
    void fillComputedCurrentAssets(std::vector<PlanRow>& assets) const
    {
        const CashFlowRows& flow = plan_.cashFlow;
        const auto salesOnAccount = [this](int period) {
            double total = 0;
            for (const ProductSales& sales : plan_.sales)
                total += sales.onAccount[static_cast<std::size_t>(period)];
            return total;
        };
        const auto collected = [&flow](int period) {
            return flow.receipts[0].amounts[static_cast<std::size_t>(period)];
        };
        const auto endInventory = [&flow](int period) {
            return flow.endInventory.amounts[static_cast<std::size_t>(period)];
        };
        if (plan_.business.isNew) {
            if (plan_.years == 0 || plan_.periods == 0)
                return;
            double receivable = 0;
            for (int period = 0; period < plan_.periods; ++period)
                receivable += salesOnAccount(period) - collected(period);
            assets[1].amounts[0] = receivable;
            assets[2].amounts[0] = endInventory(plan_.periods - 1);
            return;
        }
        for (int year = 0; year < std::min(plan_.years, plan_.periods); ++year) {
            assets[1].amounts[static_cast<std::size_t>(year)] = salesOnAccount(year) - collected(year);
            assets[2].amounts[static_cast<std::size_t>(year)] = endInventory(year);
        }
    }

    void readBalanceSheet()
    {
        for (const std::string stem : {"12", "12a", "12b", "12c", "13", "14"})
            require(stem);
        const int years = plan_.years;
        BalanceSheetRows& sheet = plan_.balanceSheet;
        sheet.currentAssets = rows("12", 0, 3, -1, years);
        for (PlanRow& row : rows("12", 3, 4, 0, years))
            sheet.currentAssets.push_back(std::move(row));
        fillComputedCurrentAssets(sheet.currentAssets);
        sheet.fixedAssets = rows("12a", 0, 6, 0, years);
        std::vector<double>& leasehold = sheet.fixedAssets[0].amounts;
        for (std::size_t year = 1; year < leasehold.size(); ++year)
            leasehold[year] = leasehold[0];
        for (PlanRow& row : rows("12b", 0, 6, 0, years))
            sheet.fixedAssets.push_back(std::move(row));
        sheet.otherAssets = rows("12c", 0, 4, 0, years);
        sheet.liabilities = rows("13", 0, 6, 0, years);
        sheet.equity = rows("14", 0, 3, 0, years);
    }

    std::map<std::string, std::map<std::string, Entry>> fields_;
    std::map<std::string, Grid> grids_;
    std::set<std::string, std::less<>> pages_;
    Plan plan_;
};

} // namespace

Plan readPlan(const std::vector<AnswerBlock>& blocks)
{
    return Reader(blocks).read();
}

} // namespace core
