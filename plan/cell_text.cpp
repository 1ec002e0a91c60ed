/*
 * Picks a number format by cell kind: whole-dollar amounts, whole counts, two-decimal ratios and
 * whole percents; text passes through unchanged.
 */
#include "plan/cell_text.h"

#include "core/numbers.h"

namespace plan {

std::string planCellText(const PlanCell& cell)
{
    switch (cell.kind) {
    case PlanCell::Kind::Amount:
        return core::formatNumber(cell.value, "$#,#0;-$#,#0");
    case PlanCell::Kind::Count:
        return core::formatNumber(cell.value, "#,#0;-#,#0");
    case PlanCell::Kind::Ratio:
        return core::formatNumber(cell.value, "#,#0.00;-#,#0.00");
    case PlanCell::Kind::Percent:
        return core::formatNumber(cell.value, "0%;-0%");
    case PlanCell::Kind::Text:
        return cell.text;
    case PlanCell::Kind::Empty:
        break;
    }
    // An empty cell reads as an empty string.
    return {};
}

} // namespace plan
