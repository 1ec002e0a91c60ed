#pragma once
// A page built afresh from its design (resources/designs/<form>.design) at every opening: a
// child window of the frame whose caption is its window title, holding its controls.
//
// The design size is the page's client area (8610 x 5775 twips: 574 x 385 pixels), so every
// designed control stays visible; inside the frame the page sits in a sub-window whose title
// bar and border come on top of that.
#include "platform/form.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QKeyEvent;
class QMdiSubWindow;

namespace platform {

class ControlSite;
struct Design;
struct DesignControl;

// A control's name and array index as a page looks its controls up: the name compares and hashes
// without regard to case, so that no lower-case copy is made at every lookup.
struct ControlKey {
    QString name;
    int index = -1;   // -1: a single control (in the table of arrays: the whole array)

    friend bool operator==(const ControlKey& a, const ControlKey& b)
    {
        return a.index == b.index && a.name.compare(b.name, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const ControlKey& key, size_t seed = 0) noexcept;

class Page : public QWidget, public Form {
    Q_OBJECT
public:
    // Builds the page from the embedded design "designs/<formName>.design". Throws
    // core::RuntimeError when the design is missing or malformed.
    static std::unique_ptr<Page> fromDesign(const QString& formName);
    // The page reports no focus changes while it closes or is destroyed.
    ~Page() override;

    // The page's fixed size, from its design: the size it asks of the window that holds it,
    // shown yet or not. (A page put in the window while the window is on screen, as when the
    // page before it opens it, stays hidden until it is shown, and a window's layout leaves a
    // hidden child out of the size it asks.)
    QSize sizeHint() const override;

    QString formName() const override { return formName_; }
    QString caption() const override;
    void setCaption(const QString& caption) override;   // the window title
    QList<Control*> controls() const override { return controls_; }
    Control* find(const QString& name, int index = -1) const override;   // by lookup, not a search

    // Creates element `index` of a control array at run time, like its element 0 (kind,
    // container, size, font, colours, alignment, maximum length), hidden and untagged, placed
    // last in the tab order. `container` nullptr keeps element 0's container. Throws
    // core::RuntimeError when the element exists or there is no such array.
    Control* loadElement(const QString& arrayName, int index, Control* container = nullptr);

    // Sees every key press and release of the page and its children before the focused
    // control. Return true to swallow the event. Shift+Tab arrives as Qt::Key_Backtab.
    using KeyFilter = std::function<bool(QKeyEvent* event)>;
    void setKeyFilter(KeyFilter filter);

    // Moves the focus to the next (or previous) control in tab order, as Tab would: controls
    // that are visible, enabled and tab stops; of a group of option buttons with one selected,
    // only the selected one.
    void focusNext(bool backward = false);

    // Presses the enabled, visible command button whose caption carries this access key
    // ('N' for "&Next >"); false when there is none. The button takes the focus first, as a
    // click would give it.
    bool pressAccessKey(QChar key);
    // The enabled, visible command button whose caption carries this access key; nullptr
    // when there is none.
    Control* accessKeyButton(QChar key) const;

    // The control whose widget (or one of its parts) is `widget`; nullptr when none.
    Control* controlOf(const QWidget* widget) const;

signals:
    void activated();      // the page became the active page (not again after a message box)
    void aboutToClose();

protected:
    explicit Page(const QString& formName);
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DesignLoader;
    // `design` is a line of design_, kept by reference.
    void registerControl(Control* control, const DesignControl& design);
    void watchKeys(QWidget* widget);
    bool receivesKeyFirst(const QWidget* widget) const;
    static QChar accessKeyOf(const QKeyEvent* event);
    static bool isUnansweredAccessKey(const QKeyEvent* event);
    bool handleNavigationKey(QKeyEvent* event);
    bool canTabTo(const Control* control) const;
    void moveWithinOptionGroup(Control* option, bool backward);
    void noteActivated();
    void followSubWindow();

    QString formName_;
    QList<Control*> controls_;
    std::unique_ptr<ControlSite> site_;
    QHash<const QWidget*, Control*> widgetControls_;
    QHash<ControlKey, Control*> byName_;
    QHash<ControlKey, QMap<int, Control*>> arrays_;   // {name, -1} -> elements by index
    // The design the page was built from (shared with the parsed copy, not copied) and the line
    // of each control in it; an element loaded at run time has the line of its original.
    std::shared_ptr<const Design> design_;
    QHash<const Control*, const DesignControl*> designs_;
    QPointer<QMdiSubWindow> followedSubWindow_;
    KeyFilter keyFilter_;
};

} // namespace platform
