#include "platform/control.h"

#include "platform/accessible_label.h"
#include "platform/control_adapter.h"
#include "platform/control_site.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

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

QString joinedName(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        QString trimmed = part.trimmed();
        if (trimmed.endsWith(QLatin1Char(':')))
            trimmed = trimmed.chopped(1).trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept.join(QLatin1String(", "));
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

Control::Control(ControlSetup setup, std::unique_ptr<ControlAdapter> adapter, QObject* parent)
    : QObject(parent), kind_(setup.kind), name_(std::move(setup.name)), index_(setup.index),
      container_(setup.container), site_(setup.site), tag_(std::move(setup.tag)), isDefault_(setup.isDefault),
      isCancel_(setup.isCancel), childrenInPixels_(setup.childrenInPixels), adapter_(std::move(adapter))
{
    adapter_->attach(*this, site_);
}

Control::~Control()
{
    if (site_)
        site_->remove(this);
}

void Control::setCaption(const QString& caption)
{
    adapter_->setCaption(caption);
    for (const QPointer<Control>& described : std::as_const(describedControls_))
        if (described)
            described->updateAccessibleName();
    updateAccessibleName();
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

void Control::setToolTip(const QString& tip)
{
    adapter_->setToolTip(tip);
    updateAccessibleName();
}

QRect Control::twips() const
{
    const QRect r = pixels();
    return QRect(r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
                 r.height() * kTwipsPerPixel);
}

void Control::setTwips(const QRect& rect)
{
    auto toPixels = [](int twips) { return int(std::lround(twips / double(kTwipsPerPixel))); };
    setPixels(QRect(toPixels(rect.x()), toPixels(rect.y()), toPixels(rect.width()),
                    toPixels(rect.height())));
}

QRect Control::pixels() const
{
    return widget() ? widget()->geometry() : QRect();
}

void Control::setPixels(const QRect& rect)
{
    if (QWidget* shown = widget())
        shown->setGeometry(rect);
}

void Control::setFocus()
{
    if (QWidget* shown = widget())
        shown->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    QWidget* shown = widget();
    if (!shown)
        return false;
    QWidget* focused = shown->window()->focusWidget();
    return focused && (focused == shown || shown->isAncestorOf(focused));
}

void Control::describeWith(const QList<Control*>& labels)
{
    for (const QPointer<Control>& old : std::as_const(accessibleLabels_))
        if (old) {
            old->describedControls_.removeAll(this);
            disconnect(old, &Control::changed, this, &Control::updateAccessibleName);
        }
    accessibleLabels_.clear();
    for (Control* label : labels) {
        accessibleLabels_.append(label);
        label->describedControls_.append(this);
        // A name typed into a text box that names this control is heard as it is now.
        connect(label, &Control::changed, this, &Control::updateAccessibleName);
    }
    // The first label is the one a reader names as this control's label (a labelled-by relation).
    if (!labels.isEmpty() && widget() && labels.first()->widget())
        setAccessibleLabel(widget(), labels.first()->widget());
    updateAccessibleName();
}

void Control::showToggleState(bool checked, const QString& name)
{
    adapter_->setToggleState(checked, name);
    updateAccessibleName();
}

QList<Control*> Control::accessibleLabels() const
{
    QList<Control*> labels;
    for (const QPointer<Control>& label : accessibleLabels_)
        if (label)
            labels.append(label);
    return labels;
}

void Control::useImages(Control* imageList)
{
    imageList_ = imageList;
}

void Control::copyStateFrom(const Control& original)
{
    imageList_ = original.imageList_;
    adapter_->copyLookFrom(*original.adapter_);
    if (const QList<Control*> labels = original.accessibleLabels(); !labels.isEmpty())
        describeWith(labels);
    setMaxLength(original.maxLength());
    setLocked(original.locked());
    setEnabled(original.enabled());
    setTabStop(original.tabStop());
    setCaption(original.caption());
    // A label shows either its text or a picture: setting no picture would clear the caption.
    if (const QPixmap picture = original.picture(); !picture.isNull())
        setPicture(picture);
}

void Control::updateAccessibleName()
{
    QWidget* shown = widget();
    if (!shown)
        return;
    const QList<Control*> labels = accessibleLabels();
    std::optional<QString> name = adapter_->accessibleName();
    // One label names a control that has no name of its own (an option button keeps its caption:
    // its label names the group it is heard in); several labels name a grid's cell or value label
    // by its row and period, a value label's own text last.
    if (labels.size() == 1) {
        if (!name)
            name = spokenText(labels.first()->caption());
    } else if (!labels.isEmpty()) {
        QStringList parts;
        for (const Control* label : labels)
            parts.append(spokenText(label->caption()));
        if (name)
            parts.append(*name);
        name = joinedName(parts);
    }
    // The same name again would only tell a screen reader of a change that is none.
    if (name && *name != shown->accessibleName())
        shown->setAccessibleName(*name);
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
    const QPoint position = widget()->mapFromGlobal(mouse->globalPosition().toPoint());
    args.x = position.x() * kTwipsPerPixel;
    args.y = position.y() * kTwipsPerPixel;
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
    QWidget* shown = widget();
    if (next && shown && (next == shown || shown->isAncestorOf(next)))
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
