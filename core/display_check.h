#pragma once
// The check both programs make before they open a window: without a graphical display they
// say so on the standard error and end, instead of failing inside the window system.
#include <string>
#include <string_view>

namespace core {

// Whether a graphical display can be reached: DISPLAY, WAYLAND_DISPLAY, or a Qt platform
// chosen with QT_QPA_PLATFORM (such as offscreen).
bool graphicalDisplayAvailable();

// Writes "<program> needs a graphical display: ..." to the standard error when there is none;
// true when there is one.
bool requireGraphicalDisplay(std::string_view program);

} // namespace core
