#pragma once
// How a cell of the plan's tables reads on screen and on paper: the wizard's own currency
// format for amounts, so a figure looks in the plan as it looked when it was typed.
#include "plan/tables.h"

#include <string>

namespace plan {

// "$1,635" and "-$365" for amounts (whole dollars), "1,200" for counts, "1.25" for ratios,
// "25%" for percents, the text itself for text, "" for an empty cell.
std::string planCellText(const PlanCell& cell);

} // namespace plan
