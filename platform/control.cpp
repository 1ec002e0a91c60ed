#include "platform/control.h"

#include "platform/control_site.h"
#include "platform/panel_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace platform {

namespace {

constexpr int twipsPerPixel = 15;

// Text boxes take at most this many characters typed or pasted; text the program sets is kept
// whole (a validated amount may be longer than what may be typed).
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(int maximum, QObject* parent) : QValidator(parent), maximum_(maximum) {}
    State validate(QString& input, int&) const override
    {
        return input.size() > maximum_ ? Invalid : Acceptable;
    }

private:
    int maximum_;
};

bool showsTextRoles(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox
        || kind == ControlKind::RichTextBox || kind == ControlKind::ListView;
}

QPalette::ColorRole foreRole(ControlKind kind)
{
    if (kind == ControlKind::CommandButton)
        return QPalette::ButtonText;
    return showsTextRoles(kind) ? QPalette::Text : QPalette::WindowText;
}

QPalette::ColorRole backRole(ControlKind kind)
{
    if (kind == ControlKind::CommandButton)
        return QPalette::Button;
    return showsTextRoles(kind) ? QPalette::Base : QPalette::Window;
}

QString toCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString fromCrLf(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

bool focusReasonKeepsControl(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

// A click that a child (a label on a panel) let through to its container belongs to the child.
bool landsOnChild(QObject* watched, const QEvent* event)
{
    const auto* widget = static_cast<QWidget*>(watched);
    return widget->childAt(static_cast<const QMouseEvent*>(event)->position().toPoint()) != nullptr;
}

} // namespace

QString kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return QStringLiteral("Label");
    case ControlKind::TextBox: return QStringLiteral("TextBox");
    case ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case ControlKind::ComboBox: return QStringLiteral("ComboBox");
    case ControlKind::Frame: return QStringLiteral("Frame");
    case ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case ControlKind::Panel: return QStringLiteral("Panel");
    case ControlKind::RichTextBox: return QStringLiteral("RichTextBox");
    case ControlKind::ListView: return QStringLiteral("ListView");
    case ControlKind::ImageList: return QStringLiteral("ImageList");
    case ControlKind::HScrollBar: return QStringLiteral("HScrollBar");
    case ControlKind::FileDialog: return QStringLiteral("FileDialog");
    case ControlKind::MenuItem: return QStringLiteral("MenuItem");
    }
    return QString();
}

QString spokenText(const QString& caption)
{
    QString spoken = caption;
    spoken.replace(QLatin1String("\r\n"), QLatin1String(" "));
    spoken.replace(QLatin1Char('\r'), QLatin1Char(' '));
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return spoken;
}

QString withoutAccessKeyMarker(const QString& caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                result += caption[++i];
            continue;
        }
        result += caption[i];
    }
    return result;
}

Control::Control(ControlKind kind, QString name, int index, Control* container, QWidget* widget,
                 QAction* action, QObject* parent)
    : QObject(parent), kind_(kind), name_(std::move(name)), index_(index), container_(container),
      widget_(widget), action_(action)
{
    if (widget_)
        watchWidget(widget_);
    connectWidgetSignals();
}

Control::~Control()
{
    if (site_)
        site_->remove(this);
}

void Control::watchWidget(QWidget* widget)
{
    widget->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void Control::connectWidgetSignals()
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        if (kind_ == ControlKind::OptionButton)
            connect(button, &QAbstractButton::toggled, this, &Control::optionToggled);
        else if (kind_ == ControlKind::CheckBox)
            connect(button, &QAbstractButton::toggled, this, &Control::clicked);
        else
            connect(button, &QAbstractButton::clicked, this, &Control::clicked);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        connect(line, &QLineEdit::textChanged, this, &Control::changed);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        connect(edit, &QPlainTextEdit::textChanged, this, &Control::changed);
        connect(edit->document(), &QTextDocument::contentsChange, this,
                [this](int position, int, int added) { limitTypedText(position, added); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        connect(combo, &QComboBox::activated, this, &Control::clicked);
        connect(combo, &QComboBox::editTextChanged, this, &Control::changed);
    } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        connect(list, &QListWidget::itemClicked, this, &Control::clicked);
        connect(list, &QListWidget::itemDoubleClicked, this, &Control::doubleClicked);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
        connect(bar, &QScrollBar::valueChanged, this, &Control::changed);
        connect(bar, &QScrollBar::sliderMoved, this, &Control::scrolled);
    }
    if (action_) {
        connect(action_, &QAction::triggered, this, [this] {
            // A menu item's check mark changes only when the program says so.
            if (action_->isCheckable())
                action_->setChecked(menuChecked_);
            emit clicked();
        });
    }
}

QString Control::caption() const
{
    if (action_)
        return action_->isSeparator() ? QStringLiteral("-") : action_->text();
    if (auto* label = qobject_cast<QLabel*>(widget_); label && kind_ == ControlKind::Label)
        return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(widget_))
        return line->text();
    if (auto* browser = qobject_cast<QTextBrowser*>(widget_))
        return toCrLf(browser->toPlainText());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
        return toCrLf(edit->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(widget_))
        return group->title();
    if (auto* panel = qobject_cast<PanelWidget*>(widget_))
        return panel->caption();
    return caption_;
}

