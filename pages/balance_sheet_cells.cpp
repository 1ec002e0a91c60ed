/*
 * Maps a column and row of a balance-sheet grid to its cell number; the lead rows have cells in
 * the first column only.
 */
#include "pages/balance_sheet_cells.h"

namespace pages {

namespace {

int repeatedRows(const BalanceSheetSettings& page)
{
    return page.rows - page.leadRows;
}

} // namespace

int cellsInColumn(const BalanceSheetSettings& page, int column)
{
    return column == 0 ? page.rows : repeatedRows(page);
}

std::optional<int> balanceSheetCell(const BalanceSheetSettings& page, int column, int row)
{
    if (column < 0 || row < 0 || row >= page.rows)
        return std::nullopt;
    if (row < page.leadRows)
        return column == 0 ? std::optional<int>(row) : std::nullopt;
    // With 10 rows and 2 lead rows, column 1 row 4 is 2 + 1 * 8 + 2 = 12.
    return page.leadRows + column * repeatedRows(page) + (row - page.leadRows);
}

} // namespace pages
