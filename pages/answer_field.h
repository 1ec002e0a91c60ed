#pragma once
// One input field of a question page as the common page behaviour sees it: the control, the
// entry of its rule in gaFieldRule, and what happens when the user leaves it.
namespace platform {
class Control;
}

namespace pages {

// Which texts of a field show red in the answers view.
enum class NegativeMark {
    None,          // never (names and free text)
    Minus,         // a text holding "-"
    MinusOrParen,  // a text holding "-", or "(" when the user leaves the field (restoring tests "-")
};

struct FieldBehaviour {
    bool validate = true;                      // checked against its rule when the user leaves it
    NegativeMark negative = NegativeMark::None;
};

struct AnswerField {
    platform::Control* control = nullptr;
    int fieldIndex = 0;                        // its entry in gaFieldRule
    FieldBehaviour behaviour;
};

} // namespace pages
