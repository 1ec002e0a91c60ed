#pragma once
// Controls that show rather than take input: labels, picture boxes, frames and panels.
#include "platform/control.h"
#include "platform/panel_widget.h"
#include "platform/widget_adapter.h"

#include <QGroupBox>
#include <QLabel>

namespace platform {

// A label's caption is read as written, "&" included, a line break as a space. An auto-sized
// label fits its text again at every new caption.
class LabelAdapter : public WidgetAdapter {
public:
    LabelAdapter(QLabel* label, bool autoSize);
    QString caption() const override { return label_->text(); }
    void setCaption(const QString& caption) override;
    std::optional<QString> accessibleName() const override { return spokenText(caption()); }
    QPixmap picture() const override { return label_->pixmap(); }
    void setPicture(const QPixmap& picture) override { label_->setPixmap(picture); }
    void copyLookFrom(const ControlAdapter& original) override;

private:
    QLabel* label_;
    bool autoSize_;
};

// A picture box shows its picture; its caption is the design text.
class PictureBoxAdapter : public WidgetAdapter {
public:
    explicit PictureBoxAdapter(QLabel* label);
    QPixmap picture() const override { return label_->pixmap(); }
    void setPicture(const QPixmap& picture) override { label_->setPixmap(picture); }
    void copyLookFrom(const ControlAdapter& original) override;

private:
    QLabel* label_;
};

// A frame with a border shows its caption as its title; one without keeps it unseen.
class FrameAdapter : public WidgetAdapter {
public:
    FrameAdapter(QWidget* frame, QGroupBox* titled);
    QString caption() const override { return titled_ ? titled_->title() : WidgetAdapter::caption(); }
    void setCaption(const QString& caption) override;

private:
    QGroupBox* titled_;
};

// A panel is named by its caption, or by its tool tip when it has none; a panel that shows one
// of two states is named by the state.
class PanelAdapter : public WidgetAdapter {
public:
    explicit PanelAdapter(PanelWidget* panel);
    QString caption() const override { return panel_->caption(); }
    void setCaption(const QString& caption) override { panel_->setCaption(caption); }
    std::optional<QString> accessibleName() const override;
    QPixmap picture() const override { return panel_->picture(); }
    void setPicture(const QPixmap& picture) override { panel_->setPicture(picture); }
    bool pressed() const override { return panel_->pressed(); }
    void setPressed(bool pressed) override { panel_->setPressed(pressed); }
    void setToggleState(bool checked, const QString& name) override;

private:
    PanelWidget* panel_;
    QString stateName_;     // empty until the panel shows a state
};

} // namespace platform
