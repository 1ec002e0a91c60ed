#pragma once
// Question 12's computed cells: Accounts Receivable and Inventory, which the user does not
// type but which follow the figures other pages keep in the session state - the sales on
// account of the product sales pages, the receipts of accounts receivable of Question 15 and
// the end inventory of Question 15e. A new business has them in its first column (Year 1)
// only; an existing business in every column. Pure functions, so that the cells and the
// figures can be checked in tables.
#include "core/session_state.h"
#include "pages/page_families.h"

#include <string>
#include <vector>

namespace pages {

// The computed rows of Question 12 (0 = top), below Cash - Checking.
inline constexpr int kAccountsReceivableRow = 1;
inline constexpr int kInventoryRow = 2;

// The computed cells of Question 12 (`page`, its settings) in a grid of `columns` columns,
// column by column: Accounts Receivable, then Inventory; the first column only for a new
// business. The extra example file fills them in this order.
std::vector<int> computedCurrentAssetCells(const BalanceSheetSettings& page, bool newBusiness, int columns);

// What FillCalculatedCells shows in the computed cells of a grid of `columns` columns, in
// the order above, as amount texts ("$1,234", "-$1,234"):
// - new business: the sales on account of all twelve months and all product pages less the
//   receipts of accounts receivable of all twelve months; the inventory text as Question 15e
//   stored it;
// - existing business, column c: that column's sales on account of all product pages less its
//   receipts; its end inventory read as an amount (a text that is none counts as 0).
std::vector<std::string> currentAssetFigures(const core::SessionState& s, int columns);

} // namespace pages
