#include "core/session_lifecycle.h"
#include "core/session_state.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>

using namespace core;
using namespace testfiles;

namespace {

// The folder a session would be kept in is checked before anything is opened. The tests run as
// root here, so the permission bits must refuse what the file system itself would let through.
TEST(SessionFolderProblem, FolderThatCannotTakeTheSessionIsNamedWithTheReason)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& plans)> arrange;
        const char* folder;   // below the plans folder ("" is the plans folder); nullptr: no problem
        std::string reason;   // "%" stands for the plans folder
    };
    const std::vector<Case> cases{
        {"a new session in a writable folder", [](const std::string&) {}, nullptr, ""},
        {"an existing work folder that takes files",
         [](const std::string& plans) { ::mkdir((plans + "/Acmeb").c_str(), 0777); }, nullptr, ""},
        {"a saved session beside its work folder",
         [](const std::string& plans) {
             writeBytes(plans + "/Acme.QAW", "\r\n");
             ::mkdir((plans + "/Acmeb").c_str(), 0777);
         },
         nullptr, ""},
        {"a file stands where the work folder goes",
         [](const std::string& plans) { writeBytes(plans + "/Acmeb", "not a folder"); }, "/Acmeb", "Not a directory"},
        {"a work folder without any write bit",
         [](const std::string& plans) { ::mkdir((plans + "/Acmeb").c_str(), 0555); }, "/Acmeb", "Permission denied"},
        {"a session folder without any write bit",
         [](const std::string& plans) { ::chmod(plans.c_str(), 0555); }, "", "Permission denied"},
        {"a read-only session file",
         [](const std::string& plans) {
             writeBytes(plans + "/Acme.QAW", "\r\n");
             ::chmod((plans + "/Acme.QAW").c_str(), 0444);
         },
         "/Acme.QAW", "Permission denied (the file \"%/Acme.QAW\" is read-only)"},
        {"a session file that is a link into a read-only folder",
         [](const std::string& plans) {
             ::mkdir((plans + "/shared").c_str(), 0777);
             writeBytes(plans + "/shared/Acme.QAW", "\r\n");
             ::chmod((plans + "/shared").c_str(), 0555);
             ::symlink("shared/Acme.QAW", (plans + "/Acme.QAW").c_str());
         },
         "/Acme.QAW", "Permission denied (the folder \"%/shared\" is read-only)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder plans;
        c.arrange(plans.path());

        const std::optional<FolderProblem> problem = sessionFolderProblem(plans / "Acme.QAW", plans / "Acmeb/");

        ::chmod(plans.path().c_str(), 0700);   // so that the folder can be removed
        ::chmod((plans / "shared").c_str(), 0700);
        ::chmod((plans / "Acmeb").c_str(), 0700);
        // The check leaves nothing behind in the folders it tried.
        for (const std::string& folder : {plans.path(), plans / "Acmeb"}) {
            if (!std::filesystem::is_directory(folder))
                continue;
            for (const std::string& name : namesIn(folder))
                EXPECT_NE(name.rfind(".wizard-write-check", 0), 0u) << folder << "/" << name;
        }
        if (!c.folder) {
            EXPECT_FALSE(problem) << problem->folder << ": " << problem->reason;
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->folder, plans.path() + c.folder);
        std::string reason = c.reason;
        if (const auto at = reason.find('%'); at != std::string::npos)
            reason.replace(at, 1, plans.path());
        EXPECT_EQ(problem->reason, reason);
    }
}

TEST(SessionFolderProblem, FolderThatTakesNoNewFilesEvenForRootIsRefused)
{
    TempFolder plans;
    ImmutableFile locked(plans.path());
    if (!locked.ok())
        GTEST_SKIP() << "this file system cannot make a folder immutable";

    const std::optional<FolderProblem> problem = sessionFolderProblem(plans / "Acme.QAW", plans / "Acmeb/");

    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->folder, plans.path());
    EXPECT_FALSE(problem->reason.empty());
}

// A session that the user gives up when the wizard closes.
class DeletingASession : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSessionState();
        SessionState& s = state();
        s.gsFileTitle = "Acme.QAW";
        s.gsPlanName = "Acme";
        s.gsSessionFile = plans / "Acme.QAW";
        s.gsWorkFolder = plans / "Acmeb/";
        writeBytes(s.gsSessionFile, "\r\n");
        ::mkdir(s.gsWorkFolder.c_str(), 0777);
        for (const char* name : {"Acme-q1.txt", "Acme-q3a.txt", "ACME-Q10.TXT"})
            writeBytes(s.gsWorkFolder + name, "[x]\r\n");
        writeBytes(plans / "Other.QAW", "\r\n");
    }
    void TearDown() override { resetSessionState(); }

    TempFolder plans;
};

TEST_F(DeletingASession, TakesTheSessionFileItsPageFilesAndItsEmptyWorkFolder)
{
    DeleteSession();

    EXPECT_EQ(namesIn(plans.path()), std::set<std::string>{"Other.QAW"});
    EXPECT_EQ(state().gsSessionFile, plans / "Acme.QAW");   // the state is left to the caller
}

TEST_F(DeletingASession, WorkFolderHoldingOtherFilesStaysWithThem)
{
    writeBytes(plans / "Acmeb/notes.txt", "mine");

    DeleteSession();

    EXPECT_EQ(namesIn(plans.path()), (std::set<std::string>{"Acmeb", "Other.QAW"}));
    EXPECT_EQ(namesIn(plans / "Acmeb"), std::set<std::string>{"notes.txt"});
}

} // namespace
