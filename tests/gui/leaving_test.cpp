// Leaving the wizard other than by Finish: File > Main menu, File > Exit and the close box, the
// questions about a started session, and what happens to its files.
#include "core/saved_session_form.h"
#include "core/session_files.h"
#include "core/session_lifecycle.h"
#include "tests/support/scripted_dialogs.h"
#include "user_message_texts.h"
#include "wizard_fixture.h"

#include <QTest>

using core::PageId;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
namespace fs = std::filesystem;

namespace {


// A session "Acme" that was saved for later once, with answers to Questions 1 and 2 in its work
// folder, and Question 2 on screen with a name typed since it opened.
class Leaving : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        session = sessionPath("Acme.QAW");
        // The fixture needs a fresh session, and no plan of this name may exist.
        ASSERT_EQ(core::OpenSessionFile("Acme.QAW", session), core::SessionOpening::NewSession);
        // [FIELD1.4] holds the session's own path.
        core::writeAnswerFile(pageFile(PageId::Question1), "Question 1 of 16",
                              {{"[FIELD1.1]", "Retail"}, {"[FIELD1.2]", "Existing Business"}, {"[FIELD1.4]", session},
                               {"[FIELD1.5]", "Acme Tools"}, {"[FIELD1.6]", "2024"}});
        core::state().gintNbProduct = 4;
        // Saving once, then keeping the bytes, lets Untouched cases prove that the session file
        // was not rewritten.
        core::WriteSavedSession();
        savedBefore = readBytes(session);
        open(PageId::Question2);
        ASSERT_EQ(pageOnScreen(), PageId::Question2);
        // The name is set in the box directly, so it reaches the Question 2 file only when the
        // page closes.
        control("txtName")->setText(QStringLiteral("Ann Lee"));
    }

    fs::path workFolder() const { return plans() / "Acmeb"; }
    QStringList launches(int count) const { return folder.launches(count); }
    // The launch each way of leaving to the main menu must record, with the session path after
    // "-ns|".
    QString noAnswersLaunch() const { return QStringLiteral("-ns|") + QString::fromStdString(session); }

    std::string session;
    std::string savedBefore;
};

struct ClosingCase {
    const char* name;
    // Each pair scripts one expected message and the answer it gets, in the order they must
    // appear.
    std::vector<std::pair<QString, MessageAnswer>> answers;
    enum { Kept, Deleted, Untouched } files;
};

class ClosingAnswers : public Leaving, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingAnswers, DecideWhatHappensToTheSession)
{
    const ClosingCase& c = GetParam();
    {
        // The scripted dialogs are scoped so they end before the files are checked.
        ScriptedDialogs dialogs;
        for (const auto& [text, answer] : c.answers)
            dialogs.expectMessage(text, answer);
        menu("mnuFileMainMenu");

        // Each scripted message came once, and no other message came.
        ASSERT_EQ(dialogs.messages().size(), c.answers.size());
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
        EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Quorvex 8.0"));
        if (c.answers.size() == 2) {
            EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Question);
            EXPECT_EQ(dialogs.messages()[1].buttons, MessageButtons::YesNo);
            EXPECT_EQ(dialogs.messages()[1].defaultButton, 1) << "No is the default button";
        }
    }
    const std::string q2 = pageFile(PageId::Question2);
    switch (c.files) {
    case ClosingCase::Kept:
        // Kept: the session file is rewritten from the state as it is now.
        EXPECT_EQ(readBytes(session), crlf(core::savedSessionLines(core::state())));
        EXPECT_TRUE(fs::exists(pageFile(PageId::Question1)));
        // Question 2 was closed before the session was saved, so the name typed in SetUp is in its
        // file.
        EXPECT_NE(readBytes(q2).find("[FIELD2.3]=Ann Lee\r\n"), std::string::npos) << "Question 2 closed first";
        break;
    case ClosingCase::Deleted:
        EXPECT_FALSE(fs::exists(session));
        EXPECT_FALSE(fs::exists(workFolder())) << "the emptied work folder goes too";
        break;
    case ClosingCase::Untouched:
        // Untouched: the bytes saved in SetUp are still there.
        EXPECT_EQ(readBytes(session), savedBefore);
        EXPECT_TRUE(fs::exists(pageFile(PageId::Question1)));
        break;
    }
    if (c.files == ClosingCase::Untouched) {
        // Staying means the frame remains visible and Question 2 is reloaded. Leaving hides the
        // frame and records one launch.
        EXPECT_TRUE(frame.isVisible());
        ASSERT_EQ(pageOnScreen(), PageId::Question2) << "the page on screen opens again";
        EXPECT_EQ(text("txtName"), QStringLiteral("Ann Lee")) << "reloaded from the answers it saved on closing";
        EXPECT_TRUE(launches(0).isEmpty());
    } else {
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(launches(1), QStringList{noAnswersLaunch()}) << "also after the session file was deleted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, ClosingAnswers,
    ::testing::Values(ClosingCase{"YesKeepsItForLater", {{message_text::kKeepForLater, MessageAnswer::Yes}}, ClosingCase::Kept},
                      ClosingCase{"NoThenYesDeletesIt",
                                  {{message_text::kKeepForLater, MessageAnswer::No}, {message_text::kDeleteSession, MessageAnswer::Yes}},
                                  ClosingCase::Deleted},
                      ClosingCase{"NoThenNoStays",
                                  {{message_text::kKeepForLater, MessageAnswer::No}, {message_text::kDeleteSession, MessageAnswer::No}},
                                  ClosingCase::Untouched},
                      ClosingCase{"CancelStays", {{message_text::kKeepForLater, MessageAnswer::Cancel}}, ClosingCase::Untouched}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

TEST_F(Leaving, DeletingLeavesAWorkFolderThatHoldsOtherFiles)
{
    // Two files that are not this session's page files: notes, and another plan's answers.
    writeBytes(workFolder() / "notes.txt", "kept\r\n");
    writeBytes(workFolder() / "Other-q1.txt", "[Question 1 of 16]\r\n");
    ScriptedDialogs dialogs;
    dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::No).expectMessage(message_text::kDeleteSession, MessageAnswer::Yes);
    menu("mnuFileMainMenu");

    // Only this session's files go. The folder stays because it still holds the other two.
    EXPECT_FALSE(fs::exists(session));
    EXPECT_FALSE(fs::exists(pageFile(PageId::Question1)));
    EXPECT_FALSE(fs::exists(pageFile(PageId::Question2)));
    EXPECT_EQ(readBytes(workFolder() / "notes.txt"), "kept\r\n");
    EXPECT_TRUE(fs::exists(workFolder() / "Other-q1.txt")) << "another plan's answers are not this session's";
}

// gbExit keeps the last File command: after File > Exit was cancelled, the close box still
// leaves without starting the main planning application.
TEST_F(Leaving, FileExitThenCancelThenTheCloseBoxStartsNothing)
{
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Cancel);
        // Cancelled, so the wizard stays, but gbExit still marks File > Exit as the last File
        // command.
        menu("mnuFilesExit");
    }
    ASSERT_TRUE(frame.isVisible());
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_EQ(core::state().gbExit, core::kTrue);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
        // close() returns true because the close was accepted once Yes was answered.
        EXPECT_TRUE(frame.close());
    }
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(readBytes(session), crlf(core::savedSessionLines(core::state())));
    EXPECT_TRUE(launches(0).isEmpty());
}

