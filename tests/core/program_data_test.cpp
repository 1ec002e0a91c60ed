// The text files the program folder ships in Template/Instructions: every page's instruction
// file in both wordings, Welcome.txt and Finish.txt. A missing one ends the wizard when its
// page opens; a stray line end, control byte or UTF-8 sequence shows as garbage in the box.
#include "core/extra_example_file.h"
#include "core/instruction_text.h"
#include "core/link_file.h"
#include "core/page_catalogue.h"
#include "core/session_state.h"
#include "core/template_file_name.h"
#include "core/text_file.h"
#include "core/validation.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kInstructionFolder = WIZARD_SOURCE_DIR "/program/Template/Instructions/";

std::vector<std::string> shippedTextFiles()
{
    std::vector<std::string> names;
    for (const core::CatalogueEntry& page : core::pageCatalogue()) {
        const std::string stem(page.fileStem);
        names.push_back(core::instructionFileName(stem, false));
        names.push_back(core::instructionFileName(stem, true));
    }
    names.emplace_back("Welcome.txt");
    names.emplace_back("Finish.txt");
    return names;
}

// Offset of the first CR not followed by LF or LF not preceded by CR, or of the end when the
// last line has no line end.
std::optional<std::size_t> firstBadLineEnd(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return i;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return i;
    }
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        return bytes.size();
    return std::nullopt;
}

// Offset of the first byte that is no printable Windows-1252 character, tab or line end:
// control bytes, DEL and the five positions the code page leaves unassigned.
std::optional<std::size_t> firstNonTextByte(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool control = (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7f;
        const bool unassigned = b == 0x81 || b == 0x8d || b == 0x8f || b == 0x90 || b == 0x9d;
        if (control || unassigned)
            return i;
    }
    return std::nullopt;
}

// Offset of the first well-formed multi-byte UTF-8 sequence: a file saved as UTF-8 rather than
// Windows-1252 (each such sequence would show as two or three odd characters).
std::optional<std::size_t> firstUtf8Sequence(const std::string& bytes)
{
    auto continuation = [&](std::size_t i) {
        return i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xc0) == 0x80;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int extra = b >= 0xc2 && b <= 0xdf ? 1 : b >= 0xe0 && b <= 0xef ? 2 : b >= 0xf0 && b <= 0xf4 ? 3 : 0;
        bool sequence = extra > 0;
        for (int k = 1; sequence && k <= extra; ++k)
            sequence = continuation(i + static_cast<std::size_t>(k));
        if (sequence)
            return i;
    }
    return std::nullopt;
}

class ProgramDataText : public testing::TestWithParam<std::string> {};

TEST_P(ProgramDataText, IsNonEmptyWindows1252TextWithCrLfLineEnds)
{
    const std::string path = kInstructionFolder + GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is missing";
    const std::string bytes = testfiles::readBytes(path);
    ASSERT_FALSE(bytes.empty()) << path << " is empty";

    const auto badLineEnd = firstBadLineEnd(bytes);
    EXPECT_FALSE(badLineEnd) << "line end other than CR LF at byte " << *badLineEnd;
    const auto nonText = firstNonTextByte(bytes);
    EXPECT_FALSE(nonText) << "byte " << static_cast<int>(static_cast<unsigned char>(bytes[*nonText]))
                          << " at offset " << *nonText << " is not text";
    const auto utf8 = firstUtf8Sequence(bytes);
    EXPECT_FALSE(utf8) << "UTF-8 sequence at byte " << *utf8 << " (the file must be Windows-1252)";
}

std::string fileNameAsTestName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ProgramData, ProgramDataText, testing::ValuesIn(shippedTextFiles()),
                         fileNameAsTestName);

// The checks themselves, on bytes that a careless edit would leave behind.
TEST(ProgramDataChecks, FindTheFaultsTheyAreFor)
{
    EXPECT_FALSE(firstBadLineEnd("One\r\nTwo\r\n"));
    EXPECT_EQ(firstBadLineEnd("One\nTwo\r\n"), 3u);
    EXPECT_EQ(firstBadLineEnd("One\r\rTwo\r\n"), 3u);
    EXPECT_EQ(firstBadLineEnd("One\r\nTwo"), 8u);

    EXPECT_FALSE(firstNonTextByte("Caf\xe9 \x93quoted\x94\t$1,200\r\n"));
    EXPECT_EQ(firstNonTextByte(std::string("A\0B", 3)), 1u);
    EXPECT_EQ(firstNonTextByte("AB\x9d"), 2u);

    EXPECT_FALSE(firstUtf8Sequence("Caf\xe9 au lait, \x93quoted\x94"));
    EXPECT_EQ(firstUtf8Sequence("Caf\xc3\xa9"), 3u);
    EXPECT_EQ(firstUtf8Sequence("A \xe2\x80\x93 B"), 2u);
    EXPECT_EQ(firstUtf8Sequence("\xef\xbb\xbfText"), 0u);
}

