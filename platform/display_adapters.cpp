#include "platform/display_adapters.h"

#include "platform/control.h"
#include "platform/panel_widget.h"

#include <QGroupBox>
#include <QLabel>

namespace platform {

LabelAdapter::LabelAdapter(QLabel* label, bool autoSize) : WidgetAdapter(label), label_(label), autoSize_(autoSize)
{
}

QString LabelAdapter::caption() const
{
    return label_->text();
}

void LabelAdapter::setCaption(const QString& caption)
{
    label_->setText(caption);
    if (!autoSize_)
        return;
    if (label_->wordWrap())
        label_->resize(label_->width(), label_->heightForWidth(label_->width()));
    else
        label_->resize(label_->sizeHint());
}

std::optional<QString> LabelAdapter::accessibleName() const
{
    return spokenText(caption());
}

QPixmap LabelAdapter::picture() const
{
    return label_->pixmap();
}

void LabelAdapter::setPicture(const QPixmap& picture)
{
    label_->setPixmap(picture);
}

void LabelAdapter::copyLookFrom(const ControlAdapter& original)
{
    WidgetAdapter::copyLookFrom(original);
    label_->setAlignment(static_cast<const LabelAdapter&>(original).label_->alignment());
}

PictureBoxAdapter::PictureBoxAdapter(QLabel* label) : WidgetAdapter(label), label_(label)
{
}

QPixmap PictureBoxAdapter::picture() const
{
    return label_->pixmap();
}

void PictureBoxAdapter::setPicture(const QPixmap& picture)
{
    label_->setPixmap(picture);
}

void PictureBoxAdapter::copyLookFrom(const ControlAdapter& original)
{
    WidgetAdapter::copyLookFrom(original);
    label_->setAlignment(static_cast<const PictureBoxAdapter&>(original).label_->alignment());
}

FrameAdapter::FrameAdapter(QWidget* frame, QGroupBox* titled) : WidgetAdapter(frame), titled_(titled)
{
}

QString FrameAdapter::caption() const
{
    return titled_ ? titled_->title() : WidgetAdapter::caption();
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

QString PanelAdapter::caption() const
{
    return panel_->caption();
}

void PanelAdapter::setCaption(const QString& caption)
{
    panel_->setCaption(caption);
}

std::optional<QString> PanelAdapter::accessibleName() const
{
    return caption().isEmpty() ? toolTip() : withoutAccessKeyMarker(caption());
}

QPixmap PanelAdapter::picture() const
{
    return panel_->picture();
}

void PanelAdapter::setPicture(const QPixmap& picture)
{
    panel_->setPicture(picture);
}

bool PanelAdapter::pressed() const
{
    return panel_->pressed();
}

void PanelAdapter::setPressed(bool pressed)
{
    panel_->setPressed(pressed);
}

} // namespace platform
