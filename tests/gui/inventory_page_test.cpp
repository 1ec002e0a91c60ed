// Question 15e: the beginning inventory asked once, the end inventory of every period, the
// Beginning Inventory labels that follow the end inventory of the column before as it is
// typed, the view going back to the start from the beginning inventory, and the end inventory
// handed to the session for Question 12 at every save.
#include "question_pages_fixture.h"

#include <array>
#include <string>

using core::PageId;

namespace {

class InventoryPage : public QuestionPagesTest {
protected:
    void openInventory(bool newBusiness, int yearProjection)
    {
        // A new business starts in March 2025 and an existing one in December 2024.
        setPlan({.newBusiness = newBusiness, .yearProjection = yearProjection, .startMonth = newBusiness ? 3 : 12,
                 .currentYear = newBusiness ? 2025 : 2024});
        openPage(PageId::Question15e);
    }

};

TEST_F(InventoryPage, OneBeginningCellThenOneEndCellAndOneLabelAColumn)
{
    struct Case {
        bool newBusiness;
        int yearProjection;
        int columns;
    };
    // Twelve monthly columns for a new business with a three-year projection, five for an existing
    // one with three years, and three for an existing one with one year.
    for (const Case& c : {Case{true, 3, 12}, Case{false, 3, 5}, Case{false, 1, 3}}) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns");
        openInventory(c.newBusiness, c.yearProjection);
        EXPECT_EQ(count("fraColYear"), c.columns);
        // One beginning cell, then one end cell for each column.
        EXPECT_EQ(count("txtYear1"), c.columns + 1);
        // Every column but the first has a label.
        EXPECT_EQ(count("lblYear"), c.columns - 1);
        EXPECT_EQ(focused(), nullptr) << "no control has the focus at load";
        EXPECT_EQ(QApplication::focusWidget(), &page().form()) << "the page keeps it for its keys";
        // Label c - 1 stands in column c on the Beginning Inventory row, beside cell 0's row.
        const int last = c.columns - 1;
        // For the last column: label last − 1 sits in frame last.
        EXPECT_EQ(control("lblYear", last - 1)->widget()->parentWidget(), control("fraColYear", last)->widget());
        // End cell last + 1 is on the same row as end cell 1, so all the end cells share one row.
        EXPECT_EQ(cell(last + 1)->pixels().top(), cell(1)->pixels().top());
    }
    // The loop opened an existing business last, so the period wording is shown.
    EXPECT_EQ(text("Label5"), QStringLiteral("End of Period Inventory"));
    openInventory(true, 3);
    EXPECT_EQ(text("Label5"), QStringLiteral("End of Month Inventory"));
    // Column 0's title is the start month and year set in openInventory.
    EXPECT_EQ(text("lblTitle", 0), QStringLiteral("March\r\n2025"));
}

TEST_F(InventoryPage, ALabelFollowsTheEndInventoryOfTheColumnBeforeAsItIsTyped)
{
    openInventory(true, 3);
    cell(1)->setFocus();
    settle();
    // Cell 1 is column 0's end inventory, and label 0 follows it.
    QTest::keyClicks(cell(1)->widget(), QStringLiteral("16800"));
    // The raw keys show in the label before validation.
    EXPECT_EQ(label(0), QStringLiteral("16800")) << "before the cell is left";
    key(Qt::Key_Tab);
    EXPECT_EQ(label(0), QStringLiteral("$16,800")) << "and as validation formats it";
    EXPECT_EQ(focused(), cell(2));

    // The beginning inventory and the last month's end have no label to fill.
    const QStringList before = [this] {
        QStringList texts;
        // Twelve columns have eleven labels, 0 to 10.
        for (int c = 0; c < 11; ++c)
            texts << label(c);
        return texts;
    }();
    // Cell 0 is the beginning inventory and cell 12 is the last month's end. Neither of them feeds
    // a label.
    typeAndLeave("txtYear1", 0, QStringLiteral("500"));
    typeAndLeave("txtYear1", 12, QStringLiteral("15400"));
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(label(c), before[c]) << "label " << c;
}

