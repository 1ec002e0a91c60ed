/*
 * Tests the plan review by running a form through parsing, reading and the statements, then
 * reading the review's seven checks by their fixed position. kCheckNames fixes that order and the
 * names each review must carry. withAnswers edits the café fixture so that one chosen check fails
 * while the other six still pass. The tests cover a form whose figures all agree, each check
 * failing on its own with its figures and advice, an existing business with several balance-sheet
 * years, and a form with no figures at all.
 */
#include "plan/reader.h"
#include "plan/statements.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace core;
using namespace plan;

namespace {

using Answers = std::vector<std::pair<std::string, std::string>>;

// The form with each key's value replaced, or the key added to its page's block.
std::string withAnswers(std::string form, const Answers& answers)
{
    // Keys are applied in order, so a later answer sees the form as the earlier ones left it. A
    // key already present keeps its line and only its value changes. A key not yet present gets a
    // new line in its page's block.
    for (const auto& [key, value] : answers) {
        const std::size_t line = form.find(key + "\t=");
        if (line != std::string::npos) {
            // The offset skips the key and the two characters "\t=". For "[FIELD10.4]\t=$4,000" it
            // lands on the "$", so only the value is replaced.
            const std::size_t start = line + key.size() + 2;
            // If the value sits on a last line with no newline, npos minus start is a huge count,
            // which std::string::replace clamps to the rest of the string.
            form.replace(start, form.find('\n', start) - start, value);
            continue;
        }
        // "[FIELD" is six characters, so the stem runs from there to the first dot. For
        // "[FIELD15d.3]" it is "15d", and the caption searched is "[Question 15d of 16]".
        const std::string stem = key.substr(6, key.find('.') - 6);
        const std::size_t caption = form.find("[Question " + stem + " of 16]\n");
        // A key whose page caption is absent fails the test and names the key.
        EXPECT_NE(caption, std::string::npos) << key;
        // The new line goes right after the caption line, at the top of that page's block, in the
        // same "key\t=value" layout the form uses.
        form.insert(form.find('\n', caption) + 1, key + "\t=" + value + "\n");
    }
    return form;
}

// Only the review is kept: problems the reader records and the other statements are not looked at
// here.
PlanReview reviewOf(std::string_view form)
{
    return computeStatements(readPlan(parseAnswersForm(form).blocks)).review;
}

// Position matters: tests index review.checks by these slots. For example, 1 is the balance check,
// 2 the year-end cash comparison and 3 the lowest cash.
const char* const kCheckNames[] = {
    "Sources Equal Uses of Capital",
    "Balance Sheet Balances",
    "Balance Sheet Cash Equals Ending Cash",
    "No Negative Cash",
    "Gross Margin between 0% and 100%",
    "Sales on Account Are Collected",
    "No Page Left at Zero",
};

TEST(PlanReview, EveryCheckPassesOnAFormWhoseFiguresAgree)
{
    const PlanReview review = reviewOf(kCornerCafe);
    // ASSERT rather than EXPECT, because the loop below indexes kCheckNames and figures by the
    // check's position and would read past them if the count differed.
    ASSERT_EQ(review.checks.size(), std::size(kCheckNames));
    EXPECT_EQ(review.failed(), 0u);
    const std::string figures[] = {
        // 4,000 + 1,000 against 3,000 + 2,000.
        "Sources of capital $5,000; uses of capital $5,000; difference $0",
        // 13,050 and 13,350 on both sides.
        "Total assets equal liabilities and equity in every year.",
        // January 6,600, February 7,270, March to December 7,550; Year 2 has no months.
        "Year 1 (Dec - 2025): balance sheet $7,550, cash flow $7,550 (end of December 2025); "
        "Year 2 (Dec - 2026): no cash-flow period ends it, not compared",
        // 5,000 + 7,000 received - 5,400 paid out in January.
        "Lowest ending cash: $6,600 at the end of January 2025.",
        // 1,400 / 2,400 in January and February, 2,200 / 3,200 in March; no sales after.
        "From 58% to 69% in the periods with sales.",
        // 400 + 600 on account; 400 + 300 collected.
        "Sales on account $1,000; accounts receivable collected $700",
        // Questions 4, 8a, 9, 10, 11, 12 to 12c, 13, 14, 15 to 15e and 16.
        "Each of the 18 pages of figures holds a figure.",
    };
    // A passing check still reports its figures, and its advice text is empty.
    for (std::size_t check = 0; check < review.checks.size(); ++check) {
        SCOPED_TRACE(kCheckNames[check]);
        EXPECT_EQ(review.checks[check].name, kCheckNames[check]);
        EXPECT_TRUE(review.checks[check].passed);
        EXPECT_EQ(review.checks[check].figures, figures[check]);
        EXPECT_EQ(review.checks[check].whatToLookAt, "");
    }
}

TEST(PlanReview, EachCheckFailsOnItsOwnWithItsFiguresAndWhereToLook)
{
    // Each case names the one check index that must fail. The loop below demands that every other
    // check passes.
    const struct {
        const char* name;
        Answers answers; // changes to the café's form that break this check only
        std::size_t check;
        std::string figures;
        std::string whatToLookAt;
    } cases[] = {
        {"more sources than uses",
         {{"[FIELD10.4]", "$6,000"}},
         0,
         "Sources of capital $7,000; uses of capital $5,000; difference $2,000",
         "The sources (Question 10) are $2,000 more than the uses: list what the rest pays for in "
         "Question 11,"
         " or ask for less in Question 10."},
        {"more uses than sources",
         {{"[FIELD11.9]", "$4,500"}},
         0,
         "Sources of capital $5,000; uses of capital $7,500; difference -$2,500",
         "The uses (Question 11) are $2,500 more than the sources: find the rest of the capital in "
         "Question 10,"
         " or trim the uses in Question 11."},
        // Year 2's retained earnings 2,000 instead of 2,350: 8,150 + 2,000 + 2,850 = 13,000.
        {"the balance sheet does not balance",
         {{"[FIELD14.8]", "$2,000"}},
         1,
         "Year 2 (Dec - 2026): total assets $13,350, liabilities and equity $13,000, assets $350 "
         "more",
         "In Year 2 (Dec - 2026), check the assets (Questions 12 to 12c) against the liabilities "
         "(Question 13)"
         " and the equity (Question 14); the owner's equity usually takes up the difference."},
        // Cash and retained earnings both 50 lower: the sheet still balances.
        {"the year-end cash differs",
         {{"[FIELD12.5]", "$7,500"}, {"[FIELD14.5]", "$800"}},
         2,
         "Year 1 (Dec - 2025): balance sheet $7,500, cash flow $7,550 (end of December 2025), $50 "
         "apart; "
         "Year 2 (Dec - 2026): no cash-flow period ends it, not compared",
         "Make the cash (Cash - Checking, Question 12) of Year 1 (Dec - 2025) equal the ending "
         "cash that the"
         " beginning cash, receipts and disbursements of Questions 15 to 16 give."},
        // No beginning cash and the loan in March with 5,000 of other receipts: January
        // 0 + 3,000 - 5,400, February -2,400 + 2,800 - 2,130, March -1,730 + 11,910 - 2,630.
        {"negative cash",
         {{"[FIELD15.6]", "$0"},
          {"[FIELD15.9]", "$0"},
          {"[FIELD15.17]", "$4,000"},
          {"[FIELD15.18]", "$5,000"}},
         3,
         "Ending cash below $0 in January 2025 (-$2,400) and February 2025 (-$1,730); lowest "
         "-$2,400 at the end of"
         " January 2025: the business must find $2,400 more.",
         "Add owner investment or loan proceeds (Question 15) by January 2025, or move "
         "disbursements (Questions"
         " 15a to 15c) later; the capital sought (Question 10) should cover the shortfall."},
        // No inventory at the end of January: 1,500 + 1,000 - 0 is sold for 2,400; February
        // then sells 2,400 of goods that cost 0 + 800 - 1,300.
        {"gross margin below 0% and above 100%",
         {{"[FIELD15e.2]", "$0"}},
         4,
         "January 2025: -4% (cost of goods sold $2,500); February 2025: 121% (cost of goods sold "
         "-$500)",
         "In February 2025 the cost of goods sold is below $0: purchases are missing from Question "
         "15a, or the"
         " ending inventory of Question 15e is too high. In January 2025 the goods sell below "
         "their cost: check"
         " the sales (Questions 4 to 4d) against the purchases (Question 15a) and the inventory "
         "(Question 15e)."},
        // The 700 collected arrives as other receipts; the receivable of Year 1 grows to 1,000
        // and the retained earnings with it.
        {"sales on account never collected",
         {{"[FIELD15.11]", "$0"},
          {"[FIELD15.15]", "$0"},
          {"[FIELD15.14]", "$400"},
          {"[FIELD15.18]", "$300"},
          {"[FIELD14.5]", "$1,550"}},
         5,
         "Sales on account $1,000; accounts receivable collected $0",
         "Enter the accounts receivable collected in Question 15 (its Accounts Receivable row), or "
         "make them cash"
         " sales in Questions 4 to 4d if the customers pay at once."},
        // The interest (a net 50 out) becomes a disbursement of 50 in March; no statistics.
        {"pages left at zero",
         {{"[FIELD15d.3]", "$0"},
          {"[FIELD15d.5]", "$0"},
          {"[FIELD15d.6]", "$0"},
          {"[FIELD15b.23]", "$50"},
          {"[FIELD8a.1]", "0"}},
         6,
         "Not a figure other than $0 on Question 8a and Question 15d.",
         "Fill in Question 8a and Question 15d, or leave a page at $0 only where the business has "
         "nothing to"
         " report on it."},
    };
    // Each case starts again from the untouched café form, so no edit leaks into the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanReview review = reviewOf(withAnswers(std::string(kCornerCafe), c.answers));
        ASSERT_EQ(review.checks.size(), std::size(kCheckNames));
        // Each check's name and figures are streamed with a failed expectation, so an edit that
        // also breaks another check shows which one and with what numbers.
        for (std::size_t check = 0; check < review.checks.size(); ++check)
            EXPECT_EQ(review.checks[check].passed, check != c.check)
                << review.checks[check].name << ": " << review.checks[check].figures;
        // failed() must agree with the per-check flags: exactly one failure.
        EXPECT_EQ(review.failed(), 1u);
        EXPECT_EQ(review.checks[c.check].figures, c.figures);
        EXPECT_EQ(review.checks[c.check].whatToLookAt, c.whatToLookAt);
    }
}

