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
    Complete,       // a line was there for every key
    EndedEarly,     // the lines ran out before the last key
    Unconvertible,  // a used line's value could not be converted
};

// Reads the lines into the state, one line per key in the form's order, whatever the line
// holds. A line is used only when, in lower case, it contains the key (indexed keys with their
// index and "=", such as "question7=", the dimension and total keys as the bare name, such as
// "gintnbproduct"); its value is the text after its first "=" (empty when it has none). A line
// that does not contain its key is consumed and the value keeps what it held. Flags are
// "True" or "False"; figures are the value's leading number rounded ties to even (0 when there
// is none); dimensions are 16-bit numbers; texts are taken as they are. Reading stops at the
// first value that cannot be converted or when the lines run out; what was read stays.
SavedSessionReading readSavedSessionLines(const std::vector<std::string>& lines, SessionState& s);

} // namespace core
