/*
 * Runs seven checks over a plan and its computed statements and reports each as a ReviewCheck.
 * Each check gives a title, whether it passed, the figures behind it and, on failure, what to look
 * at. Reviewer holds references to the plan, the statements and the period and year headings, so
 * all four must outlive the reviewPlan call. Every check reads those references and writes its
 * sentences with planCellText's amount and percent formats. A period or year is named by its
 * heading, or by "period N" where the heading is missing or blank. The checks come in a fixed
 * order, and PlanReview::failed counts the ones that did not pass.
 */
#include "plan/plan_review.h"

#include "plan/cell_text.h"
#include "plan/statements.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

// Formats as a dollar amount through planCellText's Amount kind, so every check shows money alike.
std::string dollars(double amount)
{
    return planCellText({PlanCell::Kind::Amount, amount, {}});
}

std::string percent(double fraction)
{
    return planCellText({PlanCell::Kind::Percent, fraction, {}});
}

// Figures typed in whole dollars agree when they are within half a cent.
bool same(double left, double right)
{
    return std::fabs(left - right) < 0.005;
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (item > 0)
            text += item + 1 == items.size() ? " and " : ", ";
        text += items[item];
    }
    return text;
}

std::string joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (std::size_t item = 0; item < items.size(); ++item)
        text += (item > 0 ? separator : "") + items[item];
    return text;
}

// A missing or blank heading falls back to a count from 1: index 2 becomes "period 3". Year
// headings fall back to the same wording.
std::string nameOf(const std::vector<std::string>& names, std::size_t index)
{
    return index < names.size() && !names[index].empty() ? names[index]
                                                         : "period " + std::to_string(index + 1);
}

double at(const std::vector<double>& amounts, std::size_t index)
{
    return index < amounts.size() ? amounts[index] : 0;
}

bool anyFigure(const std::vector<double>& amounts)
{
    return std::any_of(amounts.begin(), amounts.end(), [](double amount) { return amount != 0; });
}

// Looks only at the rows that exist in the range from first to first + count, so a range past the
// end of rows holds no figure.
bool anyFigure(const std::vector<PlanRow>& rows, std::size_t first, std::size_t count)
{
    for (std::size_t row = first; row < first + count && row < rows.size(); ++row)
        if (anyFigure(rows[row].amounts))
            return true;
    return false;
}

class Reviewer {
public:
    Reviewer(const Plan& plan, const PlanStatements& statements,
             const std::vector<std::string>& periods, const std::vector<std::string>& years)
        : plan_(plan)
        , statements_(statements)
        , periods_(periods)
        , years_(years)
    {
    }

    PlanReview review() const
    {
        // This order is the order the checks appear in the review.
        return {{capital(), balanceSheetBalances(), yearEndCash(), negativeCash(), grossMargin(),
                 receivablesCollected(), pagesAtZero()}};
    }

private:
    ReviewCheck capital() const
    {
        double sources = 0;
        double uses = 0;
        for (const NamedAmount& item : plan_.capitalSources)
            sources += item.amount;
        for (const NamedAmount& item : plan_.capitalUses)
            uses += item.amount;
        ReviewCheck check{"Sources Equal Uses of Capital",
                          same(sources, uses),
                          "Sources of capital " + dollars(sources) + "; uses of capital "
                              + dollars(uses) + "; difference " + dollars(sources - uses),
                          {}};
        // Only a failed check gets advice, and the larger side chooses it. Example: sources of
        // 50,000 and uses of 48,000 differ by 2,000, which points to Question 11.
        if (sources > uses && !check.passed)
            check.whatToLookAt = "The sources (Question 10) are " + dollars(sources - uses)
                + " more than the uses: list what the rest pays for in Question 11, or ask for"
                  " less in Question 10.";
        else if (!check.passed)
            check.whatToLookAt = "The uses (Question 11) are " + dollars(uses - sources)
                + " more than the sources: find the rest of the capital in Question 10, or trim"
                  " the uses in Question 11.";
        return check;
    }

