#pragma once
// One control of a page (or of the frame's menu bar) as the pages see it: kind, name, index,
// tag, caption or text, state, colours, geometry in twips, and the events the pages handle.
// What depends on the kind is done by the control's adapter, chosen when the control is
// created; most of the members below hand their work to it. The Qt widget (or, for menu items,
// the QAction) behind it is reachable for the few things that need it.
#include "platform/control_adapter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace platform {

class ControlSite;

enum class ControlKind {
    Label,
    TextBox,
    OptionButton,
    CommandButton,
    CheckBox,
    ComboBox,
    Frame,        // a frame or container, with or without border
    PictureBox,
    Panel,        // a three-dimensional panel: picture, tool tip, pressed look, mouse events
    RichTextBox,
    ListView,
    ImageList,
    HScrollBar,
    FileDialog,
    MenuItem,
};

// The kind's name as written in design files ("TextBox").
QString kindName(ControlKind kind);

// A caption as assistive technology reads it: "&Next >" gives "Next >", "Q&&A" gives "Q&A".
QString withoutAccessKeyMarker(const QString& caption);

// A caption as a screen reader speaks it: each line break a space ("Month 1\r\nJan 2025" reads
// "Month 1 Jan 2025").
QString spokenText(const QString& caption);

// Parts of a name joined as a screen reader speaks them: each without surrounding spaces and
// without the colon that ends it, the empty ones left out, separated by ", " ("Cash Sales:",
// "March 2026" give "Cash Sales, March 2026").
QString joinedName(const QStringList& parts);

// Mouse buttons and modifier state as the page handlers take them: button 1 left, 2 right,
// 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in twips from the control's top left corner.
struct MouseArgs {
    int button = 1;
    int shift = 0;
    int x = 0;
    int y = 0;
};

// What a control is given when it is created besides its adapter.
struct ControlSetup {
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1;                     // -1 when the control is not part of an array
    Control* container = nullptr;       // nullptr: placed on the page itself
    ControlSite* site = nullptr;        // the page's tab order and focus; nullptr for menu items
    QString tag;
    bool isDefault = false;
    bool isCancel = false;
    bool childrenInPixels = false;
};

class Control : public QObject {
    Q_OBJECT
public:
    Control(ControlSetup setup, std::unique_ptr<ControlAdapter> adapter, QObject* parent);
    ~Control() override;

    ControlKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }     // -1 when the control is not part of an array
    Control* container() const { return container_; }  // nullptr: placed on the page itself

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Caption of labels, buttons, options, check boxes, frames, panels, menu items; the text
    // of text boxes, rich-text boxes and combo boxes (the selected item's text); the design
    // text for everything else. Text boxes keep CR LF line breaks as given.
    QString caption() const { return adapter_->caption(); }
    void setCaption(const QString& caption);
    QString text() const { return caption(); }
    void setText(const QString& text) { setCaption(text); }

    // The control's own state, whatever its container's.
    bool enabled() const { return adapter_->enabled(); }
    void setEnabled(bool enabled) { adapter_->setEnabled(enabled); }
    // Text boxes: read-only.
    bool locked() const { return adapter_->locked(); }
    void setLocked(bool locked) { adapter_->setLocked(locked); }
    // As designed or set, whether or not the page is shown.
    bool visible() const { return adapter_->visible(); }
    void setVisible(bool visible) { adapter_->setVisible(visible); }

    QColor foreColor() const { return adapter_->foreColor(); }
    void setForeColor(const QColor& color) { adapter_->setForeColor(color); }
    QColor backColor() const { return adapter_->backColor(); }
    void setBackColor(const QColor& color) { adapter_->setBackColor(color); }

    // Text boxes: at most this many characters typed or pasted (0: no limit). Text set by the
    // program is kept whole, so a formatted amount may be longer than what may be typed.
    int maxLength() const { return adapter_->maxLength(); }
    void setMaxLength(int length) { adapter_->setMaxLength(std::max(0, length)); }

    int tabIndex() const;
    void setTabIndex(int index);        // reorders the page's tab chain
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool stop) { tabStop_ = stop; }

    QString toolTip() const { return adapter_->toolTip(); }
    void setToolTip(const QString& tip);

    // Left, top, width, height in twips, relative to the container (15 twips a pixel).
    QRect twips() const;
    void setTwips(const QRect& rect);
    // The same in pixels: the unit of the children of a picture box with scale=pixels.
    QRect pixels() const;
    void setPixels(const QRect& rect);
    // Picture boxes designed with scale=pixels: their children are placed in pixels.
    bool childrenInPixels() const { return childrenInPixels_; }

    // Option buttons and check boxes: selected state; menu items: the check mark. Selecting
    // an option button clears the other option buttons of the same container and emits
    // clicked() for the one selected, whether the user or the program selected it; selecting
    // the one already selected changes nothing. A check box emits clicked() on every change.
    bool value() const { return adapter_->value(); }
    void setValue(bool selected) { adapter_->setValue(selected); }

    // Combo boxes and list views: selected position from 0 (-1: none). setListIndex emits
    // clicked() every time, also when the position was already selected; a position outside
    // the list throws core::RuntimeError (subscript out of range).
    int listIndex() const { return adapter_->listIndex(); }
    void setListIndex(int index);
    int listCount() const { return adapter_->listCount(); }
    QString listItemText(int index) const;

    // List views: an item with an optional image (a key of the image list given by the
    // design's images=NAME) and a number the page keeps with it.
    void addListItem(const QString& text, const QString& imageKey = QString(), int data = 0);
    int listItemData(int index) const { return adapter_->listItemData(index); }

    // Image lists: pictures by key.
    void addImage(const QString& key, const QPixmap& picture) { adapter_->addImage(key, picture); }
    QPixmap image(const QString& key) const { return adapter_->image(key); }

    // Horizontal scroll bars. changed() is sent when the value changes (by the program, by an
    // arrow or a trough click, or when the thumb is released); scrolled() while the thumb is
    // dragged, when the value is where the thumb is.
    int scrollValue() const { return adapter_->scrollValue(); }
    void setScrollValue(int value) { adapter_->setScrollValue(value); }
    int scrollMaximum() const { return adapter_->scrollMaximum(); }
    void setScrollRange(int minimum, int maximum) { adapter_->setScrollRange(minimum, maximum); }
    void setScrollSteps(int small, int large) { adapter_->setScrollSteps(small, large); }

    // Text boxes: selection.
    void selectAll() { adapter_->selectAll(); }

    // Panels and picture boxes: the picture, and the panel's pressed look (bevel inset).
    void setPicture(const QPixmap& picture) { adapter_->setPicture(picture); }
    QPixmap picture() const { return adapter_->picture(); }
    void setPressed(bool pressed) { adapter_->setPressed(pressed); }
    bool pressed() const { return adapter_->pressed(); }
    // Panels that show one of two states (the completion mark, the example panel): assistive
    // technology hears a toggle button, checked or not, named `name`; each change of the state
    // and of the name is announced.
    void showToggleState(bool checked, const QString& name);

    void setFocus();
    bool hasFocus() const;   // the focused control of its window (whether or not it is active)

    // Command buttons: pressed by Enter (default) or Esc (cancel) anywhere on the page.
    bool isDefault() const { return isDefault_; }
    bool isCancel() const { return isCancel_; }

    // The labels a screen reader announces for this control (the design's accessible=NAME or
    // accessible=NAME,NAME...), in the order given: the control takes their captions as its
    // accessible name, now and at every change of a caption or of a text typed in one of them.
    // One label gives its caption as written; several are joined by ", ", each without the
    // colon that ends it, the empty ones left out ("Product or Service #1, Cash Sales, March
    // 2026"). A control that names itself (a label) adds its own text after theirs. A new list
    // replaces the one before.
    void describeWith(const QList<Control*>& labels);
    // The labels given to describeWith, those still there.
    QList<Control*> accessibleLabels() const;
    // List views: the image list whose pictures the items show (the design's images=NAME).
    void useImages(Control* imageList);

    // A control array element loaded at run time takes `original`'s state: size and place,
    // font, colours, alignment, items, caption, picture, maximum length, enabled and locked
    // state, tab stop, accessible label and image list.
    void copyStateFrom(const Control& original);

    QWidget* widget() const { return adapter_->widget(); }  // nullptr for menu items
    QAction* action() const { return adapter_->action(); }  // menu items only
    QMenu* menu() const { return adapter_->menu(); }        // menu items that open a menu

signals:
    void clicked();                     // buttons, options (selected), combo selection, menu items
    void changed();                     // text of a text box changed (user or program); scroll value
    void scrolled();                    // scroll bar thumb dragged
    void gotFocus();
    // The focus moved to another control of the same window; not sent when the window lost
    // activation or a popup (a message box) opened.
    void lostFocus();
    void mouseDown(platform::MouseArgs args);
    void mouseUp(platform::MouseArgs args);
    void doubleClicked();
    void aboutToShow();                 // menu items that open a menu: about to open

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusIn();
    void focusOut(Qt::FocusReason reason);
    MouseArgs mouseArgs(const QEvent* event) const;
    void updateAccessibleName();

    ControlKind kind_;
    QString name_;
    int index_;
    Control* container_;
    ControlSite* site_;
    QString tag_;
    bool isDefault_;
    bool isCancel_;
    bool childrenInPixels_;
    bool tabStop_ = true;
    bool pressedHere_ = false;          // the last mouse press was on this control itself
    std::unique_ptr<ControlAdapter> adapter_;
    QPointer<Control> imageList_;
    QList<QPointer<Control>> accessibleLabels_;
    QList<QPointer<Control>> describedControls_;
};

} // namespace platform
