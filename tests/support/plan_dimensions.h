#pragma once
// A session's plan dimensions as one value, so that a test compares them at once: years of
// projection, products, advertising media, market segments, target markets, first month.
#include "core/session_state.h"

#include <tuple>

inline std::tuple<int, int, int, int, int, int> planDimensions(const core::SessionState& s)
{
    return {s.gintYearProjection, s.gintNbProduct, s.gintDifAdvertising,
            s.gintNbSegment,      s.gintNbDifMarket, s.gintStartMonth};
}
