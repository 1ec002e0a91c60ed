#pragma once
// Checking and formatting a typed value against its field rule when the field is left.
#include <string>

namespace core {

// Checks `value` against the rule of `fieldIndex` in gaFieldRule and returns the text the
// field should show; sets state().gbValueOk. A rejected value is answered by a critical
// message ("Enter a correct value", or the range message naming the bounds as the field's
// format shows them) and replaced by a safe value: "0" for numbers ("#"), "0%" for
// percentages ("0%"), "$0" for amounts (any other format). Free text ("?", "*") and a field
// without a rule are returned unchanged.
std::string ValidateField(const std::string& value, int fieldIndex);

} // namespace core