    ReviewCheck balanceSheetBalances() const
    {
        // Starts as passed; only a year whose balances flag is false turns it to failed.
        ReviewCheck check{"Balance Sheet Balances", true, {}, {}};
        std::vector<std::string> off;
        std::vector<std::string> offYears;
        for (std::size_t year = 0; year < statements_.balanceSheet.size(); ++year) {
            const BalanceSheetYear& sheet = statements_.balanceSheet[year];
            if (sheet.balances)
                continue;
            // Example: assets of 10,500 against 10,000 of liabilities and equity read "assets $500
            // more".
            const double difference = sheet.totalAssets - sheet.liabilitiesAndEquity;
            off.push_back(nameOf(years_, year) + ": total assets " + dollars(sheet.totalAssets)
                          + ", liabilities and equity " + dollars(sheet.liabilitiesAndEquity) + ", "
                          + (difference > 0 ? "assets " : "liabilities and equity ")
                          + dollars(std::fabs(difference)) + " more");
            offYears.push_back(nameOf(years_, year));
        }
        if (statements_.balanceSheet.empty()) {
            check.figures = "The plan has no balance-sheet years.";
        } else if (off.empty()) {
            check.figures = "Total assets equal liabilities and equity in every year.";
        } else {
            check.passed = false;
            check.figures = joined(off, "; ");
            check.whatToLookAt = "In " + listed(offYears)
                + ", check the assets (Questions 12 to 12c) against the"
                  " liabilities (Question 13) and the equity (Question 14); the owner's equity"
                  " usually takes up the difference.";
        }
        return check;
    }

    // The cash-flow period that ends a balance-sheet year: a new business plans only its first
    // year by month, ended by the last month; an existing business's periods are its years.
    std::optional<std::size_t> periodEnding(std::size_t year) const
    {
        const std::size_t periods = statements_.cashFlow.size();
        // With 12 monthly periods, year 0 compares with period 11; every later year of a new
        // business has no period and is not compared.
        if (plan_.business.isNew)
            return year == 0 && periods > 0 ? std::optional<std::size_t>(periods - 1)
                                            : std::nullopt;
        return year < periods ? std::optional<std::size_t>(year) : std::nullopt;
    }

    ReviewCheck yearEndCash() const
    {
        ReviewCheck check{"Balance Sheet Cash Equals Ending Cash", true, {}, {}};
        const std::vector<double> none;
        // Cash - Checking is the first current asset; without any current assets every year's cash
        // reads 0.
        const std::vector<double>& cash = plan_.balanceSheet.currentAssets.empty()
            ? none
            : plan_.balanceSheet.currentAssets[0].amounts;
        std::vector<std::string> compared;
        std::vector<std::string> notCompared;
        std::vector<std::string> differing;
        for (std::size_t year = 0; year < statements_.balanceSheet.size(); ++year) {
            const auto period = periodEnding(year);
            if (!period) {
                notCompared.push_back(nameOf(years_, year));
                continue;
            }
            // A year past the end of the cash row reads as 0.
            const double sheet = at(cash, year);
            const double flow = statements_.cashFlow[*period].endingCash;
            std::string text = nameOf(years_, year) + ": balance sheet " + dollars(sheet)
                + ", cash flow " + dollars(flow);
            if (plan_.business.isNew)
                text += " (end of " + nameOf(periods_, *period) + ")";
            if (!same(sheet, flow)) {
                text += ", " + dollars(std::fabs(sheet - flow)) + " apart";
                differing.push_back(nameOf(years_, year));
            }
            compared.push_back(text);
        }
        check.figures = joined(compared, "; ");
        // Years with no ending period are listed after the compared ones and never fail the check.
        if (!notCompared.empty())
            check.figures += std::string(compared.empty() ? "" : "; ") + listed(notCompared)
                + ": no cash-flow period ends " + (notCompared.size() == 1 ? "it" : "them")
                + ", not compared";
        // Every year lands in compared or notCompared, so the figures are empty only when there
        // are no balance-sheet years.
        if (check.figures.empty())
            check.figures = "The plan has no balance-sheet years.";
        if (!differing.empty()) {
            check.passed = false;
            check.whatToLookAt = "Make the cash (Cash - Checking, Question 12) of "
                + listed(differing)
                + " equal the ending cash that the beginning cash, receipts and disbursements"
                  " of Questions 15 to 16 give.";
        }
        return check;
    }

    ReviewCheck negativeCash() const
    {
        ReviewCheck check{"No Negative Cash", true, {}, {}};
        // lowestCash keeps the first of equal lows, and it is empty only when there are no
        // cash-flow periods.
        const auto lowest = lowestCash(statements_.cashFlow);
        if (!lowest) {
            check.figures = "The plan has no cash-flow periods.";
            return check;
        }
        const std::string lowestText =
            dollars(lowest->endingCash) + " at the end of " + nameOf(periods_, lowest->period);
        std::vector<std::string> negative;
        std::optional<std::size_t> first;
        for (std::size_t period = 0; period < statements_.cashFlow.size(); ++period) {
            const double cash = statements_.cashFlow[period].endingCash;
            // An ending cash of exactly $0 is not negative.
            if (cash >= 0)
                continue;
            negative.push_back(nameOf(periods_, period) + " (" + dollars(cash) + ")");
            if (!first)
                first = period;
        }
        if (negative.empty()) {
            check.figures = "Lowest ending cash: " + lowestText + ".";
            return check;
        }
        check.passed = false;
        check.figures = "Ending cash below $0 in " + listed(negative) + "; lowest " + lowestText
            + ": the business must find " + dollars(-lowest->endingCash) + " more.";
        // The advice names the first negative period, the latest point by which cash must arrive.
        check.whatToLookAt = "Add owner investment or loan proceeds (Question 15) by "
            + nameOf(periods_, *first)
            + ", or move disbursements (Questions 15a to 15c) later; the capital sought"
              " (Question 10) should cover the shortfall.";
        return check;
    }

