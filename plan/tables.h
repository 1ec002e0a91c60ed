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
// others the wizard's label for them.
std::vector<PlanTable> planTables(const Plan& plan, const PlanStatements& statements,
                                  const PlanLabels& labels);

} // namespace plan
