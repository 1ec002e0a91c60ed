// What a screen reader hears of the grids and the boxes named by a row and a column: every
// cell, computed cell and value label by its row and its period as the page shows them (a
// product page adds the product), a name the user types heard as it is now, the period kept
// while the grid scrolls, and nothing reported as showing that the page does not show.
#include "question_pages_fixture.h"

#include <QAccessible>

using core::PageId;

namespace {

QAccessibleInterface* accessibleOf(const platform::Control* control)
{
    return QAccessible::queryAccessibleInterface(control->widget());
}

QString nameOf(const platform::Control* control)
{
    return accessibleOf(control)->text(QAccessible::Name);
}

bool showing(const platform::Control* control)
{
    return !accessibleOf(control)->state().invisible;
}

class GridAccessibility : public QuestionPagesTest {
protected:
    void openWith(PageId id, const Plan& plan)
    {
        setPlan(plan);
        openPage(id);
    }

    // Tabs from the first cell until `target` has the focus, as the user does.
    void tabTo(const platform::Control* target)
    {
        cell(0)->setFocus();
        settle();
        for (int presses = 0; presses < 200 && focused() != target; ++presses)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), target);
    }
};

// New business starting March 2026, three projection years; Question 12's year ends in
// December when the business starts in January.
const Plan kMarch2026{true, 2, 3, 6, 3, 2026};
const Plan kJanuary2026{true, 2, 3, 6, 1, 2026};
const Plan kExistingMarch2026{false, 2, 3, 6, 3, 2026};

struct NameCase {
    PageId page;
    Plan plan;
    const char* control;
    int index;
    const char* name;
};

TEST_F(GridAccessibility, EveryCellIsHeardByItsRowAndItsPeriod)
{
    const NameCase cases[] = {
        // Product pages: the product, the row, the month; designed and created cells alike.
        {PageId::Question4, kMarch2026, "txtYear1", 0, "Product or Service #1, Cash Sales, March 2026"},
        {PageId::Question4, kMarch2026, "txtYear1", 7, "Product or Service #2, Sales on Account, April 2026"},
        {PageId::Question4, kMarch2026, "txtYear1", 47, "Product or Service #2, Sales on Account, February 2027"},
        // Rows named by a box, year-end columns, both wordings.
        {PageId::Question5, kMarch2026, "txtYear1", 0, "Market Segment #1, Year 1 Feb - 2027"},
        {PageId::Question5, kExistingMarch2026, "txtYear1", 6, "Market Segment #1, This Year Mar - 2026"},
        // Balance sheet: a computed (locked) cell and a row named by a label.
        {PageId::Question12, kJanuary2026, "txtYear1", 1, "Accounts Receivable, Year 1 Dec - 2026"},
        {PageId::Question12, kJanuary2026, "txtYear1", 7, "Cash - Checking, Year 2 Dec - 2027"},
        {PageId::Question12, kExistingMarch2026, "txtYear1", 0, "Cash - Checking, Last Year Mar - 2025"},
        // Receipts: the lead cell only the first month has, a repeated row, the value labels.
        {PageId::Question15, kMarch2026, "txtYear1", 0, "Beginning Cash Balance, March 2026"},
        {PageId::Question15, kMarch2026, "txtYear1", 5, "Accounts Receivable, April 2026"},
        {PageId::Question15, kMarch2026, "lblYear", 0, "Cash Sales, March 2026, $0"},
        {PageId::Question15, kMarch2026, "lblYear", 2, "Cash Sales, May 2026, $0"},
        {PageId::Question15a, kMarch2026, "lblYear", 1, "Advertising, April 2026, $0"},
        // Inventory: two designed columns, the value label in the second.
        {PageId::Question15e, kMarch2026, "txtYear1", 0, "Beginning Inventory, March 2026"},
        {PageId::Question15e, kMarch2026, "txtYear1", 2, "End of Month Inventory, April 2026"},
        {PageId::Question15e, kMarch2026, "lblYear", 0, "Beginning Inventory, April 2026, $0"},
        {PageId::Question15e, kMarch2026, "txtYear1", 3, "End of Month Inventory, May 2026"},
        // Boxes named by a row and a column.
        {PageId::Question10, kMarch2026, "Text1", 3, "Business Loan, Amount"},
        {PageId::Question10, kMarch2026, "Text1", 5, "Other, Amount"},
        {PageId::Question11, kMarch2026, "Text1", 8, "Use #2, Cost"},
        {PageId::Question8, kMarch2026, "Text1", 3, "Type of Customer #1, Identifying Characteristic, Statistics"},
        {PageId::Question8, kMarch2026, "Text1", 8, "Type of Customer #3, Spending Identifier, Statistics"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(core::catalogueEntry(c.page).formName) + " " + c.control + "(" + std::to_string(c.index) + ")");
        openWith(c.page, c.plan);
        const platform::Control* named = control(c.control, c.index);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(nameOf(named).toStdString(), c.name);
        EXPECT_NE(nameOf(named), named->text()) << "named by its value";
        if (named->kind() == platform::ControlKind::TextBox) {
            EXPECT_EQ(accessibleOf(named)->role(), QAccessible::EditableText);
            EXPECT_EQ(accessibleOf(named)->text(QAccessible::Value), named->text());
        }
    }
}

