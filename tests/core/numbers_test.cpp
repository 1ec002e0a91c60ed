/*
 * Checks the numeric helpers in core: reading typed amounts, formatting values with display format
 * strings, currency held as whole ten-thousandths, reading the number at the start of a text,
 * rounding to whole numbers, and boolean text. Most checks are parameterised suites that pair an
 * input with its expected result, and each case type's operator<< names the failing input in gtest
 * output. Loop checks cover round trips over wide ranges. A conversion that fails must throw
 * RuntimeError, and errorOf turns the throw into the ErrorNumber it carries so the error kind can
 * be compared directly.
 */
#include "core/numbers.h"

#include "core/runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using core::ErrorNumber;
using core::RuntimeError;

// Runs the callable and returns the number of the RuntimeError it throws. If nothing is thrown, it
// records a non-fatal failure and returns a value-initialised ErrorNumber so the calling check can
// still finish. Exceptions of any other type are not caught here and reach gtest.
template <typename F>
ErrorNumber errorOf(F&& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    ADD_FAILURE() << "no RuntimeError thrown";
    return ErrorNumber{};
}

// ---------------------------------------------------------------------------------------------
// Typed amounts

struct ParseCase {
    const char* text;
    // Expected result of parseNumber; nullopt means parseNumber must reject the text and isNumeric
    // must return false.
    std::optional<double> value;
};

// Lets gtest name a failing parameter by its quoted text instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << '"' << c.text << '"'; }

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTypedAmounts)
{
    const auto& c = GetParam();
    const auto value = core::parseNumber(c.text);
    // ASSERT stops the case when presence differs, so *value below is only read once both sides
    // agree that a number exists.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (c.value) {
        EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << '"';
    }
    // isNumeric has to agree with parseNumber on every case, accepting exactly the texts that
    // parseNumber reads.
    EXPECT_EQ(core::isNumeric(c.text), c.value.has_value());
}

// Accepted forms, as the cases show: a sign before an optional "$", parentheses for a negative
// value, commas only in groups of three after the first group, a bare leading or trailing decimal
// point, and an exponent. Spaces around the text are trimmed but a tab is not. The sign must come
// before "$" and cannot be combined with parentheses. "1e400" is rejected because it is beyond the
// range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(
        // The ways a user types an amount.
        ParseCase{"1200", 1200}, ParseCase{"1,200", 1200}, ParseCase{"$1200", 1200},
        ParseCase{"$1,200", 1200}, ParseCase{"1200.50", 1200.5}, ParseCase{"-$1,200", -1200},
        ParseCase{"-1200", -1200}, ParseCase{"+5", 5}, ParseCase{"(500)", -500},
        ParseCase{"($1,500.25)", -1500.25}, ParseCase{"  42  ", 42}, ParseCase{"1,234,567", 1234567},
        ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{"1e3", 1000}, ParseCase{"2.5E-1", 0.25},
        ParseCase{"1E+2", 100}, ParseCase{"007", 7}, ParseCase{"0", 0},
        // Not numbers.
        ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"abc", std::nullopt},
        ParseCase{"12abc", std::nullopt}, ParseCase{"$", std::nullopt}, ParseCase{"-", std::nullopt},
        ParseCase{".", std::nullopt}, ParseCase{"%", std::nullopt}, ParseCase{"12%", std::nullopt},
        ParseCase{"1 200", std::nullopt}, ParseCase{"1,2", std::nullopt},
        ParseCase{"1,2000", std::nullopt}, ParseCase{"1234,567", std::nullopt},
        ParseCase{",123", std::nullopt}, ParseCase{"1,", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
        ParseCase{"1e", std::nullopt}, ParseCase{"e5", std::nullopt}, ParseCase{"$-5", std::nullopt},
        ParseCase{"--5", std::nullopt}, ParseCase{"(-500)", std::nullopt}, ParseCase{"(500", std::nullopt},
        ParseCase{"()", std::nullopt}, ParseCase{"1e400", std::nullopt}, ParseCase{"\t5", std::nullopt}));

