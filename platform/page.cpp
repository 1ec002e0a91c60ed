/*
 * Builds a page from its design and then handles its keyboard behaviour and reports its
 * activation. fromDesign loads the design. DesignLoader creates each control under its container,
 * links each control's references by "name" or "name(index)" once all controls exist, and installs
 * the page's event filter on the page and its child widgets. registerControl keeps the page's
 * lookups in step: the ordered control list, the name and index map, each control's design record,
 * array elements and the widget-to-control map. loadElement adds array elements at run time by
 * copying the lowest element. eventFilter handles each key once, where it arrived, trying access
 * keys, Enter, Escape, Tab and arrow keys in turn.
 */
#include "platform/page.h"

#include "core/runtime_error.h"
#include "platform/control.h"
#include "platform/control_factory.h"
#include "platform/control_site.h"
#include "platform/design.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace platform {

namespace {


// The page that last became active: a page that is activated again after a message box or
// another application had the focus is still the same active page.
QPointer<Page>& lastActivePage()
{
    // A QPointer, so a destroyed page leaves it null rather than dangling.
    static QPointer<Page> page;
    return page;
}

QChar accessKeyOfCaption(const QString& caption)
{
    // "&&" is a literal ampersand and is skipped by the extra ++i; for "Save && &Quit" the result
    // is 'Q'. A trailing '&' never counts, because i + 1 must stay inside the string.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return QChar();
}

[[noreturn]] void noSuchElement(const QString& what)
{
    throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange, what.toStdString());
}

} // namespace

// Builds a page's controls from its design, in design order.
class DesignLoader {
public:
    static void build(Page& page)
    {
        const Design& design = *page.design_;
        page.setWindowTitle(design.caption);
        // The design size is in twips; integer division converts it to whole pixels and fixes the
        // page at that size.
        if (design.size)
            page.setFixedSize(design.size->width() / kTwipsPerPixel, design.size->height() / kTwipsPerPixel);
        for (const DesignControl& record : design.controls) {
            if (record.kind == ControlKind::MenuItem)
                throw core::RuntimeError(core::ErrorNumber::TypeMismatch,
                                         QStringLiteral("design %1, line %2: menu items belong to the frame's menu bar")
                                             .arg(page.formName()).arg(record.line).toStdString());
            // find only sees controls already registered, so a container must come before its
            // contents in the design; an unknown container name gives nullptr, and the control is
            // then placed on the page.
            Control* container = record.containerName.isEmpty()
                ? nullptr : page.find(record.containerName, record.containerIndex);
            QWidget* parent = container ? container->widget() : &page;
            Control* control = ControlFactory::create(record, container, parent, &page, page.site_.get());
            page.registerControl(control, record);
        }
        // Linking runs after every control exists, so a reference may name a control that comes
        // later in the design.
        for (Control* control : std::as_const(page.controls_))
            ControlFactory::link(control, *page.designs_.value(control), [&page](const QString& reference) {
                // "Opt(3)": left gives "Opt", mid gives "3)", chopped(1) gives "3" and toInt gives
                // 3.
                const qsizetype open = reference.indexOf(QLatin1Char('('));
                if (open < 0)
                    return page.find(reference);
                return page.find(reference.left(open), reference.mid(open + 1).chopped(1).toInt());
            });
        // watchKeys covers only widgets that exist at this point, which is why loadElement
        // installs the filter again on each new element.
        page.watchKeys(&page);
    }
};

std::unique_ptr<Page> Page::fromDesign(const QString& formName)
{
    std::unique_ptr<Page> page(new Page(formName));
    page->design_ = std::make_shared<const Design>(loadDesign(formName));
    DesignLoader::build(*page);
    return page;
}

Page::Page(const QString& formName) : formName_(formName), site_(std::make_unique<ControlSite>(this))
{
}

Page::~Page()
{
    site_->setClosing();
    // The controls go before their widgets, so that no event reaches a half-destroyed page.
    const QList<Control*> controls = controls_;
    // Emptying the lookups before deleting means that a controlOf or find made during the
    // deletions finds no control.
    controls_.clear();
    byName_.clear();
    widgetControls_.clear();
    qDeleteAll(controls);
}

