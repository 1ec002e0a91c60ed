// Questions 2, 3 and 3a: their answer files, the counts and the month they hand to the session,
// Question 3's activation, and their example views.
#include "core/instruction_text.h"
#include "core/page_catalogue.h"
#include "core/session_lifecycle.h"
#include "core/string_table.h"
#include "pages/field_colours.h"
#include "tests/support/scripted_dialogs.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>

using core::PageId;
namespace fs = std::filesystem;

namespace {

// A started session Acme in the existing-business wording (Question 1 answered), on the page
// under test.
class ShortPages : public WizardFixture {
protected:
    // Opens a new session, which must report NewSession, and writes Question 1's answers in the
    // chosen wording. Existing business is the default.
    void startSession(bool newBusiness = false)
    {
        ASSERT_EQ(core::OpenSessionFile("Acme.QAW", sessionPath("Acme.QAW")), core::SessionOpening::NewSession);
        core::writeAnswerFile(pageFile(PageId::Question1), "Question 1 of 16",
                              {{"[FIELD1.1]", "Retail"},
                               {"[FIELD1.2]", newBusiness ? "New Business" : "Existing Business"},
                               {"[FIELD1.4]", sessionPath("Acme.QAW")},
                               {"[FIELD1.5]", "Acme Tools"},
                               {"[FIELD1.6]", "2024"}});
        // Set as well as the file, so the session flag matches the wording saved in Question 1.
        core::state().gbNewBusiness = core::toBoolean(newBusiness);
    }

    // Switches through the View menu and asserts that the page's mbExample() agrees.
    void exampleView(bool on)
    {
        menu(on ? "mnuViewExample" : "mnuViewTemplate");
        ASSERT_EQ(page().mbExample(), on);
    }

    // A reference taken once when the fixture is built. Reads through it see the session's live
    // values, which is how the tests watch counts change while a page is open.
    const core::SessionState& s = core::state();
};

// The eight Question 2 boxes in the order of FIELD2.1 to FIELD2.8, as the expected file lines
// confirm.
constexpr const char* kQuestion2Boxes[] = {"txtDateSubmit", "txtWhormSubmit", "txtName", "txtAdress",
                                           "txtCity",       "txtState",       "txtZipcode", "txtTelephon"};

// The answers include an empty line, an " = " inside a value, accented letters and surrounding
// spaces. The file must keep every one exactly; each accented letter is written as one byte, as
// the escaped bytes in the expected text show.
TEST_F(ShortPages, Question2KeepsAnyTextExactlyInItsEightLines)
{
    startSession();
    open(PageId::Question2);
    EXPECT_TRUE(control("txtDateSubmit")->hasFocus());
    const char* answers[] = {"June 3, 2025", "First Bank = Lending", "", "12 Rue Légère",
                             "  Springfield  ", "IL", "62704", "(217) 555-0187"};
    for (int i = 0; i < 8; ++i)
        control(kQuestion2Boxes[i])->setText(QString::fromUtf8(answers[i]));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3);
    EXPECT_EQ(readBytes(pageFile(PageId::Question2)),
              "[Question 2 of 16]\r\n[FIELD2.1]=June 3, 2025\r\n[FIELD2.2]=First Bank = Lending\r\n[FIELD2.3]=\r\n"
              "[FIELD2.4]=12 Rue L\xE9g\xE8re\r\n[FIELD2.5]=  Springfield  \r\n[FIELD2.6]=IL\r\n[FIELD2.7]=62704\r\n"
              "[FIELD2.8]=(217) 555-0187\r\n");

    // Going back reloads the boxes from the saved file, so every value, spaces and accents
    // included, must come back unchanged.
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(text(kQuestion2Boxes[i]), QString::fromUtf8(answers[i])) << kQuestion2Boxes[i];
}