void Control::setCaption(const QString& caption)
{
    settingText_ = true;
    if (action_) {
        // A separator is drawn as a line; a text on it would show beside the line.
        const bool separator = caption == QLatin1String("-");
        action_->setSeparator(separator);
        action_->setText(separator ? QString() : caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget_); label && kind_ == ControlKind::Label) {
        label->setText(caption);
        refitLabel();
        for (const QPointer<Control>& described : std::as_const(describedControls_))
            if (described)
                described->updateAccessibleName();
    } else if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setText(caption);
    } else if (auto* browser = qobject_cast<QTextBrowser*>(widget_)) {
        if (Qt::mightBeRichText(caption))
            browser->setHtml(caption);
        else
            browser->setPlainText(fromCrLf(caption));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        edit->setPlainText(fromCrLf(caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(caption);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        if (combo->isEditable())
            combo->setEditText(caption);
        else if (const int found = combo->findText(caption, Qt::MatchExactly); found >= 0)
            combo->setCurrentIndex(found);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
        group->setTitle(caption);
    } else if (auto* panel = qobject_cast<PanelWidget*>(widget_)) {
        panel->setCaption(caption);
    } else {
        caption_ = caption;
    }
    settingText_ = false;
    updateAccessibleName();
}

bool Control::enabled() const
{
    if (action_)
        return action_->isEnabled();
    if (widget_)
        return !widget_->testAttribute(Qt::WA_ForceDisabled);
    return enabled_;
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (action_)
        action_->setEnabled(enabled);
    else if (widget_)
        widget_->setEnabled(enabled);
}

bool Control::locked() const
{
    return locked_;
}

void Control::setLocked(bool locked)
{
    locked_ = locked;
    if (auto* line = qobject_cast<QLineEdit*>(widget_))
        line->setReadOnly(locked);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_); edit && kind_ == ControlKind::TextBox) {
        edit->setReadOnly(locked);
        // A locked box still scrolls and selects from the keyboard, as it does with the mouse.
        if (locked)
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

bool Control::visible() const
{
    if (action_)
        return action_->isVisible();
    return visible_;
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    if (action_)
        action_->setVisible(visible);
    else if (widget_)
        widget_->setVisible(visible);
}

QColor Control::foreColor() const
{
    return widget_ ? widget_->palette().color(QPalette::Active, foreRole(kind_)) : QColor();
}

void Control::setForeColor(const QColor& color)
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    // Disabled controls keep the style's greyed text.
    palette.setColor(QPalette::Active, foreRole(kind_), color);
    palette.setColor(QPalette::Inactive, foreRole(kind_), color);
    if (kind_ == ControlKind::ComboBox) {
        palette.setColor(QPalette::Active, QPalette::ButtonText, color);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    }
    widget_->setPalette(palette);
}

QColor Control::backColor() const
{
    return widget_ ? widget_->palette().color(QPalette::Active, backRole(kind_)) : QColor();
}

void Control::setBackColor(const QColor& color)
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, backRole(kind_), color);
    widget_->setPalette(palette);
    if (backRole(kind_) == QPalette::Window)
        widget_->setAutoFillBackground(true);
}

int Control::maxLength() const
{
    return maxLength_;
}

void Control::setMaxLength(int length)
{
    maxLength_ = qMax(0, length);
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        delete line->validator();
        line->setValidator(maxLength_ > 0 ? new TypedLengthValidator(maxLength_, line) : nullptr);
    }
}

void Control::limitTypedText(int position, int added)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(widget_);
    if (settingText_ || maxLength_ <= 0 || added <= 0 || !edit)
        return;
    const int excess = edit->document()->characterCount() - 1 - maxLength_;
    if (excess <= 0)
        return;
    // Drop the end of what was just typed or pasted.
    QTextCursor cursor(edit->document());
    const int end = position + added;
    cursor.setPosition(end - qMin(excess, added));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

int Control::tabIndex() const
{
    return site_ ? site_->tabIndexOf(this) : 0;
}

void Control::setTabIndex(int index)
{
    if (site_)
        site_->moveInTabOrder(this, index);
}

bool Control::tabStop() const
{
    return tabStop_;
}

void Control::setTabStop(bool stop)
{
    tabStop_ = stop;
}

QString Control::toolTip() const
{
    return widget_ ? widget_->toolTip() : action_ ? action_->toolTip() : toolTip_;
}

void Control::setToolTip(const QString& tip)
{
    toolTip_ = tip;
    if (widget_)
        widget_->setToolTip(tip);
    else if (action_)
        action_->setToolTip(tip);
    updateAccessibleName();
}

QRect Control::twips() const
{
    const QRect r = pixels();
    return QRect(r.x() * twipsPerPixel, r.y() * twipsPerPixel, r.width() * twipsPerPixel,
                 r.height() * twipsPerPixel);
}

