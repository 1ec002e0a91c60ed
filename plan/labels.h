#pragma once
// The names a plan's tables give their rows and columns, taken from the wizard's own files so
// that the plan calls each figure what the page that asked for it called it: the link files
// of the plan's wording name the rows, the string table names the columns and sections.
#include "plan/model.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plan {

struct PlanLabels {
    // One-line column headings: the periods of the sales and cash-flow pages ("March 2025",
    // "Last Year (Dec - 2023)"), the years of the balance sheet and Question 5, the years of
    // Questions 6 and 8a.
    std::vector<std::string> periods;
    std::vector<std::string> years;
    std::vector<std::string> marketYears;
    // The wizard's label of each row of a page, by the page's file stem without its "q"
    // ("12a"): on a grid page, the first field of the row without its period ("Year 1, Cash -
    // Checking" gives "Cash - Checking"); on Questions 7 and 8, one label per field.
    std::map<std::string, std::vector<std::string>, std::less<>> rows;
    // Texts of the string table in the plan's wording by their existing-business number
    // (core::strings::plan), without trailing blanks or colon, and the month names (5213 to
    // 5224), which have one wording.
    std::map<int, std::string> texts;
    // What could not be read, one sentence each ("... e-nlq12.txt: File not found"); the rows
    // it would have named have plain labels.
    std::vector<std::string> problems;

    // The label of a row of a page; "Question 12, row 2" when its link file gave none.
    std::string row(std::string_view stem, int row) const;
    // A text of the string table; empty when the table does not hold it.
    std::string text(int number) const;
};

// The one-line headings of the plan's periods (the sales and cash-flow pages) and of its
// balance-sheet years, as PlanLabels::periods and PlanLabels::years give them.
std::vector<std::string> periodHeadings(const Plan& plan);
std::vector<std::string> yearHeadings(const Plan& plan);

// The labels for the plan's business type and wording, read from the link files in the program
// folder and from the string table. Never throws for a missing or damaged link file: that is
// recorded in the labels' problems.
PlanLabels loadPlanLabels(const Plan& plan);

} // namespace plan
