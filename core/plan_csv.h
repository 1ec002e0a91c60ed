#pragma once
// The statements of a plan as CSV files a spreadsheet opens: one file per statement, UTF-8,
// lines ended by CR LF, amounts as plain numbers (no "$", no thousands separators) so the
// spreadsheet can compute with them.
#include "core/plan_model.h"
#include "core/plan_statements.h"

#include <string>
#include <vector>

namespace core {

struct CsvFile {
    std::string name;  // "cash_flow.csv"
    std::string text;
};

// Headings of the period columns: "Last Year", "This Year", "Projection 1", ... for an
// existing business, "Month 1" to "Month 12" for a new one; of the balance-sheet years:
// "Last Year", "This Year", "Projection 1", ... or "Year 1", "Year 2", ...
std::vector<std::string> periodHeadings(const Plan& plan);
std::vector<std::string> yearHeadings(const Plan& plan);

// Sales, cash flow, balance sheet, ratios and capital, in that order.
std::vector<CsvFile> planCsvFiles(const Plan& plan, const PlanStatements& statements);

// Writes every file of planCsvFiles into `folder`, creating the folder when it does not exist,
// each file written whole or not at all. Returns the paths written. Throws core::RuntimeError
// when a file cannot be written.
std::vector<std::string> writePlanCsvFiles(const Plan& plan, const PlanStatements& statements,
                                           const std::string& folder);

} // namespace core
