/*
 * Splits a heading before its last " (", or else before a trailing four-digit year; any other
 * heading stays on one line.
 */
#include "mainapp/heading_lines.h"

#include <algorithm>

namespace mainapp {

QStringList headingLines(const std::string& heading)
{
    const QString text = QString::fromStdString(heading);
    qsizetype split = text.lastIndexOf(QStringLiteral(" ("));
    if (split < 0) {
        split = text.lastIndexOf(QLatin1Char(' '));
        const QString year = text.mid(split + 1);
        if (year.size() != 4
            || !std::all_of(year.begin(), year.end(), [](QChar c) { return c.isDigit(); }))
            split = -1;
    }
    // A split at position 0 would leave an empty first line, so such a heading stays whole.
    if (split <= 0)
        return {text};
    return {text.left(split), text.mid(split + 1)};
}

} // namespace mainapp
