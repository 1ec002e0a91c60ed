/*
 * Tests the small text and file helpers in core: splitting a path into folder and name, dropping
 * trailing slashes, ASCII-only case folding and digit tests, building template file names, the two
 * ways of cutting text into lines, and reading whole files. The file-reading tests build their
 * inputs in a temporary folder from the fixtures. Every refusal must arrive as a RuntimeError
 * whose number and description name the file. readFileBytes and readTextFile are held to the same
 * outcomes.
 */
#include "core/ascii_text.h"
#include "core/path_parts.h"
#include "core/runtime_error.h"
#include "core/extra_example_file.h"
#include "core/template_file_name.h"
#include "core/text_file.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

using namespace core;

namespace {

TEST(PathParts, FolderAndNameOfAPath)
{
    // A bare name gets the folder "." and a file at the root gets "/". A trailing slash gives an
    // empty name, and the folder is the path without that slash.
    const struct {
        std::string path;
        std::string folder;
        std::string name;
    } cases[] = {
        {"/plans/Acme.QAW", "/plans", "Acme.QAW"},
        {"/plans/My Plans/Acme.QAW", "/plans/My Plans", "Acme.QAW"},
        {"/Acme.QAW", "/", "Acme.QAW"},
        {"Acme.QAW", ".", "Acme.QAW"},
        {"plans/Acme.QAW", "plans", "Acme.QAW"},
        {"/plans/Acmeb/", "/plans/Acmeb", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(nameOf(c.path), c.name) << c.path;
    }
    // Every run of trailing slashes goes, but a lone "/" stays as the root and the empty string
    // stays empty.
    EXPECT_EQ(withoutTrailingSlash("/plans/Acmeb/"), "/plans/Acmeb");
    EXPECT_EQ(withoutTrailingSlash("/plans//"), "/plans");
    EXPECT_EQ(withoutTrailingSlash("/plans"), "/plans");
    EXPECT_EQ(withoutTrailingSlash("/"), "/");
    EXPECT_EQ(withoutTrailingSlash(""), "");
}

TEST(AsciiText, CaseIsFoldedForAsciiLettersOnly)
{
    EXPECT_TRUE(equalsIgnoringCase("QUORVAPP.EXE", "quorvapp.exe"));
    EXPECT_TRUE(equalsIgnoringCase("-Q", "-q"));
    EXPECT_TRUE(equalsIgnoringCase("", ""));
    EXPECT_FALSE(equalsIgnoringCase("-q", "-ns"));
    EXPECT_FALSE(equalsIgnoringCase("Acme", "Acme "));
    EXPECT_FALSE(equalsIgnoringCase("[", "{"));               // 0x5B and 0x7B differ by the case bit
    EXPECT_FALSE(equalsIgnoringCase("\xC9", "\xE9"));         // É and é in Windows-1252 stay apart
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(isDigit(c));
    // '/' sits just below '0' and ':' just above '9', so these probe both edges of the digit
    // range; the last is a byte above 0x7F.
    for (const char c : {'/', ':', 'a', ' ', '\xB2'})
        EXPECT_FALSE(isDigit(c)) << c;
}

TEST(TemplateFileName, WordingAndKindLetterBeforeTheStem)
{
    // Each name is "e-", then a letter chosen by the bool ('n' for true, 'e' for false), then the
    // kind's letter, the stem and ".txt". For Link, "q10" and true that gives "e-" + "n" + "l" +
    // "q10" + ".txt".
    EXPECT_EQ(templateFileName(TemplateFile::Link, "q10", true), "e-nlq10.txt");
    EXPECT_EQ(templateFileName(TemplateFile::Link, "q10", false), "e-elq10.txt");
    EXPECT_EQ(templateFileName(TemplateFile::Instructions, "q3a", true), "e-niq3a.txt");
    EXPECT_EQ(templateFileName(TemplateFile::Example, "q4b", false), "e-exq4b.txt");
}

// The two ways of cutting a text into lines: the wizard's own files end lines anywhere a CR or
// LF stands; link files, answers forms and the string table end them only at LF.
TEST(TextLines, LoneCrEndsALineOnlyInTheWizardsOwnFiles)
{
    // A final line ending adds no empty line, so "a\r\nb\r\n" gives two lines and "\n" gives one
    // empty line. In "a\rb\r\n" the lone CR splits for splitLines but stays inside the line for
    // linesEndedByLf. Both readers drop a CR just before an LF or at the end of the text.
    const struct {
        std::string text;
        std::vector<std::string> anyEnd;
        std::vector<std::string> lfEnd;
    } cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        {"a\nb", {"a", "b"}, {"a", "b"}},
        {"a\rb\r\n", {"a", "b"}, {"a\rb"}},
        {"a\r\n\r\nb", {"a", "", "b"}, {"a", "", "b"}},
        {"a\r", {"a"}, {"a"}},
        {"\n", {""}, {""}},
    };
    for (const auto& c : cases) {
        // The printed text is quoted and escaped, so a failure shows which CRs and LFs the case
        // held.
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(splitLines(c.text), c.anyEnd);
        // The views point into c.text, which outlives them here; they are copied to strings only
        // to compare with the expected lines.
        const std::vector<std::string_view> views = linesEndedByLf(c.text);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.lfEnd);
    }
}

