// The rules of the balance-sheet pages as tables: where each page's cells stand, the figures
// Question 12 computes for Accounts Receivable and Inventory, and how Question 12 reads an
// answer file back.
#include "pages/balance_sheet_cells.h"
#include "pages/current_assets.h"
#include "pages/current_assets_restore.h"
#include "pages/page_families.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using core::PageId;

namespace {

// ---- Cells per column and the cell of (column, row).

TEST(BalanceSheetCells, EachPageHasItsCellsPerColumnAndItsCellOfColumnAndRow)
{
    // One row per page and (column, row) pair: the page's cell counts per column and the cell that
    // pair gives, or none.
    struct Case {
        PageId page;
        int firstColumn;      // cells of the first column
        int laterColumns;     // cells of every later column
        int column;
        int row;
        std::optional<int> cell;
    };
    // For Question 12a a later column c gives row r ≥ 1 the cell 6 + 5(c − 1) + (r − 1), so column
    // 2 row 1 is 11 and column 6 row 5 is 35; a negative column or row, or a row the page lacks,
    // gives none.
    const Case cases[] = {
        // Question 12: 7c + r.
        {PageId::Question12, 7, 7, 0, 0, 0},
        {PageId::Question12, 7, 7, 0, 6, 6},
        {PageId::Question12, 7, 7, 1, 1, 8},
        {PageId::Question12, 7, 7, 6, 2, 44},
        {PageId::Question12, 7, 7, 6, 6, 48},
        // Question 12a: six cells in the first column, five after; row 0 in the first only.
        {PageId::Question12a, 6, 5, 0, 0, 0},
        {PageId::Question12a, 6, 5, 0, 5, 5},
        {PageId::Question12a, 6, 5, 1, 0, std::nullopt},
        {PageId::Question12a, 6, 5, 1, 1, 6},
        {PageId::Question12a, 6, 5, 1, 5, 10},
        {PageId::Question12a, 6, 5, 2, 1, 11},
        {PageId::Question12a, 6, 5, 6, 5, 35},
        {PageId::Question12a, 6, 5, 6, 0, std::nullopt},
        // Questions 12b and 13: 6c + r; 12c: 4c + r; 14: 3c + r.
        {PageId::Question12b, 6, 6, 2, 3, 15},
        {PageId::Question13, 6, 6, 6, 5, 41},
        {PageId::Question12c, 4, 4, 3, 1, 13},
        {PageId::Question14, 3, 3, 4, 2, 14},
        // Rows the page does not have.
        {PageId::Question14, 3, 3, 0, 3, std::nullopt},
        {PageId::Question12, 7, 7, 0, -1, std::nullopt},
        {PageId::Question12, 7, 7, -1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const pages::BalanceSheetSettings& page = pages::balanceSheetSettings(c.page);
        SCOPED_TRACE("page " + std::to_string(static_cast<int>(c.page)) + " column " + std::to_string(c.column)
                     + " row " + std::to_string(c.row));
        EXPECT_EQ(pages::cellsInColumn(page, 0), c.firstColumn);
        // Columns 1 to 6 cover the seven columns of an existing five-year plan.
        for (int column = 1; column < 7; ++column)
            EXPECT_EQ(pages::cellsInColumn(page, column), c.laterColumns);
        EXPECT_EQ(pages::balanceSheetCell(page, c.column, c.row), c.cell);
    }
}

// ---- Question 12's computed figures.

core::SessionState sessionOf(bool newBusiness)
{
    // Sets the business kind and both inventory texts the figures read, leaving the sales and
    // receipts arrays at their defaults.
    core::SessionState s;
    s.gbNewBusiness = core::toBoolean(newBusiness);
    s.gsInventory = "$0";
    s.gasEndofInventory.fill("0");
    return s;
}

TEST(CurrentAssetFigures, NewBusinessTakesTheYearsSalesOnAccountLessReceiptsAndTheStoredInventory)
{
    struct Case {
        const char* what;
        void (*fill)(core::SessionState&);
        std::vector<std::string> figures;
    };
    // For a new business the result is always two figures: all sales on account less all receipts,
    // e.g. 1,200 + 300 − 100 = 1,400 and 11,300 − 6,000 − 4,200 = 1,100, then gsInventory copied
    // as stored; sixty entries of 2,000,000,000 show in full as $120,000,000,000.
    const Case cases[] = {
        {"before Questions 15 and 15e: all sales on account, inventory $0", [](core::SessionState& s) {
             s.galngSalesOnAccount[0][0] = 1200;
             s.galngSalesOnAccount[11][4] = 300;
             s.galngSalesOnAccount[5][2] = -100;
         },
         {"$1,400", "$0"}},
        {"after Questions 15 and 15e", [](core::SessionState& s) {
             s.galngSalesOnAccount[0][0] = 11300;
             s.galngAccountReceivable[3] = 6000;
             s.galngAccountReceivable[11] = 4200;
             s.gsInventory = "$12,400";
             s.gasEndofInventory[0] = "$99,999";   // an existing business's figure: not read
         },
         {"$1,100", "$12,400"}},
        {"receipts above sales on account", [](core::SessionState& s) {
             s.galngSalesOnAccount[2][1] = 766;
             s.galngAccountReceivable[2] = 2000;
         },
         {"-$1,234", "$0"}},
        {"the inventory text copied as stored", [](core::SessionState& s) { s.gsInventory = "12400"; },
         {"$0", "12400"}},
        {"sums beyond the 32-bit range", [](core::SessionState& s) {
             for (auto& month : s.galngSalesOnAccount)
                 month.fill(2'000'000'000);
         },
         {"$120,000,000,000", "$0"}},
    };
    for (const Case& c : cases) {
        core::SessionState s = sessionOf(true);
        c.fill(s);
        // The same two figures come back for one, three or five columns.
        for (int columns : {1, 3, 5})
            EXPECT_EQ(pages::currentAssetFigures(s, columns), c.figures) << c.what << ", " << columns << " columns";
    }
}

TEST(CurrentAssetFigures, ExistingBusinessTakesEachColumnsOwnFigures)
{
    // An existing business gets an Accounts Receivable and Inventory pair per column, six figures
    // for three columns.
    core::SessionState s = sessionOf(false);
    EXPECT_EQ(pages::currentAssetFigures(s, 3), (std::vector<std::string>{"$0", "$0", "$0", "$0", "$0", "$0"}))
        << "before Questions 15 and 15e";

    s.galngSalesOnAccount[0][0] = 139100;
    s.galngSalesOnAccount[0][1] = 177100;
    s.galngAccountReceivable[0] = 289800;
    s.galngSalesOnAccount[1][3] = 1000;
    s.galngAccountReceivable[1] = 2234;
    s.galngSalesOnAccount[2][4] = 500;
    s.galngSalesOnAccount[3][0] = 777;   // beyond the grid's columns: not read
    s.gasEndofInventory = {"$228,500", "-$1,200", "12500", "abc"};
    s.gsInventory = "$5";                // a new business's figure: not read
    // Column 0 is 139,100 + 177,100 − 289,800 = 26,400, column 1 is 1,000 − 2,234 = −1,234 and
    // column 2 is 500; inventory texts are reformatted, "12500" becoming $12,500.
    EXPECT_EQ(pages::currentAssetFigures(s, 3),
              (std::vector<std::string>{"$26,400", "$228,500", "-$1,234", "-$1,200", "$500", "$12,500"}));
    EXPECT_EQ(pages::currentAssetFigures(s, 7).size(), 14u);
    // Index 7 is column 3's inventory, read from "abc".
    EXPECT_EQ(pages::currentAssetFigures(s, 7)[7], "$0") << "an inventory text that is no amount counts as 0";
}

TEST(CurrentAssetCells, AccountsReceivableAndInventoryAreComputedInYearOneOrInEveryColumn)
{
    const pages::BalanceSheetSettings& page = pages::balanceSheetSettings(PageId::Question12);
    struct Case {
        bool newBusiness;
        int columns;
        std::vector<int> cells;
    };
    // A new business computes cells 1 and 2 alone; an existing one computes 7c + 1 and 7c + 2 for
    // each column c.
    const Case cases[] = {
        {true, 1, {1, 2}},
        {true, 5, {1, 2}},
        {false, 3, {1, 2, 8, 9, 15, 16}},
        {false, 7, {1, 2, 8, 9, 15, 16, 22, 23, 29, 30, 36, 37, 43, 44}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::computedCurrentAssetCells(page, c.newBusiness, c.columns), c.cells)
            << (c.newBusiness ? "new, " : "existing, ") << c.columns << " columns";
}

// ---- Question 12's restore.

TEST(CurrentAssetRestore, RowNamesByTheirKeysCellsByPlace)
{
    // Two row-name keys with their tab, and three cells that take the remaining lines in order.
    const std::vector<std::string> tags{"[FIELD12.1]\t", "[FIELD12.2]\t"};
    const std::vector<int> entryCells{0, 3, 4};
    using Boxes = std::vector<std::optional<std::string>>;
    using Cells = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Boxes boxes;
        Cells cells;
    };
    // The first line is skipped; the next tags.size() lines fill a box only when they start with
    // its exact key (tab included), keeping everything after the first "="; each later line takes
    // the next entry cell, and a line without "=" uses up its cell unfilled.
    const Case cases[] = {
        {"every line in its place",
         {"[Question 12 of 16]", "[FIELD12.1]\t=Savings = 3 months", "[FIELD12.2]\t=Prepaid Rent", "x\t=$1",
          "y\t=-$2", "z\t=$3"},
         {"Savings = 3 months", "Prepaid Rent"},
         {{0, "$1"}, {3, "-$2"}, {4, "$3"}}},
        {"a renamed tag leaves its row name but uses up its line",
         {"[Question 12 of 16]", "[FIELD12.9]\t=Old name", "[FIELD12.2]=No tab", "x=$1"},
         {std::nullopt, std::nullopt},
         {{0, "$1"}}},
        {"a line without \"=\" uses up its cell",
         {"[Question 12 of 16]", "[FIELD12.1]\t=A", "[FIELD12.2]\t=B", "x=$1", "lost line", "z=$3"},
         {"A", "B"},
         {{0, "$1"}, {4, "$3"}}},
        {"the first line is passed over whatever it holds",
         {"[FIELD12.1]\t=First", "[FIELD12.1]\t=Second", "[FIELD12.2]\t=B"},
         {"Second", "B"},
         {}},
        {"lines beyond the last cell are left out",
         {"", "[FIELD12.1]\t=A", "[FIELD12.2]\t=B", "=$1", "=$2", "=$3", "=$4", "=$5"},
         {"A", "B"},
         {{0, "$1"}, {3, "$2"}, {4, "$3"}}},
        {"an empty file", {}, {std::nullopt, std::nullopt}, {}},
    };
    for (const Case& c : cases) {
        // Boxes hold one optional name per key, and cells hold (cell, value) pairs only for lines
        // that gave a value.
        const pages::CurrentAssetValues values = pages::readCurrentAssetLines(c.lines, tags, entryCells);
        EXPECT_EQ(values.boxes, c.boxes) << c.what;
        EXPECT_EQ(values.cells, c.cells) << c.what;
    }
}

} // namespace
