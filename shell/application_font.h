#pragma once
// The font the pages are laid out for.

namespace shell {

// Makes the application's font the 8.25-point dialog font. The pages are laid out in twips for
// it: a larger font would crowd the options and labels and push the Introduction's text out of
// its box.
void useDialogFont();

} // namespace shell
