#pragma once
// The business plan laid out as titled tables of named rows. This one layout is what the CSV
// files, the plan window, the printout and the PDF show, so they never disagree on a figure,
// a name or an order.
#include "plan/labels.h"
#include "plan/model.h"
#include "plan/statements.h"

#include <string>
#include <vector>

namespace plan {

// One cell of a table. Amounts are dollars (shown "$1,635", written 1635 in CSV); a ratio is a
// plain number shown with two decimals; a percent is stored as a fraction (0.25 shows "25%").
// A cell the figures do not allow (a ratio without liabilities) is Empty, never 0.
struct PlanCell {
    enum class Kind { Empty, Amount, Count, Ratio, Percent, Text };
    Kind kind = Kind::Empty;
    double value = 0;
    std::string text;  // Text only

    bool operator==(const PlanCell&) const = default;
};

// A cell that a formula reads: a table of the plan by its file name ("sales.csv"; empty for the
// formula's own table), a row of it (an index into its rows, headings counted) and a column.
struct CellReference {
    std::string table;
    int row = 0;
    int column = 0;

    bool operator==(const CellReference&) const = default;
};

// A cell's part in a formula: its value times `factor`, or, with `magnitude`, its size whatever
// its sign times `factor` (an accumulated depreciation reduces an asset however it was typed).
struct FormulaTerm {
    CellReference cell;
    double factor = 1;
    bool magnitude = false;

    bool operator==(const FormulaTerm&) const = default;
};

// How a worked-out cell follows from other cells, so that a spreadsheet can work it out again:
// the sum of its terms or, when it has a divisor, that sum divided by the sum of the divisor's
// terms. A sum of rows above in the same column with their signs, a Total column's sum of the
// row's periods, a beginning cash balance that is the previous column's ending cash, a margin
// that is one row over another: each is a few terms. A quotient whose divisor is 0 (or, with
// `positiveDivisor`, not above 0, or a single empty cell such as a margin without sales) is an
// empty cell. Without terms the cell is a figure of its own: typed by the owner, read from the
// form, or worked out from figures no table shows.
struct CellFormula {
    std::vector<FormulaTerm> terms;
    std::vector<FormulaTerm> divisor;
    bool positiveDivisor = false;
    bool atLeastZero = false;  // the sum of the terms counts as 0 when it is below 0

    bool operator==(const CellFormula&) const = default;
};

struct PlanTableRow {
    enum class Kind {
        Item,     // a figure the owner typed, or one read from the form
        Total,    // a sum or a result worked out from the items above it
        Heading,  // a caption inside the table ("Receipts"); it has no cells
    };
    Kind kind = Kind::Item;
    std::string label;
    std::vector<PlanCell> cells;  // one per column
    bool warning = false;         // the row needs the reader's attention: a check the plan fails
    // How each cell is worked out, one per cell; empty when every cell is a figure of its own.
    std::vector<CellFormula> formulas = {};

    bool operator==(const PlanTableRow&) const = default;
};

struct PlanTable {
    std::string title;                 // "Cash Flow Statement"
    std::string fileName;              // its CSV file: "cash_flow.csv"
    std::vector<std::string> columns;  // headings of the value columns
    std::vector<PlanTableRow> rows;
    // What the table's figures mean and what they assume, shown under the table: one sentence
    // a line, lines parted by "\n"; empty for a table that needs none.
    std::string note;

    bool operator==(const PlanTable&) const = default;
};

// Every table of the plan in reading order: the business, the plan review, the sales forecast,
// the market segments, target markets, customers, customer statistics and advertising, the
// sources and uses of capital, the balance sheet, the cash-flow statement, the income
// statement, the break-even and the ratios. Rows the owner named carry the owner's name; the
// others the wizard's label for them, or the plan's own name in Title Case. A table by period
// has a Total column only for a new business, whose periods are the months of one year.
//
// Every worked-out cell carries its formula (PlanTableRow::formulas), reading only its own table
// and the tables before it: a total or subtotal is the sum of the rows above it in its column (the
// balance sheet's accumulated depreciation and amortisation subtracted by their size); a Total
// column is the sum of the row's periods, but for the cash flow's beginning cash (the first
// month's) and ending cash (the last month's) and the income statement's beginning and ending
// inventory (the same); a period's beginning cash and beginning inventory are the previous column's
// ending cash and ending inventory; net cash flow is receipts less disbursements, ending cash
// beginning cash plus net cash flow; the cash flow's cash sales and advertising, and the income
// statement's sales, purchases, net interest and income taxes read the rows they come from in
// the tables before; cost of goods sold, gross profit, operating profit, profit before tax and
// net profit add and subtract the rows above; gross margin, months of cash on hand and the
// current ratio are quotients of rows. The income statement's operating expenses include the
// depreciation, which no table shows, and stay a figure of their own.
std::vector<PlanTable> planTables(const Plan& plan, const PlanStatements& statements,
                                  const PlanLabels& labels);

} // namespace plan
