// Questions 5, 6, 8a and 9 on the period grid: the columns of each layout, the rows in use
// (enabled, clipped, still saved), Question 5's Back, the target markets of Question 6 and the
// advertising totals of Question 9 after every save, and the faults Question 9 reports.
#include "market_pages_fixture.h"
#include "pages/field_colours.h"

#include <fstream>

using core::PageId;
namespace fs = std::filesystem;

namespace {

// ---- Columns.

TEST_F(MarketPagesTest, ColumnsFollowTheLayoutTheBusinessAndTheProjectionYears)
{
    // Each case is one layout: the page, new or existing business, the projection years, the
    // columns expected and the heading of the last one. A new business gets one column per year,
    // except on Question 9, which shows twelve. An existing business gets more, e.g. Question 5
    // with 5 years has 7 columns and Question 6 has 6.
    struct Case {
        PageId page;
        bool newBusiness;
        int years;
        int columns;
        const char* lastHeading;
    };
    const Case cases[] = {
        {PageId::Question5, true, 1, 1, "Year 1\r\nFeb - 2026"},
        {PageId::Question5, true, 5, 5, "Year 5\r\nFeb - 2030"},
        {PageId::Question5, false, 1, 3, "Projection\r\nDec - 2025"},
        {PageId::Question5, false, 5, 7, "Projection\r\nDec - 2029"},
        {PageId::Question6, true, 1, 1, "Year 1\r\nFeb - 2026"},
        {PageId::Question6, true, 5, 5, "Year 5\r\nFeb - 2030"},
        {PageId::Question6, false, 1, 2, "Projection\r\nDec - 2025"},
        {PageId::Question6, false, 5, 6, "Projection\r\nDec - 2029"},
        {PageId::Question8a, true, 1, 1, "Year 1\r\nFeb - 2026"},
        {PageId::Question8a, true, 5, 5, "Year 5\r\nFeb - 2030"},
        {PageId::Question8a, false, 1, 2, "Projection\r\nDec - 2025"},
        {PageId::Question8a, false, 5, 6, "Projection\r\nDec - 2029"},
        {PageId::Question9, true, 1, 12, "February\r\n2026"},
        {PageId::Question9, true, 5, 12, "February\r\n2026"},
        {PageId::Question9, false, 1, 3, "Projection\r\nDec - 2025"},
        {PageId::Question9, false, 5, 7, "Projection\r\nDec - 2029"},
    };
    for (const Case& c : cases) {
        const bool newBusiness = c.newBusiness;
        // A new business starts in month 3 of 2025 and an existing one in month 12 of 2024; the
        // headings in the cases are what the page derives from these.
        setPlan({.newBusiness = newBusiness, .yearProjection = c.years,
                 .startMonth = newBusiness ? 3 : 12, .currentYear = newBusiness ? 2025 : 2024});
        openPage(c.page);
        const std::string what = std::string(core::catalogueEntry(c.page).formName) + (newBusiness ? " new, " : " existing, ")
            + std::to_string(c.years) + " years";
        // Six rows per column, so Question 9 for a new business needs 72 cells. This is an ASSERT
        // because the checks below index by column and would read past the end.
        ASSERT_EQ(cellCount(), 6 * c.columns) << what;
        // lblTitle is indexed by column, so index columns - 1 is the rightmost heading.
        EXPECT_EQ(text("lblTitle", c.columns - 1).toStdString(), c.lastHeading) << what;
        if (!newBusiness) {
            // An existing business opens with the year before the plan's current year of 2024.
            EXPECT_EQ(text("lblTitle", 0), QStringLiteral("Last Year\r\nDec - 2023")) << what;
        }
        // The scroll bar shows only with more than three columns: Question 6 existing with 1 year
        // (2 columns) hides it, and Question 9 new (12 columns) shows it.
        EXPECT_EQ(control("HScroll1")->visible(), c.columns > 3) << what;
        // Every field has its line in the link file, so every cell is saved.
        press("cmdNext");
        // Question 8a saves no name lines; the others save six, one per row, then one line per
        // cell, e.g. Question 5 existing with 5 years gives 6 + 42 = 48.
        const std::size_t names = c.page == PageId::Question8a ? 0 : 6;
        EXPECT_EQ(answerLinesOf(c.page).size(), names + 6u * std::size_t(c.columns)) << what;
        EXPECT_TRUE(folder.fatalReports().isEmpty()) << what;
    }
}

// ---- Rows in use.

struct RowsPage {
    PageId page;
    const char* typed;      // typed into the bottom row of column 0
    // The text the page shows and saves for `typed`: a dollar sign on the money pages, a percent
    // sign on Question 6.
    const char* shown;
};

TEST_F(MarketPagesTest, RowsInUseAreEnabledTheOthersClippedAwayAndStillSaved)
{
    // A number of rows in use and the heights, in pixels, that this many rows must give the frame
    // and the viewport.
    struct Clip {
        int count;
        int framePixels;     // fraProduct: halfway between the last name box in use and the next
        int viewportPixels;  // Picture1: the rows in use and no more
    };
    // The frame: 1057 and 1897 twips, to the pixel; the designed 3120 with all six rows.
    const Clip clips[] = {{1, 70, 69}, {3, 126, 125}, {6, 208, 208}};
    // The pages with name boxes to clip; Question 8a saves no names and is not among them.
    const RowsPage pages[] = {{PageId::Question5, "500", "$500"}, {PageId::Question6, "50", "50%"},
                              {PageId::Question9, "500", "$500"}};
    for (const RowsPage& p : pages) {
        // An earlier visit with six rows gave the bottom row a name and a value.
        setPlan({.newBusiness = false, .yearProjection = 5, .startMonth = 12, .currentYear = 2024});
        openPage(p.page);
        // Index 5 of each array is the bottom row; for txtYear1 that is column 0, since cells run
        // six to a column.
        typeAndLeave("txtProduct", 5, QStringLiteral("Bottom row"));
        typeAndLeave("txtYear1", 5, QString::fromLatin1(p.typed));
        // Next saves these six-row values, so every clipped layout below must still carry them.
        press("cmdNext");

        for (const Clip& clip : clips) {
            const std::string what = std::string(core::catalogueEntry(p.page).formName) + ", rows in use "
                + std::to_string(clip.count);
            // Only rowsInUse changes between clips; the five years keep seven columns, or six on
            // Question 6.
            setPlan({.newBusiness = false, .yearProjection = 5, .rowsInUse = clip.count,
                     .startMonth = 12, .currentYear = 2024});
            openPage(p.page);
            const int n = clip.count;
            for (int row = 0; row < 6; ++row)
                EXPECT_EQ(control("txtProduct", row)->enabled(), row < n) << what << ", row " << row;
            // Cells run column by column, six to a column, so k % 6 is the row: cell 13 is column
            // 2, row 1, and is enabled only when at least two rows are in use.
            for (int k = 0; k < cellCount(); ++k)
                EXPECT_EQ(cell(k)->enabled(), k % 6 < n) << what << ", cell " << k;

            // The name boxes are measured in twips against the frame and the cells in pixels
            // against the viewport, the two units of the Clip table.
            const int frame = control("fraProduct")->twips().height();
            const int view = control("Picture1")->pixels().height();
            EXPECT_EQ(control("fraProduct")->pixels().height(), clip.framePixels) << what;
            EXPECT_EQ(view, clip.viewportPixels) << what;
            EXPECT_EQ(control("HScroll1")->pixels().top(), view) << what << ": the scroll bar sits under the rows";
            // The last row in use must end inside the frame and the viewport. The first unused
            // row, checked below, must begin at or past their edge, so it is clipped away rather
            // than partly shown.
            const QRect lastName = control("txtProduct", n - 1)->twips();
            EXPECT_LE(lastName.top() + lastName.height(), frame) << what;
            EXPECT_LE(cell(n - 1)->pixels().top() + cell(n - 1)->pixels().height(), view) << what;
            if (n < 6) {
                EXPECT_GE(control("txtProduct", n)->twips().top(), frame) << what;
                EXPECT_GE(cell(n)->pixels().top(), view) << what;
            }

            // A row out of use keeps and shows what the six-row visit saved.
            EXPECT_EQ(text("txtProduct", 5), QStringLiteral("Bottom row")) << what;
            EXPECT_EQ(text("txtYear1", 5).toStdString(), p.shown) << what;
            press("cmdNext");
            const std::vector<std::string> lines = answerLinesOf(p.page);
            // Six name lines plus six per column: 48 lines for seven columns, or 42 on Question 6,
            // which has one column fewer.
            ASSERT_EQ(lines.size(), 6u + 6u * 7u - (p.page == PageId::Question6 ? 6u : 0u)) << what;
            // lines[5] is the sixth name. lines[11] is the first cell line past the names plus
            // index 5, the bottom row of column 0, saved though disabled.
            EXPECT_TRUE(lines[5].ends_with("=Bottom row")) << what;
            EXPECT_TRUE(lines[6 + 5].ends_with(std::string("=") + p.shown)) << what;
        }
    }
}

TEST_F(MarketPagesTest, OneSegmentTabsThroughTheOnlyRowAndScrollsBothWays)
{
    setPlan({.newBusiness = false, .yearProjection = 5, .rowsInUse = 1, .startMonth = 12,
             .currentYear = 2024});
    openPage(PageId::Question5);
    // Opening focuses the first name box, so the focus is moved to cell 0 and settled before
    // tabbing.
    EXPECT_EQ(focused(), control("txtProduct", 0));
    cell(0)->setFocus();
    settle();
    // With one row in use, Tab from a column's only row lands on index 6 * c of the next column,
    // skipping the five disabled cells.
    for (int c = 1; c < 7; ++c) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), cell(6 * c)) << "column " << c;
    }
    // Tabbing to column 6 has scrolled the grid right to the value expected here; Shift+Tab back
    // must scroll it left again.
    EXPECT_EQ(control("HScroll1")->scrollValue(), 40);
    for (int c = 5; c >= 1; --c) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), cell(6 * c)) << "column " << c;
    }
    EXPECT_EQ(control("HScroll1")->scrollValue(), 10) << "column 1 is the leftmost once its left edge was out of view";
    // From column 1, one more Shift+Tab reaches cell 0 and scrolls fully left.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), cell(0));
    EXPECT_EQ(control("HScroll1")->scrollValue(), 0);
}

