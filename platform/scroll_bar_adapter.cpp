/*
 * Adapts a QScrollBar to a control. attach forwards value changes to Control::changed and thumb
 * drags to Control::scrolled. The other scroll calls pass straight to the bar.
 */
#include "platform/scroll_bar_adapter.h"

#include "platform/control.h"

#include <QScrollBar>

namespace platform {

ScrollBarAdapter::ScrollBarAdapter(QScrollBar* bar) : WidgetAdapter(bar), bar_(bar)
{
}

void ScrollBarAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    QObject::connect(bar_, &QScrollBar::valueChanged, &control, &Control::changed);
    QObject::connect(bar_, &QScrollBar::sliderMoved, &control, &Control::scrolled);
}

int ScrollBarAdapter::scrollValue() const
{
    return bar_->sliderPosition();   // the value, or where the thumb is being dragged
}

void ScrollBarAdapter::setScrollSteps(int small, int large)
{
    // The small step is one arrow click; the large step is a click in the trough.
    bar_->setSingleStep(small);
    bar_->setPageStep(large);
}

} // namespace platform
