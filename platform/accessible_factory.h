#pragma once
// Installing an accessibility factory the first time a kind of widget needs it, so that each
// factory is asked once per widget however many widgets of its kind are made.
#include <QAccessible>

namespace platform {

// Installs `factory` with Qt's accessibility unless it has been installed before; later calls
// with the same factory do nothing. For the GUI thread, where widgets are made.
void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

} // namespace platform
