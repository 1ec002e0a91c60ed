#pragma once
// The title every window and message box of the main planning application carries: the
// product's title (core/product_title.h).
#include "core/product_title.h"

#include <QString>

namespace mainapp {

inline QString applicationTitle() { return QString::fromLatin1(core::kProductTitle); }

} // namespace mainapp
