#include "platform/widget_adapter.h"

#include "platform/control.h"

#include <algorithm>

namespace platform {

void WidgetAdapter::attach(Control& control, ControlSite*)
{
    widget_->installEventFilter(&control);
}

bool WidgetAdapter::enabled() const
{
    // The control's own state, whatever its container's.
    return !widget_ || !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void WidgetAdapter::setEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

bool WidgetAdapter::visible() const
{
    // As designed or set, whether or not the page is shown: a widget is hidden by itself only
    // once it was hidden on purpose.
    return !widget_ || !widget_->isHidden() || !widget_->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void WidgetAdapter::setVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

void WidgetAdapter::setToolTip(const QString& tip)
{
    if (widget_)
        widget_->setToolTip(tip);
}

QColor WidgetAdapter::foreColor() const
{
    return widget_ ? widget_->palette().color(QPalette::Active, foreRole()) : QColor();
}

void WidgetAdapter::setForeColor(const QColor& color)
{
    // Disabled controls keep the style's greyed text.
    paint(foreRole(), color, {QPalette::Active, QPalette::Inactive});
}

QColor WidgetAdapter::backColor() const
{
    return widget_ ? widget_->palette().color(QPalette::Active, backRole()) : QColor();
}

void WidgetAdapter::setBackColor(const QColor& color)
{
    paint(backRole(), color, {QPalette::Active, QPalette::Inactive, QPalette::Disabled});
    if (widget_ && backRole() == QPalette::Window)
        widget_->setAutoFillBackground(true);
}

void WidgetAdapter::paint(QPalette::ColorRole role, const QColor& color,
                          std::initializer_list<QPalette::ColorGroup> groups)
{
    if (!widget_)
        return;
    // A colour the widget already holds as its own stays as it is: setting it again would copy
    // the palette, resolve it against the parent's and send it down to the widget's children,
    // all for the same colours (restoring answers colours every field).
    QPalette palette = widget_->palette();
    const bool held = widget_->testAttribute(Qt::WA_SetPalette)
        && std::all_of(groups.begin(), groups.end(), [&palette, role, &color](QPalette::ColorGroup group) {
               return palette.isBrushSet(group, role) && palette.brush(group, role) == QBrush(color);
           });
    if (held)
        return;
    for (QPalette::ColorGroup group : groups)
        palette.setColor(group, role, color);
    widget_->setPalette(palette);
}

void WidgetAdapter::copyLookFrom(const ControlAdapter& original)
{
    QWidget* from = original.widget();
    if (!from || !widget_)
        return;
    widget_->setGeometry(from->geometry());
    // A font or palette the widget resolves to already is not set again: setting it would
    // resolve it anew and send it down to the widget's children for the same result.
    if (from->font() != widget_->font())
        widget_->setFont(from->font());
    if (from->palette() != widget_->palette())
        widget_->setPalette(from->palette());
    widget_->setAutoFillBackground(from->autoFillBackground());
    widget_->setToolTip(from->toolTip());
}

} // namespace platform
