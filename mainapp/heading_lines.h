#pragma once
// A period's heading on up to two lines, so that where it is narrow it breaks between words and
// never inside one: the year of a month ("September" over "2025"), the date of a period ("Last
// Year" over "(Dec - 2023)"). The tables' column headings and the charts' period labels share it.
#include <QString>
#include <QStringList>

#include <string>

namespace mainapp {

QStringList headingLines(const std::string& heading);

} // namespace mainapp
