#include "platform/menu_item.h"

#include "platform/control.h"

namespace platform {

void MenuItem::attach(Control& control, ControlSite*)
{
    QObject::connect(action_, &QAction::triggered, &control, [this, &control](bool checked) {
        // Choosing a check item toggled its mark: put it back as the program set it.
        if (action_->isCheckable())
            action_->setChecked(!checked);
        emit control.clicked();
    });
    if (menu_)
        QObject::connect(menu_, &QMenu::aboutToShow, &control, &Control::aboutToShow);
}

QString MenuItem::caption() const
{
    return action_->isSeparator() ? QStringLiteral("-") : action_->text();
}

void MenuItem::setCaption(const QString& caption)
{
    // A separator is drawn as a line; a text on it would show beside the line.
    const bool separator = caption == QLatin1String("-");
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : caption);
}

void MenuItem::setValue(bool checked)
{
    action_->setCheckable(action_->isCheckable() || checked);
    action_->setChecked(checked);
}

} // namespace platform
