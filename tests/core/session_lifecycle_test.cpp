/*
 * Tests how a session is checked, deleted and opened, all through the one global state reached by
 * state() and cleared by resetSessionState. The folder checks call sessionFolderProblem on
 * temporary folders arranged case by case, while the deletion and opening tests arrange files and
 * then inspect what remains on disk. The opening tests fill the state with one seed and expect
 * another seed's values or the defaults, so that a value taken from the wrong source shows as a
 * mismatch. The messages the code shows are caught by the fixture's handler and checked alongside
 * the state.
 */
#include "session_fixture.h"

#include <optional>

namespace {

// The folder a session would be kept in is checked before anything is opened. The tests run as
// root here, so the permission bits must refuse what the file system itself would let through.
TEST(SessionFolderProblem, FolderThatCannotTakeTheSessionIsNamedWithTheReason)
{
    // One arrangement of the plans folder, with the folder the check must name and the reason it
    // must give.
    struct Case {
        const char* what;
        std::function<void(const std::string& plans)> arrange;
        // nullptr means the check must find no problem at all.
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
             // The link's target is given relative to the plans folder, and the expected reason
             // names the target's read-only folder, not the folder that holds the link.
             writeBytes(plans + "/shared/Acme.QAW", "\r\n");
             ::chmod((plans + "/shared").c_str(), 0555);
             ::symlink("shared/Acme.QAW", (plans + "/Acme.QAW").c_str());
         },
         "/Acme.QAW", "Permission denied (the folder \"%/shared\" is read-only)"},
    };
    // Each case gets a fresh TempFolder, so the permissions and files of one case never reach the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder plans;
        c.arrange(plans.path());

        // The work folder is passed with a trailing slash, the same form the session state keeps
        // it in.
        const std::optional<FolderProblem> problem = sessionFolderProblem(plans / "Acme.QAW", plans / "Acmeb/");

        ::chmod(plans.path().c_str(), 0700);   // so that the folder can be removed
        ::chmod((plans / "shared").c_str(), 0700);
        ::chmod((plans / "Acmeb").c_str(), 0700);
        // The check leaves nothing behind in the folders it tried.
        for (const std::string& folder : {plans.path(), plans / "Acmeb"}) {
            // The work folder may be absent, as with a new session, or a plain file may stand in
            // its place; either way there is nothing to list.
            if (!std::filesystem::is_directory(folder))
                continue;
            // rfind with position 0 is a prefix test, so any name that begins with
            // ".wizard-write-check" fails here.
            for (const std::string& name : namesIn(folder))
                EXPECT_NE(name.rfind(".wizard-write-check", 0), 0u) << folder << "/" << name;
        }
        if (!c.folder) {
            // The streamed message is evaluated only when the expectation fails, which means
            // problem holds a value whenever it is dereferenced.
            EXPECT_FALSE(problem) << problem->folder << ": " << problem->reason;
            continue;
        }
        // An ASSERT returns from the whole test, so the remaining cases would not run after a
        // missing problem.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->folder, plans.path() + c.folder);
        std::string reason = c.reason;
        // Only the first '%' is replaced; for example "%/Acme.QAW" becomes the plans path followed
        // by "/Acme.QAW".
        if (const auto at = reason.find('%'); at != std::string::npos)
            reason.replace(at, 1, plans.path());
        EXPECT_EQ(problem->reason, reason);
    }
}

TEST(SessionFolderProblem, FolderThatTakesNoNewFilesEvenForRootIsRefused)
{
    TempFolder plans;
    ImmutableFile locked(plans.path());
    // When ok() is false the folder could not be locked, so the test is skipped rather than
    // failed.
    if (!locked.ok())
        GTEST_SKIP() << "this file system cannot make a folder immutable";

    const std::optional<FolderProblem> problem = sessionFolderProblem(plans / "Acme.QAW", plans / "Acmeb/");

    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->folder, plans.path());
    // The wording depends on the file system, so only the presence of a reason is checked.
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
        // The names mix their case, for example "ACME-Q10.TXT", and every one of them is expected
        // to go, so the deletion matches the page names without regard to case.
        for (const char* name : {"Acme-q1.txt", "Acme-q3a.txt", "ACME-Q10.TXT"})
            writeBytes(s.gsWorkFolder + name, "[x]\r\n");
        // A second session file in the same folder must survive, showing that only this session's
        // files are taken.
        writeBytes(plans / "Other.QAW", "\r\n");
    }
    void TearDown() override { resetSessionState(); }

    TempFolder plans;
};

