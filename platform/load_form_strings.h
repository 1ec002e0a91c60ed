#pragma once
// Retitling: a page's design carries string numbers in place of its texts; at load each number
// is replaced by the text of that number in the session's wording.
#include "platform/form.h"

namespace platform {

// Replaces the caption and, by control kind, the numbers that stand in the design: labels,
// text boxes and option buttons take the number + 50 in the new-business wording; command
// buttons, menu items and panel tool tips always the number itself; other kinds keep their
// text. A text that is not a whole number, or a number the table lacks, stays as it is.
void LoadFormStrings(Form& form);

} // namespace platform
