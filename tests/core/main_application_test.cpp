/*
 * Checks building and starting the main application's command line. mainApplicationCommandLine
 * forms one string from the program folder, the executable name, a switch and the session path.
 * commandLineArguments splits that string back into an argument list, matching the executable
 * against the folder's files. StartMainApplication and spawnDetached start the program. Fixtures
 * give each test a temporary program folder whose name has a space. The start tests put a shell
 * script under the executable's name that records its process id, session id, an environment
 * variable and its arguments in started.txt, which the test reads and compares.
 */
#include "core/main_application.h"
#include "core/process_start.h"
#include "core/program_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using namespace core;
namespace fs = std::filesystem;

namespace {

const std::string kSpacedSession = "/home/ann/My Plans/Acme Bakery.QAW";

TEST(MainApplication, CommandLinesKeepTheirFixedTexts)
{
    // The session path is appended unquoted. The executable ends in upper-case EXE for Answers and
    // lower-case exe for NoAnswers, and an empty session leaves a trailing space after the switch.
    setProgramFolder("/opt/Quorvex 8");
    const struct {
        MainApplicationSwitch which;
        std::string session;
        std::string line;
    } cases[] = {
        {MainApplicationSwitch::Answers, kSpacedSession,
         "/opt/Quorvex 8/QUORVAPP.EXE -q /home/ann/My Plans/Acme Bakery.QAW"},
        {MainApplicationSwitch::NoAnswers, kSpacedSession,
         "/opt/Quorvex 8/QUORVAPP.exe -ns /home/ann/My Plans/Acme Bakery.QAW"},
        {MainApplicationSwitch::NoAnswers, "", "/opt/Quorvex 8/QUORVAPP.exe -ns "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainApplicationCommandLine(c.which, c.session), c.line);
    // Failed EXPECTs are non-fatal, so this reset still runs.
    setProgramFolder("");
}

// A program folder of its own (its name has a space in it) for each test.
class MainApplicationFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "program folder XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        setProgramFolder(folder_);
    }
    void TearDown() override
    {
        setProgramFolder("");
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    void writeFile(const std::string& name, const std::string& text, fs::perms perms) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        // Permissions are set after writing, so a mode without write or execute bits still leaves
        // the content in place.
        fs::permissions(path(name), perms);
    }

    std::string folder_;
};

using MainApplicationArguments = MainApplicationFolder;

TEST_F(MainApplicationArguments, ExecutableSwitchAndSessionPathAsOneArgument)
{
    // Only a lower-case file exists while the command line writes the name in upper case. The
    // expected first argument is the on-disk path, so the match ignores case.
    writeFile("quorvapp.exe", "", fs::perms::owner_all);
    const std::string exe = path("quorvapp.exe");
    const struct {
        MainApplicationSwitch which;
        std::string session;
        std::vector<std::string> args;
    } cases[] = {
        {MainApplicationSwitch::Answers, kSpacedSession, {exe, "-q", kSpacedSession}},
        {MainApplicationSwitch::NoAnswers, kSpacedSession, {exe, "-ns", kSpacedSession}},
        {MainApplicationSwitch::NoAnswers, "", {exe, "-ns"}},
        // Words of the path that look like a switch or an executable stay in the path.
        {MainApplicationSwitch::Answers, "/srv/Plan -q old.exe copy.QAW",
         {exe, "-q", "/srv/Plan -q old.exe copy.QAW"}},
    };
    // Everything after the switch is one argument, even words such as "-q" or "old.exe".
    for (const auto& c : cases)
        EXPECT_EQ(commandLineArguments(mainApplicationCommandLine(c.which, c.session)), c.args)
            << c.session;
}

TEST_F(MainApplicationArguments, MissingExecutableKeepsItsWrittenName)
{
    // With no matching file, the first argument keeps the name exactly as the command line wrote
    // it.
    EXPECT_EQ(commandLineArguments(mainApplicationCommandLine(MainApplicationSwitch::NoAnswers, "")),
              (std::vector<std::string>{path("QUORVAPP.exe"), "-ns"}));
}

