#pragma once
// What the controls of one page share: the page widget, the tab order (every control with a
// widget, by tab index), the control that last took the focus, and whether the page is closing
// (a closing page reports no focus changes).
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

class Control;

class ControlSite {
public:
    explicit ControlSite(QWidget* page) : page_(page) {}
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

    QWidget* page() const { return page_; }

    // Whether `widget` belongs to the page: focus that moves there stays on the page.
    bool holds(const QWidget* widget) const { return widget && page_ && (widget == page_ || page_->isAncestorOf(widget)); }

    Control* activeControl() const { return active_; }
    void setActiveControl(Control* control) { active_ = control; }

    bool closing() const { return closing_; }
    void setClosing() { closing_ = true; }

private:
    QPointer<QWidget> page_;
    QList<Control*> tabOrder_;
    QPointer<Control> active_;
    bool closing_ = false;
};

} // namespace platform
