#pragma once
// The text styles the main planning application's windows share.
#include <QString>

namespace mainapp::windowstyle {

inline QString titleStyle() { return QStringLiteral("font-size: 20pt; font-weight: bold; color: #1f3a5f;"); }

inline QString quietTextStyle() { return QStringLiteral("color: #555555;"); }

} // namespace mainapp::windowstyle
