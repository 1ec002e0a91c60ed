// Display formats: "$#,#0;-$#,#0", "0%" and every format built from digit placeholders "0" and
// "#", the thousands separator ",", the decimal point ".", "%" and literal characters, in up to
// three ";" sections (positive, negative, zero).
//
// Choices where formats could be read more than one way:
// - The section is chosen by the sign of the value after the section's rounding: a value that
//   rounds to zero is shown by the zero section (or the first), without a minus sign.
// - A negative value shown by the first section gets a leading "-"; the negative section is
//   shown as written, without an extra sign.
// - An empty section (";;") falls back to the first section; an empty first section, or an
//   empty format, shows the value in general form (up to 15 significant digits).
// - A "," anywhere before the decimal point turns on thousands grouping; it never scales.
// - "%" multiplies the value by 100 once, however often it appears, and is printed in place.
// - The decimal point is printed only when a fraction digit follows it.
// - A section without digit placeholders prints its literal characters only.
// - A value beyond the range of a double (a percentage of the largest numbers) is shown in
//   general form ("inf").
// - Rounding is half away from zero, on the value's 15 significant decimal digits (so 1.005
//   shown with two decimals is 1.01, as typed, not 1.00 as its binary value would give).
#include "core/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace core {

namespace {

constexpr int kSignificantDigits = 15;

// Up to three sections; an empty positive section stays empty, empty others fall back to it.
struct Sections {
    std::string_view positive;
    std::string_view negative;
    std::string_view zero;
    bool hasNegative = false;
};

Sections splitSections(std::string_view format)
{
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < parts.size()) {
        const std::size_t end = format.find(';', start);
        parts[count++] = format.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    Sections sections;
    sections.positive = parts[0];
    sections.hasNegative = count >= 2 && !parts[1].empty();
    sections.negative = sections.hasNegative ? parts[1] : parts[0];
    sections.zero = count >= 3 && !parts[2].empty() ? parts[2] : parts[0];
    return sections;
}

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// What a section asks for, read once before it is printed.
struct Layout {
    std::size_t point = std::string_view::npos;  // position of the decimal point
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;   // placeholders from the first "0" to the decimal point
    int fractionPlaceholders = 0;
    int requiredFractionDigits = 0; // fraction placeholders up to the last "0"
    bool grouping = false;
    bool percent = false;
};

Layout readLayout(std::string_view section)
{
    Layout layout;
    layout.point = section.find('.');
    bool seenZero = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        const bool inFraction = layout.point != std::string_view::npos && i > layout.point;
        if (c == '%')
            layout.percent = true;
        else if (c == ',' && !inFraction)
            layout.grouping = true;
        else if (isPlaceholder(c) && !inFraction) {
            ++layout.integerPlaceholders;
            seenZero = seenZero || c == '0';
            if (seenZero)
                ++layout.minimumIntegerDigits;
        } else if (isPlaceholder(c)) {
            ++layout.fractionPlaceholders;
            if (c == '0')
                layout.requiredFractionDigits = layout.fractionPlaceholders;
        }
    }
    return layout;
}

