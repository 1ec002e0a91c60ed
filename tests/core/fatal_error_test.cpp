/*
 * Tests the fatal-error report and the reading of instruction files: the exact text shown for an
 * error, and gsInstruction, which reads a file from Template/Instructions under the program folder
 * whole, converts it from Windows-1252 to UTF-8 with line ends kept, and finds it without regard
 * to case. For a missing file it returns an empty string after handing the handler a report
 * labelled gsInstruction with number 53. The fixture records each report in place of any other
 * handler and points the program folder at a temporary one.
 */
#include "core/fatal_error.h"
#include "core/instruction_text.h"
#include "core/program_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace core;

namespace {

struct Report {
    std::string label;
    std::string description;
    std::int32_t number = 0;
};

class RecordedFatalErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFatalErrorHandler([this](const std::string& label, const std::string& description, std::int32_t number) {
            reports.push_back({label, description, number});
        });
        // The process id in the name keeps test processes running at the same time from sharing a
        // folder.
        folder = std::filesystem::temp_directory_path() / ("wizard-fatal-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Template" / "Instructions");
        setProgramFolder(folder.string());
    }
    void TearDown() override
    {
        setFatalErrorHandler({});
        setProgramFolder("");
        std::filesystem::remove_all(folder);
    }
    void writeInstruction(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder / "Template" / "Instructions" / name, std::ios::binary) << bytes;
    }

    std::vector<Report> reports;
    std::filesystem::path folder;
};

TEST(FatalErrorMessage, ExactText)
{
    EXPECT_EQ(fatalErrorMessage("gsInstruction", "File not found", 53),
              "An error has occured in ''gsInstruction''\r\n"
              "Description : File not found\r\n"
              "Error Number : 53\r\n"
              "\r\n"
              "If the problem persists, write down where the error occured, the description of the"
              " error and error number. Contact technical support for assistance\r\n"
              "\r\n"
              "Select OK to close application.");
}

TEST_F(RecordedFatalErrors, MissingInstructionFileIsReportedAsGsInstruction)
{
    // An empty result alone cannot tell a missing file from an empty one; the report is what marks
    // the failure.
    EXPECT_EQ(gsInstruction("e-eiq10.txt"), "");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].label, "gsInstruction");
    EXPECT_EQ(reports[0].number, 53);
    EXPECT_NE(reports[0].description.find("e-eiq10.txt"), std::string::npos);
}

TEST_F(RecordedFatalErrors, InstructionFileIsReadWholeAsWindows1252WithLineEndsKept)
{
    writeInstruction("e-niq1.txt", "Caf\xe9 \x80" "5\r\nline two\r\n");
    writeInstruction("empty.txt", "");
    EXPECT_EQ(gsInstruction("e-niq1.txt"), "Caf\xc3\xa9 \xe2\x82\xac" "5\r\nline two\r\n");
    EXPECT_EQ(gsInstruction("empty.txt"), "");
    EXPECT_TRUE(reports.empty());
}

TEST_F(RecordedFatalErrors, InstructionFileNameIsFoundWithoutRegardToCase)
{
    writeInstruction("E-EIQ3A.TXT", "Months");
    EXPECT_EQ(gsInstruction(instructionFileName("q3a", false)), "Months");
    // New business puts "n" after "e-", the other wording "e", so q3a above gives e-eiq3a.txt,
    // matched to the upper-case file.
    EXPECT_EQ(instructionFileName("q15e", true), "e-niq15e.txt");
    EXPECT_TRUE(reports.empty());
}

} // namespace