TEST_F(Leaving, FileMainMenuAfterACancelledExitStartsTheMainPlanningApplication)
{
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Cancel);
        menu("mnuFilesExit");
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
        menu("mnuFileMainMenu");
    }
    // File > Main menu resets gbExit, so this time the launch is recorded.
    EXPECT_EQ(core::state().gbExit, core::kFalse);
    EXPECT_EQ(launches(1), QStringList{noAnswersLaunch()});
}

// A session that cannot be kept for later is not given up: the user is told which file and
// why, and the wizard stays on the page with every answer.
TEST_F(Leaving, KeepingForLaterThatCannotBeWrittenIsReportedAndTheWizardStays)
{
    fs::remove(session);
    // A folder where the session file should be makes writing the session file fail.
    fs::create_directory(session);   // a folder where the session file should go
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes)
            .expectMessage(QStringLiteral("The session could not be saved in \"%1\"").arg(QString::fromStdString(session)));
        menu("mnuFileMainMenu");
        ASSERT_EQ(dialogs.messages().size(), 2u);
        // The write failure comes as a critical message that names the path.
        EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Critical);
    }
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_EQ(text("txtName"), QStringLiteral("Ann Lee"));
    // The failure leaves the work folder's answers in place.
    EXPECT_TRUE(fs::exists(pageFile(PageId::Question1)));
    EXPECT_TRUE(launches(0).isEmpty());

    // With the folder gone, the same choice can now write the file and leave.
    fs::remove(session);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
        menu("mnuFileMainMenu");
    }
    EXPECT_EQ(readBytes(session), crlf(core::savedSessionLines(core::state())));
    EXPECT_EQ(launches(1), QStringList{noAnswersLaunch()});
}

// Closing a page in its example view writes nothing: the answers saved when the example was
// entered are the ones that come back.
TEST_F(Leaving, PageClosedInItsExampleViewKeepsTheAnswersSavedBeforeTheExample)
{
    // Clicking this control enters the example view, which replaces the name on screen with the
    // example's.
    QTest::mouseClick(control("sspExample")->widget(), Qt::LeftButton);
    ASSERT_TRUE(page().mbExample());
    ASSERT_NE(text("txtName"), QStringLiteral("Ann Lee"));
    {
        ScriptedDialogs dialogs;
        // Cancel keeps the wizard open, so the page reopens from its answers file.
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Cancel);
        menu("mnuFileMainMenu");
    }
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    // The reopened page is back in the user's view, showing the name that was saved on entering
    // the example.
    EXPECT_FALSE(page().mbExample());
    EXPECT_EQ(text("txtName"), QStringLiteral("Ann Lee"));
}

} // namespace
