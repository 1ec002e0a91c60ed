// What every question page does: its texts and instructions at load, the completion mark and
// Auto check, the example view and its round trip, and the typed fields' focus and Enter key.
#include "core/instruction_text.h"
#include "core/program_folder.h"
#include "core/text_file.h"
#include "core/user_messages.h"
#include "pages/field_colours.h"
#include "platform/dialogs.h"
#include "platform/pictures.h"
#include "question_pages_fixture.h"
#include "user_message_texts.h"

#include <QMouseEvent>

using core::PageId;

namespace {

// Compares pixel data, not pixmap identity, by turning both sides into QImage. The expected
// picture is loaded through platform::loadPicture from "Template/Images/" plus the given file
// name, so a test passes only when the control shows exactly that bitmap.
bool samePicture(const QPixmap& shown, const char* file)
{
    return shown.toImage() == platform::loadPicture(std::string("Template/Images/") + file).toImage();
}

// Adds two things to the question page fixture: real mouse presses on a panel, with a record of
// how the panel looked while held down, and the texts of a whole control array read at once.
class QuestionPageBehaviour : public QuestionPagesTest {
protected:
    // Button 1 means the left button; any other number sends the right button. The panel is read
    // between press and release, then settle() runs queued calls so the release handler has
    // finished before the caller asserts.
    void clickPanel(const char* panel, int button = 1)
    {
        QWidget* widget = control(panel)->widget();
        const Qt::MouseButton qtButton = button == 1 ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(widget, qtButton);
        // Read while the button is still down, because the pressed look is expected only during
        // the press and is gone again after the release.
        pressedWhileDown = control(panel)->pressed();
        QTest::mouseRelease(widget, qtButton);
        settle();
    }

    // Lists the text of each element of the named control array, in the order form().array gives
    // them. Two calls can then be compared element by element to prove a round trip restored every
    // field.
    QStringList texts(const char* array) const
    {
        QStringList all;
        for (const platform::Control* field : page().form().array(QString::fromLatin1(array)))
            all << field->text();
        return all;
    }

    // Overwritten by every clickPanel call and false until the first one, so each test reads the
    // state of its latest click only.
    bool pressedWhileDown = false;
};

// One page in one wording. newBusiness picks the session flag and also the instruction file that
// the page must show; caption and question are compared exactly, trailing spaces included.
struct WordingCase {
    PageId page;
    bool newBusiness;
    QString caption;
    QString question;
};

class PageTexts : public QuestionPageBehaviour, public ::testing::WithParamInterface<WordingCase> {};

TEST_P(PageTexts, ComeFromTheStringTableAndTheInstructionFileOfTheWording)
{
    const WordingCase& c = GetParam();
    // Set before open() so the page picks its wording while it loads. The instruction file name
    // below is derived from the same flag and the page's file stem, so text and file always refer
    // to the same wording.
    core::state().gbNewBusiness = core::toBoolean(c.newBusiness);
    open(c.page);
    ASSERT_EQ(pageOnScreen(), c.page);
    const std::string stem(core::catalogueEntry(c.page).fileStem);
    EXPECT_EQ(page().form().caption(), c.caption);
    EXPECT_EQ(text("Label2"), c.question);
    EXPECT_EQ(text("Label1"), QStringLiteral("Instructions:"));
    EXPECT_EQ(text("txtInstructions").toStdString(),
              core::readTextFile(core::programPath("Template/Instructions/" + core::instructionFileName(stem, c.newBusiness))));
    EXPECT_EQ(text("cmdBack"), QStringLiteral("< &Back"));
    EXPECT_EQ(text("cmdNext"), QStringLiteral("&Next >"));
    EXPECT_EQ(text("cmdListofQ"), QStringLiteral("&List of Questions"));
    EXPECT_EQ(control("sspCompleted")->toolTip(), QStringLiteral("Question in Progress/Complete"));
    EXPECT_EQ(control("sspExample")->toolTip(), QStringLiteral("View Example/Template"));
    EXPECT_TRUE(samePicture(control("sspExample")->picture(), "example.bmp"));
    EXPECT_TRUE(samePicture(control("sspCompleted")->picture(), "Progress.bmp"));
    EXPECT_TRUE(control("SSPanel1")->visible());
}

// The generated test name is "Q" followed by the page's file stem minus its first character. The
// Question 5 text keeps its two trailing spaces, since the label is compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTexts,
    ::testing::Values(
        WordingCase{PageId::Question5, false, "Question 5 of 16",
                    "What are the sales figures for each Segment of this business' Market?  "},
        WordingCase{PageId::Question9, true, "Question 9 of 16",
                    "What types of Advertising mediums will this business be using during the first year, and what will be their costs?"},
        WordingCase{PageId::Question11, true, "Question 11 of 16",
                    "How will you Use the required Capital, and what will be the Cost for each Use?"},
        WordingCase{PageId::Question15d, false, "Question 15d of 16",
                    "What is the amount of Interest Paid and Earned by this business?"},
        WordingCase{PageId::Question16, false, "Question 16 of 16",
                    "What is the amount of Taxes (Income), Capital Equipment Depreciation, and Leasehold Depreciation for this business?"}),
    [](const auto& info) { return "Q" + std::string(core::catalogueEntry(info.param.page).fileStem).substr(1); });

