#pragma once
// The values that design properties carry: colours (#RRGGBB or a system colour name), fonts
// (FAMILY,POINTS[,bold]) and text alignment. Each parser gives nothing for a malformed value.
#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace platform {

// The system colours the pages use: the window background of input fields, its text, and the
// face and text of buttons (locked and example fields take the button face).
enum class SystemColour { Window, WindowText, ButtonFace, ButtonText };

// The colour the running style gives to a system colour.
QColor systemColour(SystemColour colour);

std::optional<QColor> parseDesignColour(const QString& value);
std::optional<QFont> parseDesignFont(const QString& value);
std::optional<Qt::Alignment> parseDesignAlignment(const QString& value);   // horizontal only

} // namespace platform