    ReviewCheck grossMargin() const
    {
        ReviewCheck check{"Gross Margin between 0% and 100%", true, {}, {}};
        std::optional<double> low;
        std::optional<double> high;
        std::vector<std::string> outside;
        std::vector<std::string> above;
        std::vector<std::string> below;
        const std::vector<IncomeStatementPeriod>& periods = statements_.incomeStatement.periods;
        for (std::size_t index = 0; index < periods.size(); ++index) {
            const IncomeStatementPeriod& period = periods[index];
            if (!period.grossMargin)
                continue;
            const double margin = *period.grossMargin;
            // value_or seeds each bound with the first margin met, so low and high cover only
            // periods with sales.
            low = std::min(low.value_or(margin), margin);
            high = std::max(high.value_or(margin), margin);
            // Margins of exactly 0% and 100% pass.
            if (margin >= 0 && margin <= 1)
                continue;
            outside.push_back(nameOf(periods_, index) + ": " + percent(margin)
                              + " (cost of goods sold " + dollars(period.costOfGoodsSold) + ")");
            (margin > 1 ? above : below).push_back(nameOf(periods_, index));
        }
        // low stays empty when no period has a margin, which happens when there are no periods or
        // every period has zero sales.
        if (!low) {
            check.figures = "No period has sales: there is no margin to check.";
            return check;
        }
        if (outside.empty()) {
            check.figures =
                "From " + percent(*low) + " to " + percent(*high) + " in the periods with sales.";
            return check;
        }
        check.passed = false;
        check.figures = joined(outside, "; ");
        std::vector<std::string> look;
        if (!above.empty())
            look.push_back(
                "In " + listed(above)
                + " the cost of goods sold is below $0: purchases are missing"
                  " from Question 15a, or the ending inventory of Question 15e is too high.");
        if (!below.empty())
            look.push_back(
                "In " + listed(below)
                + " the goods sell below their cost: check the sales"
                  " (Questions 4 to 4d) against the purchases (Question 15a) and the inventory"
                  " (Question 15e).");
        check.whatToLookAt = joined(look, " ");
        return check;
    }

    ReviewCheck receivablesCollected() const
    {
        double onAccount = 0;
        // Sums the sales on account of every period as the statements give them.
        for (const double amount : statements_.sales.onAccount)
            onAccount += amount;
        double collected = 0;
        // Row 0 of the receipts is taken as accounts receivable collected; without receipts
        // nothing is collected.
        if (!plan_.cashFlow.receipts.empty())
            for (const double amount : plan_.cashFlow.receipts[0].amounts)
                collected += amount;
        ReviewCheck check{"Sales on Account Are Collected",
                          onAccount == 0 || collected != 0,
                          "Sales on account " + dollars(onAccount)
                              + "; accounts receivable collected " + dollars(collected),
                          {}};
        if (!check.passed)
            check.whatToLookAt =
                "Enter the accounts receivable collected in Question 15 (its Accounts Receivable"
                " row), or make them cash sales in Questions 4 to 4d if the customers pay at once.";
        return check;
    }

