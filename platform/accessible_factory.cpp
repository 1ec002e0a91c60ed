/*
 * Keeps every factory installed so far in a process-wide list that never shrinks, and installs a
 * factory with Qt only when it is not already listed.
 */
#include "platform/accessible_factory.h"

#include <algorithm>
#include <vector>

namespace platform {

void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    QAccessible::installFactory(factory);
    installed.push_back(factory);
}

} // namespace platform
