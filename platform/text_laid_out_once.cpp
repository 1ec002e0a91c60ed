#include "platform/text_laid_out_once.h"

#include "platform/pending_resize.h"

#include <QAbstractScrollArea>

namespace platform {

void setTextLaidOutOnce(QAbstractScrollArea& box, const std::function<void()>& setText)
{
    const bool barAsNeeded = box.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    if (barAsNeeded)
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box learns its width beside the bar before it has a text to lay out.
    deliverPendingResize(box);
    setText();
    if (barAsNeeded)
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace platform
