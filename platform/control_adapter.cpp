/*
 * Supplies the list members for kinds without a list: setListIndex, listItemText and listItemData
 * each throw a subscript-out-of-range runtime error.
 */
#include "platform/control_adapter.h"

#include "core/runtime_error.h"

namespace platform {

void subscriptOutOfRange()
{
    throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange);
}

void ControlAdapter::setListIndex(int)
{
    subscriptOutOfRange();
}

QString ControlAdapter::listItemText(int) const
{
    subscriptOutOfRange();
}

int ControlAdapter::listItemData(int) const
{
    subscriptOutOfRange();
}

} // namespace platform
