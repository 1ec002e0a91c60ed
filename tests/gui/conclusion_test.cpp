// The Conclusion page: its closing text, Back, List of Questions, and Finish, which hands the
// answers form to the main planning application and ends the wizard without a question.
#include "core/program_folder.h"
#include "core/session_lifecycle.h"
#include "core/text_file.h"
#include "tests/support/scripted_dialogs.h"
#include "wizard_fixture.h"

using core::PageId;
namespace fs = std::filesystem;

namespace {

// A session Acme whose pages 1, 10 and 2 have their answer files, with Question 16 last on
// screen before the Conclusion page.
class Conclusion : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        ASSERT_EQ(core::OpenSessionFile("Acme.QAW", sessionPath("Acme.QAW")), core::SessionOpening::NewSession);
        for (const auto& [question, bytes] : pageFiles)
            writeBytes(pageFile(question), bytes);
        core::state().gintCurrentQuestion = 30;
        core::state().gfrmNext = PageId::Conclusion;
    }

    const std::vector<std::pair<PageId, std::string>> pageFiles{
        {PageId::Question2, "[Question 2 of 16]\r\n[FIELD2.1]=June 3, 2025\r\n"},
        {PageId::Question1, "[Question 1 of 16]\r\n[FIELD1.5]=Acme = Tools\r\n"},
        {PageId::Question10, "[Question 10 of 16]\r\n[FIELD10.1]\t=$1,200\r\n"},
    };
};

TEST_F(Conclusion, ShowsTheClosingTextAndLeadsBackToQuestion16InBothWordings)
{
    const QString closingText =
        QString::fromStdString(core::readTextFile(core::programPath("Template/Instructions/Finish.txt")));
    for (const bool newBusiness : {false, true}) {
        SCOPED_TRACE(newBusiness ? "new business" : "existing business");
        core::state().gbNewBusiness = core::toBoolean(newBusiness);
        open(PageId::Conclusion);
        ASSERT_EQ(pageOnScreen(), PageId::Conclusion);
        EXPECT_EQ(page().form().caption(), QStringLiteral("Conclusion"));
        EXPECT_EQ(text("rhtFinish"), closingText);
        EXPECT_EQ(text("cmdNext"), QStringLiteral("&Finish"));
        const core::SessionState& s = core::state();
        EXPECT_EQ(s.gfrmPrevious, PageId::Question16);
        EXPECT_EQ(s.gfrmCurrent, PageId::Conclusion);
        EXPECT_EQ(s.gfrmNext, PageId::Conclusion) << "left as it was";
        EXPECT_EQ(s.gintCurrentQuestion, 30) << "left as it was";

        wizard().refreshViewMenu();
        EXPECT_FALSE(wizard().menuItem(QStringLiteral("mnuViewNext"))->action()->isEnabled()) << "Finish is no Next";
        EXPECT_TRUE(wizard().menuItem(QStringLiteral("mnuViewBack"))->action()->isEnabled());
        EXPECT_TRUE(wizard().menuItem(QStringLiteral("mnuViewList"))->action()->isEnabled());

        menu("mnuViewBack");
        ASSERT_EQ(pageOnScreen(), PageId::Question16);
        wizard().closePage(page());
    }
}

TEST_F(Conclusion, ListOfQuestionsCancelledReturnsToTheConclusion)
{
    open(PageId::Conclusion);
    menu("mnuViewList");
    ASSERT_EQ(pageOnScreen(), PageId::ListOfQuestions);
    press("cmdCancel");
    EXPECT_EQ(pageOnScreen(), PageId::Conclusion);
}

TEST_F(Conclusion, FinishHandsTheAnswersFormOnAndEndsWithoutAQuestion)
{
    open(PageId::Conclusion);
    {
        ScriptedDialogs dialogs;   // no question, no message
        press("cmdNext");
    }
    EXPECT_EQ(readBytes(sessionPath("Acme.QAW")),
              "[Question 1 of 16]\r\n[FIELD1.5]=Acme = Tools\r\n\r\n"
              "[Question 10 of 16]\r\n[FIELD10.1]\t=$1,200\r\n\r\n"
              "[Question 2 of 16]\r\n[FIELD2.1]=June 3, 2025\r\n\r\n");
    EXPECT_TRUE(fs::is_directory(plans() / "Acmeb"));
    EXPECT_TRUE(fs::is_empty(plans() / "Acmeb"));
    EXPECT_EQ(folder.programEnds(), 1);
    EXPECT_TRUE(folder.fatalReports().isEmpty());
    // The session path, spaces and all, is one argument after the switch.
    EXPECT_EQ(folder.launches(1), QStringList{QStringLiteral("-q|") + QString::fromStdString(sessionPath("Acme.QAW"))});
}

// Finish cannot be undone: Enter never presses it, wherever the focus is; Space on the
// focused button and its access key do.
TEST_F(Conclusion, EnterNeverFinishesSpaceAndAltFDo)
{
    const std::string session = sessionPath("Acme.QAW");
    const struct {
        const char* name;
        bool onFinish;   // the focus put on Finish first; else where the page's load left it
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool finishes;
    } presses[] = {
        {"Enter where the focus is at load", false, Qt::Key_Return, Qt::NoModifier, false},
        {"Enter on Finish", true, Qt::Key_Return, Qt::NoModifier, false},
        {"keypad Enter on Finish", true, Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Space on Finish", true, Qt::Key_Space, Qt::NoModifier, true},
        {"Alt+F", false, Qt::Key_F, Qt::AltModifier, true},
    };
    int finished = 0;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        open(PageId::Conclusion);
        ASSERT_EQ(pageOnScreen(), PageId::Conclusion);
        if (press.onFinish)
            control("cmdNext")->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        QTest::qWait(250);   // a button pressed by a key answers after its short pressed look
        finished += press.finishes ? 1 : 0;
        EXPECT_EQ(folder.programEnds(), finished);
        EXPECT_EQ(fs::exists(session), press.finishes);
        // The next press starts from the unfinished session again.
        fs::remove(session);
        for (const auto& [question, bytes] : pageFiles)
            writeBytes(pageFile(question), bytes);
        if (wizard().pageOnScreen())
            wizard().closePage(page());
        QCoreApplication::processEvents();
    }
}

// The picture and the closing text only frame Finish: without them the page still opens and
// Finish works.
TEST_F(Conclusion, MissingClosingTextAndPictureLeaveFinishWorking)
{
    open(PageId::Conclusion);
    EXPECT_FALSE(control("SSPanel1")->picture().isNull()) << "the Introduction page's picture";
    wizard().closePage(page());
    fs::remove(folder.file("Template/Instructions/Finish.txt"));
    fs::remove(folder.file("Template/Images/start.bmp"));
    ScriptedDialogs dialogs;
    open(PageId::Conclusion);
    ASSERT_EQ(pageOnScreen(), PageId::Conclusion);
    EXPECT_TRUE(text("rhtFinish").isEmpty());
    EXPECT_TRUE(control("SSPanel1")->picture().isNull());
    press("cmdNext");
    EXPECT_EQ(folder.programEnds(), 1);
    EXPECT_TRUE(folder.fatalReports().isEmpty());
}

} // namespace
