// Cells of the plan's tables read as the wizard shows figures: currency without cents, counts
// with thousands separators, ratios to the hundredth, percents whole.
#include "plan/cell_text.h"

#include <gtest/gtest.h>

namespace {

using Kind = plan::PlanCell::Kind;

struct CellCase {
    plan::PlanCell cell;
    const char* text;
};

TEST(PlanCellText, EachKindReadsAsTheWizardShowsIt)
{
    const CellCase cases[] = {
        {{Kind::Amount, 1635, ""}, "$1,635"},
        {{Kind::Amount, -365, ""}, "-$365"},
        {{Kind::Amount, 1234.5, ""}, "$1,235"},
        {{Kind::Amount, 0, ""}, "$0"},
        {{Kind::Amount, 12500000, ""}, "$12,500,000"},
        {{Kind::Count, 1200, ""}, "1,200"},
        {{Kind::Ratio, 1.254, ""}, "1.25"},
        {{Kind::Ratio, -0.5, ""}, "-0.50"},
        {{Kind::Percent, 0.25, ""}, "25%"},
        {{Kind::Percent, -0.125, ""}, "-13%"},
        {{Kind::Text, 0, "Harbor Street Hardware"}, "Harbor Street Hardware"},
        {{Kind::Empty, 42, ""}, ""},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(plan::planCellText(c.cell), c.text) << c.text;
}

} // namespace
