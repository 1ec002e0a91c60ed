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
constexpr int kNamedRows = 6;         // target markets and statistics 0..5

// The names below are the keys of the saved-session form and the names the rest of the wizard
// knows them by; GLOSSARY.md maps each to its meaning and to the plan library's name for it.
struct SessionState {
    // Page references, set by each page when it loads.
    PageId gfrmPrevious = PageId::None;  // the page Back opens
    PageId gfrmCurrent = PageId::None;   // the page on screen
    PageId gfrmNext = PageId::None;      // the page Next opens
    Integer gintCurrentQuestion = 0;     // catalogue index (1 to 30) of the question on screen

    // Session identity, set by Browse on Question 1.
    std::string gsFileTitle;    // the session file's name with its extension: "Harbor Street.QAW"
    std::string gsSessionFile;  // the session file's full path
    std::string gsPlanName;     // gsFileTitle up to its first ".": names the page answer files
    std::string gsWorkFolder;   // folder of the session's page answer files; ends with '/'

    // Session choices and flags.
    Boolean gbNewBusiness = kFalse;  // a new business: the "+ 50" texts and the "n" data files
    Boolean gbCustomType = kFalse;   // Question 1's business type is Custom
    Integer gintCurrentYear = 0;     // Question 1's year: this year, or a new business's first
    Boolean gbExit = kFalse;         // File > Exit chosen: closing does not start the planner
    std::vector<FieldRule> gaFieldRule;  // rules of the page's fields, by field index
    // Completion flag of each question page, indexed 1 to 30 by catalogue index; element 0 is
    // not used.
    std::array<Boolean, kQuestionCount + 1> gabQuestionComplete{};

    // Plan dimensions, entered on Questions 3 and 3a (0 until InitGlobals first runs).
    Integer gintYearProjection = 0;  // years projected
    Integer gintNbProduct = 0;       // products or services, two per product page: 1 to 10
    Integer gintDifAdvertising = 0;  // advertising media
    Integer gintNbSegment = 0;       // market segments
    Integer gintNbDifMarket = 0;     // target markets
    Integer gintStartMonth = 0;      // first month (or month the fiscal year ends), 1 = January

    // Figures carried from page to page. [month position][product page]: cash sales of each
    // product page's products, written by Questions 4 to 4d, read by Question 15.
    std::array<std::array<Long, kProductPages>, kMonthPositions> galngCashSales{};
    // Sales on account, laid out as galngCashSales; read by Question 12.
    std::array<std::array<Long, kProductPages>, kMonthPositions> galngSalesOnAccount{};
    std::array<Long, kMonthPositions> galngAccountReceivable{};  // collected on account (Q15)
    std::array<Long, kMonthPositions> galngTotalAdvertising{};   // advertising cost (Q9)
    std::array<std::string, kMonthPositions> gasEndofInventory{};  // end inventory (Q15e)
    std::array<std::string, kNamedRows> gasTargetMarket{};  // target market names (Question 6)
    std::array<std::string, kNamedRows> gasStatistic{};     // customer statistic names (Question 8)
    std::string gsTotalAmount;  // total of the sources of capital, as shown (Question 10)
    std::string gsTotalCost;    // total of the uses of capital, as shown (Question 11)
    std::string gsInventory;    // a new business's end inventory of its first year (Q15e)
};

// The session state of this run.
SessionState& state();

// Puts every value back to its program-start value (for tests and a fresh start).
void resetSessionState();

// Resets the plan's answers to their defaults; leaves the page references, the current
// question, the session identity, the business type and year, gbExit and the field rules
// untouched. The first form resets `s`, the second the session state.
void InitGlobals(SessionState& s);
void InitGlobals();

} // namespace core
