/*
 * Checks how link files are read: each tab-separated line yields a field's tag, maximum length and
 * a format, minimum and maximum rule, and a table of field rules is kept in session state. Fixture
 * tests get a temporary program folder holding an empty Template/Link folder, registered as the
 * program folder with session state reset, so linkFilePath resolves into it. Column tests call
 * parseLinkFile on bytes in memory, with a name that only appears in error messages. failureOf
 * captures the thrown RuntimeError so its number and description can be checked. Rule-table tests
 * seed gaFieldRule directly, call applyFieldRules or storeFieldRule, and read the formats back.
 */
#include "core/link_file.h"

#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/session_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::ErrorNumber;
using core::FieldDefinition;
using core::FieldRule;
using core::RuntimeError;

// A rule as one text, "format | minimum | maximum", so a mismatch shows all three.
std::string ruleText(const FieldRule& rule)
{
    // The separator keeps empty columns visible: a rule with format "?" and empty minimum and
    // maximum gives "? |  | ".
    return rule.Format + " | " + rule.MinValue + " | " + rule.MaxValue;
}

// A program folder of its own with an empty Template/Link folder.
class LinkFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing six X characters in place, so the pattern needs a writable
        // buffer; data() supplies one. The name has a space in it, so every path built from it has
        // one too.
        std::string pattern = (fs::temp_directory_path() / "link files XXXXXX").string();
        // A fatal assertion in SetUp ends the test before any path inside a folder that does not
        // exist is used.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::create_directories(linkFolder());
        core::setProgramFolder(folder_);
        // The reset clears any field rules an earlier test left in session state.
        core::resetSessionState();
    }
    void TearDown() override
    {
        // The program folder is unset before the directory is removed. The error_code overload of
        // remove_all keeps a failed removal from throwing out of TearDown.
        core::setProgramFolder("");
        core::resetSessionState();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string linkFolder() const { return folder_ + "/Template/Link"; }
    void writeLinkFile(const std::string& name, const std::string& bytes) const
    {
        // Binary mode writes CR LF bytes unchanged. The temporary stream is closed at the end of
        // this statement, so the file is complete before anything reads it.
        std::ofstream(linkFolder() + "/" + name, std::ios::binary) << bytes;
    }
    std::vector<std::string> filesInLinkFolder() const
    {
        std::vector<std::string> names;
        // directory_iterator gives no set order; callers compare against a single name, so order
        // does not matter.
        for (const auto& entry : fs::directory_iterator(linkFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string folder_;
};

// Runs f and returns a copy of the RuntimeError it throws. If nothing is thrown, it records a
// non-fatal failure and returns an error with a default number, so the caller's checks still run
// and report the mismatch. Exceptions of any other type propagate and fail the test.
RuntimeError failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e;
    }
    ADD_FAILURE() << "no RuntimeError thrown";
    return RuntimeError(ErrorNumber{});
}

// Three fields: a name, an amount and a percentage; CR LF line ends.
const std::string kThreeFields =
    "Business loan\t[LOAN.C]\t[LOAN]\t?\t30\t\t\r\n"
    "Loan amount\t[AMT.C]\t[AMT]\t$#,#0;-$#,#0\t12\t0\t5000000\r\n"
    "Share\t[PCT.C]\t[PCT]\t0%\t4\t-100\t100\r\n";

TEST_F(LinkFileTest, ReadsEveryLineInOrder)
{
    writeLinkFile("e-elq10.txt", kThreeFields);
    // With false, the file name is "e-el" + the key + ".txt", so "q10" reads e-elq10.txt.
    const auto fields = core::readLinkFile(core::linkFilePath("q10", false), false);
    ASSERT_EQ(fields.size(), 3u);
    // With false, the tag is the third column with its following tab kept: "[AMT]\t", not "[AMT]".
    EXPECT_EQ(fields[0].tag, "[LOAN]\t");
    EXPECT_EQ(fields[0].maxLength, 30);
    EXPECT_EQ(ruleText(fields[0].rule), "? |  | ");
    EXPECT_EQ(fields[1].tag, "[AMT]\t");
    EXPECT_EQ(fields[1].maxLength, 12);
    EXPECT_EQ(ruleText(fields[1].rule), "$#,#0;-$#,#0 | 0 | 5000000");
    EXPECT_EQ(fields[2].tag, "[PCT]\t");
    EXPECT_EQ(ruleText(fields[2].rule), "0% | -100 | 100");
}

TEST_F(LinkFileTest, CustomBusinessTypeTakesTheSecondColumnWithoutTab)
{
    writeLinkFile("e-elq10.txt", kThreeFields);
    // With true, the tag comes from the second column and no tab is kept.
    const auto fields = core::readLinkFile(core::linkFilePath("q10", false), true);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].tag, "[LOAN.C]");
    EXPECT_EQ(fields[1].tag, "[AMT.C]");
}