// The four ways a test leaves a page. Closing the frame shuts the whole wizard window rather than
// pressing a button on the page.
enum class Exit { Next, Back, ListOfQuestions, ClosingTheFrame };

struct AutoCheckCase {
    const char* name;
    Exit exit;
    bool inExampleView;
};

class AutoCheck : public QuestionPageBehaviour, public ::testing::WithParamInterface<AutoCheckCase> {
protected:
    // settle() runs after every exit so the closing handlers and deferred deletions have finished
    // before the completion flag or the file is read.
    void leave(Exit exit)
    {
        switch (exit) {
        case Exit::Next: press("cmdNext"); break;
        case Exit::Back: press("cmdBack"); break;
        case Exit::ListOfQuestions: press("cmdListofQ"); break;
        case Exit::ClosingTheFrame: wizard().close(); break;
        }
        settle();
    }
};

// Relies on Auto check being on at the start, which AutoCheckSwitchesByClickAndByKeyboard asserts.
// The example view is entered through the View menu when the case asks for it.
TEST_P(AutoCheck, OnLeavingMarksThePageCompleteInEitherView)
{
    const AutoCheckCase& c = GetParam();
    open(PageId::Question11);
    if (c.inExampleView)
        menu("mnuViewExample");
    ASSERT_EQ(page().mbExample(), c.inExampleView);
    // A new session starts with the page not complete, so the true value read after leaving can
    // only come from the leave itself.
    ASSERT_FALSE(complete(PageId::Question11));
    leave(c.exit);
    EXPECT_TRUE(complete(PageId::Question11));
    // The example view saved the user's answers on the way in; leaving from it writes nothing
    // more, so the file holds the designed answers either way.
    EXPECT_NE(fileOf(PageId::Question11).find("[FIELD11.1]\t=Use #1\r\n"), std::string::npos);
}

// With Auto check off, every exit must leave the flag untouched. The page is reopened on each pass
// because leave() takes it off screen.
TEST_P(AutoCheck, OffLeavesTheFlagAsItWas)
{
    const AutoCheckCase& c = GetParam();
    setAutoCheck(false);
    // Both starting values are tried: an exit that always set the flag would fail on false, and
    // one that always cleared it would fail on true.
    for (const bool before : {false, true}) {
        setComplete(PageId::Question11, before);
        open(PageId::Question11);
        if (c.inExampleView)
            menu("mnuViewExample");
        leave(c.exit);
        EXPECT_EQ(complete(PageId::Question11), before);
    }
}