    // The question pages of figures the plan uses, and whether each holds a figure other than 0.
    std::vector<std::pair<std::string, bool>> figurePages() const
    {
        const CashFlowRows& flow = plan_.cashFlow;
        const BalanceSheetRows& sheet = plan_.balanceSheet;
        const MarketRows& market = plan_.market;
        std::vector<std::pair<std::string, bool>> pages;
        static const char* const salesPages[] = {"4", "4a", "4b", "4c", "4d"};
        // Two products share each sales page: products 0 and 1 fall on Question 4, products 2 and
        // 3 on 4a, and so on. The list stops after 4d, and a page is listed only when a product
        // reaches it.
        for (std::size_t page = 0; page * 2 < plan_.sales.size() && page < std::size(salesPages);
             ++page) {
            bool holds = false;
            for (std::size_t product = page * 2;
                 product < page * 2 + 2 && product < plan_.sales.size(); ++product)
                holds = holds || anyFigure(plan_.sales[product].cash)
                    || anyFigure(plan_.sales[product].onAccount);
            pages.emplace_back(salesPages[page], holds);
        }
        // The market and advertising pages are listed only when the plan has rows for them; 8a is
        // always listed.
        if (!market.segments.empty())
            pages.emplace_back("5", anyFigure(market.segments, 0, market.segments.size()));
        if (!market.targetMarkets.empty()) {
            pages.emplace_back("6",
                               anyFigure(market.targetMarkets, 0, market.targetMarkets.size()));
            pages.emplace_back("7", anyFigure(market.targetedPopulation));
        }
        pages.emplace_back(
            "8a", anyFigure(market.customerStatistics, 0, market.customerStatistics.size()));
        if (!plan_.advertising.empty())
            pages.emplace_back("9", anyFigure(plan_.advertising, 0, plan_.advertising.size()));
        const auto anyAmount = [](const std::vector<NamedAmount>& items) {
            return std::any_of(items.begin(), items.end(),
                               [](const NamedAmount& item) { return item.amount != 0; });
        };
        pages.emplace_back("10", anyAmount(plan_.capitalSources));
        pages.emplace_back("11", anyAmount(plan_.capitalUses));
        pages.emplace_back("12", anyFigure(sheet.currentAssets, 0, sheet.currentAssets.size()));
        // The first six fixed-asset rows belong to Question 12a, the next six to 12b.
        pages.emplace_back("12a", anyFigure(sheet.fixedAssets, 0, 6));
        pages.emplace_back("12b", anyFigure(sheet.fixedAssets, 6, 6));
        pages.emplace_back("12c", anyFigure(sheet.otherAssets, 0, sheet.otherAssets.size()));
        pages.emplace_back("13", anyFigure(sheet.liabilities, 0, sheet.liabilities.size()));
        pages.emplace_back("14", anyFigure(sheet.equity, 0, sheet.equity.size()));
        // Question 15 counts its beginning cash as well as its receipts.
        pages.emplace_back(
            "15", flow.beginningCash != 0 || anyFigure(flow.receipts, 0, flow.receipts.size()));
        // Questions 15a, 15b and 15c take disbursement rows 0 to 5, 6 to 12 and 13 to 19. The
        // income-taxes row follows and belongs to Question 16.
        pages.emplace_back("15a", anyFigure(flow.disbursements, 0, 6));
        pages.emplace_back("15b", anyFigure(flow.disbursements, 6, 7));
        pages.emplace_back("15c", anyFigure(flow.disbursements, 13, 7));
        pages.emplace_back(
            "15d", anyFigure(flow.interestPaid.amounts) || anyFigure(flow.interestEarned.amounts));
        pages.emplace_back("15e",
                           flow.beginningInventory != 0 || anyFigure(flow.endInventory.amounts));
        pages.emplace_back("16",
                           anyFigure(flow.disbursements, kIncomeTaxesRow, 1)
                               || anyFigure(flow.depreciation, 0, flow.depreciation.size()));
        return pages;
    }

    ReviewCheck pagesAtZero() const
    {
        const auto pages = figurePages();
        std::vector<std::string> empty;
        // Empty pages keep the order of figurePages.
        for (const auto& [stem, holds] : pages)
            if (!holds)
                empty.push_back("Question " + stem);
        if (empty.empty())
            return {"No Page Left at Zero",
                    true,
                    "Each of the " + std::to_string(pages.size())
                        + " pages of figures holds a figure.",
                    {}};
        return {"No Page Left at Zero", false,
                "Not a figure other than $0 on " + listed(empty) + ".",
                "Fill in " + listed(empty)
                    + ", or leave a page at $0 only where the business has nothing to"
                      " report on it."};
    }

    const Plan& plan_;
    const PlanStatements& statements_;
    const std::vector<std::string>& periods_;
    const std::vector<std::string>& years_;
};

} // namespace

std::size_t PlanReview::failed() const
{
    // Counts the checks that did not pass; zero means the plan passed every check.
    return static_cast<std::size_t>(std::count_if(
        checks.begin(), checks.end(), [](const ReviewCheck& check) { return !check.passed; }));
}

std::optional<LowestCash> lowestCash(const std::vector<CashFlowPeriod>& cashFlow)
{
    std::optional<LowestCash> lowest;
    // Strictly lower replaces the current low, so the earliest period with the lowest cash is
    // kept; an empty cash flow gives none.
    for (std::size_t period = 0; period < cashFlow.size(); ++period)
        if (!lowest || cashFlow[period].endingCash < lowest->endingCash)
            lowest = LowestCash{period, cashFlow[period].endingCash};
    return lowest;
}

PlanReview reviewPlan(const Plan& plan, const PlanStatements& statements,
                      const std::vector<std::string>& periods,
                      const std::vector<std::string>& years)
{
    // The Reviewer lives only for this call, so the review it returns holds copied text and no
    // references.
    return Reviewer(plan, statements, periods, years).review();
}

} // namespace plan
