// The numbered string table: completeness of every page block in both wordings, exact texts
// as the pages show them, a clean embedded file, the wording offset and absent numbers.
#include "core/page_catalogue.h"
#include "core/session_state.h"
#include "core/string_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using core::findString;
using core::loadString;

// Each malformed line of the embedded table is reported as its own failure with its line number,
// reason and content, so every problem shows in one run.
TEST(StringTable, EmbeddedTableParsesWithoutProblems)
{
    for (const auto& problem : core::stringTableProblems())
        ADD_FAILURE() << "line " << problem.line << ": " << problem.reason << ": "
                      << problem.content;
    EXPECT_FALSE(core::allStrings().empty());
}

// A page owns blockLength numbers from stringBase, and the same count 50 higher holds the
// new-business wording. For example, 201 and 251 are the two forms of the first Question 3 prompt.
TEST(StringTable, EveryPageBlockIsCompleteInBothWordings)
{
    for (const auto& page : core::pageCatalogue()) {
        // ASSERT ends the whole test, since a block of length 0 would let the loops below pass
        // while checking nothing.
        ASSERT_GT(page.blockLength, 0) << page.shortName;
        for (int offset : {0, 50}) {
            for (int k = 0; k < page.blockLength; ++k) {
                const int number = page.stringBase + offset + k;
                // findString is used rather than loadString because only the optional tells an
                // absent number apart from a present empty text.
                const auto text = findString(number);
                ASSERT_TRUE(text.has_value()) << page.shortName << ": string " << number;
                EXPECT_FALSE(text->empty()) << page.shortName << ": string " << number;
            }
        }
        // The caption reads the same in both wordings.
        EXPECT_EQ(loadString(page.stringBase), "Question " + std::string(page.shortName.substr(9)) + " of 16");
        EXPECT_EQ(loadString(page.stringBase + 50), loadString(page.stringBase));
    }
    // Pages outside the catalogue are checked only for their base string; no block and no second
    // wording are required of them.
    for (const auto& page : core::outsidePages())
        EXPECT_TRUE(findString(page.stringBase).has_value()) << page.formName;
}

// Gathers every number that any page block covers in either wording. Every held number outside
// 4750 to 5402, the shared menu, message and month texts, must then be one of them.
TEST(StringTable, TableHoldsNothingBetweenAndAfterTheBlocksButSharedTexts)
{
    std::set<int> expected;
    for (const auto& page : core::pageCatalogue())
        for (int offset : {0, 50})
            for (int k = 0; k < page.blockLength; ++k)
                expected.insert(page.stringBase + offset + k);
    for (const auto& [number, text] : core::allStrings()) {
        if (number >= 4750 && number <= 5402)
            continue;
        EXPECT_TRUE(expected.count(number)) << "string " << number << " lies in no page block";
    }
}

// One expected entry: a string number and its text, compared character for character, trailing
// spaces and doubled quotes included.
struct Row {
    int number;
    const char* text;
};

