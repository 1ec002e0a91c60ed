#pragma once
// The numbers of the string-table texts that the program itself asks for (page designs carry
// their own numbers). Question texts have two wordings: existing business at N, new business
// at N + kNewBusinessWording.

namespace core::strings {

inline constexpr int kNewBusinessWording = 50;

// Question 1.
inline constexpr int kBusinessNameMissing = 15;       // "What is the name of this business?"
inline constexpr int kCurrentYearQuestion = 16;       // "What is the current year of this business?"
inline constexpr int kFirstYearQuestion = kCurrentYearQuestion + kNewBusinessWording;
inline constexpr int kChooseSessionFirst = 5104;      // "Select ''Browse'' to start a new Q and A session, ..."
inline constexpr int kOptionOverwritesSession = 5111; // "By changing that option, the current session will be overwrite. ..."
inline constexpr int kQuestion1AnswersMissing = 5112; // "The saved answers to Question 1 of this plan could not be found, ..."

// Opening a saved session whose Question 1 answer file is missing: two lines of one message.
inline constexpr int kFilesMissing = 5108;            // "Some files or data cannot be found."
inline constexpr int kFilesMaybeMoved = 5109;         // "Maybe these files have been deleted or moved."

// Closing the wizard with a started session.
inline constexpr int kKeepSessionForLater = 5103;     // "Do you want to work on the current Q and A session later ?"
inline constexpr int kSessionWillBeDeleted = 5110;    // "The current session will be deleteted. Continue ?"

// The range message of a rejected value: "<5105> <minimum> <5106> <maximum>".
inline constexpr int kRangeAbove = 5105;              // "Please enter a value greater than"
inline constexpr int kRangeBelow = 5106;              // "and less than"

// Grid column headings: a period name over a month and year.
inline constexpr int kMonthAbbreviationBase = 5200;   // 5201 "Jan - " .. 5212 "Dec - "
inline constexpr int kMonthNameBase = 5212;           // 5213 "January" .. 5224 "December"
inline constexpr int kLastYear = 5225;
inline constexpr int kThisYear = 5226;                // 5227..5231 "Projection" follow
inline constexpr int kYearNameBase = 5231;            // 5232 "Year 1" .. 5236 "Year 5"

} // namespace core::strings

// Texts of the question pages that the main planning application uses to name the plan's
// rows and sections (the existing-business number; the new-business text is 50 further on).
namespace core::strings::plan {

inline constexpr int kExistingBusiness = 10;        // Question 1's options
inline constexpr int kNewBusiness = 11;
inline constexpr int kCashSales = 304;              // "Cash Sales:"
inline constexpr int kSalesOnAccount = 305;         // "Sales on Account:"
inline constexpr int kTotalSegmentSales = 404;      // "Total Sales" / "Total Projected Sales"
inline constexpr int kTargetedPopulation = 603;     // "% of Targeted", then 604 "Population"
inline constexpr int kTargetedPopulation2 = 604;
inline constexpr int kIdentifyingCharacteristic = 704;
inline constexpr int kSpendingIdentifier = 705;
inline constexpr int kSubmissionName = 104;         // "Name:" .. 109 "Telephone:"
inline constexpr int kSourcesOfCapital = 1002;
inline constexpr int kTotalCapital = 1006;          // "Total Amount of required Capital"
inline constexpr int kUsesOfCapital = 1102;
inline constexpr int kTotalCostOfUses = 1112;
inline constexpr int kCurrentAssets = 1202;
inline constexpr int kAccountsReceivable = 1204;
inline constexpr int kInventory = 1205;
inline constexpr int kFixedAssets = 1302;
inline constexpr int kOtherAssets = 1502;
inline constexpr int kCurrentLiabilities = 1602;
inline constexpr int kEquityItems = 1702;
inline constexpr int kReceipts = 1802;
inline constexpr int kBeginningCash = 1803;         // "Beginning Cash Balance "
inline constexpr int kCashSalesReceipt = 1804;      // "Cash Sales"
inline constexpr int kDisbursements = 1902;
inline constexpr int kAdvertising = 1904;

} // namespace core::strings::plan
