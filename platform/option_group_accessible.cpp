/*
 * Gives option buttons that share a container and a describing label one accessible grouping, and
 * gives containers an accessible view that shows those groups in place of the options.
 * optionGroupOf creates a group interface the first time it is asked for one. It registers the
 * interface with QAccessible, caches its id by container and label, and deletes it when the
 * container is destroyed. ContainerAccessible walks its widget children, replaces each described
 * option with its group and drops repeats, so a group appears once, where its first option stands.
 * A group works out its members on every query from the container's current children, so options
 * added later are picked up.
 */
#include "platform/option_group_accessible.h"

#include "platform/accessible_factory.h"
#include "platform/accessible_label.h"
#include "platform/option_button_widget.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// The options of one container that one label describes, in the container's order.
class OptionGroupAccessible : public QAccessibleInterface {
public:
    OptionGroupAccessible(QWidget* container, QWidget* label) : container_(container), label_(label) {}

    // QPointer turns null when its widget is destroyed, so the group stops being valid once either
    // the container or the label goes.
    bool isValid() const override { return container_ && label_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return containerInterface()->window(); }
    QAccessibleInterface* parent() const override { return containerInterface(); }

    // Each call rebuilds the member list, so the count follows options added to or removed from
    // the container.
    int childCount() const override { return int(options().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> members = options();
        return index >= 0 && index < members.size() ? QAccessible::queryAccessibleInterface(members[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Members are matched by their widget, so an interface whose widget is not one of this
        // group's options gives -1.
        return child ? int(options().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QWidget* option : options())
            if (QAccessibleInterface* member = QAccessible::queryAccessibleInterface(option);
                member && member->rect().contains(x, y))
                return member;
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        for (QWidget* option : options())
            if (option->hasFocus())
                return QAccessible::queryAccessibleInterface(option);
        return nullptr;
    }

    // The question, as the label reads.
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QString();
        // The group's name is whatever name the label's own interface reports.
        QAccessibleInterface* question = QAccessible::queryAccessibleInterface(label_);
        return question ? question->text(QAccessible::Name) : QString();
    }

    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        // The area is the union of the visible options' rectangles only; with no option visible it
        // stays an empty QRect.
        QRect area;
        for (QWidget* option : options())
            if (option->isVisible())
                area |= QAccessible::queryAccessibleInterface(option)->rect();
        return area;
    }

    QAccessible::Role role() const override { return QAccessible::Grouping; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QList<QWidget*> members = options();
        // Invisible and disabled are set only when every option is hidden or disabled; with no
        // members both are set, because none_of is true on an empty range.
        state.invisible = std::none_of(members.begin(), members.end(), [](QWidget* option) { return option->isVisible(); });
        state.disabled = std::none_of(members.begin(), members.end(), [](QWidget* option) { return option->isEnabled(); });
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        if (!(match & QAccessible::Label))
            return {};
        // Any query that includes Label returns the question label as the group's label.
        return {{QAccessible::queryAccessibleInterface(label_), QAccessible::Label}};
    }

private:
    QAccessibleInterface* containerInterface() const { return QAccessible::queryAccessibleInterface(container_); }

    QList<QWidget*> options() const
    {
        QList<QWidget*> members;
        // Only direct children count, and only those whose accessible label is this group's label.
        for (QObject* child : container_->children())
            if (auto* option = qobject_cast<OptionButtonWidget*>(child); option && accessibleLabel(option) == label_)
                members.append(option);
        return members;
    }

    QPointer<QWidget> container_;
    QPointer<QWidget> label_;
};

using GroupKey = QPair<const QWidget*, const QWidget*>;   // container, label

// The groups' interfaces live as long as their containers.
QHash<GroupKey, QAccessible::Id>& groups()
{
    // One id per container and label pair; QAccessible owns the registered interfaces.
    static QHash<GroupKey, QAccessible::Id> byContainerAndLabel;
    return byContainerAndLabel;
}

QAccessibleInterface* frameAccessible(const QString& className, QObject* object)
{
    // Exactly a plain widget: the widgets the platform builds for borderless frames.
    if (className == QLatin1String("QWidget") && object->metaObject() == &QWidget::staticMetaObject)
        return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

QAccessibleInterface* optionGroupOf(QWidget* widget)
{
    auto* option = qobject_cast<OptionButtonWidget*>(widget);
    QWidget* label = option ? accessibleLabel(option) : nullptr;
    QWidget* container = option ? option->parentWidget() : nullptr;
    // A widget that is not an option button, has no label or has no parent widget has no group.
    if (!label || !container)
        return nullptr;
    const GroupKey key{container, label};
    // Reusing the cached id keeps one interface per pair, so repeated parent() calls from the
    // options return the same group.
    if (const auto found = groups().constFind(key); found != groups().constEnd())
        return QAccessible::accessibleInterface(*found);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new OptionGroupAccessible(container, label));
    groups().insert(key, id);
    // The key is removed and its interface deleted when the container is destroyed; the lambda
    // captures only the key, never the widgets.
    QObject::connect(container, &QObject::destroyed, [key] {
        QAccessible::deleteAccessibleInterface(groups().take(key));
    });
    return QAccessible::accessibleInterface(id);
}

ContainerAccessible::ContainerAccessible(QWidget* container, QAccessible::Role role) : QAccessibleWidget(container, role)
{
}

QList<QAccessibleInterface*> ContainerAccessible::children() const
{
    QList<QAccessibleInterface*> shown;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        if (!child)
            continue;
        // A child without a widget object gives nullptr here and optionGroupOf returns nullptr, so
        // that child is kept as it is.
        if (QAccessibleInterface* group = optionGroupOf(qobject_cast<QWidget*>(child->object())))
            child = group;
        // For example, options A and B described by label L plus button C give A, B, C, which
        // becomes group, group, C and then [group, C].
        if (!shown.contains(child))
            shown.append(child);
    }
    return shown;
}

int ContainerAccessible::childCount() const
{
    // childCount, child and indexOfChild all rebuild the same list, so their answers agree with
    // each other.
    return int(children().size());
}

QAccessibleInterface* ContainerAccessible::child(int index) const
{
    const QList<QAccessibleInterface*> shown = children();
    return index >= 0 && index < shown.size() ? shown[index] : nullptr;
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // An option's own interface gives -1, since it is folded into its group.
    return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

QAccessibleInterface* ContainerAccessible::childAt(int x, int y) const
{
    // Hit-testing is done on the widgets; an option found there is then swapped for its group.
    QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
    if (QAccessibleInterface* group = found ? optionGroupOf(qobject_cast<QWidget*>(found->object())) : nullptr)
        return group;
    return found;
}

void useFrameAccessible()
{
    installAccessibleFactoryOnce(frameAccessible);
}

} // namespace platform
