#pragma once
// Checking and formatting a typed value against its field rule when the field is left.
#include <string>

namespace core {

// What checking a value gives: the text the field should show and whether the value was
// accepted.
struct FieldCheck {
    std::string text;
    bool ok = true;
};

// Checks `value` against the rule of `fieldIndex` in gaFieldRule. A rejected value is answered
// by a critical message ("Enter a correct value", or the range message naming the bounds as
// the field's format shows them) and replaced by a safe value: "0" for numbers ("#"), "0%" for
// percentages ("0%"), "$0" for amounts (any other format). Free text ("?", "*") and a field
// without a rule are accepted unchanged. The session state is not changed.
FieldCheck checkField(const std::string& value, int fieldIndex);

// checkField for the pages that read the verdict from the session state: sets
// state().gbValueOk to it and returns the text.
std::string ValidateField(const std::string& value, int fieldIndex);

} // namespace core
