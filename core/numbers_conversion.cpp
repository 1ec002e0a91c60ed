// Whole-number conversions (ties to even, overflow checked) and the "True"/"False" flags.
#include "core/numbers.h"

#include "core/runtime_error.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// Splits the value into its floor and the fraction above it, so only an exact .5 is a tie, and a
// tie goes to the even neighbour. For example, 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, fmod
// -1) gives -2.
double roundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename T>
T roundToWhole(double value)
{
    const double rounded = roundHalfToEven(value);
    // Written so that a NaN fails the test too.
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max())))
        throw RuntimeError(ErrorNumber::Overflow);
    // The cast is only reached for a rounded value inside T's range, including an infinity or NaN
    // rejected just above.
    return static_cast<T>(rounded);
}

// Only the A to Z of `text` are lowered, so `word` must already be lowercase; texts of different
// lengths never match.
bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != word[i])
            return false;
    }
    return true;
}

} // namespace

Integer toInteger(double value) { return roundToWhole<Integer>(value); }

Long toLong(double value) { return roundToWhole<Long>(value); }

// Accepts whatever parseNumber does, so "(2.5)" reads as -2.5 and rounds to -2.
Integer integerFromText(std::string_view text)
{
    const auto value = parseNumber(text);
    if (!value)
        throw RuntimeError(ErrorNumber::TypeMismatch);
    return toInteger(*value);
}

// The text is not trimmed, so " true" gives nothing.
std::optional<Boolean> booleanFromText(std::string_view text)
{
    if (equalsIgnoringCase(text, "true"))
        return kTrue;
    if (equalsIgnoringCase(text, "false"))
        return kFalse;
    return std::nullopt;
}

std::string booleanText(Boolean value) { return isTrue(value) ? "True" : "False"; }

} // namespace core
