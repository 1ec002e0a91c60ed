// Whole sessions: from the Introduction page through every page of the sequence to Finish, the
// answers form on disk block by block and the command line the main planning application got;
// and a session kept for later, the wizard started again and the session opened with Browse.
#include "core/instruction_text.h"
#include "core/page_catalogue.h"
#include "core/saved_session_form.h"
#include "core/session_files.h"
#include "tests/support/plan_dimensions.h"
#include "tests/support/scripted_dialogs.h"
#include "user_message_texts.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cctype>

using core::PageId;
using platform::MessageAnswer;
namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string stemOf(PageId question)
{
    return std::string(core::catalogueEntry(question).fileStem);
}

// "[Question 4a of 16]"
std::string captionLine(PageId question)
{
    return "[" + std::string(core::catalogueEntry(question).shortName) + " of 16]";
}

// The blocks of an answers form: every page answer file followed by one CR LF, so each block
// ends with an empty line. Returned without that line end.
std::vector<std::string> blocksOf(const std::string& form)
{
    std::vector<std::string> blocks;
    std::size_t start = 0;
    for (std::size_t end; (end = form.find("\r\n\r\n", start)) != std::string::npos; start = end + 4)
        blocks.push_back(form.substr(start, end + 2 - start));
    EXPECT_EQ(start, form.size()) << "the form ends with a block's empty line";
    return blocks;
}

struct Answers {
    bool newBusiness;
    int type;
    std::string title;           // of the session file, in My Plans
    std::string name;
    std::string typedYear;
    std::string year;
    std::vector<std::string> question2;
    int years;                   // optYear position + 1
    std::array<int, 4> counts;   // products, advertising media, segments, markets
    int month;                   // 1 to 12
    std::vector<PageId> sequence;   // the pages Next leads through from Question 4 on
};

class WholeSession : public WizardFixture {
protected:
    std::string sessionFile() const { return sessionPath(answers.title); }

