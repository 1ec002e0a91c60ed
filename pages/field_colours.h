#pragma once
// The colours of input fields, the same on every question page: dark blue text (red for a
// negative amount) on the window background while the page shows the user's answers, dark grey
// text on the button face while it shows the example. A computed cell is black on the button
// face.
#include <QColor>

namespace pages {

QColor answerTextColour();        // RGB 0, 0, 192
QColor negativeTextColour();      // RGB 255, 0, 0
QColor exampleTextColour();       // RGB 64, 64, 64
QColor computedTextColour();      // RGB 0, 0, 0: the figure of a computed (locked) cell
QColor answerBackgroundColour();  // the system's window background
QColor exampleBackgroundColour(); // the system's button face
QColor computedBackgroundColour(); // the system's button face

} // namespace pages
