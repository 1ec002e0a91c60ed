/*
 * Serves a custom accessible interface for each QComboBox through a factory that
 * useComboBoxAccessible installs once. The interface gives the box its name and value, and a
 * labelled-by relation to the label that setAccessibleLabel recorded. It also reports its popup
 * list, and its line edit when editable, as children. Both of its actions open or close the popup.
 */
#include "platform/combo_box_accessible.h"

#include "platform/accessible_factory.h"
#include "platform/accessible_label.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace platform {

namespace {

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // A combo box that no label describes keeps what Qt gives it.
            return combo()->accessibleName().isEmpty() ? combo()->currentText() : combo()->accessibleName();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the popup list is showing.
        state.expanded = combo()->view()->isVisible();
        state.editable = combo()->isEditable();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        // The relation is added only while the recorded label still exists and Qt gives it an
        // interface.
        if (match & QAccessible::Label)
            if (QWidget* label = accessibleLabel(combo()))
                if (QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(label))
                    related.append({labelInterface, QAccessible::Label});
        return related;
    }

    // The list that drops down, and the box typed into when there is one.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        // Index 0 is always the popup view; index 1 is the line edit, only while the box is
        // editable.
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    // Hit tests never reach the view or the line edit through this interface.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* focusChild() const override
    {
        // While the popup is open, focus is reported as whatever item the list reports. When
        // closed, there is none.
        if (combo()->view()->isVisible())
            if (QAccessibleInterface* list = child(0))
                return list->focusChild();
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& name) override
    {
        // Names other than these two are ignored; both toggle the popup.
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The widget is always the QComboBox given to the constructor.
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* comboBoxAccessible(const QString& className, QObject* object)
{
    // Returning nullptr leaves every other class to the factories that follow.
    if (className == QLatin1String("QComboBox"))
        if (auto* combo = qobject_cast<QComboBox*>(object))
            return new ComboBoxAccessible(combo);
    return nullptr;
}

} // namespace

// The underlying list ensures repeated calls install the factory only once.
void useComboBoxAccessible()
{
    installAccessibleFactoryOnce(comboBoxAccessible);
}

} // namespace platform
