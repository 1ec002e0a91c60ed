#pragma once
// The one place every figure goes through: reading typed numbers, the display formats of the
// link files, currency, the leading-number reading of saved values, whole-number conversions
// and the "True"/"False" flags.
#include "core/vb_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A typed amount reads as a number when, after surrounding spaces, it is an optional sign, an
// optional "$", digits with optional "," thousands separators, an optional decimal part and an
// optional exponent, or the same in parentheses for a negative amount ("(500)" is -500).
std::optional<double> parseNumber(std::string_view text);
inline bool isNumeric(std::string_view text) { return parseNumber(text).has_value(); }

// Formats a value with a display format: digits "0" and "#", thousands ",", decimal ".", "%",
// literal characters, up to three ";" sections (positive, negative, zero). Rounds half away
// from zero. "$#,#0;-$#,#0" gives "$1,235" for 1234.5 and "-$1,200" for -1200; "0%" gives
// "12%" for 0.12.
std::string formatNumber(double value, std::string_view format);

// A text that reads as a number is formatted as that number; any other text is returned as it
// stands.
std::string formatText(std::string_view text, std::string_view format);

// Fixed-point currency with four decimal places.
struct Currency {
    std::int64_t tenThousandths = 0;
    friend auto operator<=>(const Currency&, const Currency&) = default;
};

// Reads a text as currency, accepting the "$" and thousands separators of a display. Throws
// core::RuntimeError: Type mismatch when the text is not a number, Overflow when it does not
// fit.
Currency toCurrency(std::string_view text);

// The leading number of a saved value: spaces skipped, then an optional sign, digits, a
// decimal part and an exponent, stopping at the first character that is not part of a
// number; 0 when there is none ("12.5abc" is 12.5, "abc" is 0).
double leadingNumber(std::string_view text);

// Whole-number conversions rounding ties to even; throw core::RuntimeError (Overflow) when the
// value does not fit.
Integer toInteger(double value);
Long toLong(double value);

// A 16-bit integer from a text that must read as a number (Type mismatch otherwise), rounded
// ties to even (Overflow when out of range).
Integer integerFromText(std::string_view text);

// "True" and "False" (case-insensitive); nothing for any other text.
std::optional<Boolean> booleanFromText(std::string_view text);
std::string booleanText(Boolean value);

} // namespace core
