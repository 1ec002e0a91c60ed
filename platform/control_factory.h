#pragma once
// Creates one control of a page from its design record: the Qt widget of its kind, placed in
// its container, the adapter that serves that kind, and the designed state, colours, font,
// text and flags.
#include "platform/control.h"
#include "platform/design.h"

class QObject;
class QWidget;

namespace platform {

class ControlSite;

class ControlFactory {
public:
    // `parent` is the container's widget (or the page); the control joins `site`'s tab order
    // last. References to other controls (accessible=, images=) are resolved by link().
    static Control* create(const DesignControl& design, Control* container, QWidget* parent,
                           QObject* owner, ControlSite* site);

    // Resolves accessible=NAME,NAME... (the labels a screen reader announces, in order) and
    // images=NAME (a list view's image list); `find` looks a control up by name.
    template <typename Find>
    static void link(Control* control, const DesignControl& design, Find find)
    {
        if (design.has(DesignProperty::Accessible)) {
            QList<Control*> labels;
            for (const QString& name : design.property(DesignProperty::Accessible).split(QLatin1Char(',')))
                if (Control* label = find(name.trimmed()))
                    labels.append(label);
            if (!labels.isEmpty())
                control->describeWith(labels);
        }
        if (design.has(DesignProperty::Images))
            if (Control* images = find(design.property(DesignProperty::Images)))
                control->useImages(images);
    }
};

} // namespace platform
