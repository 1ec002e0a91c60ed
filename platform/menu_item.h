#pragma once
// An item of the frame's menu bar: its caption is the action's text ("-" a separator), its
// value the check mark, which changes only when the program sets it (choosing a checked item
// does not clear it); clicked() is its command and aboutToShow() the opening of the menu it
// opens, if any. An item that once had a check mark keeps its place for one, so that assistive
// technology still reports it as a check item while it is off.
#include "platform/control_adapter.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace platform {

class MenuItem : public ControlAdapter {
public:
    // `menu`: the menu the item opens (its action is `action`), or nullptr for a command.
    MenuItem(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    void attach(Control& control, ControlSite* site) override;
    QAction* action() const override { return action_; }
    QMenu* menu() const override { return menu_; }

    QString caption() const override;
    void setCaption(const QString& caption) override;
    bool enabled() const override { return action_->isEnabled(); }
    void setEnabled(bool enabled) override { action_->setEnabled(enabled); }
    bool visible() const override { return action_->isVisible(); }
    void setVisible(bool visible) override { action_->setVisible(visible); }
    QString toolTip() const override { return action_->toolTip(); }
    void setToolTip(const QString& tip) override { action_->setToolTip(tip); }
    bool value() const override { return action_->isChecked(); }
    void setValue(bool checked) override;

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

} // namespace platform
