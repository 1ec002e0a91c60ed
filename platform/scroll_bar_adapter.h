#pragma once
// Horizontal scroll bars: the value changes when the thumb is released (changed()); while the
// thumb is dragged the value is where the thumb is (scrolled()).
#include "platform/widget_adapter.h"

#include <QScrollBar>

namespace platform {

class ScrollBarAdapter : public WidgetAdapter {
public:
    explicit ScrollBarAdapter(QScrollBar* bar);
    void attach(Control& control, ControlSite* site) override;
    int scrollValue() const override;
    void setScrollValue(int value) override { bar_->setValue(value); }
    int scrollMaximum() const override { return bar_->maximum(); }
    void setScrollRange(int minimum, int maximum) override { bar_->setRange(minimum, maximum); }
    void setScrollSteps(int small, int large) override;

private:
    QScrollBar* bar_;
};

} // namespace platform
