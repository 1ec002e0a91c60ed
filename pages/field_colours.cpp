/*
 * Gives fixed RGB colours for answer, negative, example and computed text, and takes the
 * backgrounds from the platform's window and button-face system colours, looked up on each call.
 */
#include "pages/field_colours.h"

#include "platform/design_values.h"

namespace pages {

QColor answerTextColour() { return QColor(0, 0, 192); }
QColor negativeTextColour() { return QColor(255, 0, 0); }
QColor exampleTextColour() { return QColor(64, 64, 64); }
QColor computedTextColour() { return QColor(0, 0, 0); }
QColor answerBackgroundColour() { return platform::systemColour(platform::SystemColour::Window); }
QColor exampleBackgroundColour() { return platform::systemColour(platform::SystemColour::ButtonFace); }
QColor computedBackgroundColour() { return platform::systemColour(platform::SystemColour::ButtonFace); }

} // namespace pages
