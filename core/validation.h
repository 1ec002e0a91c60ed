#pragma once
// Checking and formatting a typed value against its field rule when the field is left.
#include "core/session_state.h"

#include <string>

namespace core {

// What checking a value gives: the text the field should show, whether the value was accepted
// and, for a rejected value, the message that tells the user why (shown with the critical
// icon under the application title).
struct FieldCheck {
    std::string text;
    bool ok = true;
    std::string message{};  // empty for an accepted value
};

// Checks `value` against `rule`. A rejected value gets the message "Enter a correct value", or
// the range message naming the bounds as the field's format shows them, and is replaced by a
// safe value: "0" for numbers ("#"), "0%" for percentages ("0%"), "$0" for amounts (any other
// format). Free text ("?", "*") is accepted unchanged. Reads and writes no session state and
// shows nothing: the caller shows the message.
FieldCheck checkField(const std::string& value, const FieldRule& rule);

} // namespace core
