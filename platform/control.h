#pragma once
// One control of a page (or of the frame's menu bar) as the pages see it: kind, name, index,
// tag, caption or text, state, colours, geometry in twips, and the events the pages handle.
// The Qt widget (or, for menu items, the QAction) behind it is reachable for the few things
// that need it.
#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

class QAction;
class QWidget;

namespace platform {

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

// Mouse buttons and modifier state as the page handlers take them: button 1 left, 2 right,
// 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.
struct MouseArgs {
    int button = 1;
    int shift = 0;
    int x = 0;
    int y = 0;
};

class Control : public QObject {
    Q_OBJECT
public:
    ControlKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }     // -1 when the control is not part of an array
    Control* container() const { return container_; }  // nullptr: placed on the page itself

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Caption of labels, buttons, options, frames, menu items; the text of text boxes and
    // combo boxes (the selected item's text); the page's design text for everything else.
    QString caption() const;
    void setCaption(const QString& caption);
    QString text() const { return caption(); }
    void setText(const QString& text) { setCaption(text); }

    bool enabled() const;
    void setEnabled(bool enabled);
    bool locked() const;                // text boxes: read-only
    void setLocked(bool locked);
    bool visible() const;               // as designed/set, whether or not the page is shown
    void setVisible(bool visible);

    QColor foreColor() const;
    void setForeColor(const QColor& color);
    QColor backColor() const;
    void setBackColor(const QColor& color);

    int maxLength() const;              // 0: no limit
    void setMaxLength(int length);

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);        // reorders the page's tab chain
    bool tabStop() const;
    void setTabStop(bool stop);

    QString toolTip() const;
    void setToolTip(const QString& tip);

    // Left, top, width, height in twips, relative to the container (15 twips a pixel).
    QRect twips() const;
    void setTwips(const QRect& rect);

    // Option buttons and check boxes: selected state. Selecting an option button clears the
    // other option buttons of the same container and emits clicked() for the one selected,
    // whether the user or the program selected it.
    bool value() const;
    void setValue(bool selected);

    // Combo boxes: selected position from 0 (-1: none). setListIndex emits clicked() every
    // time, also when the position was already selected; a position outside the list throws
    // core::RuntimeError (subscript out of range).
    int listIndex() const;
    void setListIndex(int index);
    int listCount() const;
    void addItem(const QString& item);

    // Text boxes: selection.
    void selectAll();

    // Panels and picture boxes: the picture, and the panel's pressed look (bevel inset).
    void setPicture(const QPixmap& picture);
    QPixmap picture() const;
    void setPressed(bool pressed);
    bool pressed() const;

    void setFocus();
    bool hasFocus() const;

    QWidget* widget() const { return widget_; }   // nullptr for menu items
    QAction* action() const { return action_; }   // menu items only

signals:
    void clicked();                     // buttons, options (selected), combo selection, menu items
    void changed();                     // text of a text box changed (user or program)
    void gotFocus();
    // The focus moved to another control of the same window; not sent when the window lost
    // activation or a popup (a message box) opened.
    void lostFocus();
    void mouseDown(platform::MouseArgs args);
    void mouseUp(platform::MouseArgs args);
    void doubleClicked();

public:
    Control(ControlKind kind, QString name, int index, Control* container, QWidget* widget,
            QAction* action, QObject* parent);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    ControlKind kind_;
    QString name_;
    int index_;
    Control* container_;
    QString tag_;
    int tabIndex_ = 0;
    bool locked_ = false;
    bool pressed_ = false;
    QWidget* widget_;
    QAction* action_;
};

} // namespace platform
