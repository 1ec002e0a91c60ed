/*
 * Tests readPlan, which turns the answer blocks of a parsed form into a Plan: business details,
 * dimensions, sales, market rows, capital sources, cash flow and balance sheet. Whatever it cannot
 * use is recorded as a PlanProblem with its page, key and value. The tests first read both example
 * forms and the bakery fixture without problems. Small forms then probe unreadable, unknown,
 * repeated, stray and oversized answers, the limits on amounts and percentages, and the cap on
 * problems kept per kind. PrintTo lets googletest print problems readably when an expectation
 * fails.
 */
#include "plan/reader.h"
#include "core/text_file.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>

using namespace core;
using namespace plan;
namespace fs = std::filesystem;

namespace plan {

// googletest finds this through argument-dependent lookup because it sits in namespace plan. The
// kind prints as its integer value.
void PrintTo(const PlanProblem& problem, std::ostream* os)
{
    *os << "{" << static_cast<int>(problem.kind) << " [" << problem.block << "] " << problem.key
        << "=" << problem.value << "}";
}

} // namespace plan

namespace {

// Keeps only the blocks of the parse. The test that needs the cut-short last line passes the whole
// AnswersForm to readPlan instead.
std::vector<AnswerBlock> form(std::string_view text)
{
    return parseAnswersForm(text).blocks;
}

TEST(PlanReader, ReadsTheExampleOfAnExistingBusinessWithoutProblems)
{
    // An empty problem list is asserted, so any unknown, unreadable or missing answer in the
    // example form fails here.
    const Plan plan = readPlan(examplePlanForm("e-exq"));

    EXPECT_EQ(plan.problems, std::vector<PlanProblem>{});
    EXPECT_EQ(plan.business.name, "Harbor Street Hardware");
    EXPECT_EQ(plan.business.type, "Retail");
    EXPECT_FALSE(plan.business.isNew);
    EXPECT_EQ(plan.business.firstYear, 2024);
    EXPECT_EQ(plan.business.yearsOfProjection, 5);
    ASSERT_EQ(plan.business.submission.size(), 8u);
    EXPECT_EQ(plan.business.submission[2], "Margaret Delaney");
    // The example pages fill all seven year columns.
    EXPECT_EQ(plan.periods, 7);
    EXPECT_EQ(plan.years, 7);

    ASSERT_EQ(plan.sales.size(), 8u);
    EXPECT_EQ(plan.sales[0].name, "Tools and Hardware");
    EXPECT_EQ(plan.sales[0].cash[0], 418600);
    EXPECT_EQ(plan.sales[0].onAccount[0], 96300);
    EXPECT_EQ(plan.sales[1].cash[1], 193900);
    EXPECT_EQ(plan.sales[1].onAccount[6], 57600);

    ASSERT_EQ(plan.capitalSources.size(), 3u);
    EXPECT_EQ(plan.capitalSources[2], (NamedAmount{"Equipment lease financing", 15000}));

    EXPECT_EQ(plan.cashFlow.beginningCash, 48300);
    EXPECT_EQ(plan.cashFlow.receipts[0].name, "Accounts Receivable");
    EXPECT_EQ(plan.cashFlow.receipts[0].amounts[0], 334500);
    EXPECT_EQ(plan.cashFlow.receipts[0].amounts[1], 356200);
    EXPECT_EQ(plan.cashFlow.receipts[3].amounts[1], 1800);
    EXPECT_EQ(plan.cashFlow.receipts[3].amounts[6], 0);
    EXPECT_EQ(plan.cashFlow.beginningInventory, 221000);
    EXPECT_EQ(plan.cashFlow.endInventory.amounts[0], 228500);

    // Question 12 saves five cells a year; receivable and inventory are computed.
    const auto& current = plan.balanceSheet.currentAssets;
    ASSERT_EQ(current.size(), 7u);
    EXPECT_EQ(current[0].amounts[0], 55800);
    EXPECT_EQ(current[0].amounts[1], 72970);
    EXPECT_EQ(current[3].name, "Certificate of Deposit/Other Investment Accts");
    EXPECT_EQ(current[3].amounts[0], 15000);
    // The first year's receivable is not typed but derived. It is the on-account sales of all
    // eight sales lines in the first period, less the 334,500 of accounts receivable collected in
    // the first receipts row.
    EXPECT_EQ(current[1].amounts[0], 96300 + 42800 + plan.sales[2].onAccount[0]
                                         + plan.sales[3].onAccount[0] + plan.sales[4].onAccount[0]
                                         + plan.sales[5].onAccount[0] + plan.sales[6].onAccount[0]
                                         + plan.sales[7].onAccount[0] - 334500);
    // The first year's inventory equals the cash flow's ending inventory of the first period,
    // 228,500.
    EXPECT_EQ(current[2].amounts[0], 228500);

    // Question 12a asks for leasehold improvements in the first year only.
    const auto& fixed = plan.balanceSheet.fixedAssets;
    EXPECT_EQ(fixed[0].amounts[0], 64000);
    // The leasehold improvements typed for the first year carry unchanged into the second.
    EXPECT_EQ(fixed[0].amounts[1], 64000);
    EXPECT_EQ(fixed[1].amounts[1], 41600);
    EXPECT_EQ(fixed[2].amounts[1], 56800);
    EXPECT_EQ(fixed[4].name, "Delivery Truck");
}

TEST(PlanReader, ReadsTheExampleOfANewBusinessWithoutProblems)
{
    const Plan plan = readPlan(examplePlanForm("e-nxq"));

    EXPECT_EQ(plan.problems, std::vector<PlanProblem>{});
    EXPECT_TRUE(plan.business.isNew);
    EXPECT_EQ(plan.business.name, "Brightside Pet Grooming");
    EXPECT_EQ(plan.business.startMonth, 3);
    // A new business has twelve monthly periods against five balance-sheet years.
    EXPECT_EQ(plan.periods, 12);
    EXPECT_EQ(plan.years, 5);

    // From the second year on, a new business types receivable and inventory.
    const auto& current = plan.balanceSheet.currentAssets;
    EXPECT_EQ(current[0].amounts[1], 51342);
    EXPECT_EQ(current[1].amounts[1], 1300);
    EXPECT_EQ(current[2].amounts[1], 12800);
    // For a new business, the first year's inventory is the ending inventory of the twelfth month,
    // index 11.
    EXPECT_EQ(current[2].amounts[0], plan.cashFlow.endInventory.amounts[11]);
}

TEST(PlanReader, RecordsWhatItCannotReadAndKeepsTheRest)
{
    using Kind = PlanProblem::Kind;
    // The form mixes good answers with a text where a year belongs, a key of no page, a cell index
    // past the columns, index 0, an empty value and a missing page 2.
    const Plan plan = readPlan(form("[Question 1 of 16]\n"
                                    "[FIELD1.1]=Retail\n"
                                    "[FIELD1.2]=Existing Business\n"
                                    "[FIELD1.5]=Corner Shop\n"
                                    "[FIELD1.6]=twenty\n"
                                    "Colour=blue\n"
                                    "[Question 3 of 16]\n"
                                    "[FIELD3.1]=1\n"
                                    "[FIELD3.2]=2\n"
                                    "[FIELD3.3]=9\n"
                                    "[FIELD3.9]=1\n"
                                    "[Question 15 of 16]\n"
                                    "[FIELD15.6]\t=$1,000\n"
                                    "[FIELD15.7]\t=lots\n"
                                    "[FIELD15.8]\t=$200\n"
                                    "[FIELD15.999]\t=$5\n"
                                    "[FIELD15.0]\t=$5\n"
                                    "[FIELD15.11]\t=\n"));

    EXPECT_EQ(plan.business.name, "Corner Shop");
    // "twenty" is not a number, so the first year stays 0.
    EXPECT_EQ(plan.business.firstYear, 0);
    // FIELD3.1=1 for an existing business gives three periods: last year, this year and one
    // projection.
    EXPECT_EQ(plan.periods, 3);
    EXPECT_EQ(plan.cashFlow.beginningCash, 1000);
    // "lots" counts as 0 in every period. The empty answer also reads as 0, and it is not recorded
    // as a problem.
    EXPECT_EQ(plan.cashFlow.receipts[0].amounts, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(plan.cashFlow.receipts[1].amounts, (std::vector<double>{200, 0, 0}));
    EXPECT_EQ(plan.cashFlow.receipts[2].amounts, (std::vector<double>{0, 0, 0}));

    // The order is part of the comparison. [FIELD15.0] comes with the other unknown keys, before
    // the missing page. [FIELD15.999] is reported last, after the amounts that could not be read.
    const std::vector<PlanProblem> expected = {
        {Kind::UnknownKey, "Question 1 of 16", "Colour", "blue"},
        {Kind::UnknownKey, "Question 3 of 16", "[FIELD3.9]", "1"},
        {Kind::UnknownKey, "Question 15 of 16", "[FIELD15.0]", "$5"},
        {Kind::MissingBlock, "Question 2", "", ""},
        {Kind::NotAnAmount, "Question 1 of 16", "[FIELD1.6]", "twenty"},
        {Kind::NotAnAmount, "Question 3 of 16", "[FIELD3.3]", "9"},
        {Kind::NotAnAmount, "Question 15 of 16", "[FIELD15.7]", "lots"},
        {Kind::UnknownKey, "Question 15 of 16", "[FIELD15.999]", "$5"},
    };
    std::vector<PlanProblem> found;
    // Of the missing pages, only Question 2 is kept, so the expected list need not name every
    // absent page.
    for (const PlanProblem& problem : plan.problems)
        if (problem.kind != Kind::MissingBlock || problem.block == "Question 2")
            found.push_back(problem);
    EXPECT_EQ(found, expected);
}

TEST(PlanReader, ReadsMarketsAndCustomersByYear)
{
    const Plan plan = readPlan(form(kBakery));

    EXPECT_EQ(plan.problems, std::vector<PlanProblem>{});
    // Question 5 has this year; Questions 6 and 8a have last year and the projections.
    EXPECT_EQ(plan.years, 3);
    EXPECT_EQ(plan.marketYears, 2);
    const MarketRows& market = plan.market;
    // Shares are stored as fractions (40% as 0.40). A segment row with no name still keeps its
    // amounts in its place.
    EXPECT_EQ(market.segments, (std::vector<PlanRow>{{"Walk-in", {1200, 1400, 1800}},
                                                     {"", {600, 700, 900}}}));
    EXPECT_EQ(market.targetMarkets, (std::vector<PlanRow>{{"Families", {0.40, 0.45}}}));
    EXPECT_EQ(market.targetedPopulation, std::vector<double>{0.30});
    ASSERT_EQ(market.customerTypes.size(), 3u);
    EXPECT_EQ(market.customerTypes[0],
              (CustomerType{"Households", "Homes within a mile", "Spending per visit"}));
    // A customer type left blank stays in the list as an empty CustomerType.
    EXPECT_EQ(market.customerTypes[2], CustomerType{});
    // Question 8a's rows are the statistics Question 8 named: counts, then amounts.
    ASSERT_EQ(market.customerStatistics.size(), 6u);
    EXPECT_EQ(market.customerStatistics[0], (PlanRow{"Homes within a mile", {120, 150}}));
    EXPECT_EQ(market.customerStatistics[1], (PlanRow{"Spending per visit", {15, 18}}));
    EXPECT_EQ(market.customerStatistics[2], (PlanRow{"", {0, 0}}));
}

TEST(PlanReader, MarketFiguresThatCannotBeReadCountAsZeroAndAreRecorded)
{
    using Kind = PlanProblem::Kind;
    const Plan plan = readPlan(form("[Question 1 of 16]\n"
                                    "[FIELD1.2]=New Business\n"
                                    "[Question 3 of 16]\n"
                                    "[FIELD3.1]=2\n"
                                    "[FIELD3.5]=1\n"
                                    "[Question 6 of 16]\n"
                                    "[FIELD6.7]\t=lots%\n"
                                    "[FIELD6.8]\t=12%\n"
                                    "[FIELD6.13]\t=20\n"
                                    "[Question 7 of 16]\n"
                                    "[FIELD7.1]\t=half\n"
                                    "[FIELD7.3]\t=-5%\n"
                                    "[FIELD7.7]\t=5%\n"
                                    "[Question 8a of 16]\n"
                                    "[FIELD8a.1]\t=many\n"
                                    "[FIELD8a.2]\t=$1,500\n"));

    // One target market in use; the second holds a share and the third a population
    // share, so both are kept in their places.
    EXPECT_EQ(plan.marketYears, 2);
    EXPECT_EQ(plan.market.targetMarkets, (std::vector<PlanRow>{{"", {0, 0.20}},
                                                               {"", {0.12, 0}},
                                                               {"", {0, 0}}}));
    // "-5%" reads as -0.05 in the third slot. The first slot's "half" could not be read and counts
    // as 0.
    EXPECT_EQ(plan.market.targetedPopulation, (std::vector<double>{0, 0, -0.05}));
    EXPECT_EQ(plan.market.customerStatistics[0].amounts, (std::vector<double>{0, 0}));
    // "many" counts as 0, while $1,500 fills the second statistic's first year.
    EXPECT_EQ(plan.market.customerStatistics[1].amounts, (std::vector<double>{1500, 0}));

    const std::vector<PlanProblem> expected = {
        {Kind::UnknownKey, "Question 7 of 16", "[FIELD7.7]", "5%"},
        {Kind::NotAnAmount, "Question 6 of 16", "[FIELD6.7]", "lots%"},
        {Kind::NotAnAmount, "Question 8a of 16", "[FIELD8a.1]", "many"},
        {Kind::NotAnAmount, "Question 7 of 16", "[FIELD7.1]", "half"},
    };
    // Every missing page is left out here, since this form names only five of them.
    std::vector<PlanProblem> found;
    for (const PlanProblem& problem : plan.problems)
        if (problem.kind != Kind::MissingBlock)
            found.push_back(problem);
    EXPECT_EQ(found, expected);
}

TEST(PlanReader, AFormWithoutBlocksGivesAnEmptyPlanThatNamesEveryMissingPage)
{
    // An empty block list gives zero periods and years, and one MissingBlock per page.
    const Plan plan = readPlan(std::vector<AnswerBlock>{});

    EXPECT_EQ(plan.periods, 0);
    EXPECT_EQ(plan.years, 0);
    EXPECT_TRUE(plan.sales.empty());
    std::vector<std::string> missing;
    for (const PlanProblem& problem : plan.problems) {
        EXPECT_EQ(problem.kind, PlanProblem::Kind::MissingBlock);
        missing.push_back(problem.block);
    }
    // Each page is named once, in the reader's order, where Questions 12 to 14 come after Question
    // 16.
    EXPECT_EQ(missing, (std::vector<std::string>{
        "Question 1", "Question 2", "Question 3", "Question 4", "Question 5", "Question 6",
        "Question 7", "Question 8", "Question 8a", "Question 9", "Question 10",
        "Question 11", "Question 15", "Question 15a", "Question 15b", "Question 15c",
        "Question 15d", "Question 15e", "Question 16", "Question 12", "Question 12a",
        "Question 12b", "Question 12c", "Question 13", "Question 14"}));
}

TEST(PlanReader, ABlockWithoutAnswersIsNotMissing)
{
    // A caption with no answers under it counts as the page being present.
    const Plan plan = readPlan(form("[Question 12b of 16]\n[Question 16 of 16]\n"));

    for (const PlanProblem& problem : plan.problems) {
        EXPECT_NE(problem.block, "Question 12b");
        EXPECT_NE(problem.block, "Question 16");
    }
    // The 25 pages listed in the test above, less these 2, leave 23 missing-page problems.
    EXPECT_EQ(plan.problems.size(), 23u);
}

TEST(PlanReader, RepeatedKeysKeepTheLastValueAndBlocksMayComeInAnyOrder)
{
    const Plan plan = readPlan(form("[Question 10 of 16]\n"
                                    "[FIELD10.1]=Bank loan\n"
                                    "[FIELD10.4]=$5,000\n"
                                    "[Question 1 of 16]\n"
                                    "[FIELD1.5]=First\n"
                                    "[Question 10 of 16]\n"
                                    "[FIELD10.4]=$7,500\n"
                                    "[FIELD10.6]=$300\n"));

    EXPECT_EQ(plan.business.name, "First");
    // Both Question 10 blocks feed one set of answers, so the second $7,500 replaces $5,000. The
    // list runs to the last row given, and the row between is left empty with 0.
    EXPECT_EQ(plan.capitalSources,
              (std::vector<NamedAmount>{{"Bank loan", 7500}, {"", 0}, {"", 300}}));
}

// The questions that fix the plan's dimensions: an existing business with one projection year
// (three periods: last year, this year, projection 1).
constexpr std::string_view kOneYearShop = "[Question 1 of 16]\n"
                                          "[FIELD1.2]=Existing Business\n"
                                          "[Question 3 of 16]\n"
                                          "[FIELD3.1]=1\n";

// Most tests give only a few pages, so the many missing-page problems are filtered out before
// comparing.
std::vector<PlanProblem> problemsOtherThanMissingPages(const Plan& plan)
{
    std::vector<PlanProblem> found;
    for (const PlanProblem& problem : plan.problems)
        if (problem.kind != PlanProblem::Kind::MissingBlock)
            found.push_back(problem);
    return found;
}

TEST(PlanReader, ReadsWholeAmountsUpToTheLargestAnyPageAccepts)
{
    using Kind = PlanProblem::Kind;
    // 1 << 20 nines: a number far too long to read, reported as not an amount rather than beyond
    // the limit.
    const std::string megabyteOfDigits(1 << 20, '9');
    const struct {
        std::string value;
        double amount;
        // When the optional is empty, that value must leave no problem at all.
        std::optional<Kind> problem;
    } cases[] = {
        {"$1,200", 1200, {}},
        {"-$3,400", -3400, {}},
        {"1200", 1200, {}},
        {"$999,999,999", 999999999, {}},
        {"-$999,999,999", -999999999, {}},
        {"$1,000,000,000", 0, Kind::BeyondLimit},
        {"1e308", 0, Kind::BeyondLimit},
        {"-1e308", 0, Kind::BeyondLimit},
        {"1e999", 0, Kind::NotAnAmount},  // beyond any number at all
        {"99999999999999999999", 0, Kind::BeyondLimit},
        {"$1,200.50", 0, Kind::NotAnAmount},
        {"0.5", 0, Kind::NotAnAmount},
        {megabyteOfDigits, 0, Kind::NotAnAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 40));
        // Each value is read as the first capital source's amount on its own form.
        const Plan plan = readPlan(form("[Question 10 of 16]\n[FIELD10.4]=" + c.value + "\n"));
        // An empty list of capital sources is compared as an amount of 0.
        EXPECT_EQ(plan.capitalSources.empty() ? 0 : plan.capitalSources[0].amount, c.amount);
        std::vector<PlanProblem> expected;
        if (c.problem)
            expected.push_back({*c.problem, "Question 10 of 16", "[FIELD10.4]", c.value});
        EXPECT_EQ(problemsOtherThanMissingPages(plan), expected);
    }
}

// Shares are limited to ±100%. "25" without a percent sign still reads as 25%, that is 0.25.
// "1e999" does not fit a double and is not an amount at all, unlike "1e308%", which is a number
// beyond the limit.
TEST(PlanReader, ReadsPercentagesUpToAHundred)
{
    using Kind = PlanProblem::Kind;
    const struct {
        const char* value;
        double share;
        std::optional<Kind> problem;
    } cases[] = {
        {"100%", 1, {}},
        {"-100%", -1, {}},
        {"25", 0.25, {}},
        {"101%", 0, Kind::BeyondLimit},
        {"1e308%", 0, Kind::BeyondLimit},
        {"1e999", 0, Kind::NotAnAmount},
        {"lots%", 0, Kind::NotAnAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Plan plan = readPlan(form(std::string("[Question 7 of 16]\n[FIELD7.1]=") + c.value + "\n"));
        EXPECT_EQ(plan.market.targetedPopulation.empty() ? 0 : plan.market.targetedPopulation[0], c.share);
        std::vector<PlanProblem> expected;
        if (c.problem)
            expected.push_back({*c.problem, "Question 7 of 16", "[FIELD7.1]", c.value});
        EXPECT_EQ(problemsOtherThanMissingPages(plan), expected);
    }
}

TEST(PlanReader, ListsEveryGuessItMakesAboutARepeatedOrStrayAnswer)
{
    using Kind = PlanProblem::Kind;
    // The last line, "[FIELD10.6]=$33", has no newline, so the parse reports it as cut short.
    AnswersForm answers = parseAnswersForm(std::string(kOneYearShop)
                                           + "[Question 10 of 16]\n"
                                             "[FIELD10.4]=$5,000\n"
                                             "[FIELD10.4]=$7,500\n"
                                             "[Question 15 of 16]\n"
                                             "[FIELD15.6]=$1,000\n"
                                             "[FIELD15.40]=$9,000\n"
                                             "[FIELD15.41]=\n"
                                             "[Question 10 of 16]\n"
                                             "[FIELD10.5]=$300\n"
                                             "[FIELD10.6]=$33");

    // The whole AnswersForm is passed here, since the cut-short line is known only to it, not to
    // the blocks.
    const Plan plan = readPlan(answers);

    // The stray cell lies in period 9 of a three-period plan: no period is invented for it.
    EXPECT_EQ(plan.periods, 3);
    EXPECT_EQ(plan.cashFlow.beginningCash, 1000);
    // [FIELD10.6] never reaches the plan, so only two sources are read. Neither has a name,
    // because [FIELD10.1] was not given.
    EXPECT_EQ(plan.capitalSources, (std::vector<NamedAmount>{{"", 7500}, {"", 300}}));
    // A repeated key is reported with the value that counts. A second Question 10 block is
    // reported once. The empty [FIELD15.41] beyond the columns is not reported.
    const std::vector<PlanProblem> expected = {
        {Kind::RepeatedKey, "Question 10 of 16", "[FIELD10.4]", "$7,500"},
        {Kind::RepeatedBlock, "Question 10 of 16", "", ""},
        {Kind::OutsidePlan, "Question 15 of 16", "[FIELD15.40]", "$9,000"},
        {Kind::CutShort, "Question 10 of 16", "", "[FIELD10.6]=$33"},
    };
    EXPECT_EQ(problemsOtherThanMissingPages(plan), expected);
}

TEST(PlanReader, CellsBeyondThePlansYearsAreLeftOutOnEveryKindOfPage)
{
    // Tags of the first cell in the fourth column (one past the plan's three).
    const struct {
        const char* page;
        const char* key;
    } cases[] = {
        {"Question 4 of 16", "[FIELD4.15]"},    // periods
        {"Question 12 of 16", "[FIELD12.20]"},  // balance-sheet years
        {"Question 6 of 16", "[FIELD6.19]"},    // market years: two columns, so the third
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Each page gets the one-projection shop and a single cell one column past what that page
        // holds.
        const Plan plan = readPlan(form(std::string(kOneYearShop) + "[" + c.page + "]\n" + c.key + "=$5\n"));
        EXPECT_EQ(plan.periods, 3);
        EXPECT_EQ(plan.years, 3);
        EXPECT_EQ(plan.marketYears, 2);
        // The stray cell is reported as OutsidePlan, and none of the three dimensions grows to
        // take it.
        EXPECT_EQ(problemsOtherThanMissingPages(plan),
                  (std::vector<PlanProblem>{{PlanProblem::Kind::OutsidePlan, c.page, c.key, "$5"}}));
    }
}

TEST(PlanReader, KeepsTheFirstProblemsOfAKindAndCountsTheRest)
{
    std::string text = "[Question 1 of 16]\n";
    // 109,000 unknown keys on one page.
    for (int key = 0; key < 109000; ++key)
        text += "k" + std::to_string(key) + "=x\n";
    const Plan plan = readPlan(form(text));

    const std::vector<PlanProblem> unknown = problemsOtherThanMissingPages(plan);
    // The test expects 100 problems kept, ending at k99. The other 109,000 - 100 = 108,900 are
    // only counted, under their kind.
    ASSERT_EQ(unknown.size(), kProblemsKeptOfEachKind);
    EXPECT_EQ(unknown.back(), (PlanProblem{PlanProblem::Kind::UnknownKey, "Question 1 of 16", "k99", "x"}));
    EXPECT_EQ(plan.problemsNotKept,
              (std::map<PlanProblem::Kind, std::size_t>{{PlanProblem::Kind::UnknownKey, 108900}}));
}

TEST(PlanReader, CutsTextsLongerThanAnyBoxHolds)
{
    // 5 << 20 is 5,242,880 characters.
    const std::string name(5 << 20, 'N');
    const Plan plan = readPlan(form("[Question 1 of 16]\n[FIELD1.5]=" + name + "\n"));

    // A business name keeps 200 characters, then the cut marker with the original length.
    EXPECT_EQ(plan.business.name, std::string(200, 'N') + "\xE2\x80\xA6 (cut: 5,242,880 characters)");
}

TEST(PlanReader, AHugeCaptionIsNotCopiedForEachAnswerOfItsBlock)
{
    // Four megabytes of caption over 200,000 answers: copied for each, 800 GB.
    std::string text = "[Question 15 of 16 " + std::string(4 << 20, 'C') + "]\n";
    for (int key = 0; key < 100000; ++key)
        text += "k" + std::to_string(key) + "=x\n[FIELD15.6]=$" + std::to_string(key) + "\n";
    const Plan plan = readPlan(form(text));

    // [FIELD15.6] is given 100,000 times and the last, $99,999, counts. The long caption still
    // reads as Question 15.
    EXPECT_EQ(plan.cashFlow.beginningCash, 99999);
    ASSERT_FALSE(plan.problems.empty());
    // The caption is cut to 200 characters: "Question 15 of 16 " is 18, plus 182 "C"s. The marker
    // gives its full length: 18 + 4,194,304 = 4,194,322.
    EXPECT_EQ(plan.problems[0].block, "Question 15 of 16 " + std::string(182, 'C')
                                          + "\xE2\x80\xA6 (cut: 4,194,322 characters)");
}

} // namespace
