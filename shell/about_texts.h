#pragma once
// The fixed texts of the About box. Line breaks are CR LF, as the wizard's texts have them; the box
// shows them as Qt line breaks.
#include <QString>

namespace shell {

// "Version " + major + "." + minor + " (" + revision + ")", each in decimal: "Version 8.0 (2)".
QString aboutVersionLine(int major, int minor, int revision);

// The three-line copyright notice: the year, the publisher, the reservation of rights.
QString copyrightNotice();

// The maker named in the copyright notice and the other-products message.
inline constexpr char kPublisher[] = "Tellmark, Inc.";

} // namespace shell
