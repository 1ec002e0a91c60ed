#pragma once
// The colours and text styles the main planning application's windows, plan document and
// charts share.
#include <QString>

namespace mainapp::windowstyle {

// The ink of titles and headings: the windows' titles, the plan's headings and the charts' titles.
inline QString headingInk() { return QStringLiteral("#1f3a5f"); }

// The red of negative figures and of what could not be read.
inline QString warningInk() { return QStringLiteral("#c00000"); }

// The grey of quiet texts: the plan's subtitle and the printed pages' numbers.
inline QString quietInk() { return QStringLiteral("#555555"); }

// The plan's tables: the lines around them, the shade of their heading row and of a total.
inline QString tableRuleInk() { return QStringLiteral("#c5d0de"); }
inline QString headingRowShade() { return QStringLiteral("#e4eaf2"); }
inline QString totalRowShade() { return QStringLiteral("#eef2f7"); }

inline QString titleStyle()
{
    return QStringLiteral("font-size: 20pt; font-weight: bold; color: %1;").arg(headingInk());
}

inline QString quietTextStyle() { return QStringLiteral("color: %1;").arg(quietInk()); }

} // namespace mainapp::windowstyle
