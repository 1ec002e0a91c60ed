#include "platform/pending_resize.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace platform {

namespace {

void deliverOwn(QWidget& widget)
{
    if (!widget.testAttribute(Qt::WA_PendingResizeEvent))
        return;
    // The same event Qt sends at the first show, which then sends none.
    QResizeEvent resize(widget.size(), QSize());
    QCoreApplication::sendEvent(&widget, &resize);
    widget.setAttribute(Qt::WA_PendingResizeEvent, false);
}

} // namespace

void deliverPendingResize(QWidget& widget)
{
    deliverOwn(widget);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        deliverOwn(*child);
}

} // namespace platform
