#pragma once
// The one process-wide session state: which pages surround the page on screen, which questions
// are complete, where the session's files are, the type of business, the plan dimensions and
// the figures that later pages take from earlier ones. Pages read and write it directly.
#include "core/page_id.h"
#include "core/vb_types.h"

#include <array>
#include <string>
#include <vector>

namespace core {

// The field rule of one input field of the page on screen (format, minimum, maximum as texts).
struct FieldRule {
    std::string Format;
    std::string MinValue;
    std::string MaxValue;
};

constexpr int kMonthPositions = 12;   // month (or year) positions 0..11
constexpr int kProductPages = 5;      // product sales pages 0..4 (Questions 4 to 4d)
constexpr int kNamedRows = 6;         // target markets and statistics 0..5

struct SessionState {
    // Page references, set by each page when it loads.
    PageId gfrmPrevious = PageId::None;
    PageId gfrmCurrent = PageId::None;
    PageId gfrmNext = PageId::None;
    Integer gintCurrentQuestion = 0;

    // Session identity, set by Browse on Question 1.
    std::string gsFileTitle;
    std::string gsSessionFile;
    std::string gsPlanName;
    std::string gsWorkFolder;  // ends with '/'

    // Session choices and flags.
    Boolean gbNewBusiness = kFalse;
    Boolean gbCustomType = kFalse;
    Integer gintCurrentYear = 0;
    Boolean gbExit = kFalse;
    std::vector<FieldRule> gaFieldRule;
    // Indexed 1 to 30 by catalogue index; element 0 is not used.
    std::array<Boolean, kQuestionCount + 1> gabQuestionComplete{};

    // Plan dimensions (0 until InitGlobals first runs).
    Integer gintYearProjection = 0;
    Integer gintNbProduct = 0;
    Integer gintDifAdvertising = 0;
    Integer gintNbSegment = 0;
    Integer gintNbDifMarket = 0;
    Integer gintStartMonth = 0;

    // Figures carried from page to page: [month position][product page].
    std::array<std::array<Long, kProductPages>, kMonthPositions> galngCashSales{};
    std::array<std::array<Long, kProductPages>, kMonthPositions> galngSalesOnAccount{};
    std::array<Long, kMonthPositions> galngAccountReceivable{};
    std::array<Long, kMonthPositions> galngTotalAdvertising{};
    std::array<std::string, kMonthPositions> gasEndofInventory{};
    std::array<std::string, kNamedRows> gasTargetMarket{};
    std::array<std::string, kNamedRows> gasStatistic{};
    std::string gsTotalAmount;
    std::string gsTotalCost;
    std::string gsInventory;
};

// The session state of this run.
SessionState& state();

// Puts every value back to its program-start value (for tests and a fresh start).
void resetSessionState();

// Resets the plan's answers to their defaults; leaves the page references, the current
// question, the session identity, the business type and year, gbExit, gbValueOk and the
// field rules untouched. The first form resets `s`, the second the session state.
void InitGlobals(SessionState& s);
void InitGlobals();

} // namespace core