// ---- Link files and example answers.
//
// Every page with typed fields has a link file in each wording with one line per field of its
// largest grid, and example answers whose lines go to those fields in order: each example
// value must carry its field's key and pass its field's rule as the field would show it, or
// the example view would show a value the user could never enter.

const std::string kTemplateFolder = WIZARD_SOURCE_DIR "/program/Template/";

struct LinkedPage {
    const char* stem;
    std::size_t newBusinessLines;    // fields of the largest grid, new business
    std::size_t existingLines;       // and existing business
    const char* exampleStem;         // the page whose example answers it shows
};

// Every page from Question 4 on; Questions 1 to 3a keep their keys in their designs. Question
// 12's files have no line for its computed cells.
const LinkedPage kLinkedPages[] = {
    {"q4", 50, 30, "q4"},      {"q4a", 50, 30, "q4a"},    {"q4b", 50, 30, "q4b"},
    {"q4c", 50, 30, "q4c"},    {"q4d", 50, 30, "q4"},     {"q5", 36, 48, "q5"},
    {"q6", 36, 42, "q6"},      {"q7", 6, 6, "q7"},        {"q8", 9, 9, "q8"},
    {"q8a", 30, 36, "q8a"},    {"q9", 78, 48, "q9"},      {"q10", 6, 6, "q10"},
    {"q11", 14, 14, "q11"},    {"q12", 37, 39, "q12"},    {"q12a", 32, 42, "q12a"},
    {"q12b", 36, 48, "q12b"},  {"q12c", 24, 32, "q12c"},  {"q13", 36, 48, "q13"},
    {"q14", 18, 24, "q14"},    {"q15", 54, 34, "q15"},    {"q15a", 78, 48, "q15a"},
    {"q15b", 91, 56, "q15b"},  {"q15c", 91, 56, "q15c"},  {"q15d", 24, 14, "q15d"},
    {"q15e", 13, 8, "q15e"},   {"q16", 39, 24, "q16"},
};

std::vector<core::FieldDefinition> linkDefinitions(const std::string& stem, bool newBusiness)
{
    const std::string name = core::templateFileName(core::TemplateFile::Link, stem, newBusiness);
    return core::parseLinkFile(testfiles::readBytes(kTemplateFolder + "Link/" + name), false, name);
}

// The key and value of every line of an answer-file-form file that has an "=".
std::vector<std::pair<std::string, std::string>> exampleAnswers(const std::string& stem, bool newBusiness)
{
    std::vector<std::pair<std::string, std::string>> answers;
    const std::string name = core::templateFileName(core::TemplateFile::Example, stem, newBusiness);
    for (const std::string& line : core::readTextLines(kTemplateFolder + "Examples/" + name))
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            answers.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    return answers;
}

std::vector<std::string> extraExampleLines(const std::string& stem, bool newBusiness)
{
    return core::readTextLines(kTemplateFolder + "Examples/" + core::extraExampleFileName(stem, newBusiness));
}

// An amount as the amount fields show it ("$1,200", "-$300") read back; nothing for any other text.
std::optional<std::int64_t> shownAmount(const std::string& text)
{
    std::size_t at = 0;
    const bool negative = text.rfind("-$", 0) == 0;
    if (negative)
        at = 2;
    else if (text.rfind('$', 0) == 0)
        at = 1;
    else
        return std::nullopt;
    std::int64_t value = 0;
    bool digits = false;
    for (; at < text.size(); ++at) {
        if (text[at] == ',')
            continue;
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
        digits = true;
    }
    if (!digits)
        return std::nullopt;
    return negative ? -value : value;
}

std::string amountShown(std::int64_t value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return (value < 0 ? "-$" : "$") + digits;
}

class LinkedPageData : public testing::TestWithParam<LinkedPage> {};

