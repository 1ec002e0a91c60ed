#pragma once
// Filling a page from a page answer file or an example file by the tags of its controls.
#include "platform/form.h"

#include <string>

namespace platform {

// Reads the file's key=value lines in order and, for each, goes through the page's controls
// in their order:
// - an option button whose tag equals the key is selected when the value reads as a number
//   and the button's index is that number less one, or when the value is the button's caption;
// - a text box whose tag equals the key takes the value as its text;
// - a combo box whose tag equals the key selects position value - 1 (from 0), which runs its
//   selection handler even when that position was selected already;
// - every other control is left alone.
// Keys, tags, values and captions are compared exactly; a key that no control carries is
// ignored, and of several lines with one key the last wins. Any failure (a missing file, a
// position outside a combo box's list, a combo box value that is not a number) goes to the
// fatal error report labelled "gInitControl"; the controls filled before it keep their values.
void gInitControl(Form& page, const std::string& path);

} // namespace platform