TEST(PlanReview, AnExistingBusinessComparesEveryYearWithItsOwnPeriod)
{
    // The bakery's last year, this year and projection each end with the cash its balance sheet
    // holds; its projection's assets are 1,045 more than its liabilities and equity.
    const PlanReview review = reviewOf(kBakery);
    ASSERT_EQ(review.checks.size(), std::size(kCheckNames));
    // The year-end cash check passes because each of the bakery's three years has a cash-flow
    // period of its own to compare against. The café's second year, by contrast, is "not
    // compared".
    EXPECT_TRUE(review.checks[2].passed);
    EXPECT_EQ(review.checks[2].figures,
              "Last Year (Jan - 2023): balance sheet $1,635, cash flow $1,635; This Year (Jan - "
              "2024): balance sheet"
              " $2,405, cash flow $2,405; Projection (Jan - 2025): balance sheet $2,915, cash flow "
              "$2,915");
    // Only the projection is named in the figures; the two balancing years are left out of the
    // text.
    EXPECT_FALSE(review.checks[1].passed);
    EXPECT_EQ(review.checks[1].figures,
              "Projection (Jan - 2025): total assets $9,045, liabilities and equity"
              " $8,000, assets $1,045 more");
    // The lowest of the three year-end cash figures (1,635, 2,405 and 2,915) is the first year's.
    EXPECT_EQ(review.checks[3].figures,
              "Lowest ending cash: $1,635 at the end of Last Year (Jan - 2023).");
}

TEST(PlanReview, AFormWithoutFiguresHasNothingToCompareButEveryPageAtZero)
{
    // The form holds only the business kind, so there are no periods, no balance-sheet years and
    // no sales.
    const PlanReview review = reviewOf("[Question 1 of 16]\n"
                                       "[FIELD1.2]=Existing Business\n");
    ASSERT_EQ(review.checks.size(), std::size(kCheckNames));
    // With nothing to compare, the checks report that fact as their figures instead of numbers.
    EXPECT_EQ(review.checks[1].figures, "The plan has no balance-sheet years.");
    EXPECT_EQ(review.checks[2].figures, "The plan has no balance-sheet years.");
    EXPECT_EQ(review.checks[3].figures, "The plan has no cash-flow periods.");
    EXPECT_EQ(review.checks[4].figures, "No period has sales: there is no margin to check.");
    // With one failure and check 6 among the failures, the six others count as passed, including
    // those that had nothing to compare.
    EXPECT_EQ(review.failed(), 1u);
    EXPECT_FALSE(review.checks[6].passed);
}

} // namespace