// ---------------------------------------------------------------------------------------------
// Display formats

struct FormatCase {
    double value;
    const char* format;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.value << " with \"" << c.format << '"';
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FormatsLikeTheDisplay)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::formatNumber(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << '"';
}

// Two sections, positive then negative. The negative section writes its own "-", so the value's
// sign is not added a second time. Both sections round to whole units with thousands grouping.
constexpr const char* kAmount = "$#,#0;-$#,#0";

// Rounding happens before grouping: 999.5 rounds half away from zero to 1000, which then gains a
// comma as "$1,000". A value that rounds to 0, such as -0.4 or -0.0, uses the positive section, so
// "-$0" never appears.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatNumberTest,
    ::testing::Values(
        FormatCase{1234.5, kAmount, "$1,235"}, FormatCase{1200, kAmount, "$1,200"},
        FormatCase{-1200, kAmount, "-$1,200"}, FormatCase{0, kAmount, "$0"},
        FormatCase{0.4, kAmount, "$0"}, FormatCase{7, kAmount, "$7"},
        FormatCase{999.5, kAmount, "$1,000"}, FormatCase{123456, kAmount, "$123,456"},
        FormatCase{1234567.49, kAmount, "$1,234,567"}, FormatCase{-1234567.5, kAmount, "-$1,234,568"},
        FormatCase{2147483648.0, kAmount, "$2,147,483,648"},
        // A negative value that rounds to zero is zero, without sign.
        FormatCase{-0.4, kAmount, "$0"}, FormatCase{-0.0, kAmount, "$0"}));

// "%" multiplies by 100 before rounding, so 0.125 gives 12.5 and then "13%". The expected "29%"
// for 0.285 rounds the typed decimal, although the nearest double to 0.285 times 100 lies just
// below 28.5. The value -0.004 rounds to zero and prints without a sign.
INSTANTIATE_TEST_SUITE_P(
    Percentages, FormatNumberTest,
    ::testing::Values(
        FormatCase{0.12, "0%", "12%"}, FormatCase{-0.05, "0%", "-5%"}, FormatCase{0, "0%", "0%"},
        FormatCase{1, "0%", "100%"}, FormatCase{0.125, "0%", "13%"}, FormatCase{-0.125, "0%", "-13%"},
        FormatCase{0.285, "0%", "29%"}, FormatCase{-0.004, "0%", "0%"}, FormatCase{0.5, "0.0%", "50.0%"}));

// Ties here round away from zero (2.5 gives 3, -2.5 gives -3), unlike toLong further down.
// Likewise, 1.005 with "0.00" is expected to give "1.01" even though the nearest double lies just
// below 1.005. Surplus leading digits all go into the leftmost placeholder: 12345 with "00" gives
// "12345", and 1234 with "# ##" gives "12 34".
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatNumberTest,
    ::testing::Values(
        // Half away from zero.
        FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"}, FormatCase{3.5, "0", "4"},
        FormatCase{1.005, "0.00", "1.01"}, FormatCase{1.5, "0.00", "1.50"},
        // "#" prints nothing for leading zeros and trailing decimal zeros; "0" always prints.
        FormatCase{0, "#", ""}, FormatCase{0.4, "#", ""}, FormatCase{5, "000", "005"},
        FormatCase{5, "#00", "05"}, FormatCase{12345, "00", "12345"}, FormatCase{0.5, "#.##", ".5"},
        FormatCase{1.5, "0.##", "1.5"}, FormatCase{1, "0.##", "1"}, FormatCase{1.25, "0.0#", "1.25"},
        FormatCase{1, "0.0#", "1.0"}, FormatCase{5.5, ".00", "5.50"}, FormatCase{0.5, ".00", ".50"},
        // Thousands grouping and literals.
        FormatCase{1234567, "#,##0", "1,234,567"}, FormatCase{123, "#,##0", "123"},
        FormatCase{1234.5678, "#,##0.00", "1,234.57"}, FormatCase{1234, "# ##", "12 34"},
        FormatCase{42, "Total: 0 units", "Total: 42 units"}, FormatCase{5, "abc", "abc"},
        // Negative values with one section get a leading "-".
        FormatCase{-1234, "#,##0", "-1,234"}, FormatCase{-5, "$0", "-$5"}));