QString Page::caption() const
{
    return windowTitle();
}

QSize Page::sizeHint() const
{
    // A page fixed by its design reports that size; any other page reports the default hint.
    return minimumSize() == maximumSize() ? minimumSize() : QWidget::sizeHint();
}

void Page::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

size_t qHash(const ControlKey& key, size_t seed) noexcept
{
    // Case folding makes names that differ only in letter case hash alike; the +1 makes the
    // unindexed value -1 contribute 0.
    size_t hash = seed ^ size_t(key.index + 1);
    for (const QChar c : key.name)
        hash = hash * 31 + c.toCaseFolded().unicode();
    return hash;
}

Control* Page::find(const QString& name, int index) const
{
    return byName_.value(ControlKey{name, index});
}

void Page::registerControl(Control* control, const DesignControl& design)
{
    controls_.append(control);
    // QHash insert replaces an earlier control with the same name and index, while controls_ keeps
    // both.
    byName_.insert(ControlKey{control->name(), control->index()}, control);
    designs_.insert(control, &design);
    // Only array elements (index 0 and up) join arrays_, keyed by name alone; first() in
    // loadElement relies on this map keeping its elements in index order.
    if (control->index() >= 0)
        arrays_[ControlKey{control->name()}].insert(control->index(), control);
    if (control->widget())
        widgetControls_.insert(control->widget(), control);
}

Control* Page::controlOf(const QWidget* widget) const
{
    // Walks up from the widget, so a widget inside a control maps to that control; the walk stops
    // at the page.
    for (; widget && widget != this; widget = widget->parentWidget())
        if (Control* control = widgetControls_.value(widget))
            return control;
    return nullptr;
}

Control* Page::loadElement(const QString& arrayName, int index, Control* container)
{
    const auto array = arrays_.find(ControlKey{arrayName});
    if (array == arrays_.end() || array->isEmpty())
        noSuchElement(QStringLiteral("%1 is not a control array").arg(arrayName));
    if (index < 0 || array->contains(index))
        noSuchElement(QStringLiteral("%1(%2) is already loaded").arg(arrayName).arg(index));
    const Control* original = array->first();   // the lowest element
    const DesignControl& originalDesign = *designs_.value(original);
    DesignControl record = originalDesign;
    record.index = index;
    // These properties are not carried over to the new element.
    for (const DesignProperty property : {DesignProperty::Hidden, DesignProperty::Selected, DesignProperty::Tag,
                                          DesignProperty::Default, DesignProperty::Cancel, DesignProperty::Accessible})
        record.properties.remove(property);
    // The new element takes its caption, font, colours, tip, maximum length and its locked,
    // enabled and tab stop state from the original below, as they are now: building them from
    // the design first would only be overwritten.
    for (const DesignProperty property :
         {DesignProperty::Font, DesignProperty::Fore, DesignProperty::Back, DesignProperty::ToolTip,
          DesignProperty::MaxLength, DesignProperty::Locked, DesignProperty::Disabled, DesignProperty::NoTabStop})
        record.properties.remove(property);
    record.text.clear();
    if (!container)
        container = original->container();
    QWidget* parent = container ? container->widget() : this;
    Control* control = ControlFactory::create(record, container, parent, this, site_.get());
    // The state is copied after creation; the element then starts hidden, whatever the original
    // shows.
    control->copyStateFrom(*original);
    control->setVisible(false);
    // The original's design record is stored, because the local copy dies when this function
    // returns; later linking and loading read the record through designs_.
    registerControl(control, originalDesign);
    if (control->widget())
        watchKeys(control->widget());
    return control;
}

void Page::setKeyFilter(KeyFilter filter)
{
    keyFilter_ = std::move(filter);
}

void Page::watchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
    // Child widgets that are windows of their own are skipped; receivesKeyFirst rejects them as
    // well.
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (!child->isWindow())
            child->installEventFilter(this);
}