TEST_F(LinkFileTest, WordingChoosesTheFileAndNamesMatchWithoutRegardToCase)
{
    // Only an upper-case name is on disk here. The expected results show that linkFilePath returns
    // the name as it is on disk when one matches regardless of case, and the lower-case built name
    // when none matches, as for "q3a".
    writeLinkFile("E-NLQ10.TXT", "new\tc\tNEW\t?\t1\t\t\r\n");
    writeLinkFile("e-elq10.txt", "old\tc\tOLD\t?\t1\t\t\r\n");
    EXPECT_EQ(core::linkFilePath("q10", true), linkFolder() + "/E-NLQ10.TXT");
    EXPECT_EQ(core::linkFilePath("q3a", true), linkFolder() + "/e-nlq3a.txt");
    EXPECT_EQ(core::readLinkFile(core::linkFilePath("q10", true), false).at(0).tag, "NEW\t");
    EXPECT_EQ(core::linkFilePath("q10", false), linkFolder() + "/e-elq10.txt");
    EXPECT_EQ(core::readLinkFile(core::linkFilePath("q10", false), false).at(0).tag, "OLD\t");
}

TEST_F(LinkFileTest, MissingFileIsReportedByNameAndNotCreated)
{
    // Only a file for another key exists. Reading must fail with FileNotFound and name the path,
    // and must not create the missing file, so the folder still holds exactly one entry.
    writeLinkFile("e-elq11.txt", kThreeFields);
    const RuntimeError error = failureOf([] { core::readLinkFile(core::linkFilePath("q10", false), false); });
    EXPECT_EQ(error.number(), ErrorNumber::FileNotFound);
    EXPECT_NE(error.description().find("Template/Link/e-elq10.txt"), std::string::npos) << error.description();
    EXPECT_EQ(filesInLinkFolder(), std::vector<std::string>{"e-elq11.txt"});
}

TEST_F(LinkFileTest, UnreadableFileIsReportedByName)
{
    // A directory with the file's name exists, so opening it fails with PathFileAccessError rather
    // than FileNotFound.
    fs::create_directory(linkFolder() + "/e-elq10.txt");  // a folder where the file should be
    const RuntimeError error = failureOf([] { core::readLinkFile(core::linkFilePath("q10", false), false); });
    EXPECT_EQ(error.number(), ErrorNumber::PathFileAccessError);
    EXPECT_NE(error.description().find("e-elq10.txt"), std::string::npos) << error.description();
}

TEST(LinkFileColumns, LastColumnRunsToTheEndOfTheLineWithoutItsLineEnd)
{
    // The seventh column runs to the end of the line and keeps any further tabs. A CR LF or bare
    // LF ending is removed, and a last line without any line end is still read.
    const auto fields = core::parseLinkFile("a\tb\tc\tfmt\t5\tmin\tmax\twith\ttabs\r\n"
                                            "a\tb\tc\tfmt\t5\tmin\tbare LF\n"
                                            "a\tb\tc\tfmt\t5\tmin\tno line end",
                                            false, "test");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].rule.MaxValue, "max\twith\ttabs");
    EXPECT_EQ(fields[1].rule.MaxValue, "bare LF");
    EXPECT_EQ(fields[2].rule.MaxValue, "no line end");
}

TEST(LinkFileColumns, EmptyColumnsStayEmpty)
{
    // Six tabs give seven empty columns: the tag is "\t" without the custom-type flag and "" with
    // it, and the maximum length is 0.
    const auto fields = core::parseLinkFile("\t\t\t\t\t\t\r\n", false, "test");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].tag, "\t");
    EXPECT_EQ(fields[0].maxLength, 0);
    EXPECT_EQ(ruleText(fields[0].rule), " |  | ");
    EXPECT_EQ(core::parseLinkFile("\t\t\t\t\t\t\r\n", true, "test").at(0).tag, "");
}

