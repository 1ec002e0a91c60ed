#pragma once
// The title every window and message box of the main planning application carries.
#include <QString>

namespace mainapp {

inline QString applicationTitle() { return QStringLiteral("Quorvex 8.0"); }

} // namespace mainapp
