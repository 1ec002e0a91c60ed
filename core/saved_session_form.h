#pragma once
// The saved-session form of a session file: the session state that later pages need, as 207
// key=value lines in a fixed order (completion flags, carried figures, plan dimensions, named
// rows and totals).
#include "core/session_state.h"

#include <string>
#include <vector>

namespace core {

inline constexpr int kSavedSessionLineCount = 207;

// The 207 lines of the form for this state (without line ends).
std::vector<std::string> savedSessionLines(const SessionState& s);

enum class SavedSessionReading {
    Complete,         // a line was there for every key: the values were taken
    NotSavedSession,  // the first line does not carry the first key ("Question1="): the file is
                      // some other file, such as an answers form, whatever its length
    EndedEarly,       // the lines ran out before the last key
    Unconvertible,    // a used line's value could not be converted, or is a plan dimension
                      // outside what Questions 3 and 3a can set
};

// The values Questions 3 and 3a can give a plan dimension (both ends included).
struct DimensionRange {
    Integer lowest;
    Integer highest;
};
inline constexpr DimensionRange kYearProjectionRange{1, 5};   // gintYearProjection: "1 Year" to "5 Years"
inline constexpr DimensionRange kProductRange{1, 10};         // gintNbProduct
inline constexpr DimensionRange kCountRange{1, 6};            // gintDifAdvertising, gintNbSegment, gintNbDifMarket
inline constexpr DimensionRange kStartMonthRange{1, 12};      // gintStartMonth

// Reads the lines into the state, one line per key in the form's order, whatever the line
// holds, and takes the values only when the whole reading succeeds: on any other outcome the
// state is left exactly as it was (a half-read file never mixes into the session on hand).
//
// The lines are a saved session only when the first one carries the first key: in lower case
// it contains "question1=". Every saved session the wizard writes begins so; an answers form
// begins with a page caption in brackets ("[Question 1 of 16]") and is refused whatever its
// length. From the second line on the reading is tolerant: a line is used only when, in lower
// case, it contains the key (indexed keys with their index and "=", such as "question7=", the
// dimension and total keys as the bare name, such as "gintnbproduct"); its value is the text
// after its first "=" (empty when it has none). A line that does not contain its key is
// consumed and the value keeps what it held. Flags are "True" or "False"; figures are the
// value's leading number rounded ties to even (0 when there is none); dimensions are 16-bit
// numbers within the ranges above; texts are taken as they are. Reading stops at the first
// value that cannot be converted or lies out of range, or when the lines run out.
SavedSessionReading readSavedSessionLines(const std::vector<std::string>& lines, SessionState& s);

} // namespace core
