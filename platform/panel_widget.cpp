/*
 * Draws the panel: the frame's bevel, then the picture and word-wrapped caption centred in the
 * contents, shifted one pixel down and right while pressed. An accessible interface, made by a
 * factory that answers only for PanelWidget objects, reads the toggle state to report a checkable
 * button instead of a border container. setToggleState announces each change of that state.
 */
#include "platform/panel_widget.h"

#include "platform/accessible_factory.h"
#include "platform/option_group_accessible.h"

#include <QAccessible>
#include <QPainter>

namespace platform {

namespace {

class PanelAccessible : public ContainerAccessible {
public:
    explicit PanelAccessible(PanelWidget* panel) : ContainerAccessible(panel, QAccessible::Border) {}

    QAccessible::Role role() const override
    {
        // Any toggle state, checked or not, makes the panel a button; a plain panel keeps the
        // Border role it was built with.
        return panel()->toggleState() ? QAccessible::Button : ContainerAccessible::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ContainerAccessible::state();
        if (const std::optional<bool> checked = panel()->toggleState()) {
            state.checkable = true;
            state.checked = *checked;
        }
        return state;
    }

private:
    PanelWidget* panel() const { return static_cast<PanelWidget*>(widget()); }
};

QAccessibleInterface* panelAccessible(const QString&, QObject* object)
{
    if (auto* panel = qobject_cast<PanelWidget*>(object))
        return new PanelAccessible(panel);
    return nullptr;
}

} // namespace

PanelWidget::PanelWidget(QWidget* parent, bool bordered) : QFrame(parent)
{
    installAccessibleFactoryOnce(panelAccessible);
    setFrameStyle(bordered ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    setLineWidth(1);
}

void PanelWidget::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PanelWidget::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void PanelWidget::setPressed(bool pressed)
{
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (frameShape() != QFrame::NoFrame)
        setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
    update();
}

void PanelWidget::setToggleState(bool checked)
{
    if (toggleState_ == checked)
        return;
    const bool wasToggle = toggleState_.has_value();
    toggleState_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    // Checkable is reported as changed only when a plain panel first becomes a toggle. On a plain
    // panel, setToggleState(false) announces both checked and checkable; a later
    // setToggleState(true) announces only checked.
    changed.checkable = !wasToggle;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PanelWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    QRect area = contentsRect();
    if (pressed_)
        area.translate(1, 1);
    if (!picture_.isNull()) {
        // Logical size, so a high-dpi pixmap is centred at the size it shows: a 32-pixel picture
        // in a 100-pixel area starts 34 pixels in.
        const QSize size = picture_.deviceIndependentSize().toSize();
        const QPoint topLeft(area.left() + (area.width() - size.width()) / 2,
                             area.top() + (area.height() - size.height()) / 2);
        painter.drawPixmap(QRect(topLeft, size), picture_);
    }
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
}

} // namespace platform