// Texts exactly as the pages show them; both wordings where they differ.
constexpr Row kExactTexts[] = {
    // Question 1
    {2, "Question 1 of 16"},
    {3, "For what type of business is this Business Plan being written?"},
    {4, "Service"}, {5, "Manufacturing"}, {6, "Wholesale"}, {7, "Retail"}, {8, "Custom"},
    {54, "Service"}, {58, "Custom"},
    {9, "Is this a New or an Existing Business? "},
    {59, "Is this a New or an Existing Business? "},
    {10, "Existing Business"}, {11, "New Business"}, {60, "Existing Business"}, {61, "New Business"},
    {12, "Select ''Browse'' to start a new Q and A session, or open a previously saved session."},
    {14, "Bro&wse..."},
    {15, "What is the name of this business?"}, {65, "What is the name of this business?"},
    {16, "What is the current year of this business?"},
    {66, "What will be the first year of this business? "},
    // Question 2
    {101, "On what date is this Business Plan being submitted?"},
    {103, "What is the Name, Address and Telephone Number of the person submitting this Business Plan?"},
    {108, "ZIP Code:"}, {159, "Telephone:"},
    // Question 3
    {201, "How many years of projections does the company wish to show in this Business Plan?"},
    {202, "1 Year"}, {206, "5 Years"}, {256, "5 Years"},
    {207, "How many products and/or services does this business have?"},
    {257, "How many products and/or services will this business have?"},
    {208, "1 to 10"}, {214, "1 to 6"},
    {209, "When advertising the Products and/or Services, how many different advertising mediums will be used?"},
    // Question 3a: captions in screen order, row by row
    {2200, "Question 3a of 16"},
    {2201, "In which month does the fiscal year of this business end?"},
    {2251, "In which month will your business begin?"},
    {2202, "January"}, {2203, "May"}, {2204, "September"}, {2205, "February"},
    {2206, "June"}, {2207, "October"}, {2208, "March"}, {2209, "July"},
    {2210, "November"}, {2211, "April"}, {2212, "August"}, {2213, "December"},
    {2252, "January"}, {2255, "February"}, {2263, "December"},
    // Product pages N..N+8
    {300, "Question 4 of 16"},
    {301, "What are the sales figures for each Product or Service?"},
    {351, "What will be the sales figures for each Product or Service during Year 1?"},
    {302, "Product or Service"}, {303, "Product or Service #1"}, {304, "Cash Sales:"},
    {305, "Sales on Account:"}, {306, "Product or Service #2"}, {307, "Cash Sales:"},
    {308, "Sales on Account:"}, {353, "Product or Service #1"}, {358, "Sales on Account:"},
    {2301, "What are the sales figures for each Product or Service? (Continued)"},
    {2351, "What will be the sales figures for each Product or Service during Year 1?  (continued)"},
    {2353, "Product or Service #3"}, {2306, "Product or Service #4"},
    {2501, "What are the sales figures for each Product or Service?"},
    {2551, "What will be the sales figures for each Product or Service during Year 1?  (continued)"},
    {2503, "Product or Service #5"}, {2606, "Product or Service #8"},
    {2651, "What will be the sales figures for each Product or Service during Year 1?  (continued)"},
    {2703, "Product or Service #9"}, {2756, "Product or Service #10"},
    {2751, "What will be the sales figures for each Product or Service during Year 1?  (continued)"},
    // Market pages
    {401, "What are the sales figures for each Segment of this business' Market?  "},
    {451, "What are the projected sales figures for each Segment of this business' Market?"},
    {402, "Name of Market Segment"}, {406, "Market Segment #1"}, {411, "Market Segment #6"},
    {461, "Market Segment #6"},
    {501, "What percentage of the total sales does each Targeted Market Segment contain? "},
    {551, "What percentage of the total sales will each Targeted Market Segment contain?"},
    {502, "Targeted Market Segment"}, {503, "Target Market Segment #1"},
    {508, "Target Market Segment #6"}, {558, "Target Market Segment #6"},
    {801, "What are the characteristics of this business' customers?  (continued)"},
    {851, "What will be the characteristics of this business' customers?  (continued)"},
    {802, "Statistics"},
    {901, "What types of Advertising mediums is this business using and what are their costs?"},
    {951, "What types of Advertising mediums will this business be using during the first year, and what will be their costs?"},
    {902, "Name or Type of Medium"}, {903, "Type of Media #1"}, {907, "Type of Media #5"},
    {908, "Type of Media #7"}, {958, "Type of Media #7"},
    // Questions 7 and 8
    {601, "What percentage of the Targeted Population does each Targeted Market Segment contain?"},
    {651, "What percentage of the Targeted Population will each Targeted Market Segment contain?"},
    {603, "% of Targeted"}, {604, "Population"},
    {701, "What are the characteristics of this business' customers?"},
    {751, "What will be the characteristics of this business' customers?"},
    {702, "Type of Customer "}, {706, "Type of Customer #1 "}, {756, "Type of Customer #1 "},
    {707, "Statistic for Customer Type #1"}, {711, "Statistic for Customer Type #3"},
    // Questions 10 and 11
    {1001, "What are the Sources and Amount of required Capital for this business?"},
    {1051, "What will be the Sources and Amount of required Capital for this business?"},
    {1004, "Business Loan"}, {1005, "Owner Investment"},
    {1006, "Total Amount of required Capital"}, {1007, "Other"},
    {1101, "How will you Use the required Capital, and what is the Cost of each Use?"},
    {1151, "How will you Use the required Capital, and what will be the Cost for each Use?"},
    {1104, "Use #1"}, {1110, "Use #7"},
    {1111, "The Total Cost of Uses should equal to total amount of required Capital stated in previous question"},
    {1112, "Total Cost of Uses"}, {1162, "Total Cost of Uses"},
    // Balance-sheet pages
    {1201, "What are the ''Current Assets'' of this business?"},
    {1251, "What will be the ''Current Assets'' of this business?"},
    {1203, "Cash - Checking"}, {1204, "Accounts Receivable"}, {1205, "Inventory"},
    {1206, "Certificate of Deposit/Other Investment Accts"}, {1207, "Other Current Asset"},
    {1257, "Other Current Asset"},
    {1304, "LESS: Depreciation - Leasehold Improvement"},
    {1306, "LESS: Depreciation - Furniture & Fixtures"},
    {1401, "What are the ''Fixed Assets'' of this business? (continued)"},
    {1451, "What will be the ''Fixed Assets'' of this business? (continued)"},
    {1407, "Other Fixed Asset"}, {1408, "LESS: Depreciation - Other Fixed Asset"},
    {1551, "Will this business have any ''Other Assets''?"},
    {1504, "LESS: Amortization - Original Costs"},
    {1601, "What are the Current Liabilities of this business?"},
    {1651, "What will be the ''Current Liabilities'' of this business?"},
    {1705, "Retained Earnings"},
    // Receipts and disbursements
    {1851, "What will be the Receipts of this business during Year 1?"},
    {1803, "Beginning Cash Balance "}, {1853, "Beginning Cash Balance "},
    {1901, "What are the Disbursements of this business?  (Continued)"},
    {1951, "What will be the Disbursements of this business during Year 1?  (Continued)"},
    {2001, "What are the Disbursements of this business?  (Continued)"},
    {2151, "What will be the Disbursements of this business during Year 1?  (Continued)"},
    {1903, "Purchases (collateral material)"}, {2009, "Taxes (Fed., Sales, State)"},
    {2109, "Loan Payment"},
    // Interest, inventory, taxes
    {2451, "How much Interest will this business Pay and Earn during Year 1?"},
    {2804, "End of Period Inventory"}, {2854, "End of Month Inventory"},
    {2851, "What will be the Beginning and End of Month Inventory for this business during Year 1?"},
    {2905, "Leasehold Depreciation"},
    // Shared texts
    {4750, "Introduction"},
    {4800, "List of Questions"}, {4801, "List of Questions ''Completed''"},
    {4802, "List of Questions ''Not Completed''"}, {4850, "List of Questions"},
    {4851, "List of Questions ''Completed''"}, {4852, "List of Questions ''Not Completed''"},
    {4900, "Conclusion"}, {4950, "Conclusion"},
    {5000, "&File"}, {5001, "&Exit"}, {5002, "&View"}, {5003, "&Back"}, {5004, "&Next"},
    {5005, "&List of Questions..."}, {5006, "&Help"}, {5007, "&About Quorvex Suite..."},
    {5008, "&Preference"}, {5009, "&Auto check questions"}, {5010, "&Main menu..."},
    {5011, "&Help Topics..."}, {5012, "&Example"}, {5013, "&Template"},
    {5014, "Question &Complete"}, {5015, "Question in &Progress"},
    {5016, "&Other Products"}, {5017, "&Product Info."},
    {5100, "Instructions:"}, {5150, "Instructions:"},
    {5103, "Do you want to work on the current Q and A session later ?"},
    {5104, "Select ''Browse'' to start a new Q and A session, or open a previously saved session."},
    {5105, "Please enter a value greater than"}, {5106, "and less than"},
    {5108, "Some files or data cannot be found."},
    {5109, "Maybe these files have been deleted or moved."},
    {5110, "The current session will be deleteted. Continue ?"},
    {5111, "By changing that option, the current session will be overwrite. Continue ?"},
    {5201, "Jan - "}, {5205, "May - "}, {5212, "Dec - "},
    {5213, "January"}, {5224, "December"},
    {5225, "Last Year"}, {5226, "This Year"}, {5227, "Projection"}, {5231, "Projection"},
    {5232, "Year 1"}, {5236, "Year 5"},
    {5300, "Question in Progress/Complete"}, {5301, "View Example/Template"},
    {5400, "&List Of Questions"}, {5401, "< &Back"}, {5402, "&Next >"},
};