// Preference > "&Auto check questions" switches off and on again, by a click and by its keys
// (Alt+P, then A), and the menu shows the check mark that the pages follow.
TEST_F(QuestionPageBehaviour, AutoCheckSwitchesByClickAndByKeyboard)
{
    // The QAction is read directly, so the menu's check mark and the wizard's own
    // autoCheckQuestions() value are checked separately.
    QAction* autoCheck = wizard().menuItem(QStringLiteral("mnuPrefAuto"))->action();
    // Alt+P opens the Preference popup; the test waits until the popup exists, then A chooses
    // "&Auto check questions" by its mnemonic. Afterwards the frame must be active again so the
    // next key press reaches it.
    const auto chooseWithKeys = [this] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        settle();
        // The offscreen platform leaves no window active once a popup closes; a desktop gives
        // the activation back to the frame.
        wizard().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &wizard(); }));
    };
    open(PageId::Question10);
    ASSERT_TRUE(autoCheck->isChecked()) << "checked at start";
    // Each step toggles the setting. From checked, the four steps expect false, true, false, true:
    // two clicks, then two keyboard choices.
    const struct {
        const char* how;
        bool clicked;
        bool checkedAfter;
    } steps[] = {{"click", true, false}, {"click", true, true}, {"keys", false, false}, {"keys", false, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.how);
        if (step.clicked)
            menu("mnuPrefAuto");
        else
            chooseWithKeys();
        EXPECT_EQ(autoCheck->isChecked(), step.checkedAfter);
        EXPECT_EQ(wizard().autoCheckQuestions(), step.checkedAfter);
        // Cleared before each Next, so the flag afterwards shows only what this step's setting
        // did.
        setComplete(PageId::Question10, false);
        press("cmdNext");
        EXPECT_EQ(complete(PageId::Question10), step.checkedAfter) << "leaving marks the page only while checked";
        // Back returns to Question 10, so every step starts from the same page.
        press("cmdBack");
        ASSERT_EQ(pageOnScreen(), PageId::Question10);
    }
}

