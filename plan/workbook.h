#pragma once
// The tables of a plan as one spreadsheet workbook (.xlsx): a sheet per table under its title,
// the headings frozen, amounts in dollars, percents and ratios as the plan shows them, and
// every worked-out cell a live formula over the cells it follows from (see CellFormula), with
// the plan's figure as its value until the spreadsheet works it out again. Changing a figure
// in the spreadsheet then flows through its totals, the cash flow and the statements.
#include "plan/tables.h"

#include <string>
#include <vector>

namespace plan {

// The name of each table's sheet, in the tables' order: its title, cut to the 31 characters a
// sheet name may have, without the characters it may not hold, and made unique.
std::vector<std::string> workbookSheetNames(const std::vector<PlanTable>& tables);

// Writes the workbook at `path`. On each sheet the first row holds the table's title, the
// second the column headings, then a row per table row (a heading row holds its label only),
// then, after an empty row, the note a line to a row. Written as every output of the plan is
// (see core/output_files.h): whole or not at all, an earlier file left byte for byte on any
// failure, a symbolic link at `path` replaced rather than written through. Throws
// core::RuntimeError naming the file and the reason when `path` is `answersFile` itself (see
// core::refuseTheAnswersFile) or when the workbook cannot be made or written.
void writePlanWorkbook(const std::vector<PlanTable>& tables, const std::string& path,
                       const std::string& answersFile);

} // namespace plan
