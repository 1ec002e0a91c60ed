#pragma once
// The part of a Control that depends on its kind, chosen once when the control is created:
// one adapter for each family of widgets, one for the kinds without a widget and one for menu
// items. What a kind does not have answers as nothing: no list, no scroll value, no check.
#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace platform {

class Control;
class ControlSite;

class ControlAdapter {
public:
    ControlAdapter() = default;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;
    virtual ~ControlAdapter() = default;

    // Sends the widget's (or action's) signals as `control`'s and lets `control` watch the
    // events of the widget and of its parts that take the focus or the mouse.
    virtual void attach(Control& control, ControlSite* site) = 0;

    virtual QWidget* widget() const { return nullptr; }
    virtual QAction* action() const { return nullptr; }
    virtual QMenu* menu() const { return nullptr; }

    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual QString toolTip() const = 0;
    virtual void setToolTip(const QString& tip) = 0;
    // The name assistive technology reads for a control that names itself (buttons, labels,
    // panels); none: the control is named by the label that describes it.
    virtual std::optional<QString> accessibleName() const { return std::nullopt; }

    virtual QColor foreColor() const { return QColor(); }
    virtual void setForeColor(const QColor&) {}
    virtual QColor backColor() const { return QColor(); }
    virtual void setBackColor(const QColor&) {}

    // Kinds that cannot be read-only, limited or pressed keep what they were told.
    virtual bool locked() const { return locked_; }
    virtual void setLocked(bool locked) { locked_ = locked; }
    virtual int maxLength() const { return maxLength_; }
    virtual void setMaxLength(int length) { maxLength_ = length; }
    virtual bool pressed() const { return pressed_; }
    virtual void setPressed(bool pressed) { pressed_ = pressed; }
    // Panels: heard as a toggle button, checked or not, named `name`; other kinds ignore it.
    virtual void setToggleState(bool, const QString&) {}
    virtual QPixmap picture() const { return QPixmap(); }
    virtual void setPicture(const QPixmap&) {}

    virtual bool value() const { return false; }
    virtual void setValue(bool) {}

    // Lists: positions from 0. setListIndex is given a position inside the list, or -1.
    virtual int listIndex() const { return -1; }
    virtual void setListIndex(int index);       // throws: the kind has no list
    virtual int listCount() const { return 0; }
    virtual QString listItemText(int index) const;
    virtual void addListItem(const QString&, const std::optional<QPixmap>&, int) {}
    virtual int listItemData(int index) const;  // throws: the kind keeps no numbers

    virtual void addImage(const QString&, const QPixmap&) {}
    virtual QPixmap image(const QString&) const { return QPixmap(); }

    virtual int scrollValue() const { return 0; }
    virtual void setScrollValue(int) {}
    virtual int scrollMaximum() const { return 0; }
    virtual void setScrollRange(int, int) {}
    virtual void setScrollSteps(int, int) {}

    virtual void selectAll() {}

    // A control loaded at run time takes the look of the array's first element, whose
    // adapter is of the same class.
    virtual void copyLookFrom(const ControlAdapter&) {}

private:
    bool locked_ = false;
    bool pressed_ = false;
    int maxLength_ = 0;
};

[[noreturn]] void subscriptOutOfRange();

} // namespace platform
