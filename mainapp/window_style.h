#pragma once
// The colours and text styles the main planning application's windows, plan document and
// charts share.
#include <QString>

namespace mainapp::windowstyle {

// The ink of titles and headings: the windows' titles, the plan's headings and the charts' titles.
inline QString headingInk() { return QStringLiteral("#1f3a5f"); }

// The red of negative figures and of what could not be read.
inline QString warningInk() { return QStringLiteral("#c00000"); }

inline QString titleStyle()
{
    return QStringLiteral("font-size: 20pt; font-weight: bold; color: %1;").arg(headingInk());
}

inline QString quietTextStyle() { return QStringLiteral("color: #555555;"); }

} // namespace mainapp::windowstyle
