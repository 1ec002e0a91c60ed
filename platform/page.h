#pragma once
// A page built afresh from its design (resources/designs/<form>.design) at every opening: a
// child window of the frame whose caption is its window title, holding its controls.
#include "platform/form.h"

#include <QWidget>

#include <functional>
#include <memory>

class QKeyEvent;

namespace platform {

class Page : public QWidget, public Form {
    Q_OBJECT
public:
    // Builds the page from the embedded design "designs/<formName>.design". Throws
    // core::RuntimeError when the design is missing or malformed.
    static std::unique_ptr<Page> fromDesign(const QString& formName);
    ~Page() override;

    QString formName() const override { return formName_; }
    QString caption() const override;
    void setCaption(const QString& caption) override;   // the window title
    QList<Control*> controls() const override { return controls_; }

    // Outer size and position in twips within the frame's client area.
    QSize sizeTwips() const;
    QPoint positionTwips() const;
    void movePositionTwips(const QPoint& topLeft);

    // Creates element `index` of a control array at run time, like its element 0 (kind,
    // container, size, font, colours, alignment, maximum length), hidden and untagged, placed
    // last in the tab order. Throws core::RuntimeError when the element exists.
    Control* loadElement(const QString& arrayName, int index, Control* container = nullptr);

    // Sees every key press and release of the page and its children before the focused
    // control. Return true to swallow the event.
    using KeyFilter = std::function<bool(QKeyEvent* event)>;
    void setKeyFilter(KeyFilter filter);

    // Moves the focus to the next (or previous) control in tab order, as Tab would.
    void focusNext(bool backward = false);

    // Presses the enabled, visible command button whose caption carries this access key
    // ('N' for "&Next >"); false when there is none.
    bool pressAccessKey(QChar key);

signals:
    void activated();      // the page became the active page
    void aboutToClose();

protected:
    explicit Page(const QString& formName);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class DesignLoader;
    QString formName_;
    QList<Control*> controls_;
    KeyFilter keyFilter_;
};

} // namespace platform
