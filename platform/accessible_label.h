#pragma once
// The label that describes a control (the design's accessible=NAME), kept with the control's
// widget so that the widget's accessible interface can name the label to assistive technology:
// the combo box it labels, the group of options whose question it asks.
class QWidget;

namespace platform {

void setAccessibleLabel(QWidget* control, QWidget* label);
// nullptr when the control has none, or its label is gone.
QWidget* accessibleLabel(const QWidget* control);

} // namespace platform