// Presence is asserted first so that *text is never read from an empty optional.
TEST(StringTable, TextsAreExactlyAsDescribed)
{
    for (const Row& row : kExactTexts) {
        const auto text = findString(row.number);
        ASSERT_TRUE(text.has_value()) << "string " << row.number;
        EXPECT_EQ(*text, row.text) << "string " << row.number;
    }
}

// Months 1 to 12 map to names at 5213 to 5224 and to prefixes at 5201 to 5212. For example, month
// 5 gives 5217 "May" and 5205 "May - ", the prefix being the name's first three letters plus " -
// ".
TEST(StringTable, MonthPrefixesAndNamesFollowTheMonthNumber)
{
    const char* months[] = {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(loadString(5212 + month), months[month - 1]);
        EXPECT_EQ(loadString(5200 + month), std::string(months[month - 1]).substr(0, 3) + " - ");
    }
}

// Only the message's presence and its mention of Question 1 are checked, not its full wording.
TEST(StringTable, MissingAnswerFileMessageExists)
{
    const std::string text = loadString(5112);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.find("Question 1"), std::string::npos);
}

// Numbers below the first block (0, 1), right after a block's last entry (17, 67), a gap inside
// the shared range (5107), past the table and negative all give nothing. loadString turns an
// absent number into "".
TEST(StringTable, NumberNotHeldGivesNothing)
{
    for (int number : {0, 1, 17, 67, 5107, 5250, 9999, -5})
        EXPECT_FALSE(findString(number).has_value()) << number;
    EXPECT_EQ(loadString(5107), "");
}

