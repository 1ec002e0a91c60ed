#pragma once
// Amount texts as the amount fields show them ("$1,200", "-$1,200"): reading them back for
// totals and sums (one overflow rule for every sum), and writing a total.
#include "core/numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pages {

// The whole amount a field text stands for: the text read as currency (an optional minus sign,
// the dollar sign, digits with thousands separators) and rounded to a whole number, ties to
// even. Nothing when the text is not an amount or the amount is beyond the 32-bit range.
std::optional<core::Long> readAmount(std::string_view text);

// The amount a field text adds to a sum: its whole amount, or nothing (0) when the text is not
// an amount (an answer file edited by hand).
std::int64_t amountOrZero(std::string_view text);

// A sum of amounts kept in the 32-bit range the session's figures hold: a sum beyond it stops
// at the nearer bound.
core::Long saturatedAmount(std::int64_t sum);

// A whole amount written as the amount fields show it: "$#,#0;-$#,#0".
std::string amountText(double amount);

} // namespace pages
