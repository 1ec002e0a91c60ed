// Reading numbers from texts: typed amounts, currency and the leading number of saved values.
#include "core/numbers.h"

#include "core/ascii_text.h"
#include "core/runtime_error.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace core {

namespace {

// Exponents beyond this are clamped: every value past it is out of range or zero anyway, and
// the clamp keeps the arithmetic on exponents from overflowing.
constexpr long kExponentLimit = 100000;

// A number as its decimal digits: (negative ? -1 : 1) * digits * 10^exponent.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

std::string_view trimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Reads an exponent "e"/"E", optional sign, digits at `pos`; on success moves `pos` past it.
bool scanExponent(std::string_view text, std::size_t& pos, long& exponent)
{
    std::size_t p = pos;
    if (p >= text.size() || (text[p] != 'e' && text[p] != 'E'))
        return false;
    ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size() || !isDigit(text[p]))
        return false;
    long value = 0;
    while (p < text.size() && isDigit(text[p])) {
        if (value < kExponentLimit)
            value = value * 10 + (text[p] - '0');
        ++p;
    }
    exponent = negative ? -value : value;
    pos = p;
    return true;
}

// The body of a typed amount after its sign: optional "$", digits with optional thousands
// separators (groups of three after the first group of one to three), optional decimal part,
// optional exponent, and nothing after.
std::optional<DecimalNumber> scanUnsignedAmount(std::string_view text)
{
    DecimalNumber number;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '$')
        ++pos;

    std::size_t groupLength = 0;
    bool grouped = false;
    std::size_t digitCount = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (isDigit(c)) {
            number.digits += c;
            ++groupLength;
            ++digitCount;
        } else if (c == ',') {
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3))
                return std::nullopt;
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
        ++pos;
    }
    if (grouped && groupLength != 3)
        return std::nullopt;

    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            number.digits += text[pos];
            --number.exponent;
            ++digitCount;
            ++pos;
        }
    }
    if (digitCount == 0)
        return std::nullopt;

    long exponent = 0;
    if (scanExponent(text, pos, exponent))
        number.exponent += exponent;
    if (pos != text.size())
        return std::nullopt;
    return number;
}

std::optional<DecimalNumber> scanAmount(std::string_view text)
{
    text = trimSpaces(text);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        auto number = scanUnsignedAmount(text.substr(1, text.size() - 2));
        if (number)
            number->negative = true;
        return number;
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto number = scanUnsignedAmount(text);
    if (number)
        number->negative = negative;
    return number;
}

// The nearest double (possibly infinite when the number is beyond the range of a double).
double toDouble(const DecimalNumber& number)
{
    std::string text = number.digits;
    text += 'e';
    text += std::to_string(number.exponent);
    const double magnitude = std::strtod(text.c_str(), nullptr);
    return number.negative ? -magnitude : magnitude;
}

// Rounds to four decimal places, ties to even, and checks the 64-bit range of currency.
Currency toCurrency(const DecimalNumber& number)
{
    std::string digits = number.digits;
    const auto firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return Currency{};
    digits.erase(0, firstNonZero);

    const long shift = number.exponent + 4;  // the value in ten-thousandths is digits * 10^shift
    constexpr std::size_t kMaxDigits = std::numeric_limits<std::uint64_t>::digits10 + 1;  // 20
    std::string whole;
    bool roundUp = false;
    if (shift >= 0) {
        if (digits.size() + static_cast<std::size_t>(shift) > kMaxDigits)
            throw RuntimeError(ErrorNumber::Overflow);
        whole = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const std::size_t cut = static_cast<std::size_t>(-shift);
        if (cut > digits.size())
            return Currency{};  // below half of one ten-thousandth
        whole = digits.substr(0, digits.size() - cut);
        const std::string_view dropped = std::string_view(digits).substr(digits.size() - cut);
        const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string_view::npos;
        const bool lastOdd = !whole.empty() && (whole.back() - '0') % 2 == 1;
        roundUp = dropped[0] > '5' || (dropped[0] == '5' && (beyondHalf || lastOdd));
    }

    std::uint64_t magnitude = 0;
    for (const char c : whole) {
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            throw RuntimeError(ErrorNumber::Overflow);
        magnitude = magnitude * 10 + digit;
    }
    if (roundUp) {
        if (magnitude == std::numeric_limits<std::uint64_t>::max())
            throw RuntimeError(ErrorNumber::Overflow);
        ++magnitude;
    }

    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
    if (number.negative) {
        if (magnitude > kMaxPositive + 1)
            throw RuntimeError(ErrorNumber::Overflow);
        return Currency{magnitude == kMaxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                                      : -static_cast<std::int64_t>(magnitude)};
    }
    if (magnitude > kMaxPositive)
        throw RuntimeError(ErrorNumber::Overflow);
    return Currency{static_cast<std::int64_t>(magnitude)};
}

} // namespace

std::optional<double> parseNumber(std::string_view text)
{
    const auto number = scanAmount(text);
    if (!number)
        return std::nullopt;
    const double value = toDouble(*number);
    if (!std::isfinite(value))
        return std::nullopt;  // beyond the range of a double: not a number that can be used
    return value;
}

Currency toCurrency(std::string_view text)
{
    const auto number = scanAmount(text);
    if (!number)
        throw RuntimeError(ErrorNumber::TypeMismatch);
    return toCurrency(*number);
}

double leadingNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    DecimalNumber number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    while (pos < text.size() && isDigit(text[pos]))
        number.digits += text[pos++];
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            number.digits += text[pos++];
            --number.exponent;
        }
    }
    if (number.digits.empty())
        return 0.0;
    long exponent = 0;
    if (scanExponent(text, pos, exponent))
        number.exponent += exponent;
    return toDouble(number);
}

} // namespace core
