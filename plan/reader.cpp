#include "plan/reader.h"

#include "core/ascii_text.h"
#include "core/numbers.h"
#include "core/page_catalogue.h"
#include "core/period_columns.h"
#include "core/shortened_text.h"
#include "plan/grid_pages.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace plan {

namespace {

// Pages whose fields have fixed tags, with their field names ("x" is Question 3a's one field).
struct FixedPage {
    core::PageId page;
    std::vector<std::string> fields;
};

const std::map<std::string, std::vector<std::string>, std::less<>> kFixedPages = [] {
    using P = core::PageId;
    const FixedPage pages[] = {
        {P::Question1, {"1", "2", "3", "4", "5", "6"}},
        {P::Question2, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {P::Question3, {"1", "2", "3", "4", "5"}},
        {P::Question3a, {"x"}},
        {P::Question7, {"1", "2", "3", "4", "5", "6"}},
        {P::Question8, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    std::map<std::string, std::vector<std::string>, std::less<>> byStem;
    for (const FixedPage& page : pages)
        byStem.emplace(core::fieldTagStem(page.page), page.fields);
    return byStem;
}();

// Names and texts are kept up to this many characters, several times the longest text box of
// the grid pages (60 characters); anything longer is damage, and is cut.
constexpr std::size_t kLongestText = 200;

// No figure the wizard writes is longer ("-$999,999,999" has 13 characters); a longer value is
// not read as a number at all, so a megabyte of digits costs no more than its scan.
constexpr std::size_t kLongestFigureText = 40;

bool isKnownField(std::string_view stem, std::string_view field)
{
    if (const auto fixed = kFixedPages.find(stem); fixed != kFixedPages.end())
        return std::find(fixed->second.begin(), fixed->second.end(), field) != fixed->second.end();
    return gridPage(stem) && !field.empty()
        && std::all_of(field.begin(), field.end(), [](char c) { return core::isDigit(c); })
        && field.front() != '0' && field.size() <= 4;
}

// An answer of a known field, seen in the blocks it came from (which outlive the reader): a
// block's caption is never copied per answer, however long it is and however many answers the
// block holds.
struct Entry {
    std::string_view value;
    std::string_view caption;  // of the block that gave it
    std::string_view key;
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
    explicit Reader(const std::vector<core::AnswerBlock>& blocks)
    {
        for (const core::AnswerBlock& block : blocks) {
            notePage(block.caption);
            for (const core::Answer& answer : block.answers)
                take(block.caption, answer);
        }
    }

    Plan read()
    {
        readBusiness();
        for (const GridPage& page : gridPages())
            grids_[std::string(page.stem)] = readGrid(page);
        plan_.periods = expectedColumns(core::ColumnLayout::Monthly);
        plan_.years = expectedColumns(core::ColumnLayout::YearEnd);
        plan_.marketYears = expectedColumns(core::ColumnLayout::ShortYearEnd);
        for (const GridPage& page : gridPages()) {
            if (!page.columns)
                continue;
            int& columns = *page.columns == core::ColumnLayout::Monthly ? plan_.periods
                : *page.columns == core::ColumnLayout::YearEnd          ? plan_.years
                                                                        : plan_.marketYears;
            columns = std::max(columns, grids_[std::string(page.stem)].columns);
        }
        readSales();
        readMarket();
        readAdvertising();
        plan_.capitalSources = namedAmounts("10");
        plan_.capitalUses = namedAmounts("11");
        readCashFlow();
        readBalanceSheet();
        return std::move(plan_);
    }

private:
    void take(const std::string& caption, const core::Answer& answer)
    {
        constexpr std::string_view prefix = "[FIELD";
        const std::string_view key = answer.key;
        const auto dot = key.find('.');
        if (key.size() > prefix.size() + 1 && key.substr(0, prefix.size()) == prefix
            && key.back() == ']' && dot != std::string_view::npos) {
            const std::string stem(key.substr(prefix.size(), dot - prefix.size()));
            const std::string field(key.substr(dot + 1, key.size() - dot - 2));
            if (isKnownField(stem, field)) {
                Entry given{answer.value, caption, answer.key};
                auto& fields = fields_[stem];
                if (const auto earlier = fields.find(field); earlier != fields.end()) {
                    problem(PlanProblem::Kind::RepeatedKey, caption, answer.key, answer.value);
                    earlier->second = std::move(given);
                } else {
                    fields.emplace(field, std::move(given));
                }
                return;
            }
        }
        problem(PlanProblem::Kind::UnknownKey, caption, answer.key, answer.value);
    }

    // A block of a page that holds no answer is there all the same: "Question 12b of 16". A
    // page's block given again is a problem: the wizard writes each page once.
    void notePage(const std::string& caption)
    {
        constexpr std::string_view prefix = "Question ";
        const auto end = caption.find(' ', prefix.size());
        if (caption.compare(0, prefix.size(), prefix) != 0 || end == std::string::npos)
            return;
        if (!pages_.emplace(caption.substr(prefix.size(), end - prefix.size())).second)
            problem(PlanProblem::Kind::RepeatedBlock, caption, "", "");
    }

    // Keeps the problem, or only counts it once its kind has enough. The caption is cut as the
    // plan's texts are: it is copied into every problem of its block.
    void problem(PlanProblem::Kind kind, std::string_view block, std::string_view key, std::string_view value)
    {
        if (++problemsOfKind_[kind] > kProblemsKeptOfEachKind)
            ++plan_.problemsNotKept[kind];
        else
            plan_.problems.push_back({kind, core::shortenedText(block, kLongestText), std::string(key), std::string(value)});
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
        return found ? core::shortenedText(found->value, kLongestText) : std::string();
    }

    // The number a value reads as; nothing for a value too long to be a figure.
    static std::optional<double> figure(std::string_view value)
    {
        if (value.size() > kLongestFigureText)
            return std::nullopt;
        return core::parseNumber(value);
    }

    // An amount in whole dollars (or a count): an empty value is 0; a value that is not a
    // whole amount, or is larger than any page accepts, is a problem and counts as 0.
    double amount(const Entry& entry)
    {
        if (entry.value.find_first_not_of(' ') == std::string::npos)
            return 0;
        const auto number = figure(entry.value);
        if (!number || (std::isfinite(*number) && *number != std::trunc(*number))) {
            problem(PlanProblem::Kind::NotAnAmount, entry.caption, entry.key, entry.value);
            return 0;
        }
        if (!(std::fabs(*number) <= kLargestAmount)) {
            problem(PlanProblem::Kind::BeyondLimit, entry.caption, entry.key, entry.value);
            return 0;
        }
        return *number;
    }

    // A percentage ("25%", the sign optional) as a fraction: an empty value is 0; a value that
    // is not a percentage, or beyond 100% either side of zero, is a problem and counts as 0.
    double percent(const Entry& entry)
    {
        std::string_view value = entry.value;
        while (!value.empty() && value.back() == ' ')
            value.remove_suffix(1);
        if (!value.empty() && value.back() == '%')
            value.remove_suffix(1);
        if (value.find_first_not_of(' ') == std::string_view::npos)
            return 0;
        const auto number = figure(value);
        if (!number) {
            problem(PlanProblem::Kind::NotAnAmount, entry.caption, entry.key, entry.value);
            return 0;
        }
        if (!(std::fabs(*number) <= kLargestPercent)) {
            problem(PlanProblem::Kind::BeyondLimit, entry.caption, entry.key, entry.value);
            return 0;
        }
        return *number / 100;
    }

    int wholeNumber(const std::string& stem, const std::string& field, int highest)
    {
        const Entry* found = entry(stem, field);
        if (!found)
            return 0;
        const auto number = figure(found->value);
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
        facts.segmentCount = wholeNumber("3", "4", 6);
        facts.targetMarketCount = wholeNumber("3", "5", 6);
        facts.startMonth = wholeNumber("3a", "x", 12);
        for (int field = 1; field <= 8; ++field)
            facts.submission.push_back(text("2", std::to_string(field)));
    }

    // The columns a page of the layout has for the plan's dimensions; 0 when Question 1 or 3
    // is missing (a new business plans its first year by month without Question 3).
    int expectedColumns(core::ColumnLayout layout) const
    {
        const bool monthsOfANewBusiness = layout == core::ColumnLayout::Monthly && plan_.business.isNew;
        if (!has("1") || (!monthsOfANewBusiness && !has("3")))
            return 0;
        return core::columnCount(layout, plan_.business.isNew, plan_.business.yearsOfProjection);
    }

    // The columns a grid page has for the dimensions Questions 1 and 3 give; without them
    // (a page missing, or no years of projection) the page's own cells say how many, up to
    // the most any page has.
    int columnsOf(const GridPage& page) const
    {
        if (!page.columns)
            return kMaxGridColumns;
        const bool monthsOfANewBusiness = *page.columns == core::ColumnLayout::Monthly && plan_.business.isNew;
        const bool dimensionsGiven =
            has("1") && (monthsOfANewBusiness || (has("3") && plan_.business.yearsOfProjection > 0));
        return dimensionsGiven ? expectedColumns(*page.columns) : kMaxGridColumns;
    }

    Grid readGrid(const GridPage& layout)
    {
        Grid grid;
        grid.names.resize(static_cast<std::size_t>(layout.names));
        const auto page = fields_.find(std::string(layout.stem));
        if (page == fields_.end())
            return grid;
        const auto places = cellPlaces(layout, plan_.business.isNew);
        const int columns = columnsOf(layout);
        for (const auto& [field, entry] : page->second) {
            const auto tag = static_cast<std::size_t>(std::stoi(field));
            if (tag <= grid.names.size()) {
                grid.names[tag - 1] = core::shortenedText(entry.value, kLongestText);
            } else if (tag - grid.names.size() <= places.size()) {
                const auto [row, column] = places[tag - grid.names.size() - 1];
                if (column >= columns) {
                    // An empty cell there changes nothing and is not worth a word.
                    if (entry.value.find_first_not_of(' ') != std::string::npos)
                        problem(PlanProblem::Kind::OutsidePlan, entry.caption, entry.key, entry.value);
                    continue;
                }
                grid.cells[{row, column}] =
                    layout.value == GridPage::Value::Percent ? percent(entry) : amount(entry);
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
        const int pagesInUse = core::productPagesInUse(static_cast<core::Integer>(plan_.business.productCount));
        std::vector<std::string> stems;
        for (int page = 0; page < core::kProductPages; ++page) {
            stems.emplace_back(core::fieldTagStem(core::productPageAt(page)));
            if (page < pagesInUse)
                require(stems.back());
        }
        std::vector<ProductSales> products;
        for (int product = 0; product < core::kProductPages * core::kProductsPerPage; ++product) {
            const std::string& stem = stems[static_cast<std::size_t>(product / core::kProductsPerPage)];
            const int first = product % core::kProductsPerPage * 2;
            ProductSales sales;
            sales.name = grids_[stem].names[static_cast<std::size_t>(product % core::kProductsPerPage)];
            for (int column = 0; column < plan_.periods; ++column) {
                sales.cash.push_back(grids_[stem].at(first, column));
                sales.onAccount.push_back(grids_[stem].at(first + 1, column));
            }
            products.push_back(std::move(sales));
        }
        plan_.sales = inUse(std::move(products), plan_.business.productCount,
                            [](const ProductSales& sales, std::size_t) {
                                return anyFigure(sales.cash) || anyFigure(sales.onAccount);
                            });
    }

    static bool anyFigure(const std::vector<double>& amounts)
    {
        return std::any_of(amounts.begin(), amounts.end(), [](double value) { return value != 0; });
    }

    // The rows shown for the plan's count, and any later row that holds something: nothing
    // typed is left out, and every row keeps its place on the page (and so its label).
    template <typename Row, typename Holds>
    static std::vector<Row> inUse(std::vector<Row> rows, int count, Holds holds)
    {
        std::size_t used = static_cast<std::size_t>(std::clamp(count, 0, int(rows.size())));
        for (std::size_t row = used; row < rows.size(); ++row)
            if (holds(rows[row], row))
                used = row + 1;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(used), rows.end());
        return rows;
    }

    static bool rowHasFigures(const PlanRow& row, std::size_t) { return anyFigure(row.amounts); }

    void readMarket()
    {
        for (const std::string stem : {"5", "6", "7", "8", "8a"})
            require(stem);
        MarketRows& market = plan_.market;
        market.segments = inUse(rows("5", 0, 6, 0, plan_.years), plan_.business.segmentCount, rowHasFigures);
        std::vector<double> population;
        for (int field = 1; field <= 6; ++field) {
            const Entry* found = entry("7", std::to_string(field));
            population.push_back(found ? percent(*found) : 0);
        }
        market.targetMarkets = inUse(rows("6", 0, 6, 0, plan_.marketYears), plan_.business.targetMarketCount,
                                     [&population](const PlanRow& row, std::size_t index) {
                                         return anyFigure(row.amounts) || population[index] != 0;
                                     });
        population.resize(market.targetMarkets.size());
        market.targetedPopulation = std::move(population);
        for (int type = 0; type < 3; ++type)
            market.customerTypes.push_back({text("8", std::to_string(type + 1)),
                                            text("8", std::to_string(4 + 2 * type)),
                                            text("8", std::to_string(5 + 2 * type))});
        market.customerStatistics = rows("8a", 0, 6, -1, plan_.marketYears);
        for (int row = 0; row < 6; ++row)
            market.customerStatistics[static_cast<std::size_t>(row)].name = text("8", std::to_string(4 + row));
    }

    void readAdvertising()
    {
        require("9");
        plan_.advertising = inUse(rows("9", 0, 6, 0, plan_.periods), plan_.business.advertisingMediaCount,
                                  rowHasFigures);
    }

    // Rows with a name or an amount, and the rows above them.
    std::vector<NamedAmount> namedAmounts(const std::string& stem)
    {
        require(stem);
        std::vector<NamedAmount> result;
        for (PlanRow& row : rows(stem, 0, gridPage(stem)->rows, 0, 1))
            result.push_back({std::move(row.name), row.amounts[0]});
        return inUse(std::move(result), 0, [](const NamedAmount& item, std::size_t) {
            return !item.name.empty() || item.amount != 0;
        });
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
    std::map<PlanProblem::Kind, std::size_t> problemsOfKind_;
    Plan plan_;
};

} // namespace

Plan readPlan(const std::vector<core::AnswerBlock>& blocks)
{
    return Reader(blocks).read();
}

Plan readPlan(const core::AnswersForm& form)
{
    Plan plan = readPlan(form.blocks);
    if (!form.cutLastLine.empty())
        plan.problems.push_back({PlanProblem::Kind::CutShort,
                                 form.blocks.empty() ? std::string()
                                                     : core::shortenedText(form.blocks.back().caption, kLongestText),
                                 "", form.cutLastLine});
    return plan;
}

} // namespace plan
