/*
 * Decides from environment variables alone whether a display is reachable, and prints the
 * program's complaint when none is.
 */
#include "core/display_check.h"

#include <cstdio>
#include <cstdlib>

namespace core {

bool graphicalDisplayAvailable()
{
    // A variable that is set but empty still counts.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

bool requireGraphicalDisplay(std::string_view program)
{
    if (graphicalDisplayAvailable())
        return true;
    std::fprintf(stderr,
                 "%.*s needs a graphical display: set DISPLAY (for example run it under xvfb-run) and try again.\n",
                 int(program.size()), program.data());
    return false;
}

} // namespace core
