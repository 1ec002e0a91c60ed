#pragma once
// Fixed texts of the frame: the regional-settings message and the build-information box.
#include <QDate>
#include <QString>

namespace shell {

// Shown, titled "Wizard", when the system language is not English (United States).
QString regionalSettingsMessage();

// The build-information box: version numbers and the executable's last-modified date
// ("d mmm yyyy"; an invalid date leaves it empty).
QString buildInformation(int major, int minor, int revision, const QDate& modified);

} // namespace shell
