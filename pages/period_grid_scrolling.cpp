/*
 * Maps a focused cell to its column and picks a scroll value that keeps that column in view.
 * Nothing is returned when the bar is hidden or a backward move lands mid-column.
 */
#include "pages/period_grid_scrolling.h"

#include "pages/period_grid_layout.h"

#include <algorithm>

namespace pages {

int columnOfCell(const CellArrangement& cells, int cell)
{
    return (cell - cells.leadCells) / cells.stride;
}

bool isLastEnabledCellOfColumn(const CellArrangement& cells, int cell)
{
    // With leadCells 0, stride 4 and two hidden rows, cell 1 is last: (1 + 2 + 1) % 4 is 0.
    return (cell - cells.leadCells + cells.hiddenRows + 1) % cells.stride == 0;
}

std::optional<int> scrollValueOnFocus(const CellArrangement& cells, const ScrollPosition& bar,
                                      int cell, bool backward)
{
    if (bar.maximum < 1)
        return std::nullopt;
    const int column = columnOfCell(cells, cell);
    const bool lastColumn = column == cells.columns - 1;
    int value = 0;
    if (!backward) {
        // For example, column 3 gives nextLeft 400, so (400 - 291) / 10 = 10.
        const int nextLeft = columnLeft(column + 1);
        if (lastColumn)
            value = bar.maximum;
        else if (nextLeft > grid::kViewportWidth)
            value = (nextLeft - grid::kViewportWidth) / grid::kScrollUnit;   // column is the rightmost in view
    } else {
        if (!isLastEnabledCellOfColumn(cells, cell))
            return std::nullopt;
        const int stripLeft = -grid::kScrollUnit * bar.value;
        // A column whose left edge is already in view keeps the current value; only the last
        // column scrolls fully right.
        if (columnLeft(column) + stripLeft >= 0)
            value = lastColumn ? bar.maximum : bar.value;
        else
            value = columnLeft(column) / grid::kScrollUnit;   // column is the leftmost in view
    }
    return std::clamp(value, 0, bar.maximum);
}

} // namespace pages