// Question 2 opens the List of Questions before it closes: the list is filled while Question 2
// is not yet marked complete.
TEST_F(ShortPages, Question2ShowsItsTargetBeforeItCloses)
{
    // Auto check is on by default, so leaving marks Question 2 complete. The List of Questions
    // must still show it among the not-completed pages, because that list was filled before
    // Question 2 closed.
    startSession();
    open(PageId::Question2);
    press("cmdListofQ");
    ASSERT_EQ(pageOnScreen(), PageId::ListOfQuestions);
    EXPECT_EQ(s.gabQuestionComplete[2], core::kTrue) << "marked once it closed";
    platform::Control* notCompleted = control("ListView2");
    QStringList names;
    // All item texts are collected so a failure message shows the whole list.
    for (int i = 0; i < notCompleted->listCount(); ++i)
        names << notCompleted->listItemText(i);
    EXPECT_TRUE(names.contains(QStringLiteral("Question 2"))) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(fs::exists(pageFile(PageId::Question2)));
}

// In the example view all eight boxes are locked and in example colour, and the instructions come
// from the example instruction file. Going back restores the typed "Ann Lee", unlocked and in
// answer colour.
TEST_F(ShortPages, Question2ExampleIsLockedAndGreyAndTheAnswersComeBack)
{
    startSession();
    open(PageId::Question2);
    control("txtName")->setText(QStringLiteral("Ann Lee"));
    exampleView(true);
    EXPECT_EQ(text("txtName"), QStringLiteral("Margaret Delaney")) << "the existing-business example";
    for (const char* box : kQuestion2Boxes) {
        EXPECT_TRUE(control(box)->locked()) << box;
        EXPECT_EQ(control(box)->foreColor(), pages::exampleTextColour()) << box;
    }
    EXPECT_EQ(text("txtInstructions"), QString::fromStdString(core::gsInstruction("e-eiq2.txt")));
    exampleView(false);
    EXPECT_EQ(text("txtName"), QStringLiteral("Ann Lee"));
    for (const char* box : kQuestion2Boxes) {
        EXPECT_FALSE(control(box)->locked()) << box;
        EXPECT_EQ(control(box)->foreColor(), pages::answerTextColour()) << box;
    }
}

// With no Question 3 file yet, the defaults are option 4 and combos of 10, 6, 6 and 6, and the
// session's earlier product count of 2 becomes 10 at once. List values start at 1: index 3 shows 4
// and index 1 shows 2. Option index 2 means 3 years, written as FIELD3.1=3 once the page saves.
TEST_F(ShortPages, Question3FirstVisitShowsTheDefaultsAndWritesTheCountsKeptInTheSession)
{
    startSession();
    core::state().gintNbProduct = 2;   // what the session held before
    open(PageId::Question3);
    EXPECT_EQ(selectedOption("optYear"), 4);
    EXPECT_EQ(text("Combo1"), QStringLiteral("10"));
    for (const char* combo : {"Combo2", "Combo3", "Combo4"})
        EXPECT_EQ(text(combo), QStringLiteral("6")) << combo;
    EXPECT_EQ(s.gintNbProduct, 10);
    EXPECT_EQ(s.gintDifAdvertising, 6);

    control("optYear", 2)->setValue(true);
    control("Combo1")->setListIndex(3);
    EXPECT_EQ(s.gintNbProduct, 4) << "at once, before the page saves";
    control("Combo3")->setListIndex(1);
    EXPECT_EQ(s.gintYearProjection, 5) << "the years go to the session when the page saves";
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3a);
    EXPECT_EQ(s.gintYearProjection, 3);
    EXPECT_EQ(readBytes(pageFile(PageId::Question3)),
              crlf({"[Question 3 of 16]", "[FIELD3.1]=3", "[FIELD3.2]=4", "[FIELD3.3]=6", "[FIELD3.4]=2", "[FIELD3.5]=6"}));
}

