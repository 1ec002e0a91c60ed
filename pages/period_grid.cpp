/*
 * Builds and runs the scrolling period grid of a page. The constructor finds the designed controls
 * and throws when one is missing. build() then creates the remaining columns and names every cell
 * for screen readers. hideBottomRows, shortenViewport and placeScrollBar follow build:
 * hideBottomRows and the focus rules work on the cells and columns that build created, and
 * placeScrollBar reads the viewport's height and the strip's final width. After that, focus and
 * leave signals of the cells scroll the strip, using the direction that noteKey recorded.
 */
#include "pages/period_grid.h"

#include "core/runtime_error.h"
#include "core/session_state.h"
#include "pages/amount_text.h"
#include "platform/control.h"
#include "platform/page.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstdint>

namespace pages {

using platform::Control;

namespace {

constexpr int kArrowStep = 1;        // one scroll unit
constexpr int kTroughStep = 10;      // one column

// Keeps the rectangle's position and height and changes only its width.
QRect withWidth(QRect rect, int width)
{
    rect.setWidth(width);
    return rect;
}

} // namespace

PeriodGrid::PeriodGrid(platform::Page& page, const PeriodGridParameters& parameters,
                       std::function<bool()> showsExample)
    : QObject(&page), page_(page), parameters_(parameters), showsExample_(std::move(showsExample)),
      viewport_(&required(QStringLiteral("Picture1"))), strip_(&required(QStringLiteral("Picture2"))),
      scrollBar_(&required(QStringLiteral("HScroll1"))), rowNameFrame_(page.find(parameters.rowNameFrame))
{
    // A design may hold more txtProduct boxes than the K fields; only the first K are kept, and
    // fewer throws.
    const QList<Control*> boxes = page.array(QStringLiteral("txtProduct"));
    if (boxes.size() < parameters_.rowNameBoxes)
        throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                 page.formName().toStdString() + ": fewer row-name boxes than fields");
    rowNameBoxes_ = boxes.first(parameters_.rowNameBoxes);
    for (int c = 0; c < parameters_.designedColumns; ++c) {
        columns_.append(&required(QStringLiteral("fraColYear"), c));
        headings_.append(&required(QStringLiteral("lblTitle"), c));
    }
    cells_ = page.array(QStringLiteral("txtYear1"));
    // This call exists only to throw the "has no txtYear1(0)" error when the design has no cells
    // at all.
    if (cells_.isEmpty())
        required(QStringLiteral("txtYear1"), 0);
    for (Control* cell : std::as_const(cells_))
        watchCell(cell);
    // Without the setting, valueLabels_ stays empty, and addColumn then adds no labels.
    if (parameters_.valueLabels)
        valueLabels_ = page.array(QStringLiteral("lblYear"));

    // Both signals lead to moveStrip, so the strip follows the bar whichever of the two the bar
    // emits.
    connect(scrollBar_, &Control::changed, this, [this] { moveStrip(scrollBar_->scrollValue()); });
    connect(scrollBar_, &Control::scrolled, this, [this] { moveStrip(scrollBar_->scrollValue()); });
}

// An index of -1 looks up a single control, and the message then carries no "(n)" suffix.
Control& PeriodGrid::required(const QString& name, int index) const
{
    Control* control = page_.find(name, index);
    if (!control)
        throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                 QStringLiteral("%1 has no %2%3")
                                     .arg(page_.formName(), name,
                                          index < 0 ? QString() : QStringLiteral("(%1)").arg(index))
                                     .toStdString());
    return *control;
}

// The designed counts are taken before addColumn appends anything, so nameByRowAndColumn can tell
// designed items from created ones. When the plan needs no more columns than the design holds, the
// loop adds none.
void PeriodGrid::build()
{
    const core::SessionState& s = core::state();
    strip_->setPixels(withWidth(strip_->pixels(), grid::kInitialStripWidth));
    viewport_->setPixels(withWidth(viewport_->pixels(), grid::kViewportWidth));
    const int total = pages::columnCount(parameters_.layout, core::isTrue(s.gbNewBusiness), s.gintYearProjection);
    const int designedCells = int(cells_.size());
    const int designedLabels = int(valueLabels_.size());
    for (int column = parameters_.designedColumns; column < total; ++column)
        addColumn(column);
    nameByRowAndColumn(cells_, designedCells, parameters_.stride);
    nameByRowAndColumn(valueLabels_, designedLabels, 1);
}

