#pragma once
// The scrolling period grid of a page: a fixed column of row names (fraProduct with the
// row-name boxes txtProduct) and, to its right, a viewport (Picture1) that clips a strip
// (Picture2) of period columns (fraColYear, each with its heading lblTitle and its cells
// txtYear1) scrolled by HScroll1. Only the designed columns exist in the page design; the
// others are created at load from the plan's dimensions.
//
// Plain child widgets moved by the grid's own pixel rules: the strip's left edge is always
// -10 x the scroll value, and a cell that gets the focus scrolls the strip by the rules of
// period_grid_scrolling.h. Tabbing forward out of the grid's last cell returns the view to
// the first columns. What a cell does as a typed field (selection, Enter, validation and
// colour on leaving) is the question page's; the grid only says which controls are fields.
#include "core/vb_types.h"
#include "pages/period_grid_layout.h"
#include "pages/period_grid_scrolling.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QKeyEvent;

namespace platform {
class Control;
class Page;
}

namespace pages {

// What distinguishes the grid of one page from another. Beside each setting: the pages that
// set it away from its default.
struct PeriodGridParameters {
    ColumnLayout layout = ColumnLayout::Monthly;   // see ColumnLayout for each page's layout
    int stride = 1;                   // S: cells each added column receives (every grid page)
    // L: cells of the first column that later columns do not repeat. Questions 12a (its
    // Leasehold Improvements row), 15 and 15e.
    int leadCells = 0;
    // K: row-name boxes that are fields (cell n is field K + n). Every grid page with editable
    // row names: all but Questions 8a, 15d and 15e.
    int rowNameBoxes = 0;
    // Leaving a cell also shows a text with "(" in red. Questions 4, 4b, 4c, 4d, 5, 6 and 9.
    bool parenthesisIsNegative = false;
    // Leaving a locked (computed) cell does nothing. Question 12.
    bool lockedCellsSkipLeave = false;
    // Each added column gets a display-only lblYear label. Questions 15, 15a and 15e.
    bool valueLabels = false;
    // Created cells start with the text of their row, not of cell 0. Question 8a.
    bool cellsCopyRowText = false;
    // Columns the page design already holds: 2 on Question 15e, 1 everywhere else.
    int designedColumns = 1;
    // The frame that holds the row names, the labels and boxes left of the viewport. Every
    // question page's design names it fraProduct; a design without it has no row names to clip.
    QString rowNameFrame = QStringLiteral("fraProduct");
};

class PeriodGrid : public QObject {
    Q_OBJECT
public:
    // `showsExample` tells whether the page shows the example answers: cells do nothing on
    // leaving then. Throws core::RuntimeError when the design lacks a grid control.
    PeriodGrid(platform::Page& page, const PeriodGridParameters& parameters,
               std::function<bool()> showsExample);

    // Sets the strip and the viewport to their initial widths and creates the columns, with
    // their headings, cells and value labels, for the session's business type and projection
    // years. Created cells follow one another in the tab order, after the designed cells.
    // Every cell and value label is then named for screen readers by its row, as its designed
    // counterpart in the row names it (the design's accessible=), and by its column's heading:
    // "Product or Service #1, Cash Sales, March 2026".
    void build();

    // Disables and hides the bottom `rows` rows of every column; the backward scrolling rule
    // enters a column at the last row above them. shortenViewport clips them away; the page
    // shortens its own row-name frame, and hideClippedRowNames hides what it clipped.
    void hideBottomRows(int rows);

    // Hides the row names (labels and boxes of the row-name frame) that the shortened frame
    // clips away entirely, so that screen readers do not read a row the page does not show.
    void hideClippedRowNames();

    // Shortens the viewport so that the hidden rows are clipped away (viewportHeightWithoutRows).
    void shortenViewport(int clippedTwips, int extraPixels);

    // Puts the scroll bar directly under the viewport and gives it the range the strip needs;
    // hides it when the strip fits the viewport. The value starts at 0.
    void placeScrollBar();

    // Writes the two-line headings for the session's business type, start month and year.
    void writeHeadings();

    // Sets mbShift from a key press or release of the page: any modifier held (Shift, Ctrl or
    // Alt) makes the next focus move into a cell a backward one.
    void noteKey(const QKeyEvent* event);

    // Whether leaving this cell does nothing (example view, or a computed cell where asked).
    bool cellIgnoresLeaving(int cell) const;

    const PeriodGridParameters& parameters() const { return parameters_; }
    int columnCount() const { return int(columns_.size()); }

    const QList<platform::Control*>& cells() const { return cells_; }
    const QList<platform::Control*>& rowNameBoxes() const { return rowNameBoxes_; }   // the K that are fields
    platform::Control* rowNameFrame() const { return rowNameFrame_; }  // null when the design has none
    const QList<platform::Control*>& columns() const { return columns_; }
    const QList<platform::Control*>& headings() const { return headings_; }
    const QList<platform::Control*>& valueLabels() const { return valueLabels_; }
    platform::Control& viewport() const { return *viewport_; }
    platform::Control& strip() const { return *strip_; }
    platform::Control& scrollBar() const { return *scrollBar_; }

    int fieldIndexOfCell(int cell) const { return parameters_.rowNameBoxes + cell; }

    // The cell in `row` (0 = top) of `column`; throws core::RuntimeError for a cell the grid
    // does not have.
    platform::Control& cell(int column, int row) const;

    // The amounts of `rows` in `column` added up, read and bounded as every sum of amounts is
    // (amountOrZero, saturatedAmount). Disabled (hidden) rows count like the others.
    core::Long columnSum(int column, std::initializer_list<int> rows) const;

private:
    platform::Control& required(const QString& name, int index = -1) const;
    void addColumn(int column);
    void nameByRowAndColumn(const QList<platform::Control*>& items, int designed, int stride);
    void watchCell(platform::Control* cell);
    void moveStrip(int scrollValue);
    void onCellFocus(int cell);
    void onCellLeave(int cell);
    int lastEnabledCell() const;
    CellArrangement arrangement() const;

    platform::Page& page_;
    PeriodGridParameters parameters_;
    std::function<bool()> showsExample_;
    platform::Control* viewport_;
    platform::Control* strip_;
    platform::Control* scrollBar_;
    platform::Control* rowNameFrame_;
    QList<platform::Control*> rowNameBoxes_;
    QList<platform::Control*> columns_;
    QList<platform::Control*> headings_;
    QList<platform::Control*> cells_;
    QList<platform::Control*> valueLabels_;
    int hiddenRows_ = 0;
    int scrollMaximum_ = 0;
    bool mbShift_ = false;
};

} // namespace pages