TEST_P(LinkedPageData, LinkFilesDefineTheLargestGridWithDistinctKeysAndSoundRules)
{
    const LinkedPage& page = GetParam();
    for (const bool newBusiness : {true, false}) {
        SCOPED_TRACE(core::templateFileName(core::TemplateFile::Link, page.stem, newBusiness));
        const std::vector<core::FieldDefinition> fields = linkDefinitions(page.stem, newBusiness);
        EXPECT_EQ(fields.size(), newBusiness ? page.newBusinessLines : page.existingLines);
        std::set<std::string> tags;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const core::FieldDefinition& field = fields[i];
            EXPECT_TRUE(tags.insert(field.tag).second) << "line " << i + 1 << ": key " << field.tag << " twice";
            const std::string& format = field.rule.Format;
            if (format == "?" || format == "*")
                continue;
            // Amounts, whole percentages and plain numbers, with whole bounds, the lower first.
            ASSERT_TRUE(format == "$#,#0;-$#,#0" || format == "0%" || format == "#") << "line " << i + 1 << ": " << format;
            EXPECT_GT(field.maxLength, 0) << "line " << i + 1;
            const auto bound = [](const std::string& text) {
                const bool negative = !text.empty() && text[0] == '-';
                const auto value = shownAmount("$" + text.substr(negative ? 1 : 0));
                return value ? std::optional<std::int64_t>(negative ? -*value : *value) : std::nullopt;
            };
            const auto low = bound(field.rule.MinValue);
            const auto high = bound(field.rule.MaxValue);
            ASSERT_TRUE(low && high) << "line " << i + 1 << ": bounds " << field.rule.MinValue << " " << field.rule.MaxValue;
            EXPECT_LT(*low, *high) << "line " << i + 1;
        }
    }
}

TEST_P(LinkedPageData, ExampleAnswersCarryTheirFieldsKeysAndPassTheirRulesAsShown)
{
    const LinkedPage& page = GetParam();
    for (const bool newBusiness : {true, false}) {
        SCOPED_TRACE(core::templateFileName(core::TemplateFile::Example, page.exampleStem, newBusiness));
        const std::vector<core::FieldDefinition> fields = linkDefinitions(page.exampleStem, newBusiness);
        const auto answers = exampleAnswers(page.exampleStem, newBusiness);
        // The example fills every field of the largest grid.
        ASSERT_EQ(answers.size(), fields.size());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const auto& [key, value] = answers[i];
            EXPECT_EQ(key, fields[i].tag) << "line " << i + 1;
            const core::FieldCheck check = core::checkField(value, fields[i].rule);
            EXPECT_TRUE(check.ok) << "line " << i + 1 << ": " << value;
            EXPECT_EQ(check.text, value) << "line " << i + 1 << ": shown otherwise";
            if (fields[i].maxLength > 0) {
                EXPECT_LE(static_cast<core::Long>(value.size()), fields[i].maxLength) << "line " << i + 1;
            }
        }
    }
}

std::string stemAsTestName(const testing::TestParamInfo<LinkedPage>& info)
{
    return info.param.stem;
}

INSTANTIATE_TEST_SUITE_P(ProgramData, LinkedPageData, testing::ValuesIn(kLinkedPages), stemAsTestName);

TEST(ProgramDataChecks, AmountsReadAndWriteAsTheFieldsShowThem)
{
    EXPECT_EQ(shownAmount("$1,200"), 1200);
    EXPECT_EQ(shownAmount("-$300"), -300);
    EXPECT_EQ(shownAmount("$0"), 0);
    for (const char* text : {"1200", "$", "$12x", "-300", ""})
        EXPECT_FALSE(shownAmount(text)) << text;
    EXPECT_EQ(amountShown(1234567), "$1,234,567");
    EXPECT_EQ(amountShown(-300), "-$300");
    EXPECT_EQ(amountShown(0), "$0");
}

// ---- The example plans across pages.
//
// Each wording's examples tell the story of one business: the figures that one page shows
// from another (value labels, computed cells) are those the other page's examples give.

constexpr int kNewColumns = 12;       // the months of Year 1
constexpr int kExistingColumns = 7;   // last year, this year and five projection years

int columnsOf(bool newBusiness)
{
    return newBusiness ? kNewColumns : kExistingColumns;
}

// The amounts of an example file's cells, row by row: the value of field
// names + lead + column x stride + row.
std::vector<std::int64_t> exampleRow(const std::string& stem, bool newBusiness, int names, int lead, int stride,
                                     int row)
{
    const auto answers = exampleAnswers(stem, newBusiness);
    std::vector<std::int64_t> values;
    for (int c = 0; c < columnsOf(newBusiness); ++c) {
        const std::size_t at = static_cast<std::size_t>(names + lead + c * stride + row);
        const std::optional<std::int64_t> value = at < answers.size() ? shownAmount(answers[at].second) : std::nullopt;
        EXPECT_TRUE(value) << stem << " field " << at;
        values.push_back(value.value_or(0));
    }
    return values;
}

