#pragma once
// Facts and services of the operating system the wizard uses.
#include <QSize>
#include <QString>

#include <string>

namespace platform {

// Language identifier from a POSIX locale name: empty, "C", "POSIX" and "en_US*" give 1033;
// any other language its own identifier (1031 for de_DE, 1036 for fr_FR, 2057 for en_GB...).
int languageIdFromLocale(const std::string& locale);

// The system language: LC_ALL, else LC_MESSAGES, else LANG.
int systemLanguageId();

// The screen size in twips (15 twips a pixel).
QSize screenSizeTwips();

// The per-user settings store: application name, section and key; empty when absent.
QString settingsValue(const QString& application, const QString& section, const QString& key);
void setSettingsValue(const QString& application, const QString& section, const QString& key,
                      const QString& value);

} // namespace platform