TEST(LinkFileColumns, BytesAreWindows1252)
{
    // Each byte is read as Windows-1252 and stored as UTF-8, so every non-ASCII input byte becomes
    // a multi-byte sequence in the tag and the rule.
    const auto fields = core::parseLinkFile("Caf\xE9\tPr\xEAt\tPr\xEAt\t\x80#,#0\t5\t\xA3\t\xA5\r\n", false, "test");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].tag, "Pr\xC3\xAAt\t");
    EXPECT_EQ(ruleText(fields[0].rule), "\xE2\x82\xAC#,#0 | \xC2\xA3 | \xC2\xA5");
}

// One parameter: the text of the fifth column and the maximum length it must give.
struct MaxLengthCase {
    const char* column;
    core::Long expected;
};

// gtest prints the parameter in test names and failures. Quotes make leading and trailing spaces
// visible.
std::ostream& operator<<(std::ostream& out, const MaxLengthCase& c) { return out << '"' << c.column << '"'; }

class MaxLengthTest : public ::testing::TestWithParam<MaxLengthCase> {};

TEST_P(MaxLengthTest, ReadsTheFifthColumnAsANumber)
{
    // Only the fifth column changes between cases; the other columns are fixed and valid.
    const std::string line = std::string("x\tk\tk\t?\t") + GetParam().column + "\t\t\r\n";
    EXPECT_EQ(core::parseLinkFile(line, false, "test").at(0).maxLength, GetParam().expected)
        << '"' << GetParam().column << '"';
}

// Worked results: spaces are dropped ("  15  " gives 15, "1 2" gives 12); a leading number is
// taken ("30 chars" gives 30); text with no number gives 0; halves round to the even neighbour
// ("7.5" gives 8, "6.5" gives 6) and "6.6" gives 7; an exponent counts ("1e2" gives 100).
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxLengthTest,
    ::testing::Values(MaxLengthCase{"12", 12}, MaxLengthCase{"", 0}, MaxLengthCase{"0", 0},
                      MaxLengthCase{"  15  ", 15}, MaxLengthCase{"1 2", 12}, MaxLengthCase{"30 chars", 30},
                      MaxLengthCase{"abc", 0}, MaxLengthCase{"7.5", 8}, MaxLengthCase{"6.5", 6},
                      MaxLengthCase{"6.6", 7}, MaxLengthCase{"1e2", 100}));

TEST(LinkFileFailures, MaximumLengthOutOfRange)
{
    for (const char* column : {"-5", "1e10", "99999999999"}) {
        const std::string line = std::string("x\tk\tk\t?\t") + column + "\t\t\r\n";
        const RuntimeError error = failureOf([&] { core::parseLinkFile(line, false, "e-elq9.txt"); });
        EXPECT_EQ(error.number(), ErrorNumber::Overflow) << column;
        EXPECT_NE(error.description().find("e-elq9.txt, line 1"), std::string::npos) << error.description();
    }
}

TEST(LinkFileFailures, LineWithFewerThanSixTabsNamesFileAndLine)
{
    // A line with fewer than six tabs throws InputPastEndOfFile. An empty line between two others
    // is a line like any other.
    const std::vector<std::string> badSecondLines = {
        "a\tb\tc\td\te\tf\r\n",  // five tabs
        "\r\n",                  // an empty line counts as a line
        "no tabs at all\r\n",
    };
    for (const auto& bad : badSecondLines) {
        // Valid lines on both sides show that the reported number counts lines from 1 and points
        // at the bad middle line.
        const std::string bytes = "a\tb\tc\td\t1\tf\tg\r\n" + bad + "a\tb\tc\td\t1\tf\tg\r\n";
        const RuntimeError error = failureOf([&] { core::parseLinkFile(bytes, false, "e-elq8.txt"); });
        EXPECT_EQ(error.number(), ErrorNumber::InputPastEndOfFile);
        EXPECT_NE(error.description().find("e-elq8.txt, line 2"), std::string::npos) << error.description();
    }
}

TEST(LinkFileLines, FinalLineEndDoesNotMakeAnotherLine)
{
    // Empty input has no lines. A final CR LF does not start an empty line, which would fail for
    // lacking tabs, and a last line without a line end still counts.
    EXPECT_EQ(core::parseLinkFile("", false, "test").size(), 0u);
    EXPECT_EQ(core::parseLinkFile("a\tb\tc\td\t1\tf\tg\r\n", false, "test").size(), 1u);
    EXPECT_EQ(core::parseLinkFile("a\tb\tc\td\t1\tf\tg\r\na\tb\tc\td\t1\tf\tg", false, "test").size(), 2u);
}