// ---- Navigation.

TEST_F(MarketPagesTest, Question5BackLeadsToTheLastProductPageInUse)
{
    // Each product count paired with the page Back must reach: 2 products stop at Question 4, and
    // 10 products reach Question 4d.
    const std::pair<int, PageId> cases[] = {{2, PageId::Question4}, {4, PageId::Question4a}, {6, PageId::Question4b},
                                            {7, PageId::Question4c}, {10, PageId::Question4d}};
    for (const auto& [products, back] : cases) {
        setPlan({.newBusiness = true, .products = products});
        openPage(PageId::Question5);
        press("cmdBack");
        EXPECT_EQ(pageOnScreen(), back) << products << " products";
    }
    // Reopened under the last plan of 10 products, Next goes on to Question 6.
    openPage(PageId::Question5);
    press("cmdNext");
    EXPECT_EQ(pageOnScreen(), PageId::Question6);
}

// ---- Question 6: the target markets.

TEST_F(MarketPagesTest, Question6HandsAllSixNamesOnAtEverySaveButNotTheExamplesNames)
{
    // Only three rows are in use, yet all six names are saved below.
    setPlan({.newBusiness = false, .yearProjection = 2, .rowsInUse = 3});
    openPage(PageId::Question6);
    // An empty percentage cell shows 0%.
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("0%"));
    typeAndLeave("txtProduct", 0, QStringLiteral("Retirees"));
    typeAndLeave("txtProduct", 2, QStringLiteral("Local restaurants"));
    press("cmdNext");
    // Rows left unnamed get "Target Market Segment #n" by position, including the three rows out
    // of use.
    const std::vector<std::string> saved{"Retirees",
                                         "Target Market Segment #2",
                                         "Local restaurants",
                                         "Target Market Segment #4",
                                         "Target Market Segment #5",
                                         "Target Market Segment #6"};
    EXPECT_EQ(targetMarkets(), saved);
    ASSERT_EQ(pageOnScreen(), PageId::Question7);
    // Question 7 shows the same six names in its txtMarket array, in order.
    EXPECT_EQ(texts("txtMarket"), saved);

    // The example's names are never the user's: entering the example saves the user's, and
    // leaving from the example view saves nothing.
    core::state().gasTargetMarket.fill("stale");
    openPage(PageId::Question6);
    typeAndLeave("txtProduct", 1, QStringLiteral("Young families"));
    // Entering the example first saves the user's names, so row 2 now holds Young families, and
    // then shows the example's names.
    clickExample();
    std::vector<std::string> withFamilies = saved;
    withFamilies[1] = "Young families";
    EXPECT_EQ(targetMarkets(), withFamilies);
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Do-it-yourself homeowners"));
    // Next from the example view writes nothing, leaving the names saved on entering it.
    press("cmdNext");
    EXPECT_EQ(targetMarkets(), withFamilies);

    openPage(PageId::Question6);
    clickExample();
    // A second click returns to the user's view, restoring the name in the answer colour.
    clickExample();
    EXPECT_EQ(text("txtProduct", 1), QStringLiteral("Young families"));
    EXPECT_EQ(control("txtProduct", 1)->foreColor(), pages::answerTextColour());
    press("cmdNext");
    EXPECT_EQ(targetMarkets(), withFamilies);
}

