#pragma once
// Where the period grid scrolls when a cell gets the focus, so that the focused column stays
// in view while the user tabs through the cells: forward moves show the column as the
// rightmost fully visible one, backward moves into the last cell of a column show it as the
// leftmost one. Pure functions, so that every move can be checked in a table.
#include <optional>

namespace pages {

// The arrangement of a grid's cells: cell n lies in column (n - leadCells) / stride; the
// bottom `hiddenRows` rows of every column are disabled.
struct CellArrangement {
    int stride = 1;        // cells per column
    int leadCells = 0;     // cells before the first column's repeated rows
    int hiddenRows = 0;
    int columns = 1;       // columns of the grid
};

// The column a cell counts in, the fraction dropped towards zero (a lead cell before the
// first column counts in column 0, or -1 with a stride of one).
int columnOfCell(const CellArrangement& cells, int cell);

// The index of the cell in `row` (0 = top) of `column`: leadCells + column x stride + row.
constexpr int cellIndex(const CellArrangement& cells, int column, int row)
{
    return cells.leadCells + column * cells.stride + row;
}

// Whether a cell is the last enabled cell of its column: the one a backward move from the
// next column enters.
bool isLastEnabledCellOfColumn(const CellArrangement& cells, int cell);

// The scroll bar as the focus move finds it.
struct ScrollPosition {
    int value = 0;
    int maximum = 0;       // below 1: the bar is hidden and the grid does not scroll
};

// The new scroll value when `cell` gets the focus, `backward` telling whether the last key
// event had a modifier (Shift+Tab); nothing when the bar is to be left alone. The value is
// kept within the bar's range (a lead cell before the first column scrolls to the start).
std::optional<int> scrollValueOnFocus(const CellArrangement& cells, const ScrollPosition& bar,
                                      int cell, bool backward);

} // namespace pages
