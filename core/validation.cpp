#include "core/validation.h"

#include "core/ascii_text.h"
#include "core/numbers.h"
#include "core/runtime_error.h"
#include "core/string_numbers.h"
#include "core/string_table.h"

#include <cmath>
#include <utility>

namespace core {

namespace {

constexpr const char* kIncorrectValue = "Enter a correct value";
constexpr const char* kPercentFormat = "0%";

// A rejected value: the field gets the safe value and the user is told why.
FieldCheck reject(std::string message, std::string safeValue)
{
    return {std::move(safeValue), false, std::move(message)};
}

std::string rangeMessage(const std::string& minimum, const std::string& maximum)
{
    return loadString(strings::kRangeAbove) + " " + minimum + " " + loadString(strings::kRangeBelow) + " " + maximum;
}

// A whole percentage as typed: digits, a leading "-" and a trailing "%" allowed; a lone "-" or
// "%" is not one. "-%" is: its leading number is 0, so it reads as "0%".
bool isPercentageText(const std::string& value)
{
    const std::size_t last = value.size() - 1;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const bool allowed = isDigit(c) || (i == 0 && last > 0 && c == '-') || (i == last && last > 0 && c == '%');
        if (!allowed)
            return false;
    }
    return true;
}

// The leading number of a text, as a whole percentage ("12" and "12%" both give "12%").
std::string percentText(const std::string& text)
{
    return formatNumber(leadingNumber(text) / 100, kPercentFormat);
}

FieldCheck checkPercentage(const std::string& value, const FieldRule& rule)
{
    if (value.empty())
        return {kPercentFormat};
    if (!isPercentageText(value))
        return reject(kIncorrectValue, kPercentFormat);
    const std::string minimum = percentText(rule.MinValue);
    const std::string maximum = percentText(rule.MaxValue);
    if (!std::isfinite(leadingNumber(value)))  // more digits than any number holds
        return reject(rangeMessage(minimum, maximum), kPercentFormat);
    const std::string result = percentText(value);
    // Compared by the leading numbers of the texts as shown, so the display's rounding counts.
    const double number = leadingNumber(result);
    if (!(leadingNumber(minimum) <= number && number <= leadingNumber(maximum)))
        return reject(rangeMessage(minimum, maximum), kPercentFormat);
    return {result};
}

FieldCheck checkAmount(const std::string& value, const FieldRule& rule)
{
    constexpr const char* kSafeAmount = "$0";
    if (value.empty() || value == kSafeAmount)
        return {kSafeAmount};
    const std::string result = formatText(value, rule.Format);
    const std::string minimum = formatText(rule.MinValue, rule.Format);
    const std::string maximum = formatText(rule.MaxValue, rule.Format);
    try {
        // Compared as the texts show them, so a value is compared after the format's rounding.
        const Currency amount = toCurrency(result);
        if (toCurrency(minimum) <= amount && amount <= toCurrency(maximum))
            return {result};
        return reject(rangeMessage(minimum, maximum), kSafeAmount);
    } catch (const RuntimeError& error) {
        return reject(error.number() == ErrorNumber::Overflow ? rangeMessage(minimum, maximum) : kIncorrectValue,
                      kSafeAmount);
    }
}

} // namespace

FieldCheck checkField(const std::string& value, const FieldRule& rule)
{
    if (rule.Format == "?" || rule.Format == "*")
        return {value};
    if (rule.Format == "#") {
        if (isNumeric(value))
            return {value};
        return reject(kIncorrectValue, "0");
    }
    if (rule.Format == kPercentFormat)
        return checkPercentage(value, rule);
    return checkAmount(value, rule);
}

} // namespace core