// The stand-in for the main planning application writes, into started.txt beside itself: its
// process id, its session id, the variable QUORVAPP_TEST_MARK, then one line per argument.
class MainApplicationStart : public MainApplicationFolder {
protected:
    void SetUp() override
    {
        MainApplicationFolder::SetUp();
        // The script passes the words of /proc/$$/stat to sid, whose sixth parameter is the
        // session id. It writes to a .part file and then renames it, so started.txt appears only
        // once complete.
        writeFile("QUORVAPP.EXE",
                  "#!/bin/sh\n"
                  "out=\"$(dirname \"$0\")/started.txt\"\n"
                  "sid() { echo \"$6\"; }\n"
                  "{\n"
                  "  echo \"$$\"\n"
                  "  read -r stat < /proc/$$/stat\n"
                  "  sid $stat\n"
                  "  printf '%s\\n' \"$QUORVAPP_TEST_MARK\"\n"
                  "  for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
                  "} > \"$out.part\"\n"
                  "mv \"$out.part\" \"$out\"\n",
                  fs::perms::owner_all);
        ::setenv("QUORVAPP_TEST_MARK", "inherited environment", 1);
    }
    void TearDown() override
    {
        ::unsetenv("QUORVAPP_TEST_MARK");
        MainApplicationFolder::TearDown();
    }

    // The lines of started.txt once the stand-in has written it (empty after 10 s without it).
    std::vector<std::string> waitForStartedLines() const
    {
        // Polls every 10 ms for up to 1000 rounds, about 10 s; if the file never appears, the
        // stream fails and the result is empty.
        for (int i = 0; i < 1000 && !fs::exists(path("started.txt")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(path("started.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // True once the process has ended and its exit status was collected (no zombie is left);
    // false when it is still running or still waits to be collected after 10 s.
    static bool collectedWithin10s(pid_t pid)
    {
        for (int i = 0; i < 1000; ++i) {
            siginfo_t info{};
            // WNOHANG returns at once, and WNOWAIT leaves a finished child uncollected. ECHILD
            // means this process has no such child left to wait for, so no zombie of it remains
            // here; a running or uncollected child returns 0 and the loop keeps polling.
            if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == -1
                && errno == ECHILD)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(MainApplicationStart, StartsTheProgramWithBothCommandLines)
{
    const struct {
        MainApplicationSwitch which;
        std::string session;
        std::vector<std::string> args;
    } cases[] = {
        {MainApplicationSwitch::Answers, kSpacedSession, {"-q", kSpacedSession}},
        {MainApplicationSwitch::NoAnswers, kSpacedSession, {"-ns", kSpacedSession}},
        {MainApplicationSwitch::NoAnswers, "", {"-ns"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.session);
        // Removing the previous case's file keeps the wait from reading stale lines.
        fs::remove(path("started.txt"));
        ASSERT_TRUE(StartMainApplication(mainApplicationCommandLine(c.which, c.session)));
        const std::vector<std::string> lines = waitForStartedLines();
        ASSERT_GE(lines.size(), 3u) << "the program did not start";
        const pid_t pid = std::stoi(lines[0]);
        // A session id equal to the process id shows the program called setsid and leads its own
        // session.
        EXPECT_EQ(lines[1], lines[0]) << "the program leads a session of its own";
        EXPECT_EQ(lines[2], "inherited environment");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), c.args);
        EXPECT_TRUE(collectedWithin10s(pid)) << "the ended program stays behind as a zombie";
    }
}

using MainApplicationStartFailure = MainApplicationFolder;

TEST_F(MainApplicationStartFailure, ProgramThatCannotBeStarted)
{
    // StartMainApplication must fail in every case. spawnDetached reports ENOENT for a missing
    // file and EACCES for a file without execute permission or a directory of that name.
    const struct {
        const char* name;
        std::function<void()> prepare;
        int error;
    } cases[] = {
        {"missing executable", [] {}, ENOENT},
        {"not executable",
         [this] { writeFile("QUORVAPP.EXE", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write); },
         EACCES},
        {"a folder of that name", [this] { fs::create_directory(path("quorvapp.exe")); }, EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both spellings are removed because lookup ignores case and the previous case may have
        // left either one.
        fs::remove_all(path("QUORVAPP.EXE"));
        fs::remove_all(path("quorvapp.exe"));
        c.prepare();
        const std::string line = mainApplicationCommandLine(MainApplicationSwitch::NoAnswers, "");
        EXPECT_FALSE(StartMainApplication(line));
        EXPECT_EQ(spawnDetached(commandLineArguments(line)), c.error);
    }
    // An empty argument list is rejected with EINVAL before anything is started.
    EXPECT_EQ(spawnDetached({}), EINVAL);
}

} // namespace
