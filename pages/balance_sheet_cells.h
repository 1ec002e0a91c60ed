#pragma once
// Where the cells of a balance-sheet page stand. The first column has a cell in every row;
// every later column has one in every row below the lead rows (Question 12a's Leasehold
// Improvements has a cell in the first column only). Cells are numbered column by column, top
// to bottom, so the lead rows' cells are the grid's lead cells and the other rows repeat with
// a stride of rows - lead rows. Pure functions, so that each page can be checked in a table.
#include "pages/page_families.h"

#include <optional>

namespace pages {

// The cells `column` holds: every row in the first column, the rows below the lead rows in
// the others.
int cellsInColumn(const BalanceSheetSettings& page, int column);

// The cell of `row` (0 = top) in `column`; nothing for a lead row after the first column and
// for a row or column the page does not have (a negative one, or a row below the last).
std::optional<int> balanceSheetCell(const BalanceSheetSettings& page, int column, int row);

} // namespace pages
