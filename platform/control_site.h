#pragma once
// What the controls of one page share: the tab order (every control with a widget, by tab
// index), the control that last took the focus, and whether the page is closing (a closing
// page reports no focus changes).
#include <QList>
#include <QPointer>

namespace platform {

class Control;

class ControlSite {
public:
    ControlSite() = default;
    ControlSite(const ControlSite&) = delete;
    ControlSite& operator=(const ControlSite&) = delete;

    void append(Control* control);       // last in the tab order
    void remove(Control* control);
    const QList<Control*>& tabOrder() const { return tabOrder_; }
    int tabIndexOf(const Control* control) const;
    void moveInTabOrder(Control* control, int index);

    // The option buttons of one container (nullptr: the page itself), in tab order.
    QList<Control*> optionGroup(const Control* container) const;
    // Clears every option of the selected one's container except that one.
    void clearOtherOptions(Control* selected);

    Control* activeControl() const { return active_; }
    void setActiveControl(Control* control) { active_ = control; }

    bool closing() const { return closing_; }
    void setClosing() { closing_ = true; }

private:
    QList<Control*> tabOrder_;
    QPointer<Control> active_;
    bool closing_ = false;
};

} // namespace platform
