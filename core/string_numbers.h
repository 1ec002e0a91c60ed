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