// A non-negative value as decimal digits, rounded half away from zero to a number of decimals.
struct Digits {
    std::string integer;   // without leading zeros, empty for zero
    std::string fraction;  // exactly the requested number of decimals
    bool isZero() const
    {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Adds one to a string of decimal digits.
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

Digits roundedDigits(double magnitude, int decimals)
{
    // d.dddddddddddddde+x: the 15 significant digits and the decimal exponent.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    std::string significant;
    for (const char c : text.substr(0, e))
        if (c != '.')
            significant += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Place the digits around the decimal point.
    const int integerCount = exponent + 1;
    std::string integer;
    std::string fraction;
    if (integerCount <= 0) {
        fraction = std::string(static_cast<std::size_t>(-integerCount), '0') + significant;
    } else if (integerCount >= static_cast<int>(significant.size())) {
        integer = significant + std::string(static_cast<std::size_t>(integerCount) - significant.size(), '0');
    } else {
        integer = significant.substr(0, static_cast<std::size_t>(integerCount));
        fraction = significant.substr(static_cast<std::size_t>(integerCount));
    }

    const std::size_t kept = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    if (roundUp) {
        std::string all = integer + fraction;
        increment(all);
        integer = all.substr(0, all.size() - kept);
        fraction = all.substr(all.size() - kept);
    }
    const auto firstNonZero = integer.find_first_not_of('0');
    integer.erase(0, firstNonZero == std::string::npos ? integer.size() : firstNonZero);
    return Digits{integer, fraction};
}

// The general form: up to 15 significant digits, an exponent only for very large or small values.
std::string generalText(double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, kSignificantDigits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

// Prints a rounded magnitude with one section.
std::string printSection(std::string_view section, const Layout& layout, const Digits& digits)
{
    // The integer digits, padded to the minimum, each carrying the separator that follows it.
    std::string integer = digits.integer;
    if (static_cast<int>(integer.size()) < layout.minimumIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(layout.minimumIntegerDigits) - integer.size(), '0');
    std::vector<std::string> units;
    for (std::size_t k = 0; k < integer.size(); ++k) {
        std::string unit(1, integer[k]);
        const std::size_t after = integer.size() - 1 - k;
        if (layout.grouping && after > 0 && after % 3 == 0)
            unit += ',';
        units.push_back(unit);
    }
    // Digits go to the placeholders from the right; the first placeholder takes all the
    // digits that do not fit, a placeholder left of every digit prints nothing.
    const int unitCount = static_cast<int>(units.size());
    const int spare = unitCount - layout.integerPlaceholders;
    auto unitsFor = [&](int placeholder) {
        std::string out;
        const int from = placeholder == 0 ? 0 : spare + placeholder;
        const int to = spare + placeholder;  // inclusive
        for (int u = std::max(from, 0); u <= to && u < unitCount; ++u)
            out += units[static_cast<std::size_t>(u)];
        return out;
    };
    auto allUnits = [&] {
        std::string out;
        for (const auto& unit : units)
            out += unit;
        return out;
    };

    int shownFraction = layout.requiredFractionDigits;
    const auto lastNonZero = digits.fraction.find_last_not_of('0');
    if (lastNonZero != std::string::npos)
        shownFraction = std::max(shownFraction, static_cast<int>(lastNonZero) + 1);

    std::string out;
    int integerPlaceholder = 0;
    int fractionPlaceholder = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        const bool inFraction = layout.point != std::string_view::npos && i > layout.point;
        if (i == layout.point) {
            if (layout.integerPlaceholders == 0)
                out += allUnits();
            if (shownFraction > 0)
                out += '.';
        } else if (isPlaceholder(c) && !inFraction) {
            out += unitsFor(integerPlaceholder++);
        } else if (isPlaceholder(c)) {
            if (fractionPlaceholder < shownFraction)
                out += digits.fraction[static_cast<std::size_t>(fractionPlaceholder)];
            ++fractionPlaceholder;
        } else if (c == ',' && !inFraction) {
            // Grouping is printed with the digits.
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string formatNumber(double value, std::string_view format)
{
    if (!std::isfinite(value))
        return generalText(value);
    const Sections sections = splitSections(format);

    const bool negative = value < 0;
    std::string_view section = negative ? sections.negative : value == 0 ? sections.zero : sections.positive;
    if (section.empty())
        return generalText(value == 0 ? 0.0 : value);  // no "-0"

    Layout layout = readLayout(section);
    const double magnitude = std::fabs(value) * (layout.percent ? 100.0 : 1.0);
    if (!std::isfinite(magnitude))
        return generalText(negative ? -magnitude : magnitude);
    Digits digits = roundedDigits(magnitude, layout.fractionPlaceholders);
    const bool signPrinted = negative && !sections.hasNegative;
    if (value != 0 && digits.isZero()) {
        // Rounds to zero: shown as zero, without a sign.
        section = sections.zero;
        if (section.empty())
            return generalText(0.0);
        layout = readLayout(section);
        digits = roundedDigits(0.0, layout.fractionPlaceholders);
        return printSection(section, layout, digits);
    }
    const std::string text = printSection(section, layout, digits);
    return signPrinted ? "-" + text : text;
}

std::string formatText(std::string_view text, std::string_view format)
{
    const auto value = parseNumber(text);
    return value ? formatNumber(*value, format) : std::string(text);
}

} // namespace core
