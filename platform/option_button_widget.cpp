#include "platform/option_button_widget.h"

#include "platform/accessible_factory.h"
#include "platform/control.h"
#include "platform/option_group_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

namespace {

// What a screen reader learns of an option button: a radio button with its caption, checked or
// not, that can be pressed.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButtonWidget* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutAccessKeyMarker(button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    // The group of options the question names, when a label describes the option.
    QAccessibleInterface* parent() const override
    {
        if (QAccessibleInterface* group = optionGroupOf(button()))
            return group;
        return QAccessibleWidget::parent();
    }

    QStringList actionNames() const override
    {
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    OptionButtonWidget* button() const { return static_cast<OptionButtonWidget*>(widget()); }
};

QAccessibleInterface* optionButtonAccessible(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<OptionButtonWidget*>(object))
        return new OptionButtonAccessible(button);
    return nullptr;
}

} // namespace

OptionButtonWidget::OptionButtonWidget(QWidget* parent) : QRadioButton(parent)
{
    installAccessibleFactoryOnce(optionButtonAccessible);
    setAutoExclusive(false);
}

} // namespace platform