// A created item lies in the row of the item `stride` places before it, as addColumn placed
// it; the designed items name their rows. The heading is the one of the column frame that
// holds the item, so that the name is the period the item shows wherever the strip scrolls.
void PeriodGrid::nameByRowAndColumn(const QList<Control*>& items, int designed, int stride)
{
    // For example, with stride 6 and 6 designed cells, cell 8 takes the labels of row entry 2, the
    // third row. Created items come in blocks of stride, so rows[n - stride] is already filled
    // when it is read.
    QList<QList<Control*>> rows;
    for (int n = 0; n < items.size(); ++n)
        rows.append(n < designed ? items[n]->accessibleLabels() : rows[n - stride]);
    for (int n = 0; n < items.size(); ++n) {
        // An item whose container is not a column frame keeps the description it already had.
        const qsizetype column = columns_.indexOf(items[n]->container());
        if (column >= 0)
            items[n]->describeWith(rows[n] + QList<Control*>{headings_[column]});
    }
}

void PeriodGrid::addColumn(int column)
{
    // The new frame sits kColumnPitch pixels right of the previous column. The strip is widened to
    // the frame's right edge so that the scroll range computed later reaches it.
    const Control* previous = columns_.last();
    Control* frame = page_.loadElement(QStringLiteral("fraColYear"), column);
    frame->setPixels(previous->pixels().translated(grid::kColumnPitch, 0));
    frame->setVisible(true);
    const QRect placed = frame->pixels();
    strip_->setPixels(withWidth(strip_->pixels(), placed.left() + placed.width()));
    columns_.append(frame);

    Control* heading = page_.loadElement(QStringLiteral("lblTitle"), column, frame);
    heading->setPixels(headings_.last()->pixels());
    heading->setVisible(true);
    headings_.append(heading);

    // Each new cell copies the geometry of the cell stride places earlier, which is the same row
    // one column back. For example, with L lead cells and S cells a column, the designed cells are
    // 0..L+S-1, and new cell L+S copies cell L, so lead rows are never repeated. The new cell's
    // index is cells_.size(), which keeps the indices contiguous, and its tab index follows the
    // last cell.
    for (int row = 0; row < parameters_.stride; ++row) {
        const int n = int(cells_.size());
        const Control* sameRow = cells_[n - parameters_.stride];
        Control* cell = page_.loadElement(QStringLiteral("txtYear1"), n, frame);
        cell->setPixels(sameRow->pixels());
        if (parameters_.cellsCopyRowText)
            cell->setText(sameRow->text());
        cell->setTabIndex(cells_.last()->tabIndex() + 1);
        cell->setVisible(true);
        cells_.append(cell);
        watchCell(cell);
    }

    // A label is added only if the design holds at least one lblYear to copy the geometry from.
    if (parameters_.valueLabels && !valueLabels_.isEmpty()) {
        Control* label = page_.loadElement(QStringLiteral("lblYear"), int(valueLabels_.size()), frame);
        label->setPixels(valueLabels_.last()->pixels());
        label->setVisible(true);
        valueLabels_.append(label);
    }
}

// A cell's row is (n - L) % S, and lead cells are never hidden. For example, with S = 6 and rows =
// 2, rows 4 and 5 are hidden, so with L = 0 cell 10 (row 4) goes. hiddenRows_ feeds arrangement()
// for the scroll rules. A later call with fewer rows does not show rows again.
void PeriodGrid::hideBottomRows(int rows)
{
    hiddenRows_ = rows;
    for (int n = parameters_.leadCells; n < cells_.size(); ++n) {
        const int row = (n - parameters_.leadCells) % parameters_.stride;
        if (row >= parameters_.stride - rows) {
            cells_[n]->setEnabled(false);
            cells_[n]->setVisible(false);
        }
    }
}

// The frame's own rectangle, moved to the origin, is compared with its children's rectangles. A
// control that is only partly clipped stays visible.
void PeriodGrid::hideClippedRowNames()
{
    if (!rowNameFrame_)
        return;
    const QRect shown(QPoint(0, 0), rowNameFrame_->pixels().size());
    for (Control* control : page_.controls())
        if (control->container() == rowNameFrame_ && !shown.intersects(control->pixels()))
            control->setVisible(false);
}

void PeriodGrid::shortenViewport(int clippedTwips, int extraPixels)
{
    QRect view = viewport_->pixels();
    view.setHeight(viewportHeightWithoutRows(view.height(), clippedTwips, extraPixels));
    viewport_->setPixels(view);
}

// The requested row and the resulting index are each checked before the list is read.
Control& PeriodGrid::cell(int column, int row) const
{
    const int n = cellIndex(arrangement(), column, row);
    if (row < 0 || row >= parameters_.stride || n < 0 || n >= cells_.size())
        throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                 QStringLiteral("%1 has no cell in row %2 of column %3")
                                     .arg(page_.formName())
                                     .arg(row)
                                     .arg(column)
                                     .toStdString());
    return *cells_[n];
}

