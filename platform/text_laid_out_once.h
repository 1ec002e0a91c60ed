#pragma once
// A scrolling text box given a text longer than it shows lays the text out twice: once across
// its whole width, then again beside the vertical scroll bar that the first layout found it
// needs. Laying it out beside the bar from the start does it once for a long text; a short one
// is laid out again across the whole width, as before.
#include <functional>

class QAbstractScrollArea;

namespace platform {

// Runs `setText`, which gives `box` its text, so that a text longer than the box is laid out
// once. The box keeps its scroll bar policy; its pending resize is delivered first.
void setTextLaidOutOnce(QAbstractScrollArea& box, const std::function<void()>& setText);

} // namespace platform
