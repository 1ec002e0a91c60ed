/*
 * Tests the page answer files against a session state that points at a fresh temporary folder. The
 * tests check the path made from the work folder, plan name and page stem, and the written form: a
 * bracketed caption, then key=value lines in Windows-1252 with CR LF. They also check how the two
 * readers split lines, what a missing file does to each reader, and that a failed write leaves the
 * earlier file as it was.
 */
#include "core/answer_file.h"
#include "core/runtime_error.h"
#include "core/session_state.h"
#include "core/text_file.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

using namespace core;
using namespace testfiles;

namespace {

class AnswerFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is reset before the plan name and folder are set, so no value from an earlier
        // test leaks in. TearDown resets it again for the tests that follow.
        resetSessionState();
        state().gsPlanName = "Acme";
        // The expected paths show a single slash between this folder and the file name.
        state().gsWorkFolder = folder_.path() + "/";
    }
    void TearDown() override { resetSessionState(); }

    TempFolder folder_;
};

TEST_F(AnswerFile, PathIsWorkFolderPlanNameAndStem)
{
    // The file name is the plan name, a hyphen, then "q" with the question number and any letter:
    // Question3a gives "Acme-q3a.txt".
    EXPECT_EQ(pageAnswerFilePath(PageId::Question10), folder_.path() + "/Acme-q10.txt");
    EXPECT_EQ(pageAnswerFilePath(PageId::Question3a), folder_.path() + "/Acme-q3a.txt");
}

TEST_F(AnswerFile, WritesCaptionThenKeyValueLinesInWindows1252WithCrLf)
{
    const std::string path = pageAnswerFilePath(PageId::Question2);
    writeAnswerFile(path, "Question 2 of 16",
                    {{"[FIELD2.1]", "Café Noël"},
                     {"[FIELD2.2]", ""},
                     {"[FIELD2.3]", "a=b=c"},
                     {"Sales\t", "$1,200"},
                     {"[FIELD2.5]", "Ω"}});
    // In the expected bytes, "é" becomes 0xE9 and "ë" becomes 0xEB. "Ω" has no Windows-1252 byte
    // and becomes "?". An empty value still writes "key=", and the key's tab is kept as given.
    EXPECT_EQ(readBytes(path),
              "[Question 2 of 16]\r\n"
              "[FIELD2.1]=Caf\xE9 No\xEBl\r\n"
              "[FIELD2.2]=\r\n"
              "[FIELD2.3]=a=b=c\r\n"
              "Sales\t=$1,200\r\n"
              "[FIELD2.5]=?\r\n");
}

// Each row is a file as found on disk and the answers the readers must take from it.
TEST_F(AnswerFile, ReadersSplitAtTheFirstEqualsAndSkipLinesWithoutOne)
{
    // The expected answers also give the values, in the same order, so one table checks both
    // readAnswerLines and readAnswerValues.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<AnswerLine> answers;
    } cases[] = {
        {"as written", "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n[FIELD1.5]=Acme\r\n",
         {{"[FIELD1.1]", "Retail"}, {"[FIELD1.5]", "Acme"}}},
        {"value holding =", "[Q]\r\nName=A=B\r\n", {{"Name", "A=B"}}},
        {"empty value and empty key", "[Q]\r\nName=\r\n=x\r\n", {{"Name", ""}, {"", "x"}}},
        {"tab before =", "[Q]\r\nSales\t=$5\r\n", {{"Sales\t", "$5"}}},
        {"line without = between answers", "[Q]\r\na=1\r\nstray text\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"LF line ends, last line unended", "[Q]\na=1\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"Windows-1252 bytes", "[Q]\r\nName=Caf\xE9\r\n", {{"Name", "Café"}}},
        {"caption only", "[Q]\r\n", {}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row writes to the same file name; writeBytes replaces the previous row's content.
        const std::string path = folder_ / "page.txt";
        writeBytes(path, c.bytes);
        EXPECT_EQ(readAnswerLines(path), c.answers);
        std::vector<std::string> values;
        for (const auto& a : c.answers)
            values.push_back(a.value);
        EXPECT_EQ(readAnswerValues(path), values);
    }
}

TEST_F(AnswerFile, MissingFileIsNothingByOrderAndAFailureByTag)
{
    const std::string path = pageAnswerFilePath(PageId::Question10);
    // A missing file gives readAnswerValues an empty list, while readAnswerLines throws
    // FileNotFound.
    EXPECT_TRUE(readAnswerValues(path).empty());
    try {
        readAnswerLines(path);
        ADD_FAILURE() << "a missing file was read";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::FileNotFound);
    }
}

TEST_F(AnswerFile, FailedWriteKeepsTheAnswersSavedBefore)
{
    const std::string path = pageAnswerFilePath(PageId::Question10);
    writeAnswerFile(path, "Question 10 of 16", {{"Loan\t", "$5,000"}});
    const std::string saved = readBytes(path);

    EXPECT_THROW(
        {
            FileSizeLimit limit(16);
            writeAnswerFile(path, "Question 10 of 16", {{"Loan\t", "$7,500"}, {"Grant\t", "$100"}});
        },
        RuntimeError);

    // Identical bytes show that the earlier file was neither truncated nor partly overwritten.
    EXPECT_EQ(readBytes(path), saved);
    EXPECT_EQ(readAnswerValues(path), std::vector<std::string>{"$5,000"});
}

} // namespace