// The sum runs in 64 bits, so the row amounts cannot overflow before saturatedAmount bounds the
// total.
core::Long PeriodGrid::columnSum(int column, std::initializer_list<int> rows) const
{
    std::int64_t sum = 0;
    for (const int row : rows)
        sum += amountOrZero(cell(column, row).text().toStdString());
    return saturatedAmount(sum);
}

// scrollMaximum can be negative when the strip is narrower than the viewport, so the range is
// clamped at 0. moveStrip(0) is called directly, so the strip sits at 0 whether or not setting the
// value emits a change. With the bar hidden, onCellFocus returns early, and focusing a cell never
// scrolls.
void PeriodGrid::placeScrollBar()
{
    const QRect view = viewport_->pixels();
    scrollBar_->setPixels(QRect(view.left(), view.top() + view.height(), view.width(),
                                scrollBar_->pixels().height()));
    scrollMaximum_ = scrollMaximum(strip_->pixels().width(), view.width());
    scrollBar_->setScrollRange(0, std::max(scrollMaximum_, 0));
    scrollBar_->setScrollSteps(kArrowStep, kTroughStep);
    scrollBar_->setScrollValue(0);
    moveStrip(0);
    if (scrollMaximum_ < 1)
        scrollBar_->setVisible(false);
}

// Each heading's caption comes from the layout, the dates and the column's position c.
void PeriodGrid::writeHeadings()
{
    const core::SessionState& s = core::state();
    const HeadingDates dates{core::isTrue(s.gbNewBusiness), s.gintStartMonth, s.gintCurrentYear};
    for (int c = 0; c < headings_.size(); ++c)
        headings_[c]->setCaption(QString::fromStdString(columnHeading(parameters_.layout, dates, c)));
}

// noteKey is called on key releases too, so letting go of Shift makes forward moves forward again.
void PeriodGrid::noteKey(const QKeyEvent* event)
{
    constexpr Qt::KeyboardModifiers anyModifier = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Shift+Tab sent without the modifier state still arrives as Backtab: a backward move all the same.
    mbShift_ = (event->modifiers() & anyModifier) || event->key() == Qt::Key_Backtab;
}

// showsExample_ is asked on every call, so switching between the answer and example views takes
// effect without rebuilding the grid.
bool PeriodGrid::cellIgnoresLeaving(int cell) const
{
    return showsExample_() || (parameters_.lockedCellsSkipLeave && cells_[cell]->locked());
}

// The lambdas capture the control's own index, which equals its position in cells_ for created
// cells because they are loaded with index cells_.size().
void PeriodGrid::watchCell(Control* cell)
{
    const int n = cell->index();
    connect(cell, &Control::gotFocus, this, [this, n] { onCellFocus(n); });
    connect(cell, &Control::lostFocus, this, [this, n] { onCellLeave(n); });
}

// The strip's left edge is -kScrollUnit times the scroll value; for example, a value of 3 puts it
// at -3 × kScrollUnit.
void PeriodGrid::moveStrip(int scrollValue)
{
    QRect place = strip_->pixels();
    place.moveLeft(-grid::kScrollUnit * scrollValue);
    strip_->setPixels(place);
}

// The arrangement is rebuilt on each call, so it reflects the added columns and the current
// hiddenRows_.
CellArrangement PeriodGrid::arrangement() const
{
    return {parameters_.stride, parameters_.leadCells, hiddenRows_, int(columns_.size())};
}

// scrollValueOnFocus returns nothing when the view needs no move.
void PeriodGrid::onCellFocus(int cell)
{
    if (!scrollBar_->visible())
        return;
    const ScrollPosition bar{scrollBar_->scrollValue(), scrollMaximum_};
    if (const std::optional<int> value = scrollValueOnFocus(arrangement(), bar, cell, mbShift_))
        scrollBar_->setScrollValue(*value);
}

// Hidden rows are disabled, so lastEnabledCell is the last visible cell, and leaving it resets the
// view.
void PeriodGrid::onCellLeave(int cell)
{
    // Tabbing out of the grid returns the view to the first columns.
    if (!cellIgnoresLeaving(cell) && !mbShift_ && cell == lastEnabledCell())
        scrollBar_->setScrollValue(0);
}

// This returns -1 when every cell is disabled; no cell index equals -1, so leaving then never
// resets the view.
int PeriodGrid::lastEnabledCell() const
{
    for (int n = int(cells_.size()) - 1; n >= 0; --n)
        if (cells_[n]->enabled())
            return n;
    return -1;
}

} // namespace pages
