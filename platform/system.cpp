/*
 * Gives the primary screen's size in twips, and reads and writes per-user settings in an INI file
 * named after the application. Each settings call opens its own QSettings.
 */
#include "platform/system.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace platform {

QSize screenSizeTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the size is empty; a 1920 x 1080 screen gives 28800 x 16200.
    return screen ? screen->size() * kTwipsPerPixel : QSize();
}

namespace {

// One file per application in the user's configuration folder, one group per section.
QString settingsKey(const QString& section, const QString& key)
{
    // Section "Options" and key "Path" give "Options/Path": key Path in the INI group [Options].
    return section + QLatin1Char('/') + key;
}

} // namespace

QString settingsValue(const QString& application, const QString& section, const QString& key)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    return settings.value(settingsKey(section, key)).toString();
}

void setSettingsValue(const QString& application, const QString& section, const QString& key,
                      const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    settings.setValue(settingsKey(section, key), value);
}

} // namespace platform
