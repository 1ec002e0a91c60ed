// Reads arbitrary bytes as an answers form and makes the whole plan of it: the plan, its
// statements, its tables named with the labels the program would load, and the sentences of
// its problems. Besides running clean under the sanitizers, the plan must hold together however
// damaged the form: every amount read is a whole number no page refuses, every row of a table
// has one cell per column, and the cash of each period carries into the next.
#include "core/answers_form.h"
#include "core/plan_labels.h"
#include "core/plan_problem_text.h"
#include "core/plan_reader.h"
#include "core/plan_statements.h"
#include "core/plan_tables.h"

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
    return std::fabs(amount) <= core::kLargestAmount && amount == std::trunc(amount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const core::AnswersForm form = core::parseAnswersForm(bytes);
    const core::Plan plan = core::readPlan(form);
    const core::PlanStatements statements = core::computeStatements(plan);
    const auto tables = core::planTables(plan, statements, core::loadPlanLabels(plan));
    core::describePlanProblems(plan, 10);

    for (const core::ProductSales& sales : plan.sales)
        for (std::size_t period = 0; period < sales.cash.size(); ++period)
            if (!readable(sales.cash[period]) || !readable(sales.onAccount[period]))
                __builtin_trap();

    for (const core::PlanTable& table : tables)
        for (const core::PlanTableRow& row : table.rows)
            if (row.kind != core::PlanTableRow::Kind::Heading && row.cells.size() != table.columns.size())
                __builtin_trap();
    for (std::size_t period = 0; period < statements.cashFlow.size(); ++period) {
        const core::CashFlowPeriod& cash = statements.cashFlow[period];
        if (!sameAmount(cash.endingCash, cash.beginningCash + cash.netCashFlow))
            __builtin_trap();
        if (period > 0 && !sameAmount(cash.beginningCash, statements.cashFlow[period - 1].endingCash))
            __builtin_trap();
    }
    return 0;
}
