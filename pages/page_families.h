#pragma once
// Every page the wizard can show, with the family whose class builds it and that family's
// settings for the page. The page factory builds a page from its row, and a family page finds
// its own settings here by its page id; a page the table does not list cannot be built.
#include "core/page_id.h"
#include "core/vb_types.h"
#include "pages/period_grid_layout.h"

#include <span>
#include <string>
#include <variant>

namespace core {
struct SessionState;
}

namespace pages {

enum class PageFamily {
    Introduction,       // the wizard's own pages outside the catalogue
    ListOfQuestions,
    Conclusion,
    Question1,          // the question pages that are a family of one
    Question2,
    Question3,
    Question3a,
    ProductSales,       // Questions 4 to 4d
    Capital,            // Questions 10 and 11
    MarketGrid,         // Questions 5, 6, 8a and 9
    Question7,
    Question8,
    BalanceSheet,       // Questions 12 to 14
    CashFlow,           // Questions 15 to 15d and 16
    Inventory,          // Question 15e
};

// A product sales page (Questions 4 to 4d).
struct ProductSalesSettings {
    int productPage;            // second index of the session's sales arrays
    bool parenthesisIsNegative; // leaving a cell also shows a text with "(" in red
    const char* exampleStem;
};

// A capital page (Questions 10 and 11): names Text1 0..rows-1, amounts rows..2*rows-1.
struct CapitalSettings {
    int rows;
    bool namesValidated;                          // leaving a name validates it with its rule
    std::string core::SessionState::* keptTotal;  // where the total of the amounts is kept
};

// What a market or advertising page hands to the session each time it saves.
enum class MarketGridHandOver {
    Nothing,            // Questions 5 and 8a
    TargetMarkets,      // Question 6: the six row names into gasTargetMarket
    AdvertisingTotals,  // Question 9: the column totals into galngTotalAdvertising
};

// A market or advertising page (Questions 5, 6, 8a and 9): six rows on the period grid.
struct MarketGridSettings {
    ColumnLayout layout;
    core::Integer core::SessionState::* rowsInUse;  // the count of rows shown; null: all six
    bool namesAreStatistics;    // the row names are Question 8's statistics, locked (Question 8a)
    MarketGridHandOver handOver;
    const char* restoreProcedure;  // the label its restore's failures are reported under
};

// A balance-sheet page (Questions 12 to 14): one row per item, one year-end column per year.
// The rows at the bottom are named by editable boxes (txtProduct), the others by fixed labels.
struct BalanceSheetSettings {
    int rows;            // grid rows, top to bottom
    int rowNameBoxes;    // K: the bottom rows named by a box; cell n is field K + n
    int leadRows;        // top rows with a cell in the first column only
    bool computedCells;  // Accounts Receivable and Inventory are computed, not typed
    bool focusFirstBox;  // the first row-name box takes the focus when the page opens; else the page keeps it
};

// What the value labels of a cash-flow page show, one label a column.
enum class PeriodFigure {
    None,           // the page has no value labels
    CashSales,      // the cash sales of the product sales pages (Question 15)
    Advertising,    // the advertising totals of Question 9 (Question 15a)
};

// A receipts, disbursements, interest or taxes page (Questions 15 to 15d and 16): row-name
// boxes 0..rowNameBoxes-1 are fields 0..K-1, then the cells, cellsPerColumn a column after
// leadCells cells that only the first column has.
struct CashFlowSettings {
    int rowNameBoxes;
    int cellsPerColumn;
    int leadCells;
    PeriodFigure valueLabels;
    int receiptsRow;    // the repeated row kept in galngAccountReceivable at every save; -1: none
};

using FamilySettings = std::variant<std::monostate, ProductSalesSettings, CapitalSettings, MarketGridSettings,
                                    BalanceSheetSettings, CashFlowSettings>;

struct PageFamilyEntry {
    core::PageId page;
    PageFamily family;
    FamilySettings settings;
};

// The whole table, in catalogue order, then the pages outside the catalogue.
std::span<const PageFamilyEntry> pageFamilies();

// The row of a page; throws core::RuntimeError for a page the table does not list.
const PageFamilyEntry& familyEntry(core::PageId page);

// The settings of a page of the family; throw core::RuntimeError when the page belongs to
// another family.
const ProductSalesSettings& productSalesSettings(core::PageId page);
const CapitalSettings& capitalSettings(core::PageId page);
const MarketGridSettings& marketGridSettings(core::PageId page);
const BalanceSheetSettings& balanceSheetSettings(core::PageId page);
const CashFlowSettings& cashFlowSettings(core::PageId page);

} // namespace pages
