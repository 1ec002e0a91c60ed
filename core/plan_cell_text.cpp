/*
 * Turns one plan cell into table text: numeric kinds go through formatNumber with a
 * positive;negative pattern, text is returned as stored, and an empty cell gives an empty string.
 */
#include "core/plan_cell_text.h"

#include "core/numbers.h"

namespace core {

std::string planCellText(const PlanCell& cell)
{
    switch (cell.kind) {
    case PlanCell::Kind::Amount:
        return formatNumber(cell.value, "$#,#0;-$#,#0");
    case PlanCell::Kind::Count:
        return formatNumber(cell.value, "#,#0;-#,#0");
    case PlanCell::Kind::Ratio:
        return formatNumber(cell.value, "#,#0.00;-#,#0.00");
    case PlanCell::Kind::Percent:
        return formatNumber(cell.value, "0%;-0%");
    case PlanCell::Kind::Text:
        return cell.text;
    case PlanCell::Kind::Empty:
        break;
    }
    return {};
}

} // namespace core