TEST_F(MarketPagesTest, PercentagesAreCheckedOnLeavingACell)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question6);
    struct Case {
        const char* typed;
        const char* message;   // nullptr: accepted
        const char* shown;
    };
    // Cell 7 is column 1, row 1. The values 35 and 100% are accepted. 12.5 gets "Enter a correct
    // value", while 150 and -5 get the range message. A rejected cell shows 0%.
    const Case cases[] = {
        {"35", nullptr, "35%"},
        {"100%", nullptr, "100%"},
        {"12.5", "Enter a correct value", "0%"},
        {"150", "Please enter a value greater than 0% and less than 100%", "0%"},
        {"-5", "Please enter a value greater than 0% and less than 100%", "0%"},
    };
    for (const Case& c : cases) {
        // A fresh ScriptedDialogs for each case, expecting a message only where the case gives
        // one.
        ScriptedDialogs dialogs;
        if (c.message)
            dialogs.expectMessage(QString::fromLatin1(c.message));
        typeAndLeave("txtYear1", 7, QString::fromLatin1(c.typed));
        EXPECT_EQ(text("txtYear1", 7).toStdString(), c.shown) << c.typed;
        // A rejected value keeps the focus on cell 7; an accepted one lets it leave.
        EXPECT_EQ(focused() == cell(7), c.message != nullptr) << c.typed;
    }
}

// ---- Question 9: the advertising totals.

TEST_F(MarketPagesTest, Question9TotalsEveryColumnOfAllSixRowsAtEverySave)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question9);
    // Question 9 for a new business has twelve monthly columns; index 4 is column 0, row 4, and
    // index 71 is column 11, row 5.
    typeAndLeave("txtYear1", 4, QStringLiteral("40"));       // column 0, row 4
    typeAndLeave("txtYear1", 71, QStringLiteral("300"));     // column 11, row 5
    press("cmdNext");
    // Each total is the sum of one column's six rows.
    EXPECT_EQ(advertising(), (std::array<core::Long, 12>{40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300}));

    // Two media in use: the four rows below still count with what they hold.
    setPlan({.newBusiness = true, .rowsInUse = 2});
    openPage(PageId::Question9);
    typeAndLeave("txtYear1", 0, QStringLiteral("1200"));
    typeAndLeave("txtYear1", 1, QStringLiteral("150"));
    // The comma is read as a thousands separator. Column 11 totals 2500 plus the 300 still in row
    // 5, or 2800. Column 0 totals 1200 + 150 + the 40 still in row 4, or 1390.
    typeAndLeave("txtYear1", 67, QStringLiteral("2,500"));   // column 11, row 1
    press("cmdNext");
    EXPECT_EQ(advertising(), (std::array<core::Long, 12>{1390, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2800}));

    // Fewer columns: the load clears every element, the save fills the page's columns.
    fs::remove(pageFile(PageId::Question9));
    setPlan({.newBusiness = false, .yearProjection = 1, .rowsInUse = 3, .startMonth = 12,
             .currentYear = 2024});
    // Putting 999 in every element proves that the load zeroes all twelve, not just the page's
    // three columns.
    core::state().galngTotalAdvertising.fill(999);
    openPage(PageId::Question9);
    EXPECT_EQ(advertising(), (std::array<core::Long, 12>{}));
    typeAndLeave("txtYear1", 0, QStringLiteral("26100"));
    // An existing business with 1 year has three columns, so index 14 is column 2, row 2, and
    // columns 3 to 11 stay 0.
    typeAndLeave("txtYear1", 14, QStringLiteral("700"));     // column 2, row 2
    press("cmdNext");
    EXPECT_EQ(advertising(), (std::array<core::Long, 12>{26100, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(MarketPagesTest, Question9TotalsStayTheUsersThroughTheExampleView)
{
    setPlan({.newBusiness = true, .rowsInUse = 4});
    // Types the same two values on each visit; index 8 is column 1, row 2.
    const auto enter = [this] {
        openPage(PageId::Question9);
        typeAndLeave("txtYear1", 0, QStringLiteral("500"));
        typeAndLeave("txtYear1", 8, QStringLiteral("75"));    // column 1, row 2
    };
    const std::array<core::Long, 12> users{500, 75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    enter();
    press("cmdNext");
    ASSERT_EQ(advertising(), users);
    // The bytes a plain save writes, the reference for both routes through the example view.
    const std::string direct = fileOf(PageId::Question9);

    // Round trip through the example view, then Next.
    enter();
    clickExample();
    ASSERT_TRUE(page().mbExample());
    EXPECT_EQ(advertising(), users) << "saved on entering the example";
    clickExample();
    // The second click restores the user's view with the typed values formatted.
    EXPECT_EQ(text("txtYear1", 8), QStringLiteral("$75"));
    press("cmdNext");
    EXPECT_EQ(advertising(), users);
    // The round trip must leave the same bytes as the direct save.
    EXPECT_EQ(fileOf(PageId::Question9), direct);

    // Leaving from the example view keeps what was saved on entering it.
    enter();
    // The example view shows the example's names and values, with every grid cell locked.
    clickExample();
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Neighborhood newspaper ads"));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$300"));
    for (const platform::Control* c : page().form().array(QStringLiteral("txtYear1")))
        EXPECT_TRUE(c->locked());
    press("cmdNext");
    // Next from the example view writes neither the totals nor the file; both stay as saved on
    // entering it.
    EXPECT_EQ(advertising(), users);
    EXPECT_EQ(fileOf(PageId::Question9), direct);
}

} // namespace