// A key event reaches the focused widget first and then, when ignored, its parents; the page
// handles it once, where it arrived. A page that gives no control the focus at load holds the
// focus itself: its keys arrive at the page.
bool Page::receivesKeyFirst(const QWidget* widget) const
{
    if (widget->window() != window())
        return false;
    // A widget that can take focus is where key events arrive first; a NoFocus widget qualifies
    // only if it is the page and no widget inside the page holds the focus.
    if (widget->focusPolicy() != Qt::NoFocus)
        return true;
    const QWidget* focused = QApplication::focusWidget();
    return widget == this && !(focused && focused != this && isAncestorOf(focused));
}

// Alt with a character is an access key. One that reaches a control was answered by no enabled
// button (a disabled Back, a letter no caption carries): a text box would type it over the
// selected answer, so it goes nowhere.
bool Page::isUnansweredAccessKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Only printable text counts, so Alt with a non-printing key is passed on.
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !event->text().isEmpty()
        && event->text().at(0).isPrint();
}

// The letter or digit of Alt+key (Ctrl not held); none for any other key.
QChar Page::accessKeyOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    // Qt's key codes for A–Z and 0–9 equal their uppercase character codes, so QChar(key) is the
    // uppercase letter or the digit.
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier) || !letterOrDigit)
        return QChar();
    return QChar(key);
}

bool Page::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && receivesKeyFirst(widget)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::ShortcutOverride) {
                // The page's buttons answer their access keys before the frame's menus do
                // ("&Finish" before "&File"): the key comes to the page as a key press.
                if (accessKeyButton(accessKeyOf(key))) {
                    // Accepting ShortcutOverride makes Qt send the key as a key press instead of
                    // firing the menu shortcut.
                    event->accept();
                    return true;
                }
                return QWidget::eventFilter(watched, event);
            }
            // The installed key filter gets the first say on presses and releases alike; returning
            // true stops the event.
            if (keyFilter_ && keyFilter_(key))
                return true;
            // The order matters: a button's access key first, then swallowing an unanswered Alt
            // key, then Tab, Enter, Escape and arrows.
            if (type == QEvent::KeyPress
                && (pressAccessKey(accessKeyOf(key)) || isUnansweredAccessKey(key) || handleNavigationKey(key)))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Page::handleNavigationKey(QKeyEvent* event)
{
    // Removing the keypad modifier lets keypad Enter and keypad arrows count as keys without
    // modifiers.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    Control* current = controlOf(focusWidget());
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Shift+Tab may arrive as Backtab or as Tab with Shift; both move backward.
        focusNext(event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (modifiers != Qt::NoModifier)
            return false;
        // A focused command button takes Enter itself; otherwise the first default control, in
        // design order, that is visible on the page.
        Control* button = current && current->kind() == ControlKind::CommandButton ? current : nullptr;
        for (Control* control : std::as_const(controls_))
            if (!button && control->isDefault() && control->widget()->isVisibleTo(this))
                button = control;
        // With no usable button the key is not handled and travels on.
        if (!button || !button->widget()->isEnabled())
            return false;
        static_cast<QAbstractButton*>(button->widget())->click();
        return true;
    }
    case Qt::Key_Escape:
        // The first cancel control in design order that is enabled and visible is clicked.
        for (Control* control : std::as_const(controls_))
            if (control->isCancel() && control->widget()->isEnabled() && control->widget()->isVisibleTo(this)) {
                static_cast<QAbstractButton*>(control->widget())->click();
                return true;
            }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        // Arrow keys are handled only while an option button has the focus.
        if (modifiers != Qt::NoModifier || !current || current->kind() != ControlKind::OptionButton)
            return false;
        moveWithinOptionGroup(current, event->key() == Qt::Key_Up || event->key() == Qt::Key_Left);
        return true;
    default:
        return false;
    }
}

