// Reads arbitrary bytes as an answers form and makes the whole plan of it: the plan, its
// statements, its tables named with the labels the program would load, and the sentences of
// its problems. Besides running clean under the sanitizers, the plan must hold together however
// damaged the form: every amount read is a whole number no page refuses, every row of a table
// has one cell per column, and the cash of each period carries into the next.
#include "core/answers_form.h"
#include "plan/labels.h"
#include "plan/problem_text.h"
#include "plan/reader.h"
#include "plan/statements.h"
#include "plan/tables.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool sameAmount(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-6 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)))
        || (std::isnan(a) && std::isnan(b));
}

bool readable(double amount)
{
    return std::fabs(amount) <= plan::kLargestAmount && amount == std::trunc(amount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const core::AnswersForm form = core::parseAnswersForm(bytes);
    const plan::Plan plan = plan::readPlan(form);
    const plan::PlanStatements statements = plan::computeStatements(plan);
    const auto tables = plan::planTables(plan, statements, plan::loadPlanLabels(plan));
    plan::describePlanProblems(plan, 10);

    for (const plan::ProductSales& sales : plan.sales)
        for (std::size_t period = 0; period < sales.cash.size(); ++period)
            if (!readable(sales.cash[period]) || !readable(sales.onAccount[period]))
                __builtin_trap();

    for (const plan::PlanTable& table : tables)
        for (const plan::PlanTableRow& row : table.rows)
            if (row.kind != plan::PlanTableRow::Kind::Heading && row.cells.size() != table.columns.size())
                __builtin_trap();
    for (std::size_t period = 0; period < statements.cashFlow.size(); ++period) {
        const plan::CashFlowPeriod& cash = statements.cashFlow[period];
        if (!sameAmount(cash.endingCash, cash.beginningCash + cash.netCashFlow))
            __builtin_trap();
        if (period > 0 && !sameAmount(cash.beginningCash, statements.cashFlow[period - 1].endingCash))
            __builtin_trap();
    }
    return 0;
}