// wordingOffset reads gbNewBusiness from the shared state on each call: 50 for kTrue, 0 for
// kFalse. Base 16 plus 50 is 66, the new-business form of the year question. The state is reset at
// the end so the flag does not leak into later tests.
TEST(StringTable, WordingOffsetFollowsNewBusiness)
{
    core::resetSessionState();
    EXPECT_EQ(core::wordingOffset(), 0);
    core::state().gbNewBusiness = core::kTrue;
    EXPECT_EQ(core::wordingOffset(), 50);
    EXPECT_EQ(loadString(16 + core::wordingOffset()), "What will be the first year of this business? ");
    core::state().gbNewBusiness = core::kFalse;
    EXPECT_EQ(core::wordingOffset(), 0);
    core::resetSessionState();
}

// A leading UTF-8 byte-order mark is passed over, since the comment line after it is neither kept
// nor reported. The blank line is also skipped silently. Line numbers count from 1 and include
// these skipped lines.
TEST(StringTable, ParserSkipsAndReportsMalformedLines)
{
    const auto parsed = core::parseStringTable(
        "\xEF\xBB\xBF# comment\n"
        "\n"
        "1\tone \r\n"
        "no tab here\n"
        "x2\tnot a number\n"
        " 3\tleading space\n"
        "70000\tout of range\n"
        "1\tsecond one\n"
        "4\t\n"
        "5\ta\tb");
    // "1\tone \r\n" keeps its trailing space but loses the carriage return, and "4\t" holds an
    // empty text. Only the first tab splits a line, so "5\ta\tb" keeps "a\tb".
    EXPECT_EQ(parsed.strings, (std::map<int, std::string>{{1, "one "}, {4, ""}, {5, "a\tb"}}));
    ASSERT_EQ(parsed.problems.size(), 5u);
    EXPECT_EQ(parsed.problems[0].line, 4);
    EXPECT_EQ(parsed.problems[0].reason, "no tab");
    EXPECT_EQ(parsed.problems[1].reason, "not a number");
    EXPECT_EQ(parsed.problems[2].reason, "not a number");
    EXPECT_EQ(parsed.problems[3].reason, "not a number");
    EXPECT_EQ(parsed.problems[4].line, 8);
    EXPECT_EQ(parsed.problems[4].reason, "duplicate number");
    // Empty input yields an empty table.
    EXPECT_TRUE(core::parseStringTable("").strings.empty());
}

} // namespace
