/*
 * Tests the reading of a finished session's answers form, in which bracketed caption lines start
 * blocks and key=value lines fill them. The rows cover line ends of each kind and a leading byte
 * order mark, continuation lines, a last line cut short, and files that are not answers forms.
 * They also cover sortByCaption's question order and looksLikeFigure's test of figures. Each
 * table-driven test names its rows with SCOPED_TRACE, so a failure shows which row broke.
 */
#include "core/answers_form.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace core;
using namespace std::string_literals;

namespace core {

// Placed in namespace core so that gtest finds it through argument-dependent lookup, and a failed
// comparison prints each block as its caption and {key|value} pairs.
void PrintTo(const AnswerBlock& block, std::ostream* os)
{
    *os << "[" << block.caption << "]";
    for (const Answer& answer : block.answers)
        *os << " {" << answer.key << "|" << answer.value << "}";
}

} // namespace core

namespace {

// The rows fix these rules. Only the first = splits a line. A tab before the = is dropped from the
// key, so "Loans\t=" gives key "Loans" and an empty value. A caption starts a new block even right
// after an answer. A line with neither = nor caption joins the previous value after "\n", and
// blank lines inside it drop out. A block may hold no answers. Windows-1252 bytes 0xE9 and 0x80
// come out as the UTF-8 for "é" and "€".
TEST(AnswersForm, ParsesBlocksOfAFinishedSession)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<AnswerBlock> blocks;
    } cases[] = {
        {"two blocks, each followed by an empty line",
         "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n[FIELD1.5]=Acme\r\n\r\n"
         "[Question 3a of 16]\r\n[FIELD3a.x]=4\r\n\r\n",
         {{"Question 1 of 16", {{"[FIELD1.1]", "Retail"}, {"[FIELD1.5]", "Acme"}}},
          {"Question 3a of 16", {{"[FIELD3a.x]", "4"}}}}},
        {"only the first = splits the line",
         "[Question 1 of 16]\r\n[FIELD1.5]=A=B Trading\r\n",
         {{"Question 1 of 16", {{"[FIELD1.5]", "A=B Trading"}}}}},
        {"tab of a link-file key before the =, empty value",
         "[Question 10 of 16]\r\nOwner Cash\t=$12,000\r\nLoans\t=\r\n",
         {{"Question 10 of 16", {{"Owner Cash", "$12,000"}, {"Loans", ""}}}}},
        {"a caption right after an answer starts a new block; LF line ends",
         "[Question 2 of 16]\n[FIELD2.1]=x\n[Question 3 of 16]\n[FIELD3.1]=3\n",
         {{"Question 2 of 16", {{"[FIELD2.1]", "x"}}}, {"Question 3 of 16", {{"[FIELD3.1]", "3"}}}}},
        {"a text with line breaks continues the answer before it",
         "[Question 2 of 16]\r\n[FIELD2.3]=12 Main Street\r\nSuite 4\r\n\r\nSpringfield\r\n"
         "[FIELD2.4]=555\r\n",
         {{"Question 2 of 16",
           {{"[FIELD2.3]", "12 Main Street\nSuite 4\nSpringfield"}, {"[FIELD2.4]", "555"}}}}},
        {"a page without answers, blank lines between blocks",
         "[Conclusion]\r\n\r\n  \r\n\r\n[Question 4 of 16]\r\nJan\t=$1,200\r\n",
         {{"Conclusion", {}}, {"Question 4 of 16", {{"Jan", "$1,200"}}}}},
        {"Windows-1252 text becomes UTF-8",
         "[Question 2 of 16]\r\n[FIELD2.1]=Caf\xe9 \x80 Co\r\n",
         {{"Question 2 of 16", {{"[FIELD2.1]", "Caf\xc3\xa9 \xe2\x82\xac Co"}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswersForm form = parseAnswersForm(c.bytes);
        EXPECT_EQ(form.problem, AnswersFormProblem::None);
        EXPECT_EQ(form.blocks, c.blocks);
    }
}

TEST(AnswersForm, ReadsTheVariantsTheWizardReadsAsTheSameForm)
{
    // Every variant must give exactly these blocks. The byte order mark is skipped, and a lone CR
    // counts as a line end. The doubled CR in the last row is an empty line, which is ignored.
    const std::vector<AnswerBlock> expected = {
        {"Question 1 of 16", {{"[FIELD1.5]", "Acme"}}},
        {"Question 15 of 16", {{"[FIELD15.7]", "$334,500"}, {"[FIELD15.8]", "$0"}}}};
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", "[Question 1 of 16]\r\n[FIELD1.5]=Acme\r\n[Question 15 of 16]\r\n"
                  "[FIELD15.7]=$334,500\r\n[FIELD15.8]=$0\r\n"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF[Question 1 of 16]\r\n[FIELD1.5]=Acme\r\n"
                                  "[Question 15 of 16]\r\n[FIELD15.7]=$334,500\r\n[FIELD15.8]=$0\r\n"},
        {"LF", "[Question 1 of 16]\n[FIELD1.5]=Acme\n[Question 15 of 16]\n"
               "[FIELD15.7]=$334,500\n[FIELD15.8]=$0\n"},
        {"CR", "[Question 1 of 16]\r[FIELD1.5]=Acme\r[Question 15 of 16]\r"
               "[FIELD15.7]=$334,500\r[FIELD15.8]=$0\r"},
        {"byte order mark and CR", "\xEF\xBB\xBF[Question 1 of 16]\r[FIELD1.5]=Acme\r\r"
                                   "[Question 15 of 16]\r[FIELD15.7]=$334,500\r[FIELD15.8]=$0\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswersForm form = parseAnswersForm(c.bytes);
        EXPECT_EQ(form.problem, AnswersFormProblem::None);
        EXPECT_EQ(form.blocks, expected);
        // Each variant ends in its own line end, so nothing counts as cut.
        EXPECT_EQ(form.cutLastLine, "");
    }
}

// A last line with no line end is not parsed but returned in cutLastLine. A figure cut short, such
// as "$334" of "$334,500", is therefore never taken as an answer. In a CR LF file, a final lone CR
// does not end the line, so "[FIELD15.7]=$334,500" is cut and the block is left empty. A CR file
// ending in its CR is whole, and trailing blanks are not reported.
TEST(AnswersForm, ALastLineWithoutItsLineEndIsCutShortAndLeftOut)
{
    const std::string whole = "[Question 15 of 16]\r\n[FIELD15.7]=$334,500\r\n";
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Answer> answers;
        std::string cutLastLine;
    } cases[] = {
        {"whole", whole, {{"[FIELD15.7]", "$334,500"}}, ""},
        {"cut inside a figure", whole + "[FIELD15.8]=$334", {{"[FIELD15.7]", "$334,500"}}, "[FIELD15.8]=$334"},
        {"cut between CR and LF", "[Question 15 of 16]\r\n[FIELD15.7]=$334,500\r", {}, "[FIELD15.7]=$334,500"},
        {"cut inside a key", whole + "[FIELD15", {{"[FIELD15.7]", "$334,500"}}, "[FIELD15"},
        {"cut after blanks only", whole + "  ", {{"[FIELD15.7]", "$334,500"}}, ""},
        {"LF file cut", "[Question 15 of 16]\n[FIELD15.7]=$334,500\n[FIELD15.8]=$1", {{"[FIELD15.7]", "$334,500"}},
         "[FIELD15.8]=$1"},
        {"CR file ending in its CR", "[Question 15 of 16]\r[FIELD15.7]=$334,500\r", {{"[FIELD15.7]", "$334,500"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswersForm form = parseAnswersForm(c.bytes);
        EXPECT_EQ(form.problem, AnswersFormProblem::None);
        EXPECT_EQ(form.blocks, (std::vector<AnswerBlock>{{"Question 15 of 16", c.answers}}));
        EXPECT_EQ(form.cutLastLine, c.cutLastLine);
    }
}

// An empty file, or one holding only a line end, is Empty. A first line that is not a bracketed
// caption gives NoCaption, even when a caption follows later. Binary bytes such as NUL give
// NotText, even after a valid block.
TEST(AnswersForm, RecognisesFilesThatAreNotAnswersForms)
{
    const struct {
        const char* name;
        std::string bytes;
        AnswersFormProblem problem;
    } cases[] = {
        {"empty file", "", AnswersFormProblem::Empty},
        {"reset session file: one empty line", "\r\n", AnswersFormProblem::Empty},
        {"saved-session form", "Question1=True\r\nQuestion2=False\r\ngalngCashSales0,0=0\r\n",
         AnswersFormProblem::NoCaption},
        {"page answer lines without their caption", "[FIELD1.1]=Retail\r\n[Question 2 of 16]\r\n",
         AnswersFormProblem::NoCaption},
        {"plain prose", "Dear reader,\r\n[Question 1 of 16]\r\n", AnswersFormProblem::NoCaption},
        {"binary file", "PK\x03\x04\0\0[Question 1 of 16]\r\n"s,
         AnswersFormProblem::NotText},
        {"binary bytes after a valid block", "[Question 1 of 16]\r\nk=v\0\x01\r\n"s,
         AnswersFormProblem::NotText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswersForm form = parseAnswersForm(c.bytes);
        EXPECT_EQ(form.problem, c.problem);
        // No row that has a problem yields any blocks, not even the ones read before the problem
        // was found.
        EXPECT_TRUE(form.blocks.empty());
    }
}

TEST(AnswersForm, SectionsComeInQuestionOrder)
{
    // The order in which a finished session lists its page files, plus two same-named blocks.
    std::vector<AnswerBlock> blocks;
    for (const char* caption :
         {"Question 1 of 16", "Question 10 of 16", "Question 12a of 16", "Question 12 of 16",
          "Question 15e of 16", "Question 2 of 16", "Question 3a of 16", "Question 3 of 16",
          "Question 4 of 16", "Question 4b of 16", "Question 4a of 16"})
        blocks.push_back({caption, {}});
    // This second "Question 2 of 16" block has one answer, so it can be told apart from the first
    // after sorting.
    blocks.push_back({"Question 2 of 16", {{"second", "copy"}}});
    // Question numbers sort as numbers, so 10 follows 4. The plain caption comes before its
    // lettered ones (4, 4a, 4b). The two same-named blocks keep their input order.
    sortByCaption(blocks);
    std::vector<std::string> order;
    for (const AnswerBlock& block : blocks)
        order.push_back(block.caption + (block.answers.empty() ? "" : " (second)"));
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Question 1 of 16", "Question 2 of 16", "Question 2 of 16 (second)",
                         "Question 3 of 16", "Question 3a of 16", "Question 4 of 16",
                         "Question 4a of 16", "Question 4b of 16", "Question 10 of 16",
                         "Question 12 of 16", "Question 12a of 16", "Question 15e of 16"}));
}

// Accepted rows are digits with optional comma groups, an optional leading "-" and "$", an
// optional "%" and at most one inner decimal point. Rejected rows are an empty string, a sign or
// symbol alone, a leading or trailing point, two points, and trailing words.
TEST(AnswersForm, FiguresAreToldFromTexts)
{
    for (const char* figure : {"0", "2024", "$0", "$1,200", "-$3,400", "12%", "-5%", "12.5", "1,234,567"})
        EXPECT_TRUE(looksLikeFigure(figure)) << figure;
    for (const char* text : {"", "-", "$", "%", "-$", "Acme", "12 Main Street", "New Business",
                             "1.2.3", ".5", "5.", "$1,200 a month", "Q1"})
        EXPECT_FALSE(looksLikeFigure(text)) << text;
}

} // namespace