// Two cases start in the example view, Back and closing the frame, so both views are covered. The
// name field becomes the test name.
INSTANTIATE_TEST_SUITE_P(Exits, AutoCheck,
                         ::testing::Values(AutoCheckCase{"Next", Exit::Next, false},
                                           AutoCheckCase{"BackFromTheExample", Exit::Back, true},
                                           AutoCheckCase{"ListOfQuestions", Exit::ListOfQuestions, false},
                                           AutoCheckCase{"ClosingTheFrameFromTheExample", Exit::ClosingTheFrame, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A left press shows the pressed look, and the release toggles the flag to complete with the
// Complete picture. A right click toggles it back without any pressed look.
TEST_F(QuestionPageBehaviour, CompletionMarkTogglesOnReleaseWithThePressedLookOnlyForTheLeftButton)
{
    open(PageId::Question12);
    clickPanel("sspCompleted", 1);
    EXPECT_TRUE(pressedWhileDown);
    EXPECT_FALSE(control("sspCompleted")->pressed());
    EXPECT_TRUE(complete(PageId::Question12));
    EXPECT_TRUE(samePicture(control("sspCompleted")->picture(), "Complete.bmp"));

    clickPanel("sspCompleted", 2);
    EXPECT_FALSE(pressedWhileDown);
    EXPECT_FALSE(complete(PageId::Question12));
    EXPECT_TRUE(samePicture(control("sspCompleted")->picture(), "Progress.bmp"));

    // The Preference menu offers the command that the flag calls for, and clicks the panel.
    menu("mnuPrefComplete");
    EXPECT_TRUE(complete(PageId::Question12));
    // Refreshed before reading, so isEnabled reflects the flag just set; a complete page leaves
    // "complete" disabled in the Preference menu.
    wizard().refreshPreferenceMenu();
    EXPECT_FALSE(wizard().menuItem(QStringLiteral("mnuPrefComplete"))->action()->isEnabled());
    menu("mnuPrefProgress");
    EXPECT_FALSE(complete(PageId::Question12));
}

// With Auto check on, Next marks the page. The next visit must show Complete.bmp at load, and one
// left click on the panel sets the page back in progress.
TEST_F(QuestionPageBehaviour, ACompletedPageShowsItsMarkAtTheNextVisitAndCanBeSetBackInProgress)
{
    open(PageId::Question12);
    press("cmdNext");
    ASSERT_TRUE(complete(PageId::Question12));
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question12);
    EXPECT_TRUE(samePicture(control("sspCompleted")->picture(), "Complete.bmp"));
    clickPanel("sspCompleted");
    EXPECT_FALSE(complete(PageId::Question12));
}

TEST_F(QuestionPageBehaviour, ExampleRoundTripRestoresExactlyTheAnswersOnScreen)
{
    open(PageId::Question11);
    // The values cover a text containing " = " and a negative amount, so the restore must keep the
    // equals sign and later colour field 8 as negative.
    typeAndLeave("Text1", 0, QStringLiteral("Van = delivery"));
    typeAndLeave("Text1", 7, QStringLiteral("18500"));
    typeAndLeave("Text1", 8, QStringLiteral("-1200"));
    const QStringList own = texts("Text1");
    // Reads the file right after the click that entered the example view, capturing what was saved
    // on the way in. Later reads are compared with this to prove nothing more is written.
    const std::string savedOnEntering = [&] {
        clickPanel("sspExample");
        return fileOf(PageId::Question11);
    }();
    EXPECT_TRUE(pressedWhileDown);
    EXPECT_FALSE(control("sspExample")->pressed());
    EXPECT_TRUE(page().mbExample());
    EXPECT_TRUE(samePicture(control("sspExample")->picture(), "Template.bmp"));
    // Proves the example answers replaced the user's on screen, so the texts that come back later
    // are a real restore and not unchanged fields.
    EXPECT_NE(texts("Text1"), own);
    wizard().refreshViewMenu();
    EXPECT_FALSE(wizard().menuItem(QStringLiteral("mnuViewExample"))->action()->isEnabled());
    EXPECT_TRUE(wizard().menuItem(QStringLiteral("mnuViewTemplate"))->action()->isEnabled());

    // Leaving in the example view writes nothing: the file keeps what was saved on entering.
    press("cmdNext");
    EXPECT_EQ(fileOf(PageId::Question11), savedOnEntering);
    press("cmdBack");
    EXPECT_EQ(texts("Text1"), own);

    // A second round trip, this time through the View menu. On return the colours are applied
    // again: the negative amount in negative text colour and field 0 on the answer background.
    menu("mnuViewExample");
    menu("mnuViewTemplate");
    EXPECT_FALSE(page().mbExample());
    EXPECT_TRUE(samePicture(control("sspExample")->picture(), "example.bmp"));
    EXPECT_EQ(texts("Text1"), own);
    EXPECT_EQ(control("Text1", 8)->foreColor(), pages::negativeTextColour());
    EXPECT_EQ(control("Text1", 0)->backColor(), pages::answerBackgroundColour());
}

// Question 10 keeps a running total: typing 500 in field 3 sets gsTotalAmount to "$500". In the
// example view, tabbing out of that field must keep the example's "$75,000" in example colour and
// leave the total at "$500".
TEST_F(QuestionPageBehaviour, LeavingAFieldInTheExampleViewChangesNothing)
{
    open(PageId::Question10);
    typeAndLeave("Text1", 3, QStringLiteral("500"));
    menu("mnuViewExample");
    // The focus is given explicitly and then Tab is pressed, so the field's leave handler really
    // runs while the example shows.
    control("Text1", 3)->setFocus();
    settle();
    key(Qt::Key_Tab);
    EXPECT_EQ(text("Text1", 3), QStringLiteral("$75,000"));
    EXPECT_EQ(control("Text1", 3)->foreColor(), pages::exampleTextColour());
    EXPECT_EQ(core::state().gsTotalAmount, "$500");
}

// On opening, field 0 has the focus with its whole text selected. Return and keypad Enter both
// move to the next field in the link file's tab order: 0, 1, 2, then 3.
TEST_F(QuestionPageBehaviour, FieldsSelectTheirWholeTextOnFocusAndEnterMovesOnValidating)
{
    open(PageId::Question10);
    EXPECT_EQ(focused(), control("Text1", 0));
    EXPECT_EQ(static_cast<QLineEdit*>(control("Text1", 0)->widget())->selectedText(), QStringLiteral("Business Loan"));

    // The link file's tab order: the names, then the amounts.
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), control("Text1", 1));
    key(Qt::Key_Enter, Qt::KeypadModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), control("Text1", 3));
    EXPECT_EQ(static_cast<QLineEdit*>(control("Text1", 3)->widget())->selectedText(), QStringLiteral("$0"));
    // The typed digits replace the selected "$0" because focus selected the whole text. Return
    // then validates, formats the value as "$2,500", moves on to field 4 and updates txtResult.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2500"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), control("Text1", 4));
    EXPECT_EQ(text("Text1", 3), QStringLiteral("$2,500"));
    EXPECT_EQ(text("txtResult"), QStringLiteral("$2,500"));
}

