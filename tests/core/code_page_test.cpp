/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions: every byte from 1
 * to 255 survives a round trip, a table of sample strings converts exactly each way, and UTF-8
 * that Windows-1252 cannot hold, or that is malformed or cut short, turns into one question mark.
 */
#include "core/code_page.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(CodePage, Windows1252RoundTripsEveryByte)
{
    std::string all;
    // The range includes the bytes Windows-1252 leaves undefined, so even those must map to some
    // UTF-8 and back unchanged.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(CodePage, ConversionTable)
{
    const struct {
        std::string cp1252;
        std::string utf8;
    } cases[] = {
        {"Plain ASCII = 100", "Plain ASCII = 100"},
        {"\x80", "\xe2\x82\xac"},          // euro sign
        {"\x93quoted\x94", "\xe2\x80\x9cquoted\xe2\x80\x9d"},
        {"\xe9\xe8", "\xc3\xa9\xc3\xa8"},  // e acute, e grave
        {"\xa0", "\xc2\xa0"},              // no-break space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(CodePage, CharactersOutsideWindows1252BecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252("\xe4\xb8\xad" "x"), "?x");        // a CJK character
    EXPECT_EQ(utf8ToCp1252("\xf0\x9f\x98\x80"), "?");         // an emoji
    EXPECT_EQ(utf8ToCp1252("a\xff" "b"), "a?b");              // malformed byte
    // A lone lead byte with nothing after it still gives a question mark, not an empty string.
    EXPECT_EQ(utf8ToCp1252("\xc3"), "?");                     // truncated sequence
}

} // namespace