TEST(ReadingFiles, FailuresNameTheFile)
{
    testfiles::TempFolder folder;
    testfiles::writeBytes(folder / "plan.txt", "Caf\xe9\r\n");
    EXPECT_EQ(readFileBytes(folder / "plan.txt"), "Caf\xe9\r\n");
    // readFileBytes hands back the bytes unchanged, while readTextFile turns the one non-ASCII
    // byte into a two-byte sequence and keeps the CRLF as it is.
    EXPECT_EQ(readTextFile(folder / "plan.txt"), "Caf\xc3\xa9\r\n");

    // Files that never end, or end far beyond anything the wizard writes, are refused at once.
    const testfiles::PipeWithoutWriter pipe(folder / "pipe.txt");
    std::filesystem::create_symlink("/dev/zero", folder / "zero.txt");
    std::filesystem::create_symlink("/dev/null", folder / "null.txt");
    // The file is one byte over kLargestReadableFile, so the size refusal is reached with the
    // smallest excess.
    testfiles::writeSparseFile(folder / "huge.txt", "Question1=True\n", kLargestReadableFile + 1);
    const std::string notOrdinary = " (it is not an ordinary file but a pipe, a device or the like)";
    const std::string tooLarge = " (it is larger than any file the wizard writes)";

    // Only a missing file gives FileNotFound. The folder itself gives a bare access error, while
    // the pipe and both device links add the not-ordinary remark and the oversized file adds the
    // size remark.
    const struct {
        std::string path;
        ErrorNumber number;
        std::string description;
    } cases[] = {
        {folder / "missing.txt", ErrorNumber::FileNotFound, "File not found: " + (folder / "missing.txt")},
        {folder.path(), ErrorNumber::PathFileAccessError, "Path/File access error: " + folder.path()},
        {folder / "pipe.txt", ErrorNumber::PathFileAccessError, "Path/File access error: " + (folder / "pipe.txt") + notOrdinary},
        {folder / "zero.txt", ErrorNumber::PathFileAccessError, "Path/File access error: " + (folder / "zero.txt") + notOrdinary},
        {folder / "null.txt", ErrorNumber::PathFileAccessError, "Path/File access error: " + (folder / "null.txt") + notOrdinary},
        {folder / "huge.txt", ErrorNumber::PathFileAccessError, "Path/File access error: " + (folder / "huge.txt") + tooLarge},
    };
    for (const auto& c : cases) {
        // Both readers run on every case and must refuse identically. Reaching ADD_FAILURE means
        // no exception was thrown; an exception of another type escapes and fails the test.
        for (const auto& read : {readFileBytes, readTextFile}) {
            try {
                read(c.path);
                ADD_FAILURE() << c.path << " was read";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.number(), c.number);
                EXPECT_EQ(error.description(), c.description);
            }
        }
    }
}

// Together with the huge file above, this pins the size limit as inclusive: exactly
// kLargestReadableFile bytes is read, one byte more is refused.
TEST(ReadingFiles, FileOfTheLargestSizeReadIsReadWhole)
{
    testfiles::TempFolder folder;
    testfiles::writeSparseFile(folder / "large.txt", "[Question 2 of 16]\r\n", kLargestReadableFile);
    const std::string bytes = readFileBytes(folder / "large.txt");
    EXPECT_EQ(bytes.size(), kLargestReadableFile);
    // 20 is the length of the header written into the file, including its CRLF.
    EXPECT_EQ(bytes.substr(0, 20), "[Question 2 of 16]\r\n");
}

} // namespace