TEST_F(InventoryPage, SavingHandsTheEndInventoryToTheSessionAndTheLabelsComeBackWithTheAnswers)
{
    openInventory(true, 3);
    // A known starting value shows that the save overwrote it.
    core::state().gsInventory = "$0";
    typeAndLeave("txtYear1", 0, QStringLiteral("0"));
    typeAndLeave("txtYear1", 5, QStringLiteral("15700"));
    // Cell 12 is the last month's end, and the value shown there is the one handed to the session.
    typeAndLeave("txtYear1", 12, QStringLiteral("15400"));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question16);
    EXPECT_EQ(core::state().gsInventory, "$15,400") << "as the last cell shows it";

    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question15e);
    settle();
    // Label 4 follows end cell 5, which was typed as 15700.
    EXPECT_EQ(label(4), QStringLiteral("$15,700")) << "restored answers fill the labels";
    // Label 5 follows end cell 6, which was never typed.
    EXPECT_EQ(label(5), QStringLiteral("$0"));
}

TEST_F(InventoryPage, AnExistingBusinessKeepsEveryYearsEndAndTheYearsBeyondItsColumns)
{
    openInventory(false, 3);
    // Seeded values show which entries the page leaves alone.
    core::state().gasEndofInventory.fill("0");
    core::state().gasEndofInventory[7] = "$1,000";
    typeAndLeave("txtYear1", 0, QStringLiteral("286000"));
    typeAndLeave("txtYear1", 1, QStringLiteral("291500"));
    typeAndLeave("txtYear1", 5, QStringLiteral("333500"));
    // Leaving by Back saves the page as well.
    press("cmdBack");
    // End cells 1 to 5 fill entries 0 to 4, and the cells left untyped save as "$0". Entries 5 to
    // 11 lie beyond the five columns and keep their seeded "0" and "$1,000".
    const std::array<std::string, 12> expected{"$291,500", "$0", "$0", "$0", "$333,500", "0", "0", "$1,000", "0", "0", "0", "0"};
    EXPECT_EQ(core::state().gasEndofInventory, expected);
    // The file holds cell 0 as [FIELD15e.1] and end cell k as [FIELD15e.k+1]. Only the six cells
    // of the page appear, none of the years beyond them.
    EXPECT_EQ(fileOf(PageId::Question15e),
              crlf({"[Question 15e of 16]", "[FIELD15e.1]\t=$286,000", "[FIELD15e.2]\t=$291,500", "[FIELD15e.3]\t=$0",
                    "[FIELD15e.4]\t=$0", "[FIELD15e.5]\t=$0", "[FIELD15e.6]\t=$333,500"}));
}

TEST_F(InventoryPage, TheBeginningInventoryScrollsTheGridBackToItsStart)
{
    openInventory(true, 3);
    cell(11)->setFocus();
    settle();
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), cell(12));
    // Tabbing onto the last cell scrolls the grid to this value.
    EXPECT_EQ(scrollValue(), 90);
    // Twelve Shift+Tabs go from cell 12 back to cell 0.
    for (int n = 11; n >= 0; --n)
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), cell(0));
    EXPECT_EQ(scrollValue(), 0);
}

TEST_F(InventoryPage, TheLabelsFollowTheExampleAndThenTheUsersAnswersAgain)
{
    openInventory(false, 5);
    typeAndLeave("txtYear1", 1, QStringLiteral("1000"));
    menu("mnuViewExample");
    // The example view fills the labels from the example's end inventories.
    EXPECT_EQ(label(0), QStringLiteral("$228,500"));
    EXPECT_EQ(label(5), QStringLiteral("$281,500"));
    menu("mnuViewTemplate");
    // Back in the template, label 0 follows the 1000 typed in cell 1 again.
    EXPECT_EQ(label(0), QStringLiteral("$1,000"));
    EXPECT_EQ(label(5), QStringLiteral("$0"));
    EXPECT_EQ(core::state().gasEndofInventory[0], "$1,000") << "saved on entering the example view";
}

} // namespace
