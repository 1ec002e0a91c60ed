// The list and scroll parts of Control: combo boxes, list views, image lists and horizontal
// scroll bars.
#include "platform/control.h"

#include "core/runtime_error.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QScrollBar>

namespace platform {

namespace {

[[noreturn]] void subscriptOutOfRange()
{
    throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange);
}

} // namespace

int Control::listIndex() const
{
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(widget_))
        return list->currentRow();
    return -1;
}

void Control::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        subscriptOutOfRange();
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        combo->setCurrentIndex(index);
    else if (auto* list = qobject_cast<QListWidget*>(widget_))
        list->setCurrentRow(index);
    else
        subscriptOutOfRange();
    emit clicked();
}

int Control::listCount() const
{
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(widget_))
        return list->count();
    return 0;
}

void Control::addItem(const QString& item)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        // A list without typing shows no selection until one is made.
        const bool firstItem = combo->count() == 0 && !combo->isEditable();
        combo->addItem(item);
        if (firstItem)
            combo->setCurrentIndex(-1);
    } else {
        addListItem(item);
    }
}

QString Control::listItemText(int index) const
{
    if (index < 0 || index >= listCount())
        subscriptOutOfRange();
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        return combo->itemText(index);
    return qobject_cast<QListWidget*>(widget_)->item(index)->text();
}

void Control::clearList()
{
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(widget_))
        list->clear();
}

void Control::addListItem(const QString& text, const QString& imageKey, int data)
{
    auto* list = qobject_cast<QListWidget*>(widget_);
    if (!list)
        return;
    auto* item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, data);
    if (!imageKey.isEmpty() && imageList_) {
        const QPixmap picture = imageList_->image(imageKey);
        item->setIcon(QIcon(picture));
        if (list->iconSize().isEmpty() || list->iconSize().width() < picture.width())
            list->setIconSize(picture.size());
    }
}

int Control::listItemData(int index) const
{
    auto* list = qobject_cast<QListWidget*>(widget_);
    if (!list || index < 0 || index >= list->count())
        subscriptOutOfRange();
    return list->item(index)->data(Qt::UserRole).toInt();
}

void Control::addImage(const QString& key, const QPixmap& picture)
{
    images_.insert(key, picture);
}

QPixmap Control::image(const QString& key) const
{
    return images_.value(key);
}

int Control::scrollValue() const
{
    auto* bar = qobject_cast<QScrollBar*>(widget_);
    return bar ? bar->sliderPosition() : 0;   // the value, or where the thumb is being dragged
}

void Control::setScrollValue(int value)
{
    if (auto* bar = qobject_cast<QScrollBar*>(widget_))
        bar->setValue(value);
}

int Control::scrollMinimum() const
{
    auto* bar = qobject_cast<QScrollBar*>(widget_);
    return bar ? bar->minimum() : 0;
}

int Control::scrollMaximum() const
{
    auto* bar = qobject_cast<QScrollBar*>(widget_);
    return bar ? bar->maximum() : 0;
}

void Control::setScrollRange(int minimum, int maximum)
{
    if (auto* bar = qobject_cast<QScrollBar*>(widget_))
        bar->setRange(minimum, maximum);
}

void Control::setScrollSteps(int small, int large)
{
    if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
        bar->setSingleStep(small);
        bar->setPageStep(large);
    }
}

} // namespace platform
