// The formulas of the plan's tables, worked out over the tables' own cells, must find the
// figures the plan shows: a spreadsheet made from them then works out the same plan.
#include "plan/tables.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

using namespace core;
using namespace plan;

namespace {

// Works a formula out as a spreadsheet would, reading only the tables' cells.
class FormulaCheck {
public:
    // Keeps a reference to the tables, so the vector must outlive the check; the test below
    // declares it just before.
    explicit FormulaCheck(const std::vector<PlanTable>& tables) : tables_(tables) {}

    // Adds the terms, clamps the sum at zero when atLeastZero is set, then divides by the
    // divisor's sum if there is one. An empty optional stands for the empty cell a spreadsheet
    // would show. That happens on a zero divisor, or, when positiveDivisor is set, on any divisor
    // at or below zero. For example, terms of 1100 over a divisor of 1800 give about 0.611, while
    // a divisor of -50 with positiveDivisor set gives nullopt.
    std::optional<double> value(const PlanTable& own, const CellFormula& formula) const
    {
        const double terms = sumOf(own, formula.terms, false);
        const double sum = formula.atLeastZero ? std::max(terms, 0.0) : terms;
        if (formula.divisor.empty())
            return sum;
        const double divisor = sumOf(own, formula.divisor, formula.positiveDivisor);
        if (formula.positiveDivisor ? divisor <= 0 : divisor == 0)
            return std::nullopt;
        return sum / divisor;
    }

private:
    // A positive divisor may read an empty cell (a margin without sales) as 0, as the
    // spreadsheet's N() does; anything else must read figures.
    double sumOf(const PlanTable& own, const std::vector<FormulaTerm>& terms, bool emptyIsZero) const
    {
        double sum = 0;
        for (const FormulaTerm& term : terms) {
            const PlanCell& found = cell(own, term.cell);
            // The empty cell counts as 0 only when emptyIsZero is set and the sum has a single
            // term. In any other case it throws, so a formula leaning on a blank cell fails the
            // test instead of passing quietly.
            if (found.kind == PlanCell::Kind::Empty && !(emptyIsZero && terms.size() == 1))
                throw std::runtime_error(term.cell.table + ": an empty cell in a sum");
            const double value = found.value;
            // magnitude takes the absolute value before the factor applies. A term with factor -1
            // and magnitude set gives -200 for a cell of either 200 or -200.
            sum += term.factor * (term.magnitude ? std::fabs(value) : value);
        }
        return sum;
    }

    // The cell a reference names, which must be a figure (an amount, a count or a percent) or empty.
    const PlanCell& cell(const PlanTable& own, const CellReference& reference) const
    {
        // An empty table name means the formula's own table. Otherwise the first table whose
        // fileName matches is used, since the !table guard stops later matches replacing it.
        const PlanTable* table = reference.table.empty() ? &own : nullptr;
        for (const PlanTable& other : tables_)
            if (!table && other.fileName == reference.table)
                table = &other;
        if (!table)
            throw std::runtime_error("no table " + reference.table);
        const std::size_t row = static_cast<std::size_t>(reference.row);
        const std::size_t column = static_cast<std::size_t>(reference.column);
        // The signed indices are tested first, so a negative one is reported rather than wrapped
        // into a huge size_t.
        if (reference.row < 0 || row >= table->rows.size() || reference.column < 0
            || column >= table->rows[row].cells.size())
            throw std::runtime_error(table->fileName + ": no cell " + std::to_string(reference.row)
                                     + ", " + std::to_string(reference.column));
        const PlanCell& found = table->rows[row].cells[column];
        // Text and Ratio cells cannot feed a sum. Empty passes here and sumOf decides whether it
        // reads as 0.
        if (found.kind == PlanCell::Kind::Text || found.kind == PlanCell::Kind::Ratio)
            throw std::runtime_error(table->fileName + ": " + table->rows[row].label
                                     + " is not a figure");
        return found;
    }