void Control::setTwips(const QRect& rect)
{
    auto toPixels = [](int twips) { return int(std::lround(twips / double(twipsPerPixel))); };
    setPixels(QRect(toPixels(rect.x()), toPixels(rect.y()), toPixels(rect.width()),
                    toPixels(rect.height())));
}

QRect Control::pixels() const
{
    return widget_ ? widget_->geometry() : QRect();
}

void Control::setPixels(const QRect& rect)
{
    if (widget_)
        widget_->setGeometry(rect);
}

bool Control::value() const
{
    if (action_)
        return menuChecked_;
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    return button && button->isChecked();
}

void Control::setValue(bool selected)
{
    if (action_) {
        // An item that once had a check mark keeps its place for one, so that assistive
        // technology still reports it as a check item while it is off.
        menuChecked_ = selected;
        action_->setCheckable(action_->isCheckable() || selected);
        action_->setChecked(selected);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget_); button && button->isCheckable())
        button->setChecked(selected);
}

void Control::optionToggled(bool selected)
{
    if (!selected)
        return;
    if (site_)
        site_->clearOtherOptions(this);
    emit clicked();
}

void Control::selectAll()
{
    if (auto* line = qobject_cast<QLineEdit*>(widget_))
        line->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(widget_); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void Control::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (auto* panel = qobject_cast<PanelWidget*>(widget_))
        panel->setPicture(picture);
    else if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setPixmap(picture);
}

QPixmap Control::picture() const
{
    return picture_;
}

void Control::setPressed(bool pressed)
{
    pressed_ = pressed;
    if (auto* panel = qobject_cast<PanelWidget*>(widget_))
        panel->setPressed(pressed);
}

bool Control::pressed() const
{
    return pressed_;
}

void Control::setFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    if (!widget_)
        return false;
    QWidget* focused = widget_->window()->focusWidget();
    return focused && (focused == widget_ || widget_->isAncestorOf(focused));
}

void Control::refitLabel()
{
    auto* label = qobject_cast<QLabel*>(widget_);
    if (!label || !autoSize_)
        return;
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(label->sizeHint());
}

void Control::describeWith(Control* label)
{
    accessibleLabel_ = label;
    label->describedControls_.append(this);
    updateAccessibleName();
}

void Control::updateAccessibleName()
{
    if (!widget_)
        return;
    switch (kind_) {
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        widget_->setAccessibleName(withoutAccessKeyMarker(caption()));
        break;
    case ControlKind::Panel:
        widget_->setAccessibleName(caption().isEmpty() ? toolTip() : withoutAccessKeyMarker(caption()));
        break;
    case ControlKind::Label:
        // Labels are read as written, "&" included; a heading's line break reads as a space.
        widget_->setAccessibleName(spokenText(caption()));
        break;
    default:
        if (accessibleLabel_)
            widget_->setAccessibleName(spokenText(accessibleLabel_->caption()));
        break;
    }
}

MouseArgs Control::mouseArgs(const QEvent* event) const
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    MouseArgs args;
    switch (mouse->button()) {
    case Qt::RightButton: args.button = 2; break;
    case Qt::MiddleButton: args.button = 4; break;
    default: args.button = 1; break;
    }
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    args.shift = (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
    const QPoint position = widget_->mapFromGlobal(mouse->globalPosition().toPoint());
    args.x = position.x() * twipsPerPixel;
    args.y = position.y() * twipsPerPixel;
    return args;
}

// The page's active control changes only when the focus moves from one of its controls to
// another: a message box, a menu, another window or the page closing leave it as it is, so that
// coming back is no new focus. A control left that way loses the focus when another control of
// the page takes it.
void Control::focusIn()
{
    if (!site_) {
        emit gotFocus();
        return;
    }
    Control* previous = site_->activeControl();
    if (previous == this)
        return;
    site_->setActiveControl(nullptr);
    if (previous)
        emit previous->lostFocus();
    site_->setActiveControl(this);
    emit gotFocus();
}

void Control::focusOut(Qt::FocusReason reason)
{
    if (focusReasonKeepsControl(reason))
        return;
    QWidget* next = QApplication::focusWidget();
    if (next && widget_ && (next == widget_ || widget_->isAncestorOf(next)))
        return;
    if (!site_) {
        emit lostFocus();
        return;
    }
    if (site_->closing() || !site_->holds(next) || site_->activeControl() != this)
        return;
    site_->setActiveControl(nullptr);
    emit lostFocus();
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn();
        break;
    case QEvent::FocusOut:
        focusOut(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
        pressedHere_ = !landsOnChild(watched, event);
        if (pressedHere_)
            emit mouseDown(mouseArgs(event));
        break;
    case QEvent::MouseButtonRelease:
        // The release goes where the press went, wherever the mouse is by then.
        if (pressedHere_)
            emit mouseUp(mouseArgs(event));
        pressedHere_ = false;
        break;
    case QEvent::MouseButtonDblClick:
        // List views report double clicks on their items.
        if (kind_ != ControlKind::ListView && !landsOnChild(watched, event))
            emit doubleClicked();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
