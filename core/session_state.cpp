/*
 * Keeps the single session state as a function-local static, built on first use. resetSessionState
 * replaces it whole with program-start values, while InitGlobals rewrites only the plan's answers
 * to their defaults.
 */
#include "core/session_state.h"

namespace core {

SessionState& state()
{
    static SessionState theState;
    return theState;
}

void resetSessionState()
{
    state() = SessionState{};
}

void InitGlobals(SessionState& s)
{
    // Element 0 is cleared too, though no question uses it.
    s.gabQuestionComplete.fill(kFalse);
    s.gasTargetMarket.fill(std::string());
    s.gasStatistic.fill(std::string());
    for (auto& month : s.galngCashSales)
        month.fill(0);
    for (auto& month : s.galngSalesOnAccount)
        month.fill(0);
    s.galngAccountReceivable.fill(0);
    s.galngTotalAdvertising.fill(0);
    s.gasEndofInventory.fill("0");
    s.gsTotalAmount = "$0";
    s.gsTotalCost = "$0";
    s.gsInventory = "$0";
    s.gintYearProjection = 5;
    s.gintNbProduct = 10;
    s.gintDifAdvertising = 6;
    s.gintNbSegment = 6;
    s.gintNbDifMarket = 6;
    s.gintStartMonth = 1;
}

void InitGlobals()
{
    InitGlobals(state());
}

} // namespace core
