// The list and scroll parts of Control: combo boxes, list views, image lists and horizontal
// scroll bars.
#include "platform/control.h"

#include "platform/control_adapter.h"

#include <optional>

namespace platform {

int Control::listIndex() const
{
    return adapter_->listIndex();
}

void Control::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        subscriptOutOfRange();
    adapter_->setListIndex(index);
    emit clicked();
}

int Control::listCount() const
{
    return adapter_->listCount();
}

QString Control::listItemText(int index) const
{
    if (index < 0 || index >= listCount())
        subscriptOutOfRange();
    return adapter_->listItemText(index);
}

void Control::addListItem(const QString& text, const QString& imageKey, int data)
{
    std::optional<QPixmap> picture;
    if (!imageKey.isEmpty() && imageList_)
        picture = imageList_->image(imageKey);
    adapter_->addListItem(text, picture, data);
}

int Control::listItemData(int index) const
{
    return adapter_->listItemData(index);
}

void Control::addImage(const QString& key, const QPixmap& picture)
{
    adapter_->addImage(key, picture);
}

QPixmap Control::image(const QString& key) const
{
    return adapter_->image(key);
}

int Control::scrollValue() const
{
    return adapter_->scrollValue();
}

void Control::setScrollValue(int value)
{
    adapter_->setScrollValue(value);
}

int Control::scrollMaximum() const
{
    return adapter_->scrollMaximum();
}

void Control::setScrollRange(int minimum, int maximum)
{
    adapter_->setScrollRange(minimum, maximum);
}

void Control::setScrollSteps(int small, int large)
{
    adapter_->setScrollSteps(small, large);
}

} // namespace platform