// The page itself tells the user why a typed value is refused, in the critical box under the
// application title, before the field takes its safe value and the focus back; it needs no
// route for messages from core.
TEST_F(QuestionPageBehaviour, RejectedValueIsToldByThePageWhenTheUserTabsAway)
{
    // Clearing core's message handler means any message box must come from the page itself.
    // ScriptedDialogs records each box shown and answers the one scripted for it.
    open(PageId::Question10);
    core::setMessageHandler({});
    ScriptedDialogs dialogs;
    dialogs.expectMessage(message_text::kEnterCorrectValue);
    typeAndLeave("Text1", 3, QStringLiteral("12abc"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, message_text::kEnterCorrectValue);
    EXPECT_EQ(dialogs.messages()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages()[0].title, platform::applicationTitle());
    // After the refusal the field holds "$0" and still has the focus, which settle() in
    // typeAndLeave lets the page give back.
    EXPECT_EQ(text("Text1", 3), QStringLiteral("$0"));
    EXPECT_EQ(focused(), control("Text1", 3));
}

// Question 14 has no fields. Entering its example view still saves a file, and rfind(..., 0) == 0
// is a starts-with test for its caption line.
TEST_F(QuestionPageBehaviour, PageWithoutFieldsSwitchesViewsAndSavesItsCaptionLine)
{
    open(PageId::Question14);
    menu("mnuViewExample");
    EXPECT_TRUE(page().mbExample());
    EXPECT_EQ(fileOf(PageId::Question14).rfind("[Question 14 of 16]\r\n", 0), 0u);
    menu("mnuViewTemplate");
    EXPECT_FALSE(page().mbExample());
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

} // namespace

namespace {

// A Question 1 answer file, with the session path and names, is written first, and Auto check is
// turned off so only the menu commands change the flags. Any page still on screen is closed before
// the next one opens, so every pass works on one page only.
TEST_F(QuestionPageBehaviour, ViewAndPreferenceCommandsWorkOnEveryQuestionPage)
{
    core::writeAnswerFile(pageFile(PageId::Question1), "Question 1 of 16",
                          {{"[FIELD1.1]", "Retail"}, {"[FIELD1.2]", "Existing Business"},
                           {"[FIELD1.4]", sessionPath("Acme.QAW")}, {"[FIELD1.5]", "Acme Tools"}, {"[FIELD1.6]", "2024"}});
    setAutoCheck(false);
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        if (wizard().pageOnScreen())
            wizard().closePage(page());
        open(entry.page);
        ASSERT_EQ(pageOnScreen(), entry.page);
        const std::string name(entry.shortName);
        menu("mnuViewExample");
        EXPECT_TRUE(page().mbExample()) << name;
        menu("mnuViewTemplate");
        EXPECT_FALSE(page().mbExample()) << name;
        menu("mnuPrefComplete");
        EXPECT_TRUE(complete(entry.page)) << name;
        menu("mnuPrefProgress");
        EXPECT_FALSE(complete(entry.page)) << name;
    }
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

} // namespace
