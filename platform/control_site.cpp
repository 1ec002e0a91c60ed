/*
 * Keeps one page's tab order as a list of control pointers and derives option groups from it. A
 * group is the option buttons that share a container, listed in tab order. clearOtherOptions sets
 * every other member of the selected button's group to false.
 */
#include "platform/control_site.h"

#include "platform/control.h"

namespace platform {

void ControlSite::append(Control* control)
{
    tabOrder_.append(control);
}

void ControlSite::remove(Control* control)
{
    tabOrder_.removeOne(control);
}

int ControlSite::tabIndexOf(const Control* control) const
{
    return int(tabOrder_.indexOf(const_cast<Control*>(control)));
}

void ControlSite::moveInTabOrder(Control* control, int index)
{
    // A control that is not in the list is ignored. The index is clamped after removal: with three
    // others left, 9 puts it last at position 3 and -1 puts it first.
    if (!tabOrder_.removeOne(control))
        return;
    tabOrder_.insert(qBound(0, index, int(tabOrder_.size())), control);
}

QList<Control*> ControlSite::optionGroup(const Control* container) const
{
    QList<Control*> group;
    for (Control* control : tabOrder_)
        if (control->kind() == ControlKind::OptionButton && control->container() == container)
            group.append(control);
    return group;
}

void ControlSite::clearOtherOptions(Control* selected)
{
    for (Control* option : optionGroup(selected->container()))
        if (option != selected)
            option->setValue(false);
}

} // namespace platform
