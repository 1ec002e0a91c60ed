/*
 * Keeps each control's label in one static hash. Labels are held through QPointer, so a destroyed
 * label reads as null, and a control's entry is removed when the control is destroyed.
 */
#include "platform/accessible_label.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

QHash<const QWidget*, QPointer<QWidget>>& labels()
{
    static QHash<const QWidget*, QPointer<QWidget>> byControl;
    return byControl;
}

} // namespace

void setAccessibleLabel(QWidget* control, QWidget* label)
{
    // Connects only on the first call for a control, so each control removes its own entry once;
    // later calls just replace the label.
    if (!labels().contains(control))
        QObject::connect(control, &QObject::destroyed, [control] { labels().remove(control); });
    labels().insert(control, label);
}

QWidget* accessibleLabel(const QWidget* control)
{
    return labels().value(control);
}

} // namespace platform