    // Introduction, Questions 1 to 3a answered with the keyboard and mouse as a user would.
    void answerTheFirstPages(ScriptedDialogs& dialogs)
    {
        open(PageId::Introduction);
        press("cmdNext");
        ASSERT_EQ(pageOnScreen(), PageId::Question1);
        control("optType", answers.type)->setValue(true);
        control("optNewBusiness", answers.newBusiness ? 1 : 0)->setValue(true);
        dialogs.expectFileOpen(newSessionChoice(answers.title));
        press("cmdBrowse");
        type("txtBusinessName", answers.name);
        type("txtCurrentYear", answers.typedYear);
        press("cmdNext");

        ASSERT_EQ(pageOnScreen(), PageId::Question2);
        const char* boxes[] = {"txtDateSubmit", "txtWhormSubmit", "txtName",    "txtAdress",
                               "txtCity",       "txtState",       "txtZipcode", "txtTelephon"};
        for (std::size_t i = 0; i < 8; ++i)
            type(boxes[i], answers.question2[i]);
        press("cmdNext");

        ASSERT_EQ(pageOnScreen(), PageId::Question3);
        control("optYear", answers.years - 1)->setValue(true);
        const char* combos[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
        for (std::size_t i = 0; i < 4; ++i)
            control(combos[i], -1)->setListIndex(answers.counts[i] - 1);
        press("cmdNext");

        ASSERT_EQ(pageOnScreen(), PageId::Question3a);
        control("optMonth", answers.month - 1)->setValue(true);
        press("cmdNext");
    }

    // Types into a box that takes the focus first, then leaves it with Tab.
    void type(const char* box, const std::string& typed)
    {
        platform::Control* field = control(box);
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Next on every page from Question 4 on, to the Conclusion page; the pages passed.
    std::vector<PageId> nextToTheConclusion()
    {
        std::vector<PageId> passed;
        while (pageOnScreen() != PageId::Conclusion && passed.size() <= core::kQuestionCount) {
            passed.push_back(pageOnScreen());
            press("cmdNext");
        }
        return passed;
    }

    // The answer blocks of Questions 1 to 3a, byte for byte.
    std::string question1Block() const
    {
        const char* types[] = {"Service", "Manufacturing", "Wholesale", "Retail", "Custom"};
        return crlf({"[Question 1 of 16]", std::string("[FIELD1.1]=") + types[answers.type],
                     answers.newBusiness ? "[FIELD1.2]=New Business" : "[FIELD1.2]=Existing Business",
                     "[FIELD1.4]=" + sessionFile(), "[FIELD1.5]=" + answers.name, "[FIELD1.6]=" + answers.year});
    }
    std::string question2Block() const
    {
        std::vector<std::string> lines{"[Question 2 of 16]"};
        for (std::size_t i = 0; i < 8; ++i)
            lines.push_back("[FIELD2." + std::to_string(i + 1) + "]=" + answers.question2[i]);
        return crlf(lines);
    }
    std::string question3Block() const
    {
        std::vector<std::string> lines{"[Question 3 of 16]", "[FIELD3.1]=" + std::to_string(answers.years)};
        for (std::size_t i = 0; i < 4; ++i)
            lines.push_back("[FIELD3." + std::to_string(i + 2) + "]=" + std::to_string(answers.counts[i]));
        return crlf(lines);
    }
    std::string question3aBlock() const
    {
        return crlf({"[Question 3a of 16]", "[FIELD3a.x]=" + std::to_string(answers.month)});
    }

    void walkToFinish()
    {
        {
            ScriptedDialogs dialogs;   // the file dialog only: no other question, no message
            answerTheFirstPages(dialogs);
            ASSERT_EQ(nextToTheConclusion(), answers.sequence);
            ASSERT_EQ(pageOnScreen(), PageId::Conclusion);
            press("cmdNext");
        }

        // Blocks in the order of the page files' names, compared without regard to case.
        std::vector<PageId> visited{PageId::Question1, PageId::Question2, PageId::Question3, PageId::Question3a};
        visited.insert(visited.end(), answers.sequence.begin(), answers.sequence.end());
        std::sort(visited.begin(), visited.end(),
                  [](PageId a, PageId b) { return lowerCase(stemOf(a)) < lowerCase(stemOf(b)); });
        const std::vector<std::string> blocks = blocksOf(readBytes(sessionFile()));
        ASSERT_EQ(blocks.size(), visited.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(stemOf(visited[i]));
            switch (visited[i]) {
            case PageId::Question1: EXPECT_EQ(blocks[i], question1Block()); break;
            case PageId::Question2: EXPECT_EQ(blocks[i], question2Block()); break;
            case PageId::Question3: EXPECT_EQ(blocks[i], question3Block()); break;
            case PageId::Question3a: EXPECT_EQ(blocks[i], question3aBlock()); break;
            default: EXPECT_EQ(blocks[i].substr(0, blocks[i].find("\r\n")), captionLine(visited[i])); break;
            }
        }
        EXPECT_TRUE(fs::is_empty(plans() / (answers.title.substr(0, answers.title.find('.')) + "b")));
        EXPECT_EQ(folder.programEnds(), 1);
        EXPECT_TRUE(folder.fatalReports().isEmpty());
        EXPECT_EQ(folder.launches(1), QStringList{QStringLiteral("-q|") + QString::fromStdString(sessionFile())});
    }

    Answers answers;
};

std::vector<PageId> pagesFrom(PageId first, PageId last, std::initializer_list<PageId> leftOut = {})
{
    std::vector<PageId> pages;
    for (int i = core::catalogueIndex(first); i <= core::catalogueIndex(last); ++i)
        if (std::find(leftOut.begin(), leftOut.end(), core::questionAt(i)) == leftOut.end())
            pages.push_back(core::questionAt(i));
    return pages;
}

// An existing Custom business with every page of the plan in use.
Answers harborStreetHardware()
{
    return {false,
            4,
            "Harbor.QAW",
            "Harbor Street Hardware",
            "98",
            "1998",
            {"March 15", "First Coastal Bank", "Margaret Delaney", "418 Harbor Street", "Portland", "Maine",
             "04101", "(207) 555-0143"},
            5,
            {10, 6, 6, 6},
            12,
            pagesFrom(PageId::Question4, PageId::Question16)};
}

TEST_F(WholeSession, NewBusinessFromTheIntroductionToFinish)
{
    answers = {true,
               3,
               "Acme Bakery.QAW",
               "Acme Bakery",
               "25",
               "2025",
               {"September 8, 2025", "Second Street Credit Union", "Rosa Acme", "12 Mill Lane", "Springfield",
                "Illinois", "62704", "(217) 555-0100"},
               3,
               {4, 2, 3, 2},
               3,
               pagesFrom(PageId::Question4, PageId::Question16,
                         {PageId::Question4b, PageId::Question4c, PageId::Question4d})};
    walkToFinish();
    EXPECT_EQ(core::state().gbNewBusiness, core::kTrue);
    EXPECT_EQ(core::state().gintCurrentYear, 2025);
}

TEST_F(WholeSession, ExistingBusinessFromTheIntroductionToFinish)
{
    answers = harborStreetHardware();
    walkToFinish();
    EXPECT_EQ(core::state().gbNewBusiness, core::kFalse);
    EXPECT_EQ(core::state().gbCustomType, core::kTrue);
}

// Kept for later, the wizard ended, started again and the session chosen with Browse: the
// completion flags, counts and carried figures are back, and the pages show their answers.
TEST_F(WholeSession, SessionKeptForLaterComesBackInANewRun)
{
    answers = {true, 3, "Acme.QAW", "Acme Bakery", "2025", "2025",
               {"May 2", "Credit Union", "Rosa Acme", "12 Mill Lane", "Springfield", "Illinois", "62704", "555-0100"},
               3, {4, 2, 3, 2}, 3, {}};
    {
        ScriptedDialogs dialogs;
        answerTheFirstPages(dialogs);
    }
    ASSERT_EQ(pageOnScreen(), PageId::Question4);
    // Figures that later pages carry in the session.
    core::SessionState& s = core::state();
    s.galngCashSales[2][1] = 1500;
    s.galngAccountReceivable[11] = -75;
    s.gasTargetMarket[0] = "Pet owners";
    s.gsTotalCost = "$12,500";
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
        menu("mnuFileMainMenu");
    }
    EXPECT_EQ(folder.launches(1), QStringList{QStringLiteral("-ns|") + QString::fromStdString(sessionFile())});
    const core::SessionState kept = core::state();

    restart();
    open(PageId::Introduction);
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question1);
    {
        ScriptedDialogs dialogs;   // the file dialog only
        dialogs.expectFileOpen(newSessionChoice(answers.title));
        press("cmdBrowse");
    }
    const core::SessionState& back = core::state();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(back.gabQuestionComplete[i], kept.gabQuestionComplete[i]) << "Question" << i;
    EXPECT_EQ(back.gabQuestionComplete[4], core::kTrue);
    EXPECT_EQ(planDimensions(back), std::make_tuple(3, 4, 2, 3, 2, 3));
    EXPECT_EQ(back.galngCashSales, kept.galngCashSales);
    EXPECT_EQ(back.galngAccountReceivable[11], -75);
    EXPECT_EQ(back.gasTargetMarket[0], "Pet owners");
    EXPECT_EQ(back.gsTotalCost, "$12,500");
    EXPECT_EQ(back.gbNewBusiness, core::kTrue);