// Each opening is an activation: the page takes its saved answers again, and the counts follow
// them. Another window coming and going is no activation.
TEST_F(ShortPages, Question3TakesItsSavedAnswersAtEveryOpeningOnly)
{
    startSession();
    writeBytes(pageFile(PageId::Question3),
               crlf({"[Question 3 of 16]", "[FIELD3.1]=2", "[FIELD3.2]=3", "[FIELD3.3]=1", "[FIELD3.4]=4", "[FIELD3.5]=5"}));
    open(PageId::Question3);
    EXPECT_EQ(selectedOption("optYear"), 1);
    EXPECT_EQ(text("Combo1"), QStringLiteral("3"));
    EXPECT_EQ(s.gintNbProduct, 3);
    EXPECT_EQ(s.gintDifAdvertising, 1);
    EXPECT_EQ(s.gintNbSegment, 4);
    EXPECT_EQ(s.gintNbDifMarket, 5);

    control("Combo1")->setListIndex(7);
    // A separate top-level window takes the activation and then gives it back, so the frame is
    // deactivated and reactivated without the page being reopened. qWaitFor is used because
    // activation happens asynchronously.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&elsewhere] { return QApplication::activeWindow() == &elsewhere; }));
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &frame; }));
    EXPECT_EQ(text("Combo1"), QStringLiteral("8"));
    EXPECT_EQ(s.gintNbProduct, 8);
}

// The example's numbers are shown, not taken: the session keeps the user's counts, also when
// the page is left while the example shows, and nothing is written then.
TEST_F(ShortPages, Question3ExampleLeavesTheCountsToTheUsersAnswers)
{
    // The user picks 2 products, and the example then shows 8 with option 4. The combos are
    // disabled in the example while the option buttons stay enabled. The file saved on entering
    // holds FIELD3.2=2.
    startSession();
    open(PageId::Question3);
    control("Combo1")->setListIndex(1);
    exampleView(true);
    EXPECT_EQ(text("Combo1"), QStringLiteral("8")) << "the existing-business example";
    EXPECT_EQ(selectedOption("optYear"), 4) << "five projection years, as every example grid is filled";
    EXPECT_EQ(s.gintNbProduct, 2);
    for (const char* combo : {"Combo1", "Combo2", "Combo3", "Combo4"})
        EXPECT_FALSE(control(combo)->enabled()) << combo;
    EXPECT_TRUE(control("optYear", 0)->enabled());
    const std::string saved = readBytes(pageFile(PageId::Question3));
    EXPECT_NE(saved.find("[FIELD3.2]=2\r\n"), std::string::npos) << "saved on the way in";

    // Leaving from the example keeps 2 products and 5 years in the session and the file byte for
    // byte as saved. Back restores the user's "2" with Combo1 enabled.
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3a);
    EXPECT_EQ(s.gintNbProduct, 2);
    EXPECT_EQ(s.gintYearProjection, 5);
    EXPECT_EQ(readBytes(pageFile(PageId::Question3)), saved);
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question3);
    EXPECT_EQ(text("Combo1"), QStringLiteral("2"));
    EXPECT_TRUE(control("Combo1")->enabled());
}

// Position p belongs to the column headed by p - p % 4; for example, p = 6 sits under p = 4.
// Within a column each option is lower than the one before, and from p = 4 on each option is
// further right than p - 4.
TEST_F(ShortPages, Question3aMonthsRunDownThreeColumnsInBothWordings)
{
    for (const bool newBusiness : {false, true}) {
        SCOPED_TRACE(newBusiness ? "new business" : "existing business");
        core::state().gbNewBusiness = core::toBoolean(newBusiness);
        open(PageId::Question3a);
        EXPECT_EQ(text("Label2"), newBusiness ? QStringLiteral("In which month will your business begin?")
                                              : QStringLiteral("In which month does the fiscal year of this business end?"));
        for (int p = 0; p < 12; ++p) {
            platform::Control* option = control("optMonth", p);
            // The caption of position p is string table entry 5213 + p, so p = 11 reads entry
            // 5224.
            EXPECT_EQ(option->caption(), QString::fromStdString(core::loadString(5213 + p))) << "position " << p;
            const QRect here = option->twips();
            const QRect columnTop = control("optMonth", p - p % 4)->twips();
            EXPECT_EQ(here.left(), columnTop.left()) << "position " << p << " in the column of " << p - p % 4;
            if (p % 4 > 0) {
                EXPECT_GT(here.top(), control("optMonth", p - 1)->twips().top()) << "position " << p;
            }
            if (p >= 4) {
                EXPECT_GT(here.left(), control("optMonth", p - 4)->twips().left()) << "position " << p;
            }
        }
        EXPECT_EQ(selectedOption("optMonth"), 0);
        // The page is closed at the end of each pass, so the next wording loads a fresh page.
        frame.closePage(page());
    }
}

