#include "pages/amount_text.h"

#include "core/runtime_error.h"

namespace pages {

namespace {
constexpr std::string_view kAmountFormat = "$#,#0;-$#,#0";
}

std::optional<core::Long> readAmount(std::string_view text)
{
    try {
        const core::Currency amount = core::toCurrency(text);
        return core::toLong(static_cast<double>(amount.tenThousandths) / 10000.0);
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
}

std::string amountText(double amount)
{
    return core::formatNumber(amount, kAmountFormat);
}

} // namespace pages
