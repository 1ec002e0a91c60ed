// Writing the session file as the user leaves the wizard: keeping the session for later
// (File > Main menu > Yes) and Finish on the Conclusion page, with a session file that is a
// symbolic link (written through it) or that has become read-only (refused with a message that
// names it; nothing is lost and the wizard stays).
#include "core/saved_session_form.h"
#include "core/session_files.h"
#include "tests/support/scripted_dialogs.h"
#include "user_message_texts.h"
#include "wizard_fixture.h"

#include <QTest>

#include <map>

using core::PageId;
using platform::MessageAnswer;
using platform::MessageIcon;
namespace fs = std::filesystem;

namespace {

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// A session "Acme" chosen with Browse as a new name, Question 1 answered and left with Next,
// Question 2 on screen with a name typed: the session has started, its page answer files are
// in the work folder. `sessionFile` is the path the user chose in the file dialog.
class SessionFileWriting : public WizardFixture {
protected:
    void startSession(const platform::FileChoice& choice)
    {
        open(PageId::Question1);
        ScriptedDialogs dialogs;   // the file dialog only
        dialogs.expectFileOpen(choice);
        press("cmdBrowse");
        control("txtBusinessName")->setText(QStringLiteral("Acme Bakery"));
        press("cmdNext");
        ASSERT_EQ(pageOnScreen(), PageId::Question2);
        control("txtName")->setText(QStringLiteral("Ann Lee"));
        ASSERT_TRUE(core::sessionStarted());
    }

    std::string sessionFile() const { return sessionPath("Acme.QAW"); }
    fs::path workFolder() const { return plans() / "Acmeb"; }

    // The page answer files of the session, name and bytes.
    std::map<std::string, std::string> pageFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(workFolder()))
            files[entry.path().filename().string()] = readBytes(entry.path());
        return files;
    }
};

// Keeping the session for later writes through a link: the link stays, the file it leads to
// takes the saved session. Then Finish writes the answers form there too.
TEST_F(SessionFileWriting, SessionFileThatIsALinkStaysALink)
{
    fs::create_directories(folder.file("Shared"));
    const fs::path real = folder.file("Shared") / "Acme plan.QAW";
    startSession(newSessionChoice("Acme.QAW"));
    // Made once the session is chosen (Browse refuses a link that leads to no file): the file
    // it leads to is made by the first save.
    fs::create_symlink(real, sessionFile());
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
        menu("mnuFileMainMenu");
    }
    EXPECT_TRUE(fs::is_symlink(sessionFile()));
    EXPECT_EQ(fs::read_symlink(sessionFile()), real);
    EXPECT_EQ(readBytes(real), crlf(core::savedSessionLines(core::state())));
    EXPECT_EQ(folder.launches(1), QStringList{QStringLiteral("-ns|") + QString::fromStdString(sessionFile())});

    // The next run opens it through the link and finishes the plan there.
    restart();
    open(PageId::Question1);
    {
        ScriptedDialogs dialogs;   // the file dialog only: a saved session with its answers
        dialogs.expectFileOpen(newSessionChoice("Acme.QAW"));
        press("cmdBrowse");
    }
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Acme Bakery"));
    open(PageId::Conclusion);
    press("cmdNext");
    EXPECT_TRUE(fs::is_symlink(sessionFile()));
    EXPECT_EQ(readBytes(real).substr(0, 20), "[Question 1 of 16]\r\n");
    EXPECT_EQ(folder.launches(2).last(), QStringLiteral("-q|") + QString::fromStdString(sessionFile()));
    EXPECT_TRUE(folder.fatalReports().isEmpty());
}

// File > Main menu > Yes with a session file that has become read-only: the message names the
// file, the file stays as it was, the wizard stays on the page with what was typed.
TEST_F(SessionFileWriting, KeepingForLaterInAReadOnlyFileIsRefusedAndTheWizardStays)
{
    startSession(newSessionChoice("Acme.QAW"));
    writeBytes(sessionFile(), "an earlier save\r\n");
    fs::permissions(sessionFile(), kReadOnly);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes)
            .expectMessage(QStringLiteral("The session could not be saved in \"%1\"").arg(QString::fromStdString(sessionFile())));
        menu("mnuFileMainMenu");
        ASSERT_EQ(dialogs.messages().size(), 2u);
        EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Critical);
        EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("read-only")));
    }
    EXPECT_EQ(readBytes(sessionFile()), "an earlier save\r\n");
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_EQ(text("txtName"), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(folder.launches(0).isEmpty());
}

// Finish with a session file that has become read-only: the message names the file, the
// Conclusion page stays, the saved session and every page answer file stay, nothing is handed
// on and there is no fatal report. Finish works once the file may be written again.
TEST_F(SessionFileWriting, FinishIntoAReadOnlyFileStaysOnTheConclusionPageAndLosesNothing)
{
    startSession(newSessionChoice("Acme.QAW"));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Cancel);
        menu("mnuFileMainMenu");   // Question 3's answers are saved as the page closes
    }
    open(PageId::Conclusion);
    ASSERT_EQ(pageOnScreen(), PageId::Conclusion);
    core::WriteSavedSession();
    const std::string saved = readBytes(sessionFile());
    const auto pagesBefore = pageFiles();
    ASSERT_EQ(pagesBefore.size(), 3u);
    fs::permissions(sessionFile(), kReadOnly);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("the file \"%1\" is read-only").arg(QString::fromStdString(sessionFile())));
        press("cmdNext");
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(dialogs.messages()[0].text.contains(QString::fromStdString(sessionFile())));
    }
    EXPECT_EQ(pageOnScreen(), PageId::Conclusion);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(readBytes(sessionFile()), saved);
    EXPECT_EQ(pageFiles(), pagesBefore);
    EXPECT_TRUE(folder.fatalReports().isEmpty());
    EXPECT_EQ(folder.programEnds(), 0);
    EXPECT_TRUE(folder.launches(0).isEmpty());

    fs::permissions(sessionFile(), fs::perms::owner_read | fs::perms::owner_write);
    press("cmdNext");
    EXPECT_EQ(readBytes(sessionFile()).substr(0, 20), "[Question 1 of 16]\r\n");
    EXPECT_TRUE(pageFiles().empty());
    EXPECT_EQ(folder.programEnds(), 1);
    EXPECT_EQ(folder.launches(1), QStringList{QStringLiteral("-q|") + QString::fromStdString(sessionFile())});
}

// The page answer files go through the same writer: a read-only one is not replaced. Saving a
// page is a guarded procedure, so the refusal ends in the fatal report, whose description names
// the file; the file keeps the answers saved before.
TEST_F(SessionFileWriting, ReadOnlyPageAnswerFileIsNotReplaced)
{
    startSession(newSessionChoice("Acme.QAW"));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3);
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    const std::string q2 = pageFile(PageId::Question2);
    const std::string savedBefore = readBytes(q2);
    fs::permissions(q2, kReadOnly);
    control("txtName")->setText(QStringLiteral("Changed"));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("the file \"%1\" is read-only").arg(QString::fromStdString(q2)));
        press("cmdNext");
    }
    ASSERT_EQ(folder.fatalReports().size(), 1);
    EXPECT_TRUE(folder.fatalReports()[0].contains(QString::fromStdString(q2)));
    EXPECT_TRUE(folder.fatalReports()[0].endsWith(QStringLiteral("|70")));
    EXPECT_EQ(readBytes(q2), savedBefore);
}

} // namespace