TEST_F(GridAccessibility, ATypedRowNameIsHeardAsItIsNow)
{
    struct Typed {
        PageId page;
        const char* box;
        int boxIndex;
        int cellIndex;
        const char* name;
    };
    const Typed cases[] = {
        {PageId::Question4, "txtProduct", 1, 42, "Lawn Care, Cash Sales, January 2027"},
        {PageId::Question9, "txtProduct", 2, 14, "Lawn Care, May 2026"},
        {PageId::Question10, "Text1", 0, 3, "Lawn Care, Amount"},
        {PageId::Question8, "Text1", 1, 6, "Lawn Care, Spending Identifier, Statistics"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(std::string(core::catalogueEntry(c.page).formName));
        openWith(c.page, kMarch2026);
        platform::Control* box = control(c.box, c.boxIndex);
        const platform::Control* named = c.page == PageId::Question10 || c.page == PageId::Question8
            ? control("Text1", c.cellIndex)
            : cell(c.cellIndex);
        box->setFocus();
        settle();
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box->widget(), QStringLiteral("Lawn Care"));
        settle();
        EXPECT_EQ(nameOf(named).toStdString(), c.name);
        // Emptied, the name leaves the row's name out instead of reading an empty part.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        EXPECT_FALSE(nameOf(named).startsWith(QLatin1String(", "))) << nameOf(named).toStdString();
    }
}

TEST_F(GridAccessibility, ScrollingKeepsEachCellsPeriodAndShowsOnlyTheColumnsInView)
{
    openWith(PageId::Question4, kMarch2026);
    const platform::Control* first = cell(0);
    const platform::Control* august = cell(20);   // column 5
    const QString augustName = nameOf(august);
    EXPECT_EQ(augustName.toStdString(), "Product or Service #1, Cash Sales, August 2026");
    EXPECT_TRUE(showing(first));
    EXPECT_FALSE(showing(august)) << "scrolled out of the grid's view";
    EXPECT_TRUE(accessibleOf(august)->state().offscreen);

    tabTo(august);
    ASSERT_GT(scrollValue(), 0);
    EXPECT_TRUE(showing(august));
    EXPECT_FALSE(showing(first)) << "scrolled out of the grid's view";
    EXPECT_EQ(nameOf(august), augustName);
    EXPECT_EQ(nameOf(first).toStdString(), "Product or Service #1, Cash Sales, March 2026");

    // The scroll bar moved back by the program: the first column shows again.
    control("HScroll1")->setScrollValue(0);
    settle();
    EXPECT_TRUE(showing(first));
    EXPECT_FALSE(showing(august));
}

TEST_F(GridAccessibility, RowsThePlanDoesNotUseAreNotShowing)
{
    struct Hidden {
        PageId page;
        Plan plan;
        std::vector<const char*> hiddenNames;   // row names of fraProduct not shown
        const char* shownName;
        std::vector<int> hiddenCells;
        int shownCell;
    };
    Plan fourSegments = kMarch2026;
    fourSegments.rowsInUse = 4;
    Plan nineProducts = kMarch2026;
    nineProducts.products = 9;
    const Hidden cases[] = {
        // Market Segments #5 and #6 of a plan with four.
        {PageId::Question5, fourSegments, {"txtProduct(4)", "txtProduct(5)"}, "txtProduct(3)", {4, 5, 10, 11}, 3},
        // Product #10 of a plan with nine: its name, its two row labels and its cells.
        {PageId::Question4d, nineProducts, {"txtProduct(1)", "Label6", "Label5"}, "Label4", {2, 3, 6, 7}, 1},
    };
    for (const Hidden& c : cases) {
        SCOPED_TRACE(std::string(core::catalogueEntry(c.page).formName));
        openWith(c.page, c.plan);
        auto named = [this](const char* reference) {
            const QString text = QString::fromLatin1(reference);
            const qsizetype open = text.indexOf(QLatin1Char('('));
            return open < 0 ? page().form().find(text)
                            : page().form().find(text.left(open), text.mid(open + 1).chopped(1).toInt());
        };
        for (const char* name : c.hiddenNames)
            EXPECT_FALSE(showing(named(name))) << name;
        EXPECT_TRUE(showing(named(c.shownName))) << c.shownName;
        for (const int n : c.hiddenCells)
            EXPECT_FALSE(showing(cell(n))) << "cell " << n;
        EXPECT_TRUE(showing(cell(c.shownCell)));
    }
}

} // namespace
