/*
 * Converts between the amount fields' texts and whole amounts: readAmount parses currency,
 * amountOrZero and saturatedAmount build sums on it, and amountText formats a total with one fixed
 * pattern.
 */
#include "pages/amount_text.h"

#include "core/runtime_error.h"

#include <algorithm>
#include <limits>

namespace pages {

namespace {
constexpr std::string_view kAmountFormat = "$#,#0;-$#,#0";
}

std::optional<core::Long> readAmount(std::string_view text)
{
    try {
        const core::Currency amount = core::toCurrency(text);
        // tenThousandths holds the amount scaled by 10000, so 12,345,000 becomes 1234.5 before
        // toLong makes it whole; a RuntimeError from either step yields nothing.
        return core::toLong(static_cast<double>(amount.tenThousandths) / 10000.0);
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
}

std::int64_t amountOrZero(std::string_view text)
{
    return readAmount(text).value_or(0);
}

core::Long saturatedAmount(std::int64_t sum)
{
    // A sum of 3,000,000,000 comes back as the largest core::Long.
    return static_cast<core::Long>(std::clamp<std::int64_t>(sum, std::numeric_limits<core::Long>::min(),
                                                            std::numeric_limits<core::Long>::max()));
}

std::string amountText(double amount)
{
    return core::formatNumber(amount, kAmountFormat);
}

} // namespace pages
