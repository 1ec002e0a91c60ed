/*
 * Tests the one shared session state that state() returns: the values it holds after
 * resetSessionState, what InitGlobals puts back to defaults, what InitGlobals leaves alone, and
 * the integer flag convention. InitGlobals resets only the answers; page links, file names and
 * settings survive it. Each fixture test resets the state before and after, so values a test
 * writes cannot reach the next one through the shared object.
 */
#include "core/session_state.h"
#include "tests/support/plan_dimensions.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

class SessionStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetSessionState(); }
    void TearDown() override { resetSessionState(); }
};

// After resetSessionState alone, counts are 0 and texts empty, even the end-of-inventory entries
// that InitGlobals sets to "0". So a reset of the program and a reset of the answers give
// different starting values.
TEST_F(SessionStateTest, ProgramStartValuesBeforeInitGlobals)
{
    const SessionState& s = state();
    EXPECT_EQ(s.gintYearProjection, 0);
    EXPECT_EQ(s.gintNbProduct, 0);
    EXPECT_EQ(s.gintStartMonth, 0);
    EXPECT_EQ(s.gsTotalAmount, "");
    EXPECT_EQ(s.gasEndofInventory[0], "");
    EXPECT_EQ(s.gfrmCurrent, PageId::None);
    EXPECT_EQ(s.gbNewBusiness, kFalse);
}

// Values are written near both ends of several arrays (question 30, month row 11, product column
// 4), so an InitGlobals that cleared only part of an array would fail below.
TEST_F(SessionStateTest, InitGlobalsPutsEveryAnswerBackToItsDefault)
{
    SessionState& s = state();
    s.gabQuestionComplete[1] = kTrue;
    s.gabQuestionComplete[30] = kTrue;
    s.gasTargetMarket[5] = "Retirees";
    s.gasStatistic[0] = "Age 30-45";
    s.galngCashSales[11][4] = 900;
    s.galngSalesOnAccount[0][0] = -3;
    s.galngAccountReceivable[7] = 12;
    s.galngTotalAdvertising[11] = 5;
    s.gasEndofInventory[3] = "$12,500";
    s.gsTotalAmount = "$1,000";
    s.gsTotalCost = "-$5";
    s.gsInventory = "$7";
    s.gintYearProjection = 2;
    s.gintNbProduct = 1;
    s.gintDifAdvertising = 1;
    s.gintNbSegment = 1;
    s.gintNbDifMarket = 1;
    s.gintStartMonth = 7;

    InitGlobals();

    for (int i = 1; i <= kQuestionCount; ++i)
        EXPECT_EQ(s.gabQuestionComplete[i], kFalse) << "question " << i;
    for (int i = 0; i < kNamedRows; ++i) {
        EXPECT_EQ(s.gasTargetMarket[i], "");
        EXPECT_EQ(s.gasStatistic[i], "");
    }
    for (int j = 0; j < kMonthPositions; ++j) {
        for (int p = 0; p < kProductPages; ++p) {
            EXPECT_EQ(s.galngCashSales[j][p], 0);
            EXPECT_EQ(s.galngSalesOnAccount[j][p], 0);
        }
        EXPECT_EQ(s.galngAccountReceivable[j], 0);
        EXPECT_EQ(s.galngTotalAdvertising[j], 0);
        EXPECT_EQ(s.gasEndofInventory[j], "0");
    }
    EXPECT_EQ(s.gsTotalAmount, "$0");
    EXPECT_EQ(s.gsTotalCost, "$0");
    EXPECT_EQ(s.gsInventory, "$0");
    // The counts set to 1, 2 or 7 above come back as the helper's tuple of plan defaults, not as
    // zero. So after InitGlobals the plan again has its default size.
    EXPECT_EQ(planDimensions(s), std::make_tuple(5, 10, 6, 6, 6, 1));
}

// A page, file title, session path, plan name, work folder, business type, year, exit flag and
// field rules all outlive InitGlobals. So clearing the answers keeps the wizard on the same page
// and the same session files.
TEST_F(SessionStateTest, InitGlobalsLeavesSessionIdentityAndPageReferencesAlone)
{
    SessionState& s = state();
    s.gfrmPrevious = PageId::Question9;
    s.gfrmCurrent = PageId::Question10;
    s.gfrmNext = PageId::Question11;
    s.gintCurrentQuestion = 16;
    s.gsFileTitle = "Acme.QAW";
    s.gsSessionFile = "/plans/Acme.QAW";
    s.gsPlanName = "Acme";
    s.gsWorkFolder = "/plans/Acmeb/";
    s.gbNewBusiness = kTrue;
    s.gbCustomType = kTrue;
    s.gintCurrentYear = 2027;
    s.gbExit = kTrue;
    s.gaFieldRule = {FieldRule{"?", "", ""}};

    InitGlobals();

    EXPECT_EQ(s.gfrmPrevious, PageId::Question9);
    EXPECT_EQ(s.gfrmCurrent, PageId::Question10);
    EXPECT_EQ(s.gfrmNext, PageId::Question11);
    EXPECT_EQ(s.gintCurrentQuestion, 16);
    EXPECT_EQ(s.gsFileTitle, "Acme.QAW");
    EXPECT_EQ(s.gsSessionFile, "/plans/Acme.QAW");
    EXPECT_EQ(s.gsPlanName, "Acme");
    EXPECT_EQ(s.gsWorkFolder, "/plans/Acmeb/");
    EXPECT_EQ(s.gbNewBusiness, kTrue);
    EXPECT_EQ(s.gbCustomType, kTrue);
    EXPECT_EQ(s.gintCurrentYear, 2027);
    EXPECT_EQ(s.gbExit, kTrue);
    EXPECT_EQ(s.gaFieldRule.size(), 1u);
}

// Flags are ints with true as -1 and false as 0; invert swaps the two, and toBoolean turns a C++
// bool into that form.
TEST(BooleanFlags, TrueIsMinusOneAndInvertingSwapsTheTwo)
{
    EXPECT_EQ(kTrue, -1);
    EXPECT_EQ(kFalse, 0);
    EXPECT_EQ(invert(kTrue), kFalse);
    EXPECT_EQ(invert(kFalse), kTrue);
    EXPECT_EQ(toBoolean(true), -1);
}

} // namespace