TEST(LinkFileLines, ReadingStopsAtTheLineLimit)
{
    const std::string bytes = "a\tb\tL0\td\t1\tf\tg\r\n"
                              "a\tb\tL1\td\t1\tf\tg\r\n"
                              "beyond the fields: not a definition\r\n";
    // The fourth argument caps how many lines are read. With 2, the third line, which has no tabs,
    // is never parsed; with 3 it is parsed and throws.
    const auto fields = core::parseLinkFile(bytes, false, "test", 2);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].tag, "L1\t");
    EXPECT_THROW(core::parseLinkFile(bytes, false, "test", 3), RuntimeError);
}

// ---------------------------------------------------------------------------------------------
// The field rule table

class FieldRuleTableTest : public ::testing::Test {
protected:
    void SetUp() override { core::resetSessionState(); }
    void TearDown() override { core::resetSessionState(); }

    // A minimum of "1" and a maximum of "2" let the tests see that the whole rule is copied, not
    // only the format.
    static FieldDefinition definition(const std::string& format)
    {
        return FieldDefinition{"tag", 0, FieldRule{format, "1", "2"}, ""};
    }
    // The usual mapping: line i defines field i.
    static std::vector<int> firstFields(std::size_t count)
    {
        std::vector<int> indexes(count);
        for (std::size_t i = 0; i < count; ++i)
            indexes[i] = static_cast<int>(i);
        return indexes;
    }
    // Seeds the table as if a previous page had left these rules.
    static void setFormats(const std::vector<std::string>& formats)
    {
        core::state().gaFieldRule.clear();
        for (const auto& format : formats)
            core::state().gaFieldRule.push_back(FieldRule{format, "", ""});
    }
    static std::vector<std::string> formats()
    {
        std::vector<std::string> result;
        for (const auto& rule : core::state().gaFieldRule)
            result.push_back(rule.Format);
        return result;
    }
};

TEST_F(FieldRuleTableTest, EndsAtTheLastFieldOfThePage)
{
    using V = std::vector<std::string>;
    setFormats({"p0", "p1", "p2", "p3", "p4"});  // the previous page's rules
    const std::vector<FieldDefinition> fewer = {definition("a"), definition("b")};
    // The table ends at the highest index plus one, so five old entries shrink to two. Growing to
    // three also copies MaxValue, checked below.
    core::applyFieldRules(fewer, firstFields(fewer.size()));
    EXPECT_EQ(formats(), (V{"a", "b"}));

    const std::vector<FieldDefinition> more = {definition("x"), definition("y"), definition("z")};
    core::applyFieldRules(more, firstFields(more.size()));
    EXPECT_EQ(formats(), (V{"x", "y", "z"}));
    EXPECT_EQ(core::state().gaFieldRule[2].MaxValue, "2");
}

TEST_F(FieldRuleTableTest, SkippedFieldsGetNoRuleOfThePreviousPage)
{
    using V = std::vector<std::string>;
    setFormats({"p0", "p1", "p2", "p3", "p4", "p5", "p6"});
    const std::vector<FieldDefinition> definitions = {definition("a"), definition("b"), definition("c")};
    const std::vector<int> indexes = {0, 3, 4};
    // For indexes {0, 3, 4}, the table has five entries. Slots 1 and 2 get empty rules, not "p1"
    // and "p2".
    core::applyFieldRules(definitions, indexes);
    EXPECT_EQ(formats(), (V{"a", "", "", "b", "c"}));
}

TEST_F(FieldRuleTableTest, StoringARuleKeepsTheEntriesBeforeIt)
{
    using V = std::vector<std::string>;
    setFormats({"p0", "p1", "p2", "p3"});
    // Storing at index 1 drops every entry after it. Storing at 3 then pads slot 2 with an empty
    // rule.
    core::storeFieldRule(1, FieldRule{"one", "", ""});
    EXPECT_EQ(formats(), (V{"p0", "one"}));
    core::storeFieldRule(3, FieldRule{"three", "", ""});
    EXPECT_EQ(formats(), (V{"p0", "one", "", "three"}));
}

TEST_F(FieldRuleTableTest, RejectsIndexesThatCannotHoldARule)
{
    const std::vector<FieldDefinition> definitions = {definition("a"), definition("b")};
    const std::vector<int> tooFew = {0};
    // Fewer indexes than definitions, or a negative index, throw SubscriptOutOfRange.
    EXPECT_EQ(failureOf([&] { core::applyFieldRules(definitions, tooFew); }).number(),
              ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(failureOf([] { core::storeFieldRule(-1, FieldRule{}); }).number(), ErrorNumber::SubscriptOutOfRange);
}

} // namespace
