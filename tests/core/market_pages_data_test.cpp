// The shipped link, example and extra example files of Questions 5 to 9 in both wordings: one
// link line per field of the page's largest grid, rules that fit each field, every example
// value accepted unchanged by its own field's rule, and examples whose figures agree across the
// pages (shares within 100%, segment markets equal to Question 8a's counts times spending, the
// advertising totals Question 15a's example shows).
#include "core/answer_file.h"
#include "core/link_file.h"
#include "core/numbers.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "core/validation.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kTemplate = WIZARD_SOURCE_DIR "/program/Template/";
const std::string kAmount = "$#,#0;-$#,#0";

enum class Cells { Amounts, Percentages, CountsAndAmounts };

struct DataPage {
    const char* stem;
    std::size_t newLines;       // the largest grid of each wording: names and cells
    std::size_t existingLines;
    std::size_t names;          // leading free-text fields
    Cells cells;
};

const DataPage kPages[] = {
    {"q5", 6 + 6 * 5, 6 + 6 * 7, 6, Cells::Amounts},
    {"q6", 6 + 6 * 5, 6 + 6 * 6, 6, Cells::Percentages},
    {"q7", 6, 6, 0, Cells::Percentages},
    {"q8", 9, 9, 9, Cells::Amounts},
    {"q8a", 6 * 5, 6 * 6, 0, Cells::CountsAndAmounts},
    {"q9", 6 + 6 * 12, 6 + 6 * 7, 6, Cells::Amounts},
};

std::string wording(bool newBusiness) { return newBusiness ? "n" : "e"; }

std::vector<core::FieldDefinition> linkOf(const std::string& stem, bool newBusiness)
{
    const std::string name = "e-" + wording(newBusiness) + "l" + stem + ".txt";
    return core::parseLinkFile(testfiles::readBytes(kTemplate + "Link/" + name), false, name);
}

std::vector<std::string> exampleOf(const std::string& stem, bool newBusiness)
{
    return core::readAnswerValues(kTemplate + "Examples/e-" + wording(newBusiness) + "x" + stem + ".txt");
}

std::string expectedFormat(const DataPage& page, std::size_t field)
{
    if (field < page.names)
        return "?";
    switch (page.cells) {
    case Cells::Amounts: return kAmount;
    case Cells::Percentages: return "0%";
    case Cells::CountsAndAmounts: return (field - page.names) % 2 == 0 ? "#" : kAmount;
    }
    return {};
}

class MarketPagesData : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { core::resetSessionState(); }
    void TearDown() override { core::resetSessionState(); }
};

TEST_P(MarketPagesData, LinkFilesCoverTheLargestGridWithRulesThatFitEachField)
{
    const bool newBusiness = GetParam();
    for (const DataPage& page : kPages) {
        SCOPED_TRACE(std::string(page.stem) + (newBusiness ? " new" : " existing"));
        const std::string bytes = testfiles::readBytes(kTemplate + "Link/e-" + wording(newBusiness) + "l" + page.stem + ".txt");
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        const std::vector<core::FieldDefinition> fields = linkOf(page.stem, newBusiness);
        ASSERT_EQ(fields.size(), newBusiness ? page.newLines : page.existingLines);
        std::set<std::string> tags;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const core::FieldDefinition& field = fields[i];
            tags.insert(field.tag);
            EXPECT_EQ(field.rule.Format, expectedFormat(page, i)) << "line " << i + 1;
            EXPECT_GT(field.maxLength, 0) << "line " << i + 1;
            if (field.rule.Format == "?")
                continue;
            // Nothing on these pages is negative: no sales, share, count or cost below zero.
            EXPECT_EQ(core::leadingNumber(field.rule.MinValue), 0) << "line " << i + 1;
            const double maximum = core::leadingNumber(field.rule.MaxValue);
            if (field.rule.Format == "0%")
                EXPECT_EQ(maximum, 100) << "line " << i + 1;
            else
                EXPECT_TRUE(maximum >= 99999 && maximum < 2147483647) << "line " << i + 1 << ": " << maximum;
        }
        EXPECT_EQ(tags.size(), fields.size()) << "every field has a key of its own";
    }
}

