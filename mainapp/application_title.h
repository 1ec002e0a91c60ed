#pragma once
// The title every window and message box of the main planning application carries.
#include <QString>

inline QString applicationTitle() { return QStringLiteral("Quorvex 8.0"); }
