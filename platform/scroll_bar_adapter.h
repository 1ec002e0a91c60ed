#pragma once
// Horizontal scroll bars: the value changes when the thumb is released (changed()); while the
// thumb is dragged the value is where the thumb is (scrolled()).
#include "platform/widget_adapter.h"

class QScrollBar;

namespace platform {

class ScrollBarAdapter : public WidgetAdapter {
public:
    explicit ScrollBarAdapter(QScrollBar* bar);
    void attach(Control& control, ControlSite* site) override;
    int scrollValue() const override;
    void setScrollValue(int value) override;
    int scrollMaximum() const override;
    void setScrollRange(int minimum, int maximum) override;
    void setScrollSteps(int small, int large) override;

private:
    QScrollBar* bar_;
};

} // namespace platform
