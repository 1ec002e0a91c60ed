/*
 * Writes the opening summary of a plan as a list of sentences. A Writer holds references to the
 * plan, its worked-out statements and the period labels, and write() asks each private method for
 * one sentence in a fixed order. The sales, profit and break-even sentences appear only when
 * summaryYear finds the year to speak of. The cash sentence appears only when lowestCash finds a
 * period. The business, capital and review sentences always appear, so the list never has fewer
 * than three sentences.
 */
#include "plan/plan_summary.h"

#include "plan/cell_text.h"

#include <cctype>
#include <optional>

namespace plan {

namespace {

std::string dollars(double amount)
{
    // Formats the figure the way an Amount cell shows it, so the summary's amounts read as the
    // plan's pages do.
    return planCellText({PlanCell::Kind::Amount, amount, {}});
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string nameOf(const std::vector<std::string>& names, std::size_t index)
{
    // A missing or empty label falls back to a 1-based name: index 2 with only two labels gives
    // "period 3".
    return index < names.size() && !names[index].empty() ? names[index]
                                                         : "period " + std::to_string(index + 1);
}

// "a net profit of $135" or "a net loss of $285".
std::string profitText(double netProfit)
{
    // A loss is negated before formatting, so the sign is carried by the words and not the amount;
    // a net profit of exactly 0 reads as a profit.
    return netProfit < 0 ? "a net loss of " + dollars(-netProfit)
                         : "a net profit of " + dollars(netProfit);
}

class Writer {
public:
    Writer(const Plan& plan, const PlanStatements& statements, const PlanLabels& labels)
        : plan_(plan)
        , statements_(statements)
        , labels_(labels)
    {
    }

    std::vector<std::string> write() const
    {
        // The business sentence always comes first; the year sentences follow it, then cash,
        // capital and the review.
        std::vector<std::string> sentences{business()};
        if (const auto year = summaryYear()) {
            sentences.push_back(salesAndProfit(*year));
            sentences.push_back(breakEven(*year));
        }
        if (const auto lowest = lowestCash(statements_.cashFlow))
            sentences.push_back(cash(*lowest));
        sentences.push_back(capital());
        sentences.push_back(review());
        return sentences;
    }

private:
    std::string business() const
    {
        const BusinessFacts& facts = plan_.business;
        // Without a name the sentence starts with "This"; without a type, the type word and its
        // space are dropped, giving "This is an existing business.".
        const std::string name = facts.name.empty() ? "This" : facts.name;
        const std::string type = facts.type.empty() ? "" : lowered(facts.type) + " ";
        return name + " is " + (facts.isNew ? "a new " : "an existing ") + type + "business.";
    }

    // The year the summary speaks of: a new business's first year, an existing one's this year
    // (its second period); none when the plan has no such period.
    std::optional<std::size_t> summaryYear() const
    {
        // A new business's year is the separate first-year statement, so index 0 here only marks
        // that it exists; incomeOf ignores the index in that case.
        if (plan_.business.isNew)
            return statements_.incomeStatement.year ? std::optional<std::size_t>(0) : std::nullopt;
        constexpr std::size_t kThisYear = 1;
        // An existing business needs at least two income-statement periods, since index 1 is the
        // one the summary calls this year.
        return kThisYear < statements_.incomeStatement.periods.size()
            ? std::optional<std::size_t>(kThisYear)
            : std::nullopt;
    }

    const IncomeStatementPeriod& incomeOf(std::size_t year) const
    {
        // For an existing business the index is used directly, so it must come from summaryYear,
        // which has already checked the bounds.
        return plan_.business.isNew ? *statements_.incomeStatement.year
                                    : statements_.incomeStatement.periods[year];
    }

    std::string yearName() const
    {
        return plan_.business.isNew ? "the first year" : nameOf(labels_.periods, 1);
    }

    std::string salesAndProfit(std::size_t year) const
    {
        const IncomeStatementPeriod& income = incomeOf(year);
        return "Sales in " + yearName() + " are " + (plan_.business.isNew ? "planned at " : "")
            + dollars(income.sales) + ", for " + profitText(income.netProfit) + ".";
    }

    // The break-even has a year for each income-statement year the summary can speak of.
    std::string breakEven(std::size_t index) const
    {
        const BreakEvenYear& year = statements_.breakEven[index];
        // When breakEvenSales holds a value, monthlyBreakEvenSales is dereferenced as well, so the
        // two are expected to be set together.
        if (year.breakEvenSales)
            return "The business breaks even at sales of " + dollars(*year.breakEvenSales)
                + " a year (" + dollars(*year.monthlyBreakEvenSales) + " a month) in " + yearName()
                + ".";
        // With no break-even, the year's noBreakEven text gives the reason after the colon.
        return "No sales level breaks even in " + yearName() + ": " + year.noBreakEven + ".";
    }

    std::string cash(const LowestCash& lowest) const
    {
        const std::string period = nameOf(labels_.periods, lowest.period);
        // A negative lowest cash is reported twice, as the balance and as the shortfall: ending
        // cash of -1,200 also gives "must find $1,200 more". Zero or above reports only the level.
        if (lowest.endingCash < 0)
            return "Cash falls to " + dollars(lowest.endingCash) + " at the end of " + period
                + ": the business must find " + dollars(-lowest.endingCash) + " more.";
        return "Cash is lowest at the end of " + period + ", at " + dollars(lowest.endingCash)
            + ".";
    }

    std::string capital() const
    {
        double sought = 0;
        // Only the sources of capital are summed, not the uses. A total of exactly 0, including
        // sources that cancel each other out, gives the no-capital sentence.
        for (const NamedAmount& source : plan_.capitalSources)
            sought += source.amount;
        return sought == 0 ? "The plan seeks no capital."
                           : "The plan seeks capital of " + dollars(sought) + ".";
    }

    std::string review() const
    {
        const std::size_t checks = statements_.review.checks.size();
        const std::size_t failed = statements_.review.failed();
        if (failed == 0)
            return "All " + std::to_string(checks) + " checks of the plan review pass.";
        // With one failure the verb is singular: "1 of the 7 checks of the plan review fails.".
        return std::to_string(failed) + " of the " + std::to_string(checks)
            + " checks of the plan review " + (failed == 1 ? "fails." : "fail.");
    }

    const Plan& plan_;
    const PlanStatements& statements_;
    const PlanLabels& labels_;
};

} // namespace

std::vector<std::string> planSummary(const Plan& plan, const PlanStatements& statements,
                                     const PlanLabels& labels)
{
    // The Writer only holds references, so it is used as a temporary that lives only as long as
    // the arguments.
    return Writer(plan, statements, labels).write();
}

} // namespace plan