// Sections are chosen after rounding, so 0.2 and -0.2 both pick the zero section. An empty
// negative section ("0;;zero") falls back to the first section with a leading "-", and an empty
// zero section falls back to the first section. A fourth section is ignored. An empty format, or
// an empty first section as in ";x", prints the value in general form, with "1E+20" for large
// values.
INSTANTIATE_TEST_SUITE_P(
    Sections, FormatNumberTest,
    ::testing::Values(
        FormatCase{5, "0;(0);zero", "5"}, FormatCase{-5, "0;(0);zero", "(5)"},
        FormatCase{0, "0;(0);zero", "zero"}, FormatCase{-0.2, "0;(0);zero", "zero"},
        FormatCase{0.2, "0;(0);zero", "zero"}, FormatCase{-5, "0;;zero", "-5"},
        FormatCase{0, "0;(0);", "0"}, FormatCase{-5, "0;(0);zero;ignored", "(5)"},
        FormatCase{1234.5, "", "1234.5"}, FormatCase{-1234.5, "", "-1234.5"}, FormatCase{1e20, "", "1E+20"},
        FormatCase{0.25, ";x", "0.25"}));

TEST(FormatNumber, EveryWholePercentageSurvivesTheDivisionByHundred)
{
    // ASSERT stops at the first n that does not print back as "n%" and reports that n, instead of
    // flooding the log over 4001 values.
    for (int n = -2000; n <= 2000; ++n)
        ASSERT_EQ(core::formatNumber(n / 100.0, "0%"), std::to_string(n) + "%") << n;
}

TEST(FormatNumber, AmountsReadBackAsTheSameCurrency)
{
    // A step of 997 gives about six thousand amounts from both signs, with every grouping length
    // up to seven digits. Each amount, printed with kAmount and read back, must equal n whole
    // units, which is n*10000 ten-thousandths.
    for (long n = -3000000; n <= 3000000; n += 997) {
        const std::string shown = core::formatNumber(static_cast<double>(n), kAmount);
        ASSERT_EQ(core::toCurrency(shown).tenThousandths, n * 10000) << shown;
    }
}

TEST(FormatNumber, LargeAndTinyValuesKeepTheirDigits)
{
    // The "0" placeholder prints all 21 digits rather than the exponent form that the empty format
    // uses. The next case shows that 1e-300 rounds to zero with its decimals kept, and that max()
    // times 100 overflows to infinity, printed as "inf".
    EXPECT_EQ(core::formatNumber(1e20, "0"), "100000000000000000000");
    EXPECT_EQ(core::formatNumber(1e-300, "0.00"), "0.00");
    EXPECT_EQ(core::formatNumber(std::numeric_limits<double>::max(), "0%"), "inf");
}

TEST(FormatText, FormatsNumbersAndLeavesOtherTextAsTyped)
{
    // formatText formats only text that parses as a number. "$1,200.49" is read as 1200.49 and
    // rounded to "$1,200", and "(500)" is negative, so it takes the second section. Non-numeric or
    // empty text is returned unchanged.
    EXPECT_EQ(core::formatText("1200", kAmount), "$1,200");
    EXPECT_EQ(core::formatText("$1,200.49", kAmount), "$1,200");
    EXPECT_EQ(core::formatText("(500)", kAmount), "-$500");
    EXPECT_EQ(core::formatText("12 apples", kAmount), "12 apples");
    EXPECT_EQ(core::formatText("", kAmount), "");
}

// ---------------------------------------------------------------------------------------------
// Currency

struct CurrencyCase {
    const char* text;
    // Amount in whole ten-thousandths of a unit, so "$1,200" is 12000000.
    std::int64_t tenThousandths;
};

std::ostream& operator<<(std::ostream& out, const CurrencyCase& c) { return out << '"' << c.text << '"'; }

class ToCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(ToCurrencyTest, ReadsFourDecimalPlaces)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::toCurrency(c.text).tenThousandths, c.tenThousandths) << '"' << c.text << '"';
}

// The cases show rounding to four decimals with ties to even: 0.00005 gives 0 and 0.00015 gives 2,
// while 0.000051, just past the tie, gives 1. The two longest texts map exactly to the int64
// limits. "0e999999999" is zero despite its huge exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToCurrencyTest,
    ::testing::Values(
        CurrencyCase{"$1,200", 12000000}, CurrencyCase{"-$1,200", -12000000}, CurrencyCase{"$0", 0},
        CurrencyCase{"1.23456", 12346}, CurrencyCase{"0.00005", 0}, CurrencyCase{"0.00015", 2},
        CurrencyCase{"0.000051", 1}, CurrencyCase{"-0.00015", -2}, CurrencyCase{"0.00001", 0},
        CurrencyCase{"(500)", -5000000}, CurrencyCase{"1e2", 1000000}, CurrencyCase{"1e-9", 0},
        CurrencyCase{"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        CurrencyCase{"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        CurrencyCase{"0e999999999", 0}));

TEST(ToCurrency, RejectsTextAndOverflow)
{
    // Text that is not a number throws TypeMismatch.
    for (const char* text : {"", "abc", "12%", "$", "1,2"})
        EXPECT_EQ(errorOf([&] { core::toCurrency(text); }), ErrorNumber::TypeMismatch) << text;
    // Values outside the int64 range of ten-thousandths throw Overflow. The first two texts are
    // one step past the limits, and "1e16" needs 1e20 ten-thousandths.
    for (const char* text : {"922337203685477.5808", "-922337203685477.5809", "1e16", "1e300",
                             "99999999999999999999999", "1e999999999"})
        EXPECT_EQ(errorOf([&] { core::toCurrency(text); }), ErrorNumber::Overflow) << text;
}

TEST(ToCurrency, OrdersAmounts)
{
    EXPECT_LT(core::toCurrency("-$1,200"), core::toCurrency("$0"));
    EXPECT_LT(core::toCurrency("$999"), core::toCurrency("$1,000"));
    // "1000.00001" rounds to the same ten-thousandth as "$1,000", so the two compare equal.
    EXPECT_EQ(core::toCurrency("$1,000"), core::toCurrency("1000.00001"));
}

// ---------------------------------------------------------------------------------------------
// Leading number of saved values

struct LeadingCase {
    const char* text;
    double value;
};

std::ostream& operator<<(std::ostream& out, const LeadingCase& c) { return out << '"' << c.text << '"'; }

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart)
{
    const auto& c = GetParam();
    // EXPECT_DOUBLE_EQ allows a few ulps, so values such as 0.02 need not match bit for bit.
    EXPECT_DOUBLE_EQ(core::leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// leadingNumber skips leading spaces and tabs, reads the longest numeric prefix, and returns 0
// when there is none. A comma, "$" or an inner space ends the read. A dangling exponent marker is
// dropped, so "1e" gives 1, and a lone "-" or "." gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumberTest,
    ::testing::Values(LeadingCase{"12.5", 12.5}, LeadingCase{"12.5abc", 12.5}, LeadingCase{"-3", -3},
                      LeadingCase{"", 0}, LeadingCase{"abc", 0}, LeadingCase{"  \t 42x", 42},
                      LeadingCase{"+7", 7}, LeadingCase{"-.5", -0.5}, LeadingCase{"1e3", 1000},
                      LeadingCase{"1e", 1}, LeadingCase{"2E-2%", 0.02}, LeadingCase{"12%", 12},
                      LeadingCase{"1,200", 1}, LeadingCase{"$5", 0}, LeadingCase{"-", 0},
                      LeadingCase{".", 0}, LeadingCase{"3.", 3}, LeadingCase{"1 2", 1}));

TEST(LeadingNumber, BeyondTheRangeOfADoubleIsInfinite)
{
    // A prefix beyond the range of a double gives infinity rather than an error, and toLong then
    // rejects that infinity with Overflow.
    EXPECT_EQ(core::leadingNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(errorOf([] { core::toLong(core::leadingNumber("1e400")); }), ErrorNumber::Overflow);
}

// ---------------------------------------------------------------------------------------------
// Whole numbers

struct WholeCase {
    double value;
    long expected;
};

std::ostream& operator<<(std::ostream& out, const WholeCase& c) { return out << c.value; }

class ToLongTest : public ::testing::TestWithParam<WholeCase> {};

// Ties round to even: 12.5 gives 12, 13.5 gives 14, and -2.5 gives -2.
TEST_P(ToLongTest, RoundsTiesToEven)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::toLong(c.value), c.expected) << c.value;
    // toInteger is checked only when the expected value fits in -32768..32767, because it
    // overflows outside that range.
    if (c.expected >= -32768 && c.expected <= 32767) {
        EXPECT_EQ(core::toInteger(c.value), c.expected) << c.value;
    }
}