// Option index 11 is saved as month 12, because the file and gintStartMonth store the index plus
// 1. Reopening selects index 11 again.
TEST_F(ShortPages, Question3aWritesTheMonthNumberAndReadsItBack)
{
    startSession(true);
    open(PageId::Question3a);
    control("optMonth", 11)->setValue(true);
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question3);
    EXPECT_EQ(readBytes(pageFile(PageId::Question3a)), crlf({"[Question 3a of 16]", "[FIELD3a.x]=12"}));
    EXPECT_EQ(s.gintStartMonth, 12);
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3a);
    EXPECT_EQ(selectedOption("optMonth"), 11);

    // A month picked while the example shows is not saved.
    exampleView(true);
    // Unlike Question 3's combos, the month options stay enabled in the example, but a month
    // picked there reaches neither the session nor the file.
    EXPECT_EQ(selectedOption("optMonth"), 2) << "the new-business example begins in March";
    EXPECT_TRUE(control("optMonth", 5)->enabled());
    control("optMonth", 5)->setValue(true);
    press("cmdBack");
    EXPECT_EQ(s.gintStartMonth, 12);
    EXPECT_EQ(readBytes(pageFile(PageId::Question3a)), crlf({"[Question 3a of 16]", "[FIELD3a.x]=12"}));
}

// The shipped examples of Questions 1 to 3a, in both wordings: CR LF on every line, and every
// answer shown by a control of the page when the example view opens.
TEST_F(ShortPages, ExampleFilesFillTheirPagesInBothWordings)
{
    for (const bool newBusiness : {false, true}) {
        startSession(newBusiness);
        for (const PageId question : {PageId::Question1, PageId::Question2, PageId::Question3, PageId::Question3a}) {
            const std::string name = std::string("e-") + (newBusiness ? "n" : "e") + "x"
                + std::string(core::catalogueEntry(question).fileStem) + ".txt";
            SCOPED_TRACE(name);
            const std::string bytes = readBytes(folder.file("Template/Examples/" + name));
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
            EXPECT_TRUE(bytes.ends_with("\r\n"));
            open(question);
            exampleView(true);
            const std::vector<core::AnswerLine> answers = core::readAnswerLines(folder.file("Template/Examples/" + name));
            EXPECT_GE(answers.size(), 1u);
            // An answer counts as shown when a control whose tag equals its key displays it. An
            // option button must be set and have either that caption or index + 1 equal to the
            // number; for example, 12 matches index 11. Any other control must hold the text.
            for (const core::AnswerLine& answer : answers) {
                bool shown = false;
                for (const platform::Control* c : page().form().controls()) {
                    if (c->tag().toStdString() != answer.key)
                        continue;
                    const QString value = QString::fromStdString(answer.value);
                    if (c->kind() == platform::ControlKind::OptionButton)
                        shown |= c->value() && (c->caption() == value || c->index() + 1 == value.toInt());
                    else
                        shown |= c->text() == value;
                }
                EXPECT_TRUE(shown) << answer.key << "=" << answer.value;
            }
            wizard().closePage(page());
        }
    }
    EXPECT_TRUE(folder.fatalReports().isEmpty());
}

// Pages of options only start with the focus on the selected option, so the arrow keys choose
// at once.
TEST_F(ShortPages, KeyboardStartsOnTheSelectedOption)
{
    startSession();
    writeBytes(pageFile(PageId::Question3),
               crlf({"[Question 3 of 16]", "[FIELD3.1]=2", "[FIELD3.2]=3", "[FIELD3.3]=1", "[FIELD3.4]=4", "[FIELD3.5]=5"}));
    writeBytes(pageFile(PageId::Question3a), crlf({"[Question 3a of 16]", "[FIELD3a.x]=12"}));
    open(PageId::Question3);
    EXPECT_TRUE(control("optYear", 1)->hasFocus());
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3a);
    ASSERT_TRUE(control("optMonth", 11)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(selectedOption("optMonth"), 10);
    press("cmdBack");
    EXPECT_EQ(s.gintStartMonth, 11);
}

} // namespace