TEST_F(DeletingASession, TakesTheSessionFileItsPageFilesAndItsEmptyWorkFolder)
{
    DeleteSession();

    EXPECT_EQ(namesIn(plans.path()), std::set<std::string>{"Other.QAW"});
    // DeleteSession clears no part of the state, so the session file path still holds its old
    // value.
    EXPECT_EQ(state().gsSessionFile, plans / "Acme.QAW");   // the state is left to the caller
}

TEST_F(DeletingASession, WorkFolderHoldingOtherFilesStaysWithThem)
{
    // A file that belongs to no session stays in the work folder, which keeps the folder from
    // being removed.
    writeBytes(plans / "Acmeb/notes.txt", "mine");

    DeleteSession();

    EXPECT_EQ(namesIn(plans.path()), (std::set<std::string>{"Acmeb", "Other.QAW"}));
    // The page files are still removed even though the work folder stays.
    EXPECT_EQ(namesIn(plans / "Acmeb"), std::set<std::string>{"notes.txt"});
}

// ---------------------------------------------------------------------------------------------
// Opening a session file, with the saved-session files of the session files fixture

class OpeningASession : public SessionFiles {};


TEST_F(OpeningASession, TitleWithoutDotIsRefusedChangingOnlyTheTitle)
{
    state().gsSessionFile = "/plans/Old.QAW";
    state().gsPlanName = "Old";
    state().gbNewBusiness = kTrue;

    // A title without a dot is refused before any file or folder is touched and before any other
    // part of the state changes.
    EXPECT_EQ(OpenSessionFile("Acme", plans / "Acme"), SessionOpening::Refused);

    EXPECT_EQ(state().gsFileTitle, "Acme");
    EXPECT_EQ(state().gsSessionFile, "/plans/Old.QAW");
    EXPECT_EQ(state().gsPlanName, "Old");
    EXPECT_EQ(state().gbNewBusiness, kTrue);
    EXPECT_EQ(namesIn(plans.path()), std::set<std::string>{});
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpeningASession, NewNameStartsAFreshSessionWithItsWorkFolder)
{
    state().gbNewBusiness = kTrue;
    // Seed 2 leaves gintNbProduct at 5 and a non-zero total cost, so the 10 and "$0" checked below
    // prove that the state was reset for the new session.
    fillState(state(), 2);

    EXPECT_EQ(OpenSessionFile("Acme.v2.QAW", plans / "Acme.v2.QAW"), SessionOpening::NewSession);

    EXPECT_EQ(state().gsFileTitle, "Acme.v2.QAW");
    // The plan name is the title up to its first dot, so "Acme.v2.QAW" gives "Acme".
    EXPECT_EQ(state().gsPlanName, "Acme");
    EXPECT_EQ(state().gsSessionFile, plans / "Acme.v2.QAW");
    // The work folder is the plan name with "b/" appended, in the same folder as the session file.
    EXPECT_EQ(state().gsWorkFolder, plans / "Acmeb/");
    EXPECT_TRUE(std::filesystem::is_directory(plans / "Acmeb"));
    // A new session is only chosen here; its file is not yet written.
    EXPECT_FALSE(std::filesystem::exists(plans / "Acme.v2.QAW"));
    EXPECT_EQ(state().gbNewBusiness, kFalse);
    EXPECT_EQ(state().gintNbProduct, 10);
    EXPECT_EQ(state().gsTotalCost, "$0");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(sessionStarted());
}