bool Page::canTabTo(const Control* control) const
{
    const QWidget* widget = control->widget();
    if (!widget || !control->tabStop() || !(widget->focusPolicy() & Qt::TabFocus)
        || !widget->isVisibleTo(this) || !widget->isEnabled())
        return false;
    // An unselected option is no Tab stop when another option in its group is selected, so Tab
    // reaches a group through its selected option; with none selected, every option is a stop.
    if (control->kind() == ControlKind::OptionButton && !control->value())
        for (const Control* option : site_->optionGroup(control->container()))
            if (option->value())
                return false;
    return true;
}

void Page::focusNext(bool backward)
{
    const QList<Control*>& order = site_->tabOrder();
    const int count = int(order.size());
    if (count == 0)
        return;
    const Control* current = controlOf(focusWidget());
    // With no focused control the start is placed just outside the list, so the first step lands
    // on 0 going forward ((-1 + 1) % 4) or on count - 1 going backward ((4 + 3) % 4 = 3).
    int position = current ? int(order.indexOf(const_cast<Control*>(current))) : (backward ? count : -1);
    // At most count steps are tried; if no control can take the focus, the focus stays where it
    // is.
    for (int step = 0; step < count; ++step) {
        position = (position + (backward ? count - 1 : 1)) % count;
        if (canTabTo(order[position])) {
            order[position]->widget()->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

void Page::moveWithinOptionGroup(Control* option, bool backward)
{
    QList<Control*> group;
    for (Control* candidate : site_->optionGroup(option->container()))
        if (candidate == option || (candidate->widget()->isEnabled() && candidate->widget()->isVisibleTo(this)))
            group.append(candidate);
    const int count = int(group.size());
    // For a group [A, B, C]: forward from C gives (2 + 1) % 3 = 0, which is A; backward from A
    // gives (0 + 2) % 3 = 2, which is C.
    const int next = (int(group.indexOf(option)) + (backward ? count - 1 : 1)) % count;
    group[next]->widget()->setFocus(Qt::TabFocusReason);
    // Moving with an arrow key selects the option as well as focusing it.
    group[next]->setValue(true);
}

Control* Page::accessKeyButton(QChar key) const
{
    if (key.isNull())
        return nullptr;
    const QChar wanted = key.toUpper();
    for (Control* control : std::as_const(controls_)) {
        const QWidget* widget = control->widget();
        if (control->kind() == ControlKind::CommandButton && accessKeyOfCaption(control->caption()) == wanted
            && widget->isEnabled() && widget->isVisibleTo(this))
            return control;
    }
    return nullptr;
}

bool Page::pressAccessKey(QChar key)
{
    Control* button = accessKeyButton(key);
    if (!button)
        return false;
    QWidget* widget = button->widget();
    // The button takes the focus only if it accepts Tab focus; it is clicked either way.
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->setFocus(Qt::ShortcutFocusReason);
    static_cast<QAbstractButton*>(widget)->click();
    return true;
}

void Page::noteActivated()
{
    // Repeated activation of the same page does not emit activated() again.
    if (lastActivePage() == this)
        return;
    lastActivePage() = this;
    emit activated();
}

void Page::followSubWindow()
{
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Each sub-window is connected once; followedSubWindow_ remembers the last one.
    if (!window || window == followedSubWindow_)
        return;
    followedSubWindow_ = window;
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                if ((newState & Qt::WindowActive) && !(oldState & Qt::WindowActive))
                    noteActivated();
            });
}

bool Page::event(QEvent* event)
{
    // Reparenting is when the page may enter a new MDI sub-window.
    if (event->type() == QEvent::ParentChange)
        followSubWindow();
    return QWidget::event(event);
}

void Page::changeEvent(QEvent* event)
{
    // Covers a page that is itself a top-level window; pages inside sub-windows are reported
    // through followSubWindow.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        noteActivated();
    QWidget::changeEvent(event);
}

void Page::closeEvent(QCloseEvent* event)
{
    // aboutToClose is emitted before the site is marked closing, and the close is always accepted.
    emit aboutToClose();
    site_->setClosing();
    event->accept();
}

} // namespace platform
