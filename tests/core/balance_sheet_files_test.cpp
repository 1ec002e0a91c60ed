// The data files the balance-sheet pages (Questions 12 to 14) ship in both wordings: link files
// with a line for every row-name box and every typed cell of the largest grid, example files
// whose every value passes its own rule, and Question 12's extra example files with a figure
// for every computed cell.
#include "core/answer_file.h"
#include "core/link_file.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "core/validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kTemplate = WIZARD_SOURCE_DIR "/program/Template/";
const std::string kAmount = "$#,#0;-$#,#0";

struct Page {
    std::string stem;
    std::string caption;
    int rows;
    int rowNameBoxes;         // the bottom rows
    int leadRows;             // top rows with a cell in the first column only
    bool computed;            // Question 12: rows 1 and 2 computed (first column, or every column)
    std::set<int> negative;   // rows that may hold a negative amount
};

const Page kPages[] = {
    {"q12", "Question 12 of 16", 7, 4, 0, true, {0}},   // an overdrawn account
    {"q12a", "Question 12a of 16", 6, 6, 1, false, {}},
    {"q12b", "Question 12b of 16", 6, 6, 0, false, {}},
    {"q12c", "Question 12c of 16", 4, 4, 0, false, {}},
    {"q13", "Question 13 of 16", 6, 6, 0, false, {}},
    {"q14", "Question 14 of 16", 3, 3, 0, false, {1, 2}},   // drawings, accumulated losses
};

// The grid row of every line of the link file: the boxes (-1), then the typed cells.
std::vector<int> rowsOfLines(const Page& page, bool newBusiness)
{
    std::vector<int> rows(static_cast<std::size_t>(page.rowNameBoxes), -1);
    const int columns = newBusiness ? 5 : 7;
    for (int c = 0; c < columns; ++c)
        for (int r = c == 0 ? 0 : page.leadRows; r < page.rows; ++r)
            if (!(page.computed && (r == 1 || r == 2) && (c == 0 || !newBusiness)))
                rows.push_back(r);
    return rows;
}

class BalanceSheetFiles : public testing::Test {
protected:
    void SetUp() override { core::resetSessionState(); }
    void TearDown() override { core::resetSessionState(); }

    // Whether a value passes its rule unchanged and without a message.
    bool passes(const core::FieldRule& rule, const std::string& value)
    {
        const core::FieldCheck check = core::checkField(value, rule);
        return check.text == value && check.ok && check.message.empty();
    }
};

TEST_F(BalanceSheetFiles, LinkAndExampleFilesCoverTheLargestGridWithValuesTheirRulesAccept)
{
    for (const Page& page : kPages) {
        for (const bool newBusiness : {true, false}) {
            const std::string wording = newBusiness ? "n" : "e";
            const std::string link = "e-" + wording + "l" + page.stem + ".txt";
            SCOPED_TRACE(link);
            const std::string bytes = core::readFileBytes(kTemplate + "Link/" + link);
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
            EXPECT_TRUE(bytes.ends_with("\r\n")) << "every line ends with CR LF";
            const std::vector<core::FieldDefinition> fields = core::parseLinkFile(bytes, false, link);
            const std::vector<int> rows = rowsOfLines(page, newBusiness);
            ASSERT_EQ(fields.size(), rows.size());

            std::set<std::string> tags;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const core::FieldRule& rule = fields[i].rule;
                tags.insert(fields[i].tag);
                if (rows[i] < 0) {
                    EXPECT_EQ(rule.Format, "?") << "line " << i + 1;
                    // The longest designed row name, "Certificate of Deposit/Other Investment Accts".
                    EXPECT_GE(fields[i].maxLength, 45) << "line " << i + 1;
                    continue;
                }
                EXPECT_EQ(rule.Format, kAmount) << "line " << i + 1;
                EXPECT_EQ(rule.MinValue, page.negative.contains(rows[i]) ? "-9999999" : "0") << "line " << i + 1;
                EXPECT_EQ(rule.MaxValue, "99999999") << "line " << i + 1;
            }
            EXPECT_EQ(tags.size(), fields.size()) << "every field has a key of its own";

            const std::string example = "e-" + wording + "x" + page.stem + ".txt";
            const std::vector<std::string> lines = core::readTextLines(kTemplate + "Examples/" + example);
            ASSERT_EQ(lines.size(), fields.size() + 1) << example;
            EXPECT_EQ(lines[0], "[" + page.caption + "]");
            const std::vector<core::AnswerLine> answers = core::answerLinesOf(lines);
            ASSERT_EQ(answers.size(), fields.size()) << example;
            for (std::size_t i = 0; i < answers.size(); ++i) {
                // Question 12 takes a row name only under its own key.
                EXPECT_EQ(answers[i].key, fields[i].tag) << example << " line " << i + 2;
                EXPECT_TRUE(passes(fields[i].rule, answers[i].value)) << example << " line " << i + 2 << ": "
                                                                      << answers[i].value;
            }
        }
    }
}

TEST_F(BalanceSheetFiles, ExtraExampleFilesGiveEveryComputedCellAnAmount)
{
    const core::FieldRule figure{kAmount, "0", "99999999"};
    for (const auto& [name, count] : {std::pair{"enxsq12.txt", 2u}, std::pair{"eexsq12.txt", 14u}}) {
        const std::string bytes = core::readFileBytes(kTemplate + "Examples/" + name);
        EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
        const std::vector<std::string> lines = core::readTextLines(kTemplate + "Examples/" + name);
        ASSERT_EQ(lines.size(), count) << name;
        for (const std::string& line : lines)
            EXPECT_TRUE(passes(figure, line)) << name << ": " << line;
    }
}

} // namespace
