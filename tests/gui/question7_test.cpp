// Question 7: the target markets' names from Question 6, the rows in use, the percentages
// checked and coloured on leaving, Enter with a single market, and the example view with its
// own names.
#include "market_pages_fixture.h"
#include "pages/field_colours.h"

using core::PageId;

namespace {

const std::vector<std::string> kMarkets{"Retirees", "Young families", "Students", "Tourists", "Offices", "Clubs"};

class Question7 : public MarketPagesTest {
protected:
    void openWith(int markets)
    {
        setPlan({.newBusiness = true, .rowsInUse = markets});
        std::copy(kMarkets.begin(), kMarkets.end(), core::state().gasTargetMarket.begin());
        openPage(PageId::Question7);
    }
};

TEST_F(Question7, RowsInUseAreEnabledTheOthersClippedAndAllSixSaved)
{
    // An earlier visit with six markets gave the bottom row its percentage.
    openWith(6);
    // The sixth row gets 4 on this first six-market visit and is saved; each later opening with
    // fewer rows must still show 4% there and write it as the sixth line, so rows out of use keep
    // their values rather than being cleared.
    typeAndLeave("txtTargetPop", 5, QStringLiteral("4"));
    press("cmdNext");

    // 395 twips a row in use (26 pixels for one row, 79 for three), the designed 2484 for six.
    for (const auto& [markets, framePixels] : {std::pair{1, 26}, std::pair{3, 79}, std::pair{6, 166}}) {
        openWith(markets);
        EXPECT_EQ(page().form().caption(), QStringLiteral("Question 7 of 16"));
        EXPECT_EQ(texts("txtMarket"), kMarkets);
        EXPECT_EQ(texts("txtTargetPop")[0], "0%");
        EXPECT_EQ(focused(), control("txtTargetPop", 0));
        // The frame's height in twips is the limit each row's box is measured against below.
        const int frame = control("fraSegMarket")->twips().height();
        EXPECT_EQ(control("fraSegMarket")->pixels().height(), framePixels) << markets << " markets";
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(control("txtTargetPop", row)->enabled(), row < markets) << markets << " markets, row " << row;
            EXPECT_EQ(control("txtMarket", row)->enabled(), row < markets) << markets << " markets, row " << row;
            const QRect box = control("txtTargetPop", row)->twips();
            // A row counts as visible only if its box ends within the frame, so every row past the
            // count in use must lie below the clipped frame's bottom edge.
            EXPECT_EQ(box.top() + box.height() <= frame, row < markets) << markets << " markets, row " << row;
        }
        EXPECT_EQ(text("txtTargetPop", 5), QStringLiteral("4%"));
        press("cmdNext");
        EXPECT_EQ(pageOnScreen(), PageId::Question8);
        const std::vector<std::string> lines = answerLinesOf(PageId::Question7);
        // ASSERT rather than EXPECT, so lines[5] is never read from a shorter vector.
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[5], "[FIELD7.6]\t=4%");
    }
}

TEST_F(Question7, PercentagesAreCheckedAndColouredOnLeaving)
{
    openWith(3);
    // Leaving a valid entry adds the percent sign and passes focus to the next row, as the next
    // two checks show.
    typeAndLeave("txtTargetPop", 0, QStringLiteral("40"));
    EXPECT_EQ(text("txtTargetPop", 0), QStringLiteral("40%"));
    EXPECT_EQ(focused(), control("txtTargetPop", 1));
    {
        // The dialog script is scoped to this block, so the expected message applies only to the
        // rejected 12.5, which resets the field to 0% and keeps focus on it.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Enter a correct value"));
        typeAndLeave("txtTargetPop", 1, QStringLiteral("12.5"));
        EXPECT_EQ(text("txtTargetPop", 1), QStringLiteral("0%"));
        EXPECT_EQ(focused(), control("txtTargetPop", 1));
    }
    // A link file that allows negative shares: a negative one shows red on leaving and after
    // the page is read back.
    core::state().gaFieldRule[2].MinValue = "-100";
    typeAndLeave("txtTargetPop", 2, QStringLiteral("-5"));
    EXPECT_EQ(text("txtTargetPop", 2), QStringLiteral("-5%"));
    EXPECT_EQ(control("txtTargetPop", 2)->foreColor(), pages::negativeTextColour());
    // Only the negative field turns red; row 0's 40% keeps the normal answer colour.
    EXPECT_EQ(control("txtTargetPop", 0)->foreColor(), pages::answerTextColour());
    press("cmdNext");
    // Reopening reads the saved answers back, and the red must be applied on load as well as on
    // leaving.
    openWith(3);
    EXPECT_EQ(text("txtTargetPop", 2), QStringLiteral("-5%"));
    EXPECT_EQ(control("txtTargetPop", 2)->foreColor(), pages::negativeTextColour());
}

