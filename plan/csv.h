#pragma once
// The tables of a plan as CSV files a spreadsheet opens: one file per table, UTF-8, lines
// ended by CR LF, amounts and ratios as plain numbers (no "$", no thousands separators, a
// percent as its number of percent) so the spreadsheet can compute with them.
#include "plan/tables.h"

#include <string>
#include <vector>

namespace plan {

struct CsvFile {
    std::string name;  // the table's file name: "cash_flow.csv"
    std::string text;
};

// A first line with the column headings after an empty cell, then one line per row: its
// label, then its cells (a heading row has its label only; an empty cell is empty). A table's
// note follows after an empty line, each of its lines in a cell of its own line.
CsvFile planCsvFile(const PlanTable& table);

// One file per table, in the tables' order.
std::vector<CsvFile> planCsvFiles(const std::vector<PlanTable>& tables);

// Writes every file of planCsvFiles into `folder`, creating the folder when it does not exist:
// all of them or, on any failure, none (the folder stays as it was). What stands at a file's
// name is replaced, a symbolic link too (the file it leads to is not touched); see
// core/output_files.h. Returns the paths written. Throws core::RuntimeError, naming the file or
// the folder and the reason, when `folder` is not a folder or cannot be made, when it or one of
// the files is `answersFile` itself (see core::refuseTheAnswersFile), or when a file cannot be
// written.
std::vector<std::string> writePlanCsvFiles(const std::vector<PlanTable>& tables,
                                           const std::string& folder, const std::string& answersFile);

} // namespace plan
