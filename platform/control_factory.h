#pragma once
// Creates one control of a page from its design record: the Qt widget of its kind, placed in
// its container, with the designed state, colours, font, text and flags.
#include "platform/design.h"

class QObject;
class QWidget;

namespace platform {

class Control;
class ControlSite;

class ControlFactory {
public:
    // `parent` is the container's widget (or the page); the control joins `site`'s tab order
    // last. References to other controls (accessible=, images=) are resolved by link().
    static Control* create(const DesignControl& design, Control* container, QWidget* parent,
                           QObject* owner, ControlSite* site);

    // Resolves accessible=NAME (the label a screen reader announces) and images=NAME (a list
    // view's image list); `find` looks a control up by name.
    template <typename Find>
    static void link(Control* control, const DesignControl& design, Find find)
    {
        if (design.has(QStringLiteral("accessible")))
            if (Control* label = find(design.property(QStringLiteral("accessible"))))
                describe(control, label);
        if (design.has(QStringLiteral("images")))
            if (Control* images = find(design.property(QStringLiteral("images"))))
                useImages(control, images);
    }

    static void describe(Control* control, Control* label);
    static void useImages(Control* listView, Control* imageList);

    // Gives `copy` the state `original` has now: size and place, font, colours, alignment,
    // caption, maximum length, enabled and locked state, tab stop.
    static void copyState(const Control* original, Control* copy);
};

} // namespace platform