std::vector<std::int64_t> plus(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

// The example cash sales of the products of Questions 4 to 4c, column by column: the
// eight products of Question 3's example plan (Question 4d, not in use, shows Question 4's).
std::vector<std::int64_t> exampleCashSales(bool newBusiness)
{
    std::vector<std::int64_t> sums(static_cast<std::size_t>(columnsOf(newBusiness)), 0);
    for (const char* stem : {"q4", "q4a", "q4b", "q4c"})
        for (const int row : {0, 2})
            sums = plus(sums, exampleRow(stem, newBusiness, 2, 0, 4, row));
    return sums;
}

std::vector<std::string> shown(const std::vector<std::int64_t>& values)
{
    std::vector<std::string> texts;
    for (const std::int64_t value : values)
        texts.push_back(amountShown(value));
    return texts;
}

TEST(ExamplePlans, Question3CountsTheProductsWhoseExampleSalesTheLaterPagesAddUp)
{
    for (const bool newBusiness : {true, false}) {
        const auto answers = exampleAnswers("q3", newBusiness);
        ASSERT_GE(answers.size(), 2u);
        EXPECT_EQ(answers[1], (std::pair<std::string, std::string>{"[FIELD3.2]", "8"})) << newBusiness;
    }
}

TEST(ExamplePlans, Question15sCashSalesAreTheExampleCashSalesOfTheProductSalesPages)
{
    for (const bool newBusiness : {true, false})
        EXPECT_EQ(extraExampleLines("q15", newBusiness), shown(exampleCashSales(newBusiness))) << newBusiness;
}

TEST(ExamplePlans, Question15ReceivesTheCapitalOfQuestion10)
{
    for (const bool newBusiness : {true, false}) {
        SCOPED_TRACE(newBusiness ? "new business" : "existing business");
        // Question 10: three source names, then their amounts; Owner Investment is one of them.
        const auto sources = exampleAnswers("q10", newBusiness);
        ASSERT_EQ(sources.size(), 6u);
        std::int64_t owners = 0;
        std::int64_t loans = 0;
        for (std::size_t k = 0; k < 3; ++k)
            (sources[k].second == "Owner Investment" ? owners : loans) += shownAmount(sources[k + 3].second).value_or(0);
        const auto total = [](const std::vector<std::int64_t>& row) {
            return std::accumulate(row.begin(), row.end(), std::int64_t{0});
        };
        // Question 15: five row names and the Beginning Cash Balance, then four cells a column.
        EXPECT_EQ(total(exampleRow("q15", newBusiness, 5, 1, 4, 1)), owners);
        EXPECT_EQ(total(exampleRow("q15", newBusiness, 5, 1, 4, 2)), loans);
    }
}

TEST(ExamplePlans, Question15asAdvertisingIsQuestion9sExampleTotals)
{
    for (const bool newBusiness : {true, false}) {
        // Question 9: six medium names, then six costs a column.
        std::vector<std::int64_t> totals(static_cast<std::size_t>(columnsOf(newBusiness)), 0);
        for (int row = 0; row < 6; ++row)
            totals = plus(totals, exampleRow("q9", newBusiness, 6, 0, 6, row));
        EXPECT_EQ(extraExampleLines("q15a", newBusiness), shown(totals)) << newBusiness;
    }
}

// Question 12 computes Accounts Receivable as the sales on account less the receipts of
// Question 15, and shows Question 15e's end inventory; its extra example file shows the same.
TEST(ExamplePlans, Question12sComputedFiguresFollowFromQuestions4To15e)
{
    for (const bool newBusiness : {true, false}) {
        SCOPED_TRACE(newBusiness ? "new business" : "existing business");
        std::vector<std::int64_t> salesOnAccount(static_cast<std::size_t>(columnsOf(newBusiness)), 0);
        for (const char* stem : {"q4", "q4a", "q4b", "q4c"})
            for (const int row : {1, 3})
                salesOnAccount = plus(salesOnAccount, exampleRow(stem, newBusiness, 2, 0, 4, row));
        const std::vector<std::int64_t> receipts = exampleRow("q15", newBusiness, 5, 1, 4, 0);
        const std::vector<std::int64_t> endInventory = exampleRow("q15e", newBusiness, 0, 1, 1, 0);
        std::vector<std::string> expected;
        if (newBusiness) {
            expected = {amountShown(std::accumulate(salesOnAccount.begin(), salesOnAccount.end(), std::int64_t{0})
                                    - std::accumulate(receipts.begin(), receipts.end(), std::int64_t{0})),
                        amountShown(endInventory.back())};
        } else {
            for (std::size_t c = 0; c < salesOnAccount.size(); ++c) {
                expected.push_back(amountShown(salesOnAccount[c] - receipts[c]));
                expected.push_back(amountShown(endInventory[c]));
            }
        }
        EXPECT_EQ(extraExampleLines("q12", newBusiness), expected);
    }
}

} // namespace
