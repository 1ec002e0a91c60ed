/*
 * Looks up a form's controls by name, ignoring case, by scanning controls() in its order, so for
 * duplicates the first control in design order wins.
 */
#include "platform/form.h"

#include <algorithm>

namespace platform {

Control* Form::find(const QString& name, int index) const
{
    for (Control* control : controls())
        if (control->index() == index && control->name().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

QList<Control*> Form::array(const QString& name) const
{
    QList<Control*> elements;
    // Plain controls (index -1) are excluded, and the elements are sorted by index whatever their
    // order in controls().
    for (Control* control : controls())
        if (control->index() >= 0 && control->name().compare(name, Qt::CaseInsensitive) == 0)
            elements.append(control);
    std::sort(elements.begin(), elements.end(),
              [](const Control* a, const Control* b) { return a->index() < b->index(); });
    return elements;
}

} // namespace platform