    const std::vector<PlanTable>& tables_;
};

TEST(TableFormulas, EveryFormulaFindsTheFigureOfItsCell)
{
    const struct {
        const char* name;
        std::vector<AnswerBlock> form;
    } cases[] = {
        {"new business example", examplePlanForm("e-nxq")},
        {"existing business example", examplePlanForm("e-exq")},
        {"flower stall", parseAnswersForm(kFlowerStall).blocks},
        {"bakery", parseAnswersForm(kBakery).blocks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlanTable> tables = planTablesOf(c.form);
        const FormulaCheck check(tables);
        int formulas = 0;
        for (const PlanTable& table : tables)
            for (std::size_t row = 0; row < table.rows.size(); ++row) {
                const PlanTableRow& cells = table.rows[row];
                // A row has either no formulas or one per cell, so column indexes both vectors
                // alike.
                ASSERT_TRUE(cells.formulas.empty() || cells.formulas.size() == cells.cells.size())
                    << table.fileName << ": " << cells.label;
                for (std::size_t column = 0; column < cells.formulas.size(); ++column) {
                    const CellFormula& formula = cells.formulas[column];
                    // A formula without terms marks a cell that is not worked out, and it is not
                    // counted.
                    if (formula.terms.empty())
                        continue;
                    ++formulas;
                    const std::string where =
                        table.fileName + ": " + cells.label + ", " + table.columns[column];
                    std::optional<double> expected;
                    // ASSERT_NO_THROW turns a missing table, a bad index, a non-figure or a blank
                    // in a sum into a failure named by where.
                    ASSERT_NO_THROW(expected = check.value(table, formula)) << where;
                    const PlanCell& cell = cells.cells[column];
                    // A value the check cannot work out must sit in an empty cell; one it can must
                    // be within 1e-9 of the cell.
                    if (!expected) {
                        EXPECT_EQ(cell.kind, PlanCell::Kind::Empty) << where;
                    } else {
                        EXPECT_NE(cell.kind, PlanCell::Kind::Empty) << where;
                        EXPECT_NEAR(cell.value, *expected, 1e-9) << where;
                    }
                }
            }
        // Guards against a vacuous pass in which no table carries any formula.
        EXPECT_GT(formulas, 0);
    }
}

TEST(TableFormulas, EveryTotalAndRatioIsWorkedOutByAFormula)
{
    // Only the first period's beginning cash is a total the owner typed; a total of no rows at
    // all (a plan without market segments) is 0 of its own.
    for (const std::string_view form : {kFlowerStall, kBakery}) {
        for (const PlanTable& table : planTablesOf(parseAnswersForm(form).blocks))
            for (std::size_t row = 0; row < table.rows.size(); ++row) {
                const PlanTableRow& cells = table.rows[row];
                // Only total rows and every row of the ratios_ tables are required to have
                // formulas.
                const bool worked = cells.kind == PlanTableRow::Kind::Total
                    || table.fileName.rfind("ratios_", 0) == 0;
                bool itemsAbove = false;
                // itemsAbove becomes true once any Item row precedes this one. A 0 with no items
                // above is then taken as a total of no rows.
                for (std::size_t above = 0; above < row; ++above)
                    itemsAbove = itemsAbove || table.rows[above].kind == PlanTableRow::Kind::Item;
                for (std::size_t column = 0; worked && column < cells.cells.size(); ++column) {
                    // The first column of the cash flow's first row, the beginning cash of the
                    // first period.
                    const bool typed = table.fileName == "cash_flow.csv" && row == 0 && column == 0;
                    const bool figure = cells.cells[column].kind != PlanCell::Kind::Text
                        && (itemsAbove || cells.cells[column].value != 0);
                    const bool hasFormula =
                        column < cells.formulas.size() && !cells.formulas[column].terms.empty();
                    // A ratio without the inventory page is left out, formula and all.
                    const bool leftOut = cells.label == "Gross Margin"
                        && table.fileName == "ratios_by_period.csv"
                        && cells.cells[column].kind == PlanCell::Kind::Empty;
                    // A text cell, a zero total over no rows, the typed beginning cash and a
                    // left-out margin are excused; every other figure needs a formula.
                    if (figure && !typed && !leftOut) {
                        EXPECT_TRUE(hasFormula) << table.fileName << ": " << cells.label << ", "
                                                << table.columns[column];
                    }
                }
            }
    }
}

TEST(TableFormulas, TheCashFlowCarriesEachPeriodsEndingCashIntoTheNext)
{
    const std::vector<PlanTable> tables = planTablesOf(parseAnswersForm(kFlowerStall).blocks);
    const PlanTable* cash = nullptr;
    for (const PlanTable& table : tables)
        if (table.fileName == "cash_flow.csv")
            cash = &table;
    ASSERT_NE(cash, nullptr);
    // Index of the last row, which the next assert confirms is the ending cash.
    const int ending = static_cast<int>(cash->rows.size()) - 1;
    ASSERT_EQ(cash->rows[static_cast<std::size_t>(ending)].label, "Ending Cash Balance");
    const std::vector<CellFormula>& beginning = cash->rows[0].formulas;
    // The flower stall is a new business, so there are twelve monthly columns plus a Total column.
    ASSERT_EQ(beginning.size(), 13u);
    EXPECT_TRUE(beginning[0].terms.empty());
    // Month m's beginning reads its own table (empty name) at the ending row and the previous
    // column, with factor 1 and no magnitude. For example, month 3 reads column 2 of the ending
    // row.
    for (int month = 1; month < 12; ++month)
        EXPECT_EQ(beginning[static_cast<std::size_t>(month)].terms,
                  (std::vector<FormulaTerm>{{{"", ending, month - 1}, 1, false}}))
            << month;
    // The year begins with the first month's cash.
    EXPECT_EQ(beginning[12].terms, (std::vector<FormulaTerm>{{{"", 0, 0}, 1, false}}));
}

} // namespace
