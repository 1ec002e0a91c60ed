/*
 * Adapters that pass caption, picture and look calls from the shared widget adapter to the Qt
 * widget each one wraps. An auto-sized label refits its size to each new caption. A frame sends
 * its caption to its group box title when it has one. A panel keeps a state name, and that name
 * takes precedence over its caption and tool tip as its accessible name.
 */
#include "platform/display_adapters.h"

#include "platform/control.h"
#include "platform/panel_widget.h"

#include <QGroupBox>
#include <QLabel>

namespace platform {

LabelAdapter::LabelAdapter(QLabel* label, bool autoSize) : WidgetAdapter(label), label_(label), autoSize_(autoSize)
{
}

void LabelAdapter::setCaption(const QString& caption)
{
    label_->setText(caption);
    // Only auto-sized labels refit. A word-wrapped label keeps its width and changes only its
    // height, while any other label takes its size hint in both directions.
    if (!autoSize_)
        return;
    if (label_->wordWrap())
        label_->resize(label_->width(), label_->heightForWidth(label_->width()));
    else
        label_->resize(label_->sizeHint());
}

void LabelAdapter::copyLookFrom(const ControlAdapter& original)
{
    WidgetAdapter::copyLookFrom(original);
    // The original must be a LabelAdapter, because the cast is not checked. Alignment is copied
    // after the base look.
    label_->setAlignment(static_cast<const LabelAdapter&>(original).label_->alignment());
}

PictureBoxAdapter::PictureBoxAdapter(QLabel* label) : WidgetAdapter(label), label_(label)
{
}

void PictureBoxAdapter::copyLookFrom(const ControlAdapter& original)
{
    WidgetAdapter::copyLookFrom(original);
    label_->setAlignment(static_cast<const PictureBoxAdapter&>(original).label_->alignment());
}

FrameAdapter::FrameAdapter(QWidget* frame, QGroupBox* titled) : WidgetAdapter(frame), titled_(titled)
{
}

void FrameAdapter::setCaption(const QString& caption)
{
    if (titled_)
        titled_->setTitle(caption);
    else
        WidgetAdapter::setCaption(caption);
}

PanelAdapter::PanelAdapter(PanelWidget* panel) : WidgetAdapter(panel), panel_(panel)
{
}

std::optional<QString> PanelAdapter::accessibleName() const
{
    // A state name set by setToggleState wins. Without one, the caption with its access-key marker
    // removed is used, and an empty caption falls back to the tool tip.
    if (!stateName_.isEmpty())
        return stateName_;
    return caption().isEmpty() ? toolTip() : withoutAccessKeyMarker(caption());
}

void PanelAdapter::setToggleState(bool checked, const QString& name)
{
    // The name is stored before the state is shown, so an accessible query made during the change
    // already sees it. An empty name returns naming to the caption.
    stateName_ = name;
    panel_->setToggleState(checked);
}

} // namespace platform