    EXPECT_EQ(selectedOption("optType"), 3);
    EXPECT_EQ(selectedOption("optNewBusiness"), 1);
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Acme Bakery"));
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionFile()));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_EQ(text("txtName"), QStringLiteral("Rosa Acme"));
    EXPECT_EQ(text("txtInstructions"), QString::fromStdString(core::gsInstruction("e-niq2.txt")));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3);
    EXPECT_EQ(selectedOption("optYear"), 2);
    EXPECT_EQ(text("Combo1"), QStringLiteral("4"));
    EXPECT_EQ(text("Combo4"), QStringLiteral("2"));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question3a);
    EXPECT_EQ(selectedOption("optMonth"), 2);
}

// A finished plan is the wizard's product: opened with Browse in a later run it is reported as
// no saved session, never becomes the session, and is never written over, neither when no
// session was chosen before nor when another session goes on and is kept for later.
TEST_F(WholeSession, FinishedPlanIsNeverTakenForASessionNorWrittenOver)
{
    answers = harborStreetHardware();
    walkToFinish();
    const std::string finished = readBytes(sessionFile());
    ASSERT_GT(std::count(finished.begin(), finished.end(), '\n'), 207) << "longer than a saved session";

    restart();
    open(PageId::Introduction);
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question1);
    const core::SessionState fresh = core::state();
    {
        ScriptedDialogs dialogs;
        dialogs.expectFileOpen(newSessionChoice(answers.title)).expectMessage(message_text::kCorruptFile);
        press("cmdBrowse");
        ASSERT_EQ(dialogs.messages().size(), 1u);
    }
    EXPECT_TRUE(core::state().gsSessionFile.empty()) << "no session was chosen, and none is";
    EXPECT_TRUE(core::state().gsFileTitle.empty());
    EXPECT_EQ(core::savedSessionLines(core::state()), core::savedSessionLines(fresh));
    EXPECT_TRUE(text("txtFilePath").isEmpty());

    // Another session, started; the finished plan chosen again; the other session kept for later.
    {
        ScriptedDialogs dialogs;
        dialogs.expectFileOpen(newSessionChoice("Other.QAW"));
        press("cmdBrowse");
    }
    type("txtBusinessName", "Other Business");
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question1);
    core::state().gintNbProduct = 4;
    const core::SessionState other = core::state();
    {
        ScriptedDialogs dialogs;
        dialogs.expectFileOpen(newSessionChoice(answers.title)).expectMessage(message_text::kCorruptFile);
        press("cmdBrowse");
        ASSERT_EQ(dialogs.messages().size(), 1u);
    }
    EXPECT_EQ(core::state().gsSessionFile, sessionPath("Other.QAW"));
    EXPECT_EQ(core::state().gsFileTitle, "Other.QAW");
    EXPECT_EQ(core::state().gsPlanName, "Other");
    EXPECT_EQ(core::state().gsWorkFolder, (plans() / "Otherb").string() + "/");
    EXPECT_EQ(core::savedSessionLines(core::state()), core::savedSessionLines(other));
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Other.QAW")));
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Other Business"));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
        menu("mnuFileMainMenu");
    }
    EXPECT_EQ(readBytes(sessionFile()), finished) << "the finished plan, byte for byte";
    EXPECT_EQ(readBytes(sessionPath("Other.QAW")), crlf(core::savedSessionLines(core::state())));
    EXPECT_EQ(folder.launches(2).last(), QStringLiteral("-ns|") + QString::fromStdString(sessionPath("Other.QAW")));
}

} // namespace