TEST_F(OpeningASession, ExistingFileRestoresItsSavedSession)
{
    const struct {
        const char* name;
        std::string sessionBytes;
        bool questionOneAnswers;
        SessionOpening result;
        std::string message;
        // Seed 1 gives 1 + 3 = 4 products and seed 2 gives 2 + 3 = 5.
        Integer products;  // seed 1's value when read, seed 2's when not
    } cases[] = {
        {"saved session with its answers", crlfJoined(formLines(1)), true, SessionOpening::SavedSessionRestored,
         "", 4},
        {"saved session whose answers are gone", crlfJoined(formLines(1)), false,
         SessionOpening::SavedSessionMissingAnswers, kMissingAnswers, 4},
        {"reset session file", "\r\n", true, SessionOpening::OpeningEnded, kCorrupt, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeBytes(folder / "Acme.QAW", c.sessionBytes);
        // The question-one page file decides whether the saved answers count as present.
        if (c.questionOneAnswers) {
            std::filesystem::create_directory(folder / "Acmeb");
            writeBytes(folder / "Acmeb/Acme-q1.txt", "[Question 1 of 16]\r\n");
        }
        // The state holds seed 2 before each opening, so products reads 4 only when the file was
        // actually read.
        fillState(state(), 2);
        state().gbNewBusiness = kTrue;
        messages.clear();

        EXPECT_EQ(OpenSessionFile("Acme.QAW", folder / "Acme.QAW"), c.result);

        EXPECT_EQ(state().gintNbProduct, c.products);
        // A file that is not opened leaves the session on hand, its flags included.
        EXPECT_EQ(state().gbNewBusiness, c.result == SessionOpening::OpeningEnded ? kTrue : kFalse);
        // In the missing-answers case the test makes no work folder, so the opening itself must
        // create it.
        EXPECT_TRUE(std::filesystem::is_directory(folder / "Acmeb"));
        // Opening never rewrites the session file.
        EXPECT_EQ(readBytes(folder / "Acme.QAW"), c.sessionBytes);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
            EXPECT_EQ(messages[0].title, "");
        }
    }
}

// Every saved session the wizard writes opens again whole: the defaults, filled states, the
// dimensions at both ends of their ranges, and texts that look like other lines.
TEST_F(OpeningASession, EverySavedSessionTheWizardWritesOpensAgain)
{
    // Each of the six dimensions is set to the lowest or highest value this test expects a saved
    // session to accept.
    const auto atBounds = [](bool lowest) {
        SessionState s;
        fillState(s, 3);
        s.gintYearProjection = lowest ? 1 : 5;
        s.gintNbProduct = lowest ? 1 : 10;
        s.gintDifAdvertising = lowest ? 1 : 6;
        s.gintNbSegment = lowest ? 1 : 6;
        s.gintNbDifMarket = lowest ? 1 : 6;
        s.gintStartMonth = lowest ? 1 : 12;
        return s;
    };
    SessionState defaults;
    {
        resetSessionState();
        // The defaults are the state InitGlobals builds after a reset, the same state a new
        // session starts from.
        InitGlobals();
        defaults = state();
    }
    SessionState lookAlike;
    fillState(lookAlike, 1);
    // These texts imitate a page caption, a form key line and an answers line, and each must be
    // read back as plain text.
    lookAlike.gasTargetMarket[0] = "[Question 1 of 16]";
    lookAlike.gasStatistic[5] = "gintYearProjection=32767";
    lookAlike.gsTotalCost = "";
    lookAlike.gasEndofInventory[0] = "Question1=";
    const struct {
        const char* name;
        SessionState state;
    } cases[] = {
        {"defaults of a new session", defaults},
        {"seed 1", [] { SessionState s; fillState(s, 1); return s; }()},
        {"seed 2", [] { SessionState s; fillState(s, 2); return s; }()},
        {"dimensions at their lowest", atBounds(true)},
        {"dimensions at their highest", atBounds(false)},
        {"texts that look like other lines", lookAlike},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        resetSessionState();
        state() = c.state;
        state().gsFileTitle = "Acme.QAW";
        state().gsPlanName = "Acme";
        state().gsSessionFile = folder / "Acme.QAW";
        state().gsWorkFolder = folder / "Acmeb/";
        std::filesystem::create_directory(folder / "Acmeb");
        // Without the question-one page file the opening would report missing answers instead of a
        // restored session.
        writeBytes(folder / "Acmeb/Acme-q1.txt", "[Question 1 of 16]\r\n");
        // WriteSavedSession writes to the path held in gsSessionFile, which is the file read back
        // just below.
        WriteSavedSession();
        const std::string written = readBytes(folder / "Acme.QAW");
        resetSessionState();
        // Seed 4 appears in no case, so any field the opening fails to read would keep a seed 4
        // value and differ.
        fillState(state(), 4);
        messages.clear();

        EXPECT_EQ(OpenSessionFile("Acme.QAW", folder / "Acme.QAW"), SessionOpening::SavedSessionRestored);

        // Comparing the form lines covers every field the saved session holds, flags included.
        EXPECT_EQ(savedSessionLines(state()), savedSessionLines(c.state));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(readBytes(folder / "Acme.QAW"), written);
    }
}

