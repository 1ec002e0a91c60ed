// Amount texts read for sums and totals: what a field text adds, and the bound every sum of
// the session's 32-bit figures stops at.
#include "pages/amount_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<core::Long>::max();
constexpr std::int64_t kMin = std::numeric_limits<core::Long>::min();

TEST(AmountSums, AFieldTextAddsItsWholeAmountOrNothing)
{
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"$1,200", 1200},
        {"-$1,200", -1200},
        {"$0", 0},
        {"$2,147,483,647", kMax},
        {"$2,147,483,648", 0},   // beyond the 32-bit range
        {"", 0},
        {"twelve", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::amountOrZero(c.text), c.expected) << c.text;
}

TEST(AmountSums, ASumBeyondTheLongRangeStopsAtTheNearerBound)
{
    struct Case {
        std::int64_t sum;
        core::Long expected;
    };
    const Case cases[] = {
        {0, 0},
        {-1234, -1234},
        {kMax, static_cast<core::Long>(kMax)},
        {kMax + 1, static_cast<core::Long>(kMax)},
        {4 * kMax, static_cast<core::Long>(kMax)},
        {kMin, static_cast<core::Long>(kMin)},
        {kMin - 1, static_cast<core::Long>(kMin)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::saturatedAmount(c.sum), c.expected) << c.sum;
}

} // namespace
