#include "platform/panel_widget.h"

#include <QPainter>

namespace platform {

PanelWidget::PanelWidget(QWidget* parent, bool bordered) : QFrame(parent)
{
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

void PanelWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    QRect area = contentsRect();
    if (pressed_)
        area.translate(1, 1);
    if (!picture_.isNull()) {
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
