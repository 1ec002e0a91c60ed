#pragma once
// The scroll bars of the scrolling text boxes draw their thumb in a darker shade than their
// track: in the default style the two differ by a few shades of grey, and a reader cannot tell
// how much of a text is hidden, or that any is.

class QScrollBar;

namespace platform {

// Draws `bar`'s thumb distinctly from its track from now on.
void distinguishScrollThumb(QScrollBar& bar);

} // namespace platform