// The limit cases stay in range after rounding: 32767.4 gives 32767, and the tie -32768.5 rounds
// to the even -32768.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToLongTest,
    ::testing::Values(WholeCase{12.5, 12}, WholeCase{13.5, 14}, WholeCase{-2.5, -2}, WholeCase{-3.5, -4},
                      WholeCase{0.5, 0}, WholeCase{1.5, 2}, WholeCase{12.4999, 12}, WholeCase{12.5001, 13},
                      WholeCase{-0.4, 0}, WholeCase{32767.4, 32767}, WholeCase{-32768.5, -32768},
                      WholeCase{2147483647.4, 2147483647}, WholeCase{-2147483648.5, -2147483648L}));

TEST(WholeNumbers, OverflowBeyondTheirRange)
{
    // The range is checked after rounding, so 32767.5 (rounding up to 32768) and -32768.6
    // overflow. NaN overflows as well.
    for (double value : {32768.0, 32767.5, -32769.0, -32768.6, 1e10, std::nan("")})
        EXPECT_EQ(errorOf([&] { core::toInteger(value); }), ErrorNumber::Overflow) << value;
    for (double value : {2147483648.0, 2147483647.5, -2147483649.0, -2147483648.6, 1e300,
                         std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(errorOf([&] { core::toLong(value); }), ErrorNumber::Overflow) << value;
}

TEST(IntegerFromText, ReadsANumberOrFails)
{
    // The text is read with the typed-amount rules (trimmed spaces, grouped commas) and then
    // rounded ties to even, so " 12.5 " gives 12. "32768" overflows the same range as toInteger.
    EXPECT_EQ(core::integerFromText("5"), 5);
    EXPECT_EQ(core::integerFromText(" 12.5 "), 12);
    EXPECT_EQ(core::integerFromText("-3"), -3);
    EXPECT_EQ(core::integerFromText("1,000"), 1000);
    EXPECT_EQ(errorOf([] { core::integerFromText(""); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(errorOf([] { core::integerFromText("five"); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(errorOf([] { core::integerFromText("32768"); }), ErrorNumber::Overflow);
}

// ---------------------------------------------------------------------------------------------
// Flags

TEST(Booleans, ReadAndWriteTrueAndFalse)
{
    // Only "True" or "False" in any letter case is read, with no trimming and no numeric forms.
    // The view's full length counts, so a NUL after "True" makes it unreadable. booleanText also
    // prints "True" for 1.
    EXPECT_EQ(core::booleanFromText("True"), core::kTrue);
    EXPECT_EQ(core::booleanFromText("FALSE"), core::kFalse);
    EXPECT_EQ(core::booleanFromText("true"), core::kTrue);
    for (const char* text : {"", "Yes", "-1", "0", "True ", " False", "Tru"})
        EXPECT_EQ(core::booleanFromText(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(core::booleanFromText(std::string_view("True\0x", 6)), std::nullopt);
    EXPECT_EQ(core::booleanText(core::kTrue), "True");
    EXPECT_EQ(core::booleanText(core::kFalse), "False");
    EXPECT_EQ(core::booleanText(1), "True");
}

} // namespace