TEST_F(Question7, EnterWithASingleMarketChecksTheValueAndMovesOn)
{
    struct Case {
        int markets;
        // With one market, Enter checks the value and then moves on even when the value is
        // rejected; with three, a rejected value keeps focus.
        bool focusBack;   // a rejected value keeps the field
    };
    for (const Case c : {Case{1, false}, Case{3, true}}) {
        openWith(c.markets);
        // Types into whichever widget has focus, which openWith leaves on row 0.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Please enter a value greater than 0% and less than 100%"));
        key(Qt::Key_Return);
        // Exactly one message is expected, so the check on Enter must not raise the dialog a
        // second time.
        EXPECT_EQ(dialogs.messages().size(), 1u) << c.markets << " markets";
        EXPECT_EQ(text("txtTargetPop", 0), QStringLiteral("0%"));
        EXPECT_EQ(focused() == control("txtTargetPop", 0), c.focusBack) << c.markets << " markets";
    }
    openWith(1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("35"));
    // The keypad Enter key must act like Return.
    key(Qt::Key_Enter);
    EXPECT_EQ(text("txtTargetPop", 0), QStringLiteral("35%"));
    EXPECT_NE(focused(), control("txtTargetPop", 0));
}

TEST_F(Question7, ExampleViewShowsTheExamplesNamesAndGivesTheMarketsBack)
{
    openWith(6);
    typeAndLeave("txtTargetPop", 1, QStringLiteral("30"));
    // clickExample toggles the page between the user's answers and the example view.
    clickExample();
    ASSERT_TRUE(page().mbExample());
    EXPECT_EQ(texts("txtMarket"),
              (std::vector<std::string>{"Dog-owning families within 5 miles", "Cat owners within 5 miles",
                                        "Boarding kennels and vet clinics", "Seniors needing pick-up service",
                                        "Show and working dog owners", "New puppy and kitten owners"}));
    EXPECT_EQ(texts("txtTargetPop"), (std::vector<std::string>{"38%", "22%", "1%", "14%", "2%", "9%"}));
    // Every percentage field, used or not, must be locked and shown in example colours.
    for (const platform::Control* c : page().form().array(QStringLiteral("txtTargetPop"))) {
        EXPECT_TRUE(c->locked());
        EXPECT_EQ(c->foreColor(), pages::exampleTextColour());
        EXPECT_EQ(c->backColor(), pages::exampleBackgroundColour());
    }
    // The second click restores the names, the typed 30%, the unlocked state and the answer
    // colours.
    clickExample();
    EXPECT_EQ(texts("txtMarket"), kMarkets);
    EXPECT_EQ(text("txtTargetPop", 1), QStringLiteral("30%"));
    EXPECT_FALSE(control("txtTargetPop", 1)->locked());
    EXPECT_EQ(control("txtTargetPop", 1)->foreColor(), pages::answerTextColour());
    EXPECT_EQ(control("txtTargetPop", 1)->backColor(), pages::answerBackgroundColour());
}

TEST_F(Question7, ExtraExampleNamesAreBoundedAndAMissingFileChangesNothing)
{
    const auto extra = folder.file("Template/Examples/eexsq7.txt");
    // Eight names are written but only six rows exist; the check below expects the first six and
    // no fatal report.
    writeBytes(extra, crlf({"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"}));
    setPlan({.newBusiness = false});
    std::copy(kMarkets.begin(), kMarkets.end(), core::state().gasTargetMarket.begin());
    openPage(PageId::Question7);
    clickExample();
    EXPECT_EQ(texts("txtMarket"), (std::vector<std::string>{"One", "Two", "Three", "Four", "Five", "Six"}));
    EXPECT_TRUE(folder.fatalReports().isEmpty());
    clickExample();

    // With both example files gone, the page still enters example view, locks the fields and
    // leaves every text unchanged, without a fatal report.
    std::filesystem::remove(extra);
    std::filesystem::remove(folder.file("Template/Examples/e-exq7.txt"));
    typeAndLeave("txtTargetPop", 1, QStringLiteral("12"));
    clickExample();
    EXPECT_TRUE(page().mbExample());
    EXPECT_EQ(texts("txtMarket"), kMarkets);
    EXPECT_EQ(text("txtTargetPop", 1), QStringLiteral("12%"));
    EXPECT_TRUE(control("txtTargetPop", 1)->locked());
    EXPECT_TRUE(folder.fatalReports().isEmpty());
}

} // namespace
