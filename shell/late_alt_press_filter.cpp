/*
 * Filters every event of the application, since the constructor installs it on the application
 * object. An Alt shortcut check sets altPressChecked_, and a QMenu showing copies that flag into
 * altPressBeforeMenu_. The next Alt press or release that reaches a widget clears both flags. It
 * is swallowed only when it is a press reaching a menu that showed after its check.
 */
#include "shell/late_alt_press_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace shell {

LateAltPressFilter::LateAltPressFilter(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool LateAltPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Only Alt is tracked; a check of any other key leaves both flags as they are.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            altPressChecked_ = true;
        break;
    case QEvent::Show:
        if (qobject_cast<QMenu*>(watched))
            altPressBeforeMenu_ = altPressChecked_;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event comes to the window first and is passed on to the widget it is for.
        if (!watched->isWidgetType() || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
            break;
        const bool chordAltReachingMenu = event->type() == QEvent::KeyPress && altPressBeforeMenu_
            && qobject_cast<QMenu*>(watched);
        // Any release, or a press reaching a widget other than the menu, also resets both flags,
        // so a single chord drops at most one Alt press.
        altPressChecked_ = false;
        altPressBeforeMenu_ = false;
        return chordAltReachingMenu;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell
