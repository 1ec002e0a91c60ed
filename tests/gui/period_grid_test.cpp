// The scrolling period grid on a page of its own (testGrid: two named products, four cells a
// column): columns for every layout, the headings, the strip's geometry, and the scroll value
// after every focus move, driven by real key events.
#include "core/runtime_error.h"
#include "core/session_state.h"
#include "pages/period_grid.h"
#include "platform/control.h"
#include "platform/page.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using pages::ColumnLayout;
using pages::PeriodGrid;
using pages::PeriodGridParameters;
using platform::Control;
using platform::Page;

namespace {

// The four session values the grid tests set. Brace lists such as {true, 5, 1, 2024} fill them in
// this order: new business, projection years, start month, current year.
struct Plan {
    bool newBusiness = true;
    int yearProjection = 5;
    int startMonth = 1;
    int currentYear = 2024;
};

// The whole session state is reset before the four fields are written, so every grid starts from
// the same state whatever an earlier test left behind.
void setSession(const Plan& plan)
{
    core::resetSessionState();
    core::SessionState& s = core::state();
    s.gbNewBusiness = core::toBoolean(plan.newBusiness);
    s.gintYearProjection = static_cast<core::Integer>(plan.yearProjection);
    s.gintStartMonth = static_cast<core::Integer>(plan.startMonth);
    s.gintCurrentYear = static_cast<core::Integer>(plan.currentYear);
}

// Parameters for the testGrid design: a stride of four cells to a column and two row-name boxes,
// all others left at their defaults.
PeriodGridParameters twoProducts(ColumnLayout layout = ColumnLayout::Monthly)
{
    PeriodGridParameters parameters;
    parameters.layout = layout;
    parameters.stride = 4;
    parameters.rowNameBoxes = 2;
    return parameters;
}

// A test page with its grid built, on screen and active, its key events noted by the grid.
class GridOnPage {
public:
    // Delegates with the two-product parameters for the given layout.
    GridOnPage(const Plan& plan, ColumnLayout layout = ColumnLayout::Monthly, int hiddenRows = 0)
        : GridOnPage(plan, twoProducts(layout), hiddenRows)
    {
    }

    // The grid is built before hideBottomRows, and rows are hidden before placeScrollBar. The bar
    // is placed directly under the viewport (checked in the geometry test), so it is placed after
    // any hidden rows have changed the viewport.
    GridOnPage(const Plan& plan, const PeriodGridParameters& parameters, int hiddenRows = 0,
               const QString& design = QStringLiteral("testGrid"))
        : page(Page::fromDesign(design))
    {
        setSession(plan);
        // The lambda reads `example` each time it is called, so a test can switch the example view
        // on after the grid is built.
        grid = std::make_unique<PeriodGrid>(*page, parameters, [this] { return example; });
        // Returning false lets every key event go on to the focused widget. The grid only notes
        // it, and the modifiers it held decide the direction of the next focus move.
        page->setKeyFilter([this](QKeyEvent* event) {
            grid->noteKey(event);
            return false;
        });
        grid->build();
        if (hiddenRows > 0)
            grid->hideBottomRows(hiddenRows);
        grid->placeScrollBar();
        grid->writeHeadings();
        page->show();
        page->activateWindow();
        // qWaitFor polls until the page is the active window or its timeout passes. Focus tests
        // assert `active`, because focus moves without it never reach the page.
        active = QTest::qWaitFor([this] { return QApplication::activeWindow() == page.get(); });
    }

    // The n-th control of the txtYear1 array. With a stride of four, cell n is in column n / 4,
    // row n % 4; for example, cell 14 is column 3, row 2.
    Control* cell(int n) const { return page->find(QStringLiteral("txtYear1"), n); }
    // One scroll step moves the strip ten pixels, so stripLeft is -10 × scrollValue, e.g. -900 at
    // 90.
    int scrollValue() const { return grid->scrollBar().scrollValue(); }
    int stripLeft() const { return grid->strip().pixels().left(); }

    // The cell index of the focused control; -1 for any other control.
    int focusedCell() const
    {
        // controlOf gives null for a widget that is not a page control, and the name check drops
        // controls other than the cells.
        const Control* focused = page->controlOf(QApplication::focusWidget());
        return focused && focused->name() == QLatin1String("txtYear1") ? focused->index() : -1;
    }

    // The key goes to whatever widget holds the focus, as a user's key press would.
    void tab() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void shiftTab() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }

    // The focused cell lies wholly inside the viewport.
    bool focusedCellInView() const
    {
        // The cell's top-left corner is mapped into viewport coordinates. The cell is in view when
        // that left edge is not negative and the left edge plus the cell width still fits inside
        // the viewport width. A focused control must exist, because it is dereferenced.
        const Control* focused = page->controlOf(QApplication::focusWidget());
        const int left = focused->widget()->mapTo(grid->viewport().widget(), QPoint(0, 0)).x();
        return left >= 0 && left + pages::grid::kCellWidth <= pages::grid::kViewportWidth;
    }

    std::unique_ptr<Page> page;
    std::unique_ptr<PeriodGrid> grid;
    bool example = false;  // the page shows the example answers
    bool active = false;   // the page became the active window, so focus moves reach it
};

// ---- Columns and scroll range (pure).

struct ColumnCase {
    ColumnLayout layout;
    bool newBusiness;
    // Entry years - 1 holds the column count for that many projection years.
    int columns[5];   // for 1..5 projection years
};

// A new business's monthly grid always has twelve months. An existing business adds "Last Year"
// and "This Year" columns to its projection years (5 years give 7). For the short year-end layout
// it adds only "Last Year" (3 years give 4).
TEST(PeriodGridColumns, EveryLayoutForBothBusinessesAndEveryProjection)
{
    const ColumnCase cases[] = {
        {ColumnLayout::Monthly, true, {12, 12, 12, 12, 12}},
        {ColumnLayout::Monthly, false, {3, 4, 5, 6, 7}},
        {ColumnLayout::YearEnd, true, {1, 2, 3, 4, 5}},
        {ColumnLayout::YearEnd, false, {3, 4, 5, 6, 7}},
        {ColumnLayout::ShortYearEnd, true, {1, 2, 3, 4, 5}},
        {ColumnLayout::ShortYearEnd, false, {2, 3, 4, 5, 6}},
    };
    for (const ColumnCase& c : cases)
        for (int years = 1; years <= 5; ++years)
            EXPECT_EQ(pages::columnCount(c.layout, c.newBusiness, years), c.columns[years - 1])
                << "layout " << int(c.layout) << (c.newBusiness ? " new" : " existing") << ", " << years << " years";
}

// From two columns up, the strip is 100 pixels a column less the last gap of 3: 12 columns give
// 1197. The maximum is the strip less the 291-pixel viewport, in steps of ten, truncated toward
// zero: 1197 gives 90.6, so 90; 197 gives -9.4, so -9.
TEST(PeriodGridColumns, StripWidthAndScrollMaximumForEveryColumnCount)
{
    struct Case {
        int columns;
        int strip;
        int maximum;
    };
    const Case cases[] = {{1, 100, -19}, {2, 197, -9}, {3, 297, 0},  {4, 397, 10},  {5, 497, 20},  {6, 597, 30},
                          {7, 697, 40},  {8, 797, 50}, {9, 897, 60}, {10, 997, 70}, {11, 1097, 80}, {12, 1197, 90}};
    for (const Case& c : cases) {
        EXPECT_EQ(pages::stripWidth(c.columns), c.strip) << c.columns << " columns";
        EXPECT_EQ(pages::scrollMaximum(pages::stripWidth(c.columns)), c.maximum) << c.columns << " columns";
    }
}

// ---- Scroll value after a focus move (pure): lead cells and hidden rows.

TEST(PeriodGridScrolling, LeadCellsAndHiddenRowsMoveTheColumnBoundaries)
{
    // `value` is the scroll value before the move, `cell` the newly focused index, and `backward`
    // the direction. nullopt means the scroll value is left alone. The 90 passed with the value
    // equals the twelve-column scroll maximum.
    struct Case {
        const char* name;
        pages::CellArrangement cells;
        int value;
        int cell;
        bool backward;
        std::optional<int> expected;
    };
    // The arrangements read as stride, lead cells, hidden rows and columns. Receipts cell 13 is in
    // column (13 - 1) / 4 = 3. Forward shows it rightmost: (3 - 2) × 10 = 10. Backward into cell
    // 24 lands in row 3, its column's last, so column 5 shows leftmost: 50.
    const pages::CellArrangement receipts{4, 1, 0, 12};     // a lead cell, then four a column
    // With stride 6 and four hidden rows, cell 37 is column 6, row 1, the last row in use, so it
    // scrolls to 60. Cell 41 is row 5, a hidden place, and leaves the value as it was.
    const pages::CellArrangement hidden{6, 0, 4, 12};       // six rows, two in use
    const pages::CellArrangement inventory{1, 1, 0, 12};    // one lead cell, one cell a column
    const Case cases[] = {
        {"lead cell counts in column 0", receipts, 50, 0, false, 0},
        {"first cell of column 3 after the lead cell", receipts, 0, 13, false, 10},
        {"cell 12 still in column 2", receipts, 0, 12, false, 0},
        {"backward into the last cell of column 5", receipts, 90, 24, true, 50},
        {"backward into a cell that is not last", receipts, 90, 23, true, std::nullopt},
        {"backward into the last row in use", hidden, 90, 37, true, 60},
        {"backward into a hidden row's place", hidden, 90, 41, true, std::nullopt},
        {"lead cell with a stride of one goes to the start", inventory, 70, 0, true, 0},
        {"last column forward", inventory, 0, 12, false, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::scrollValueOnFocus(c.cells, {c.value, 90}, c.cell, c.backward), c.expected) << c.name;
}

// The index is lead cells + column × stride + row: products column 3, row 3 gives 12 + 3 = 15.
// Receipts column 11, row 3 gives 1 + 44 + 3 = 48. columnOfCell must invert it.
TEST(PeriodGridCells, ACellByColumnAndRowLiesInThatColumnAfterTheLeadCells)
{
    struct Case {
        const char* name;
        pages::CellArrangement cells;
        int column;
        int row;
        int expected;
    };
    const pages::CellArrangement products{4, 0, 2, 12};
    const pages::CellArrangement receipts{4, 1, 0, 12};
    const pages::CellArrangement inventory{1, 1, 0, 12};
    const Case cases[] = {
        {"first cell", products, 0, 0, 0},
        {"second product's account in column 3", products, 3, 3, 15},
        {"after the lead cell", receipts, 0, 0, 1},
        {"last row of the last column", receipts, 11, 3, 48},
        {"end cell of column 0", inventory, 0, 0, 1},
        {"end cell of the last column", inventory, 11, 0, 12},
    };
    for (const Case& c : cases) {
        const int n = pages::cellIndex(c.cells, c.column, c.row);
        EXPECT_EQ(n, c.expected) << c.name;
        EXPECT_EQ(pages::columnOfCell(c.cells, n), c.column) << c.name;
    }
}

// The clipped twips are turned into pixels at 15 twips to a pixel and rounded to the nearest. The
// result and the extra pixels are both taken off the height. For example, 183 - 80 - (-5) = 108,
// and 113 twips is 7.53 pixels, which rounds to 8 and gives 92.
TEST(PeriodGridClipping, TheViewportLosesTheClippedDistanceInWholePixels)
{
    struct Case {
        const char* name;
        int height;
        int clippedTwips;
        int extraPixels;
        int expected;
    };
    const Case cases[] = {
        {"second product below cell 0 (915 + 285 twips), less 5", 183, 1200, -5, 108},
        {"one of six rows kept: cell 4 at 2385 twips, plus 20", 208, 2385, 20, 29},
        {"nothing clipped", 183, 0, 0, 183},
        {"7.47 pixels round down", 100, 112, 0, 93},
        {"7.53 pixels round up", 100, 113, 0, 92},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::viewportHeightWithoutRows(c.height, c.clippedTwips, c.extraPixels), c.expected) << c.name;
}

// ---- Headings, on the built grid.

struct HeadingCase {
    const char* name;
    ColumnLayout layout;
    Plan plan;
    QStringList headings;
};

class PeriodGridHeadings : public testing::TestWithParam<HeadingCase> {};

// Captions break their two lines with "\r\n"; these are shown as "|" to keep the expected lists on
// one line. The page must also hold four cells for each heading.
TEST_P(PeriodGridHeadings, EveryColumnIsHeadedWithItsPeriodAndDate)
{
    const HeadingCase& c = GetParam();
    GridOnPage grid(c.plan, c.layout);
    QStringList shown;
    for (const Control* heading : grid.grid->headings())
        shown.append(heading->caption().replace(QStringLiteral("\r\n"), QStringLiteral("|")));
    EXPECT_EQ(shown, c.headings);
    EXPECT_EQ(grid.page->array(QStringLiteral("txtYear1")).size(), 4 * c.headings.size());
}

// An existing business heads every column with the start month, from the year before the current
// one. A new business's year ends fall in the month before the start month, so a July start ends
// each year in June.
const HeadingCase kHeadingCases[] = {
    {"MonthlyNewFromJanuary", ColumnLayout::Monthly, {true, 1, 1, 2024},
     {"January|2024", "February|2024", "March|2024", "April|2024", "May|2024", "June|2024", "July|2024",
      "August|2024", "September|2024", "October|2024", "November|2024", "December|2024"}},
    {"MonthlyNewFromJulyRunsIntoTheNextYear", ColumnLayout::Monthly, {true, 5, 7, 2024},
     {"July|2024", "August|2024", "September|2024", "October|2024", "November|2024", "December|2024",
      "January|2025", "February|2025", "March|2025", "April|2025", "May|2025", "June|2025"}},
    {"MonthlyExistingOneProjection", ColumnLayout::Monthly, {false, 1, 1, 2024},
     {"Last Year|Jan - 2023", "This Year|Jan - 2024", "Projection|Jan - 2025"}},
    {"MonthlyExistingFiveProjectionsEndingJuly", ColumnLayout::Monthly, {false, 5, 7, 2024},
     {"Last Year|Jul - 2023", "This Year|Jul - 2024", "Projection|Jul - 2025", "Projection|Jul - 2026",
      "Projection|Jul - 2027", "Projection|Jul - 2028", "Projection|Jul - 2029"}},
    {"YearEndNewFromJanuaryEndsInDecember", ColumnLayout::YearEnd, {true, 3, 1, 2024},
     {"Year 1|Dec - 2024", "Year 2|Dec - 2025", "Year 3|Dec - 2026"}},
    {"YearEndNewFromJulyEndsInJuneOfTheNextYear", ColumnLayout::YearEnd, {true, 5, 7, 2024},
     {"Year 1|Jun - 2025", "Year 2|Jun - 2026", "Year 3|Jun - 2027", "Year 4|Jun - 2028", "Year 5|Jun - 2029"}},
    {"YearEndExistingTwoProjections", ColumnLayout::YearEnd, {false, 2, 7, 2024},
     {"Last Year|Jul - 2023", "This Year|Jul - 2024", "Projection|Jul - 2025", "Projection|Jul - 2026"}},
    {"ShortYearEndNewOneYear", ColumnLayout::ShortYearEnd, {true, 1, 1, 2024}, {"Year 1|Dec - 2024"}},
    {"ShortYearEndNewFourYearsFromJuly", ColumnLayout::ShortYearEnd, {true, 4, 7, 2024},
     {"Year 1|Jun - 2025", "Year 2|Jun - 2026", "Year 3|Jun - 2027", "Year 4|Jun - 2028"}},
    {"ShortYearEndExistingHasNoThisYear", ColumnLayout::ShortYearEnd, {false, 3, 1, 2024},
     {"Last Year|Jan - 2023", "Projection|Jan - 2025", "Projection|Jan - 2026", "Projection|Jan - 2027"}},
};

// Each case is named after its `name` field, so a failure names the layout and plan it met.
INSTANTIATE_TEST_SUITE_P(Layouts, PeriodGridHeadings, testing::ValuesIn(kHeadingCases),
                         [](const testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

// ---- Geometry of the built grid.

TEST(PeriodGridGeometry, AddedColumnsStandAHundredPixelsApartAndCopyTheirPredecessors)
{
    // A new business with a monthly layout: twelve columns. Each column stands at 100 × c, 97 wide
    // and 183 high, with its heading at the column's origin. Each cell keeps the geometry of the
    // designed cell in its row, relative to its own column.
    GridOnPage grid({true, 5, 1, 2024});
    const pages::PeriodGrid& g = *grid.grid;
    ASSERT_EQ(g.columnCount(), 12);
    EXPECT_EQ(g.strip().pixels().width(), 1197);
    EXPECT_EQ(g.viewport().pixels().width(), 291);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(g.columns()[c]->pixels(), QRect(100 * c, 0, 97, 183)) << "column " << c;
        EXPECT_EQ(g.headings()[c]->pixels(), QRect(0, 0, 91, 30)) << "heading " << c;
        EXPECT_EQ(g.headings()[c]->container(), g.columns()[c]);
        for (int r = 0; r < 4; ++r) {
            const Control* cell = grid.cell(4 * c + r);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->container(), g.columns()[c]);
            EXPECT_EQ(cell->pixels(), grid.cell(r)->pixels()) << "cell " << 4 * c + r;
            EXPECT_TRUE(cell->widget()->isVisible());
            if (c > 0) {
                EXPECT_EQ(cell->text(), QStringLiteral("$0")) << "created cells start like cell 0";
            }
        }
    }
    const QRect view = g.viewport().pixels();
    // The bar lies directly under the viewport, with the viewport's left edge and width. Its
    // height is taken from the bar itself, so it is not checked.
    EXPECT_EQ(g.scrollBar().pixels(), QRect(view.left(), view.bottom() + 1, 291, g.scrollBar().pixels().height()));
    EXPECT_EQ(g.scrollBar().scrollMaximum(), 90);
    EXPECT_TRUE(g.scrollBar().visible());
}

// The bar is hidden while the maximum is zero or less (three columns or fewer). From four columns
// up it shows with the maximum from the strip test, e.g. 10 for four columns.
TEST(PeriodGridGeometry, ScrollBarShowsOnlyWhenTheColumnsDoNotFit)
{
    struct Case {
        ColumnLayout layout;
        Plan plan;
        bool shown;
        int maximum;
    };
    const Case cases[] = {
        {ColumnLayout::YearEnd, {true, 1, 1, 2024}, false, 0},          // one column
        {ColumnLayout::ShortYearEnd, {false, 1, 1, 2024}, false, 0},    // two
        {ColumnLayout::Monthly, {false, 1, 1, 2024}, false, 0},         // three
        {ColumnLayout::YearEnd, {false, 2, 1, 2024}, true, 10},         // four
        {ColumnLayout::YearEnd, {true, 5, 1, 2024}, true, 20},          // five
        {ColumnLayout::Monthly, {false, 5, 1, 2024}, true, 40},         // seven
    };
    for (const Case& c : cases) {
        GridOnPage grid(c.plan, c.layout);
        EXPECT_EQ(grid.grid->scrollBar().visible(), c.shown) << grid.grid->columnCount() << " columns";
        if (c.shown) {
            EXPECT_EQ(grid.grid->scrollBar().scrollMaximum(), c.maximum) << grid.grid->columnCount() << " columns";
        }
    }
}

// ---- Scrolling by focus moves, with real key events.

TEST(PeriodGridFocus, TabForwardShowsEachColumnAsTheRightmostInView)
{
    // The list starts with the value on cell 0 and records the value on reaching each column's
    // first cell (n % 4 == 0). Column c shows rightmost at max(0, 10 × (c - 2)).
    GridOnPage grid({true, 5, 1, 2024});
    ASSERT_TRUE(grid.active);
    grid.cell(0)->setFocus();
    QList<int> valueOnEntering{grid.scrollValue()};
    for (int n = 1; n < 48; ++n) {
        grid.tab();
        ASSERT_EQ(grid.focusedCell(), n);
        EXPECT_TRUE(grid.focusedCellInView()) << "cell " << n;
        EXPECT_EQ(grid.stripLeft(), -10 * grid.scrollValue());
        if (n % 4 == 0)
            valueOnEntering.append(grid.scrollValue());
    }
    EXPECT_EQ(valueOnEntering, (QList<int>{0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST(PeriodGridFocus, ShiftTabShowsAColumnAsTheLeftmostOnlyWhenItWasOutOfView)
{
    // Focusing cell 47 scrolls to 90, where columns 9 to 11 are in view. Entering columns 10 and 9
    // keeps 90; column 8 is out of view, so it scrolls to show it leftmost at 80.
    GridOnPage grid({true, 5, 1, 2024});
    ASSERT_TRUE(grid.active);
    grid.cell(47)->setFocus();
    ASSERT_EQ(grid.scrollValue(), 90);
    QList<int> valueOnEntering;   // entering column c at its last cell, c = 10 down to 0
    for (int n = 46; n >= 0; --n) {
        const int before = grid.scrollValue();
        grid.shiftTab();
        ASSERT_EQ(grid.focusedCell(), n);
        EXPECT_TRUE(grid.focusedCellInView()) << "cell " << n;
        if (n % 4 == 3)
            valueOnEntering.append(grid.scrollValue());
        else
            EXPECT_EQ(grid.scrollValue(), before) << "moving up within a column, cell " << n;
    }
    EXPECT_EQ(valueOnEntering, (QList<int>{90, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
}

// Cell 4 is row 0 of column 1, not its last row. So neither backward move scrolls, even though the
// column lies far to the left of the view.
TEST(PeriodGridFocus, ShiftTabIntoACellThatIsNotTheLastOfItsColumnNeverScrolls)
{
    GridOnPage grid({true, 5, 1, 2024});
    ASSERT_TRUE(grid.active);
    grid.cell(6)->setFocus();
    grid.grid->scrollBar().setScrollValue(90);   // column 1 far out of view
    grid.shiftTab();
    grid.shiftTab();
    EXPECT_EQ(grid.focusedCell(), 4);
    EXPECT_EQ(grid.scrollValue(), 90);
}

TEST(PeriodGridFocus, WithHiddenRowsShiftTabEntersAColumnAtItsLastRowInUse)
{
    // With two hidden rows only rows 0 and 1 are in use. The first Shift+Tab jumps from row 0 of
    // the next column over the hidden places to 4 × column + 1. The second reaches row 0, ready
    // for the next turn.
    GridOnPage grid({true, 5, 1, 2024}, ColumnLayout::Monthly, 2);
    ASSERT_TRUE(grid.active);
    grid.cell(44)->setFocus();
    ASSERT_EQ(grid.scrollValue(), 90);
    QList<int> valueOnEntering;
    for (int column = 10; column >= 0; --column) {
        grid.shiftTab();   // from the first cell of column + 1 ...
        ASSERT_EQ(grid.focusedCell(), 4 * column + 1) << "... into the last row in use of column " << column;
        valueOnEntering.append(grid.scrollValue());
        EXPECT_TRUE(grid.focusedCellInView());
        grid.shiftTab();
    }
    EXPECT_EQ(valueOnEntering, (QList<int>{90, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
}

TEST(PeriodGridFocus, LeavingTheLastCellWithTabReturnsToTheStartButNotWithShiftTab)
{
    struct Case {
        const char* name;
        int hiddenRows;
        int lastCell;
    };
    // The last cell in use is 47, or 45 with two hidden rows. The first Shift+Tab moves up within
    // the column without scrolling, and Tab returns. The next Tab leaves the grid, which puts the
    // strip back at the start.
    for (const Case c : {Case{"all rows", 0, 47}, Case{"second product hidden", 2, 45}}) {
        GridOnPage grid({true, 5, 1, 2024}, ColumnLayout::Monthly, c.hiddenRows);
        ASSERT_TRUE(grid.active);
        grid.cell(c.lastCell)->setFocus();
        ASSERT_EQ(grid.scrollValue(), 90) << c.name;
        grid.shiftTab();
        EXPECT_EQ(grid.scrollValue(), 90) << c.name;
        grid.tab();
        ASSERT_EQ(grid.focusedCell(), c.lastCell);
        grid.tab();
        EXPECT_EQ(grid.focusedCell(), -1) << c.name;
        EXPECT_EQ(grid.scrollValue(), 0) << c.name;
        EXPECT_EQ(grid.stripLeft(), 0) << c.name;
        grid.shiftTab();   // back from outside into the last cell shows the last columns
        EXPECT_EQ(grid.focusedCell(), c.lastCell) << c.name;
        EXPECT_EQ(grid.scrollValue(), 90) << c.name;
    }
}

TEST(PeriodGridFocus, ThreeColumnsOrFewerNeverScroll)
{
    // An existing business with one projection year has three columns. The strip's maximum is 0,
    // so neither direction ever moves it.
    GridOnPage grid({false, 1, 1, 2024});
    ASSERT_TRUE(grid.active);
    ASSERT_EQ(grid.grid->columnCount(), 3);
    grid.cell(0)->setFocus();
    for (int n = 1; n < 12; ++n) {
        grid.tab();
        ASSERT_EQ(grid.focusedCell(), n);
        EXPECT_EQ(grid.stripLeft(), 0);
    }
    // Eleven backward moves take the focus from cell 11 back to cell 0.
    for (int n = 10; n >= 0; --n)
        grid.shiftTab();
    EXPECT_EQ(grid.stripLeft(), 0);
}

// The key is pressed with the modifier and not yet released when setFocus moves the focus, as a
// mouse click would. The noted modifier turns that move into a backward one.
TEST(PeriodGridFocus, AnyModifierHeldAtTheLastKeyEventMakesTheNextMoveABackwardOne)
{
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // Cell 31 is the last cell of column 7: backward shows it leftmost (70), forward rightmost (50).
    const Case cases[] = {{"no modifier", Qt::NoModifier, 50},
                          {"Ctrl", Qt::ControlModifier, 70},
                          {"Alt", Qt::AltModifier, 70},
                          {"Shift", Qt::ShiftModifier, 70}};
    for (const Case& c : cases) {
        GridOnPage grid({true, 5, 1, 2024});
        ASSERT_TRUE(grid.active);
        grid.cell(47)->setFocus();
        QWidget* typedInto = QApplication::focusWidget();
        QTest::keyPress(typedInto, Qt::Key_Home, c.modifiers);   // the modifier is still held ...
        grid.cell(31)->setFocus();                                // ... when a click moves the focus
        EXPECT_EQ(grid.scrollValue(), c.expected) << c.name;
        // The press is ended on the widget that received it, after the case is checked.
        QTest::keyRelease(typedInto, Qt::Key_Home, c.modifiers);
    }
}

TEST(PeriodGridFocus, DraggingTheThumbMovesTheStripAsItGoes)
{
    GridOnPage grid({true, 5, 1, 2024});
    ASSERT_TRUE(grid.active);
    // qobject_cast yields null if the bar's widget is not a QScrollBar, which the next line
    // rejects.
    auto* bar = qobject_cast<QScrollBar*>(grid.grid->scrollBar().widget());
    ASSERT_NE(bar, nullptr);
    // While the slider is held down, each position change already moves the strip: position 35
    // puts it at -350. After release the value stays 35.
    bar->setSliderDown(true);
    bar->setSliderPosition(35);
    EXPECT_EQ(grid.stripLeft(), -350);
    bar->setSliderDown(false);
    EXPECT_EQ(grid.scrollValue(), 35);
    EXPECT_EQ(grid.stripLeft(), -350);
}

TEST(PeriodGridGeometry, CreatedCellsCanStartWithTheTextOfTheirRow)
{
    // With cellsCopyRowText, each created cell starts with the text of the designed cell in its
    // row, not cell 0's. This layout gives four columns, so the designed rows' "$0", "0" repeat
    // down all sixteen cells.
    PeriodGridParameters parameters = twoProducts(ColumnLayout::ShortYearEnd);
    parameters.cellsCopyRowText = true;
    GridOnPage grid({false, 3, 1, 2024}, parameters);
    ASSERT_EQ(grid.grid->columnCount(), 4);
    QStringList texts;
    for (const Control* cell : grid.grid->cells())
        texts.append(cell->text());
    EXPECT_EQ(texts, QStringList({"$0", "0", "$0", "0", "$0", "0", "$0", "0", "$0", "0", "$0", "0", "$0", "0", "$0", "0"}));
}

TEST(PeriodGridSums, ColumnSumsReadTheNamedRowsOfTheirColumnAndStopAtTheLongBounds)
{
    GridOnPage grid({true, 5, 1, 2024});
    PeriodGrid& g = *grid.grid;
    ASSERT_EQ(g.columnCount(), 12);
    // cell takes the column first: column 3, row 2 is index 4 × 3 + 2 = 14.
    EXPECT_EQ(&g.cell(3, 2), grid.cell(14));
    g.cell(1, 0).setText(QStringLiteral("$2,000,000,000"));
    g.cell(1, 2).setText(QStringLiteral("$2,000,000,000"));
    g.cell(1, 1).setText(QStringLiteral("-$1,234"));
    g.cell(1, 3).setText(QStringLiteral("not an amount"));
    g.cell(2, 0).setText(QStringLiteral("-$2,000,000,000"));
    g.cell(2, 2).setText(QStringLiteral("-$2,000,000,000"));
    g.cell(2, 1).setText(QStringLiteral("$1,200"));
    g.cell(2, 3).setText(QStringLiteral("-$200"));
    g.hideBottomRows(2);   // hidden rows still count

    // Two cells of 2,000,000,000 overflow the sum, which is held at core::Long's maximum. In
    // column 1, rows 1 and 3 give -1234, because the text that is not an amount adds nothing.
    // Column 2, rows 1 and 3 give 1200 - 200 = 1000.
    EXPECT_EQ(g.columnSum(1, {0, 2}), std::numeric_limits<core::Long>::max());
    EXPECT_EQ(g.columnSum(1, {1, 3}), -1234);
    EXPECT_EQ(g.columnSum(2, {0, 2}), std::numeric_limits<core::Long>::min());
    EXPECT_EQ(g.columnSum(2, {1, 3}), 1000);
    // Column 0 keeps the designed "$0" text, and an empty row list adds nothing; both sum to 0.
    EXPECT_EQ(g.columnSum(0, {0}), 0);
    EXPECT_EQ(g.columnSum(2, {}), 0);
}

TEST(PeriodGridSums, ACellOutsideTheGridThrows)
{
    // Three columns of four rows: columns 0 to 2 and rows 0 to 3 are valid, and any index past
    // them or below zero throws, in cell and columnSum alike.
    GridOnPage grid({false, 1, 12, 2024});
    ASSERT_EQ(grid.grid->columnCount(), 3);
    EXPECT_THROW(grid.grid->cell(3, 0), core::RuntimeError);
    EXPECT_THROW(grid.grid->cell(0, 4), core::RuntimeError);
    EXPECT_THROW(grid.grid->cell(-1, 0), core::RuntimeError);
    EXPECT_THROW(grid.grid->columnSum(3, {0}), core::RuntimeError);
}

// A lead cell before the first column, two designed columns and a value label in every column
// after the first: the grid of a beginning balance carried from period to period.
class LeadCellGrid : public testing::Test {
protected:
    // One cell a column with one lead cell before it. The first two columns come from the design,
    // and every column after the first gets a value label.
    static PeriodGridParameters parameters()
    {
        PeriodGridParameters p;
        p.layout = ColumnLayout::Monthly;
        p.stride = 1;
        p.leadCells = 1;
        p.valueLabels = true;
        p.designedColumns = 2;
        return p;
    }
    // Built for a twelve-month new business on the testGridLead design: 13 cells (the lead cell
    // and one for each column) and 11 labels (one for each of columns 1 to 11).
    GridOnPage grid{{true, 5, 1, 2024}, parameters(), 0, QStringLiteral("testGridLead")};
};

TEST_F(LeadCellGrid, AddedColumnsRepeatTheSecondColumnWithALabelAndACell)
{
    const PeriodGrid& g = *grid.grid;
    ASSERT_EQ(g.columnCount(), 12);
    ASSERT_EQ(g.cells().size(), 13);
    ASSERT_EQ(g.valueLabels().size(), 11);
    EXPECT_EQ(g.strip().pixels().width(), 1197);
    for (int c = 1; c < 12; ++c) {
        const Control* label = g.valueLabels()[c - 1];
        EXPECT_EQ(label->container(), g.columns()[c]) << "label " << c - 1;
        EXPECT_EQ(label->pixels(), g.valueLabels()[0]->pixels());
        // Index 0 is the lead cell, so column c's cell is cells()[c + 1]. Each added cell copies
        // cells()[2], the designed cell of column 1.
        const Control* cell = g.cells()[c + 1];
        EXPECT_EQ(cell->container(), g.columns()[c]) << "cell " << c + 1;
        EXPECT_EQ(cell->pixels(), g.cells()[2]->pixels());
        EXPECT_EQ(g.columns()[c]->pixels().left(), 100 * c);
    }
}

TEST_F(LeadCellGrid, EachEndCellScrollsItsColumnIntoViewAndTheLeadCellGoesBackToTheStart)
{
    ASSERT_TRUE(grid.active);
    grid.cell(0)->setFocus();
    QList<int> values;
    // Cell n sits in column n - 1, so forward it scrolls to max(0, 10 × (n - 3)): cells 1 to 3
    // give 0 and cell 12 gives 90.
    for (int n = 1; n <= 12; ++n) {
        grid.tab();
        ASSERT_EQ(grid.focusedCell(), n);
        values.append(grid.scrollValue());
    }
    EXPECT_EQ(values, (QList<int>{0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    grid.cell(1)->setFocus();
    // Scrolling to the end by hand before the backward move shows that reaching the lead cell puts
    // the view back at 0.
    grid.grid->scrollBar().setScrollValue(90);
    grid.shiftTab();
    EXPECT_EQ(grid.focusedCell(), 0);
    EXPECT_EQ(grid.scrollValue(), 0);
}

TEST_F(LeadCellGrid, CellsByColumnAndRowStartAfterTheLeadCell)
{
    const PeriodGrid& g = *grid.grid;
    // Row 0 of column c skips the lead cell, and column 12 lies past the twelve columns.
    for (int c = 0; c < g.columnCount(); ++c)
        EXPECT_EQ(&g.cell(c, 0), g.cells()[c + 1]) << "column " << c;
    EXPECT_THROW(g.cell(12, 0), core::RuntimeError);
}

TEST(PeriodGridFocus, LeavingTheLastCellKeepsTheViewInTheExampleOrWhenTheCellIsComputed)
{
    struct Case {
        const char* name;
        bool example;
        bool locked;
        bool lockedCellsSkipLeave;
        int expected;
    };
    // Leaving cell 47 forward normally puts the view back at 0. It stays at 90 in the example
    // view, or when the cell is locked on a page whose lockedCellsSkipLeave is set.
    const Case cases[] = {
        {"answers view", false, false, false, 0},
        {"example view", true, false, false, 90},
        {"computed cell on a page that skips them", false, true, true, 90},
        {"locked cell on a page that does not", false, true, false, 0},
    };
    for (const Case& c : cases) {
        PeriodGridParameters parameters = twoProducts();
        parameters.lockedCellsSkipLeave = c.lockedCellsSkipLeave;
        GridOnPage grid({true, 5, 1, 2024}, parameters);
        ASSERT_TRUE(grid.active);
        // Set after construction, it is still seen, because the grid reads it through the lambda
        // given at construction.
        grid.example = c.example;
        grid.cell(47)->setLocked(c.locked);
        grid.cell(47)->setFocus();
        grid.tab();
        EXPECT_EQ(grid.focusedCell(), -1) << c.name;
        EXPECT_EQ(grid.scrollValue(), c.expected) << c.name;
    }
}

} // namespace