TEST_P(MarketPagesData, EveryExampleValuePassesItsOwnFieldsRuleUnchanged)
{
    const bool newBusiness = GetParam();
    for (const DataPage& page : kPages) {
        SCOPED_TRACE(std::string(page.stem) + (newBusiness ? " new" : " existing"));
        const std::vector<core::FieldDefinition> fields = linkOf(page.stem, newBusiness);
        const std::vector<std::string> values = exampleOf(page.stem, newBusiness);
        ASSERT_EQ(values.size(), fields.size()) << "an example for every field of the largest grid";
        const std::vector<core::AnswerLine> lines =
            core::readAnswerLines(kTemplate + "Examples/e-" + wording(newBusiness) + "x" + page.stem + ".txt");
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(lines[i].key, fields[i].tag) << "line " << i + 2 << " is saved under its field's key";
            const core::FieldCheck check = core::checkField(values[i], fields[i].rule);
            EXPECT_TRUE(check.ok) << "line " << i + 2 << ": " << values[i];
            EXPECT_EQ(check.text, values[i]) << "line " << i + 2;
            EXPECT_FALSE(values[i].empty()) << "line " << i + 2;
            EXPECT_LE(values[i].size(), std::size_t(fields[i].maxLength)) << "line " << i + 2;
        }
    }
}

TEST_P(MarketPagesData, ExtraExampleNamesAreTheExamplesOwnNames)
{
    const bool newBusiness = GetParam();
    const std::string w = wording(newBusiness);
    const std::vector<std::string> markets = core::readTextLines(kTemplate + "Examples/e" + w + "xsq7.txt");
    const std::vector<std::string> q6 = exampleOf("q6", newBusiness);
    EXPECT_EQ(markets, std::vector<std::string>(q6.begin(), q6.begin() + 6)) << "Question 7 names Question 6's markets";

    const std::vector<std::string> statistics = core::readTextLines(kTemplate + "Examples/e" + w + "xsq8a.txt");
    const std::vector<std::string> q8 = exampleOf("q8", newBusiness);
    EXPECT_EQ(statistics, std::vector<std::string>(q8.begin() + 3, q8.end())) << "Question 8a names Question 8's statistics";
}

// The example's figures of row `row`, column `column` on a six-row grid after `names` names.
double figure(const std::vector<std::string>& values, std::size_t names, std::size_t column, std::size_t row)
{
    std::string text = values.at(names + 6 * column + row);
    std::erase_if(text, [](char c) { return c == '$' || c == ',' || c == '%'; });
    return std::stod(text);
}

TEST_P(MarketPagesData, ExampleFiguresAgreeAcrossThePages)
{
    const bool newBusiness = GetParam();
    // Question 6: the target markets' shares of a year's sales add up to 100% at most.
    const std::vector<std::string> q6 = exampleOf("q6", newBusiness);
    for (std::size_t c = 0; c < (q6.size() - 6) / 6; ++c) {
        double sum = 0;
        for (std::size_t r = 0; r < 6; ++r)
            sum += figure(q6, 6, c, r);
        EXPECT_LE(sum, 100) << "Question 6, column " << c;
    }
    // Question 7: the markets' shares of the targeted population, likewise.
    double population = 0;
    for (const std::string& share : exampleOf("q7", newBusiness))
        population += core::leadingNumber(share);
    EXPECT_LE(population, 100);

    // Question 5's first three segments are Question 8a's customer types: the market is the
    // count times the yearly spending, in every year the two pages share (Question 5 of an
    // existing business has This Year between Last Year and the projections).
    const std::vector<std::string> q5 = exampleOf("q5", newBusiness);
    const std::vector<std::string> q8a = exampleOf("q8a", newBusiness);
    for (std::size_t c8a = 0; c8a < q8a.size() / 6; ++c8a) {
        const std::size_t c5 = newBusiness || c8a == 0 ? c8a : c8a + 1;
        for (std::size_t type = 0; type < 3; ++type)
            EXPECT_EQ(figure(q5, 6, c5, type), figure(q8a, 0, c8a, 2 * type) * figure(q8a, 0, c8a, 2 * type + 1))
                << "customer type " << type << ", column " << c8a;
    }
}

INSTANTIATE_TEST_SUITE_P(Wordings, MarketPagesData, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "NewBusiness" : "ExistingBusiness"); });

// Question 15a's example shows these totals as its Advertising figures: a change here is a
// change there.
TEST(MarketPagesExamples, AdvertisingColumnTotalsAreTheOnesQuestion15aShows)
{
    const std::vector<std::pair<bool, std::vector<double>>> cases = {
        {true, {1200, 510, 710, 660, 310, 710, 660, 310, 510, 1150, 310, 310}},
        {false, {26100, 26800, 27400, 28000, 28700, 29300, 30000}},
    };
    for (const auto& [newBusiness, totals] : cases) {
        const std::vector<std::string> q9 = exampleOf("q9", newBusiness);
        std::vector<double> columns;
        for (std::size_t c = 0; c < (q9.size() - 6) / 6; ++c) {
            double sum = 0;
            for (std::size_t r = 0; r < 6; ++r)
                sum += figure(q9, 6, c, r);
            columns.push_back(sum);
        }
        EXPECT_EQ(columns, totals) << (newBusiness ? "new" : "existing");
    }
}

} // namespace
