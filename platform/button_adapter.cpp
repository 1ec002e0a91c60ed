/*
 * Connects a Qt button's signals to its Control's clicked signal in a way that depends on the kind
 * given at construction. It also picks the palette roles that the control's colours apply to.
 */
#include "platform/button_adapter.h"

#include "platform/control_site.h"

#include <QAbstractButton>

namespace platform {

ButtonAdapter::ButtonAdapter(QAbstractButton* button, ControlKind kind)
    : WidgetAdapter(button), button_(button), kind_(kind)
{
}

void ButtonAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    switch (kind_) {
    case ControlKind::OptionButton:
        // The connection's context is the control, so it ends with the control. Other options are
        // cleared before clicked is emitted.
        QObject::connect(button_, &QAbstractButton::toggled, &control, [&control, site](bool selected) {
            // Losing the selection is no click.
            if (!selected)
                return;
            if (site)
                site->clearOtherOptions(&control);
            emit control.clicked();
        });
        break;
    case ControlKind::CheckBox:
        QObject::connect(button_, &QAbstractButton::toggled, &control, &Control::clicked);
        break;
    default:
        // Command buttons and any other kinds hear only QAbstractButton::clicked, not programmatic
        // changes of state.
        QObject::connect(button_, &QAbstractButton::clicked, &control, &Control::clicked);
        break;
    }
}

void ButtonAdapter::setValue(bool selected)
{
    // A button that cannot be checked ignores the value.
    if (button_->isCheckable())
        button_->setChecked(selected);
}

QPalette::ColorRole ButtonAdapter::foreRole() const
{
    // Command buttons take their colours from the button roles; every other kind takes them from
    // the window roles.
    return kind_ == ControlKind::CommandButton ? QPalette::ButtonText : QPalette::WindowText;
}

QPalette::ColorRole ButtonAdapter::backRole() const
{
    return kind_ == ControlKind::CommandButton ? QPalette::Button : QPalette::Window;
}

} // namespace platform
