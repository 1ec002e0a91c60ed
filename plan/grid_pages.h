#pragma once
// How each grid page of the wizard saves its answers: its row-name boxes first (tags 1 to
// `names`), then its saved cells column by column, each column from top to bottom. The plan
// reader places each answer by it and the plan's labels name each row by it, so the two cannot
// disagree on which field belongs to which row.
#include "core/page_id.h"
#include "core/period_columns.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace plan {

// The most columns a grid page has: twelve months of a new business (an existing business has
// at most five projection years plus last year and this year).
inline constexpr int kMaxGridColumns = 12;

// Which rows of a grid page carry saved cells, as bits (row 0 is bit 0). Cells that show a
// computed figure, or that only the first column asks for, have no tag and are not saved.
using RowSet = std::uint16_t;

struct GridPage {
    enum class Value { Amount, Percent };  // what the cells hold: "$1,200", "25%" or a count
    core::PageId page;                     // the question page in the wizard's catalogue
    std::string_view stem;                 // "12a": the page's catalogue file stem without its "q"
    std::optional<core::ColumnLayout> columns;  // its period columns; none: one column (Questions 10, 11)
    int names;                             // row-name boxes, saved first
    int rows;                              // rows of the grid, top to bottom
    RowSet firstColumn;                    // rows with a saved cell in the first column
    RowSet laterColumnsExisting;           // ... in every later column, for an existing business
    RowSet laterColumnsNew;                // ... in every later column, for a new business
    Value value = Value::Amount;
};

// Every grid page, in catalogue order.
std::span<const GridPage> gridPages();

// The grid page of a stem; null for a page without a grid.
const GridPage* gridPage(std::string_view stem);

// Where each saved cell of a page stands, as (row, column), in the order of its tags.
std::vector<std::pair<int, int>> cellPlaces(const GridPage& page, bool newBusiness);

} // namespace plan
