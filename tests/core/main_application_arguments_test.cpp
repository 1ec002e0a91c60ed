/*
 * Checks the command-line parsing of the main application. parseMainApplicationArguments turns
 * arguments into a switch and a session path. switchForOpenedFile picks a switch from the first
 * line of a file opened without one. parseMainApplicationCommandLine sorts a whole command line
 * into help, an export command or a window request. Each test loops over a table of argument
 * vectors and expected results, printing the arguments on failure.
 */
#include "core/main_application_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace core;

namespace {

// A session path with spaces checks that words a shell split apart are joined back with single
// spaces.
const std::string kSpacedSession = "/home/ann/My Plans/Acme Bakery.QAW";

TEST(MainApplication, ArgumentsItUnderstands)
{
    using Request = std::optional<MainApplicationRequest>;
    // An unknown switch gives no request. The switch letter is matched regardless of case, so "-Q"
    // equals "-q". A path given without any switch opens with NoAnswers and switchGiven false.
    const struct {
        std::vector<std::string> args;
        Request request;
    } cases[] = {
        {{}, MainApplicationRequest{MainApplicationSwitch::NoAnswers, ""}},
        {{"-ns"}, MainApplicationRequest{MainApplicationSwitch::NoAnswers, ""}},
        {{"-ns", kSpacedSession}, MainApplicationRequest{MainApplicationSwitch::NoAnswers, kSpacedSession}},
        {{"-q", kSpacedSession}, MainApplicationRequest{MainApplicationSwitch::Answers, kSpacedSession}},
        {{"-Q", "/p/a.QAW"}, MainApplicationRequest{MainApplicationSwitch::Answers, "/p/a.QAW"}},
        // The path split at its spaces by a shell is joined again.
        {{"-q", "/home/ann/My", "Plans/Acme", "Bakery.QAW"},
         MainApplicationRequest{MainApplicationSwitch::Answers, kSpacedSession}},
        {{"-x", "/p/a.QAW"}, std::nullopt},
        // A plan opened from the file manager: the file without a switch, kept whole.
        {{"/p/a.QAW"}, MainApplicationRequest{MainApplicationSwitch::NoAnswers, "/p/a.QAW", false}},
        {{"/home/ann/My", "Plans/Acme", "Bakery.QAW"},
         MainApplicationRequest{MainApplicationSwitch::NoAnswers, kSpacedSession, false}},
    };
    for (const auto& c : cases) {
        const Request request = parseMainApplicationArguments(c.args);
        // A fatal assertion stops at the first case whose presence differs, before the optional is
        // dereferenced.
        ASSERT_EQ(request.has_value(), c.request.has_value()) << ::testing::PrintToString(c.args);
        if (request) {
            EXPECT_EQ(request->which, c.request->which);
            EXPECT_EQ(request->sessionFile, c.request->sessionFile);
            EXPECT_EQ(request->switchGiven, c.request->switchGiven);
        }
    }
}

TEST(MainApplication, APlanOpenedWithoutASwitchIsShownByWhatItHolds)
{
    // A first line that starts with "Question1=" in any case, after leading spaces and with a
    // trailing CR allowed, gives NoAnswers. Anything else gives Answers, including a line with no
    // "=" after the key, an empty line and binary bytes.
    const struct {
        std::string firstLine;
        MainApplicationSwitch which;
    } cases[] = {
        {"Question1=True", MainApplicationSwitch::NoAnswers},  // a kept session, as the wizard writes it
        {"QUESTION1=False\r", MainApplicationSwitch::NoAnswers},
        {"  question1=", MainApplicationSwitch::NoAnswers},
        {"[Question 1 of 16]", MainApplicationSwitch::Answers},  // a finished answers form
        {"Question1 True", MainApplicationSwitch::Answers},
        {"", MainApplicationSwitch::Answers},                   // an empty file: the plan window says why
        {"\x89PNG", MainApplicationSwitch::Answers},
    };
    for (const auto& c : cases)
        EXPECT_EQ(switchForOpenedFile(c.firstLine), c.which) << c.firstLine;
}

TEST(MainApplication, CommandsOfTheWholeCommandLine)
{
    using Command = MainApplicationCommand;
    // "--help" wins and the arguments after it are ignored. An export command takes exactly the
    // next two arguments, used as written even when they look like switches; any other count
    // leaves it not understood, with both paths empty. Long commands match only in lower case: any
    // other case, an empty argument or "-x" is an unknown switch, giving ShowWindow not
    // understood.
    const struct {
        std::vector<std::string> args;
        Command command;
        bool understood;
        std::string output;       // WriteCsv, WritePdf, WriteXlsx
        std::string answersFile;  // WriteCsv, WritePdf, WriteXlsx
    } cases[] = {
        {{"--help"}, Command::ShowHelp, true, "", ""},
        {{"--help", "-q", "/p/a.QAW"}, Command::ShowHelp, true, "", ""},  // what follows is not read
        {{"--csv", "out", kSpacedSession}, Command::WriteCsv, true, "out", kSpacedSession},
        {{"--pdf", "/p/plan.pdf", "/p/a.QAW"}, Command::WritePdf, true, "/p/plan.pdf", "/p/a.QAW"},
        {{"--xlsx", "/p/plan.xlsx", kSpacedSession}, Command::WriteXlsx, true, "/p/plan.xlsx", kSpacedSession},
        // Paths that look like switches are still the command's paths.
        {{"--pdf", "--help", "-q"}, Command::WritePdf, true, "--help", "-q"},
        {{"--csv", "", ""}, Command::WriteCsv, true, "", ""},
        // A script command takes exactly two paths, never joined from split words.
        {{"--csv"}, Command::WriteCsv, false, "", ""},
        {{"--csv", "out"}, Command::WriteCsv, false, "", ""},
        {{"--pdf", "/p/plan.pdf"}, Command::WritePdf, false, "", ""},
        {{"--pdf", "/p/My", "Plans/plan.pdf", "/p/a.QAW"}, Command::WritePdf, false, "", ""},
        {{"--xlsx", "/p/plan.xlsx"}, Command::WriteXlsx, false, "", ""},
        {{"--xlsx", "/p/My", "Plans/plan.xlsx", "/p/a.QAW"}, Command::WriteXlsx, false, "", ""},
        // The long commands keep their case; in another case they are unknown switches.
        {{"--HELP"}, Command::ShowWindow, false, "", ""},
        {{"--Csv", "out", "/p/a.QAW"}, Command::ShowWindow, false, "", ""},
        {{"--XLSX", "/p/plan.xlsx", "/p/a.QAW"}, Command::ShowWindow, false, "", ""},
        {{"-x"}, Command::ShowWindow, false, "", ""},
        {{""}, Command::ShowWindow, false, "", ""},
        {{}, Command::ShowWindow, true, "", ""},
        {{"-q", "/p/a.QAW"}, Command::ShowWindow, true, "", ""},
        {{"/p/--csv"}, Command::ShowWindow, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const MainApplicationCommandLine line = parseMainApplicationCommandLine(c.args);
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.understood, c.understood);
        EXPECT_EQ(line.output, c.output);
        EXPECT_EQ(line.answersFile, c.answersFile);
    }
}

TEST(MainApplication, AWindowIsAskedForAsTheSwitchesSay)
{
    // For ShowWindow, the window member holds the same request that parseMainApplicationArguments
    // gives: split words are joined again, and a bare file path has switchGiven false. An empty
    // command line has switchGiven true.
    const struct {
        std::vector<std::string> args;
        MainApplicationRequest window;
    } cases[] = {
        {{}, {MainApplicationSwitch::NoAnswers, "", true}},
        {{"-Q", "/home/ann/My", "Plans/Acme", "Bakery.QAW"}, {MainApplicationSwitch::Answers, kSpacedSession, true}},
        {{"-ns", "/p/a.QAW"}, {MainApplicationSwitch::NoAnswers, "/p/a.QAW", true}},
        {{"/p/a.QAW"}, {MainApplicationSwitch::NoAnswers, "/p/a.QAW", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const MainApplicationCommandLine line = parseMainApplicationCommandLine(c.args);
        ASSERT_EQ(line.command, MainApplicationCommand::ShowWindow);
        ASSERT_TRUE(line.understood);
        EXPECT_EQ(line.window.which, c.window.which);
        EXPECT_EQ(line.window.sessionFile, c.window.sessionFile);
        EXPECT_EQ(line.window.switchGiven, c.window.switchGiven);
    }
}

} // namespace