// A file that is no saved session never becomes the session: the corrupt-file message, and the
// session on hand goes on, its identity, its flags and every value as they were; no work folder
// is made for the file, and the file stays byte for byte.
TEST_F(OpeningASession, FileThatIsNoSavedSessionLeavesTheSessionOnHandAsItWas)
{
    std::vector<std::string> outOfRange = formLines(1);
    // Index 186 becomes a year count of 32767 and index 189 becomes a non-numeric segment count,
    // so the reading fails only after many earlier lines have already been read.
    outOfRange[186] = "gintYearProjection=32767";
    std::vector<std::string> badLate = formLines(1);
    badLate[189] = "gintNbSegment=several";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"finished plan (answers form of 640 lines)", answersFormOfLines(640)},
        {"answers form of 207 lines", answersFormOfLines(207)},
        {"reset session file", "\r\n"},
        {"saved session with 32767 years", crlfJoined(outOfRange)},
        {"saved session read well up to a bad line", crlfJoined(badLate)},
        {"another program's file", std::string("%PDF-1.4\n\xE2\xE3\xCF\xD3\n1 0 obj\n") + std::string(300, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSessionState();
        // chooseSession gives the session on hand an identity and work folder of its own, separate
        // from the file being opened.
        chooseSession();
        fillState(state(), 2);
        state().gbNewBusiness = kTrue;
        state().gbCustomType = kTrue;
        // The flags and the current year are not held in the form, so they are checked field by
        // field below.
        state().gintCurrentYear = 2024;
        const SessionState before = state();
        // A separate folder, so that a work folder made for Other.QAW would show up in the
        // listing.
        TempFolder elsewhere;
        writeBytes(elsewhere / "Other.QAW", c.bytes);
        messages.clear();

        EXPECT_EQ(OpenSessionFile("Other.QAW", elsewhere / "Other.QAW"), SessionOpening::OpeningEnded);

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, kCorrupt);
        EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
        const SessionState& s = state();
        EXPECT_EQ(s.gsFileTitle, before.gsFileTitle);
        EXPECT_EQ(s.gsSessionFile, before.gsSessionFile);
        EXPECT_EQ(s.gsPlanName, before.gsPlanName);
        EXPECT_EQ(s.gsWorkFolder, before.gsWorkFolder);
        EXPECT_EQ(s.gbNewBusiness, kTrue);
        EXPECT_EQ(s.gbCustomType, kTrue);
        EXPECT_EQ(s.gintCurrentYear, 2024);
        // The form lines must match the snapshot, so values read before the bad line must not stay
        // in the state.
        EXPECT_EQ(savedSessionLines(s), savedSessionLines(before));
        EXPECT_EQ(namesIn(elsewhere.path()), std::set<std::string>{"Other.QAW"}) << "no work folder for it";
        EXPECT_EQ(readBytes(elsewhere / "Other.QAW"), c.bytes);
    }
}

} // namespace
