/*
 * Works out Question 12's computed cells and their figures from session totals:
 * computedCurrentAssetCells turns the receivable and inventory rows into cell numbers, and
 * currentAssetFigures gives the matching texts in the same column-by-column order.
 */
#include "pages/current_assets.h"

#include "pages/amount_text.h"
#include "pages/balance_sheet_cells.h"

#include <algorithm>
#include <cstdint>

namespace pages {

namespace {

std::int64_t salesOnAccount(const core::SessionState& s, int period)
{
    std::int64_t sum = 0;
    for (int page = 0; page < core::kProductPages; ++page)
        sum += s.galngSalesOnAccount[period][page];
    return sum;
}

std::string amount(std::int64_t value)
{
    return amountText(static_cast<double>(value));
}

} // namespace

std::vector<int> computedCurrentAssetCells(const BalanceSheetSettings& page, bool newBusiness, int columns)
{
    std::vector<int> cells;
    // A new business uses column 0 at most; zero columns give no cells in either case.
    for (int c = 0; c < (newBusiness ? std::min(columns, 1) : columns); ++c)
        for (const int row : {kAccountsReceivableRow, kInventoryRow})
            if (const std::optional<int> cell = balanceSheetCell(page, c, row))
                cells.push_back(*cell);
    return cells;
}

std::vector<std::string> currentAssetFigures(const core::SessionState& s, int columns)
{
    std::vector<std::string> figures;
    if (core::isTrue(s.gbNewBusiness)) {
        // A new business gives one pair: all months' sales on account less all receipts, and the
        // inventory text unchanged.
        std::int64_t sales = 0;
        std::int64_t receipts = 0;
        for (int period = 0; period < core::kMonthPositions; ++period) {
            sales += salesOnAccount(s, period);
            receipts += s.galngAccountReceivable[period];
        }
        // Sales of 5,000 and receipts of 1,200 give "$3,800"; receipts above sales give a negative
        // text such as "-$300".
        figures.push_back(amount(sales - receipts));
        figures.push_back(s.gsInventory);
        return figures;
    }
    // Columns beyond kMonthPositions get no figures.
    for (int c = 0; c < columns && c < core::kMonthPositions; ++c) {
        figures.push_back(amount(salesOnAccount(s, c) - s.galngAccountReceivable[c]));
        figures.push_back(amount(amountOrZero(s.gasEndofInventory[c])));
    }
    return figures;
}

} // namespace pages
