#pragma once
// Command buttons, option buttons and check boxes: the caption on the button, the selected
// state, and what the page hears as a click. An option button that becomes selected clears
// the other options of its container and is clicked, whoever selected it; a check box is
// clicked at every change.
#include "platform/control.h"
#include "platform/widget_adapter.h"

#include <QAbstractButton>

namespace platform {

class ButtonAdapter : public WidgetAdapter {
public:
    ButtonAdapter(QAbstractButton* button, ControlKind kind);
    void attach(Control& control, ControlSite* site) override;
    QString caption() const override { return button_->text(); }
    void setCaption(const QString& caption) override { button_->setText(caption); }
    std::optional<QString> accessibleName() const override { return withoutAccessKeyMarker(caption()); }
    bool value() const override { return button_->isChecked(); }
    void setValue(bool selected) override;

protected:
    QPalette::ColorRole foreRole() const override;
    QPalette::ColorRole backRole() const override;

private:
    QAbstractButton* button_;
    ControlKind kind_;
};

} // namespace platform
