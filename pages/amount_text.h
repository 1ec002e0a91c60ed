#pragma once
// Amount texts as the amount fields show them ("$1,200", "-$1,200"): reading them back for
// totals and sums, and writing a total.
#include "core/numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace pages {

// The whole amount a field text stands for: the text read as currency (an optional minus sign,
// the dollar sign, digits with thousands separators) and rounded to a whole number, ties to
// even. Nothing when the text is not an amount or the amount is beyond the 32-bit range.
std::optional<core::Long> readAmount(std::string_view text);

// A whole amount written as the amount fields show it: "$#,#0;-$#,#0".
std::string amountText(double amount);

} // namespace pages
