// The list parts of Control that check positions or find pictures before the adapter acts:
// combo boxes and list views.
#include "platform/control.h"

#include <optional>

namespace platform {

void Control::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        subscriptOutOfRange();
    adapter_->setListIndex(index);
    emit clicked();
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

} // namespace platform
