#pragma once
// Option buttons that a question label describes (the design's accessible=NAME on each option)
// are heard as one group named by the question: "For what type of business...: Retail, radio
// button, 1 of 5". The group exists for assistive technology only; on screen the options stay
// children of the panel or frame the design puts them in, beside the page's other controls.
// The containers the platform builds (panels, borderless frames) list such a group among their
// children in place of its options; the options name the group as their parent.
#include <QAccessibleWidget>

namespace platform {

// The group of an option button that a label describes; nullptr for any other widget.
QAccessibleInterface* optionGroupOf(QWidget* widget);

// A panel or borderless frame: its child widgets, with described option buttons folded into
// their groups.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* container, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QAccessibleInterface*> children() const;
};

// Serves borderless frames (plain widgets) from now on; calling it again changes nothing.
void useFrameAccessible();

} // namespace platform
