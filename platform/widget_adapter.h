#pragma once
// What every control with a widget shares: the widget's own enabled and shown state, tool tip,
// colours (in the palette roles its family paints with) and look. A widget that shows no
// caption keeps the design text here.
#include "platform/control_adapter.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

namespace platform {

class WidgetAdapter : public ControlAdapter {
public:
    // What the widget paints its text on: the window colour (labels, frames, panels), or a
    // base (text boxes, combo boxes, rich-text boxes and list views).
    enum class Surface { Window, TextBase };

    explicit WidgetAdapter(QWidget* widget, Surface surface = Surface::Window) : widget_(widget), surface_(surface) {}

    void attach(Control& control, ControlSite* site) override;
    QWidget* widget() const override { return widget_; }

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override { caption_ = caption; }
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    QString toolTip() const override { return widget_ ? widget_->toolTip() : QString(); }
    void setToolTip(const QString& tip) override;

    QColor foreColor() const override;
    void setForeColor(const QColor& color) override;
    QColor backColor() const override;
    void setBackColor(const QColor& color) override;

    // Size and place, font, colours and tool tip.
    void copyLookFrom(const ControlAdapter& original) override;

protected:
    // The palette roles of the surface; command buttons paint on a button and say so.
    virtual QPalette::ColorRole foreRole() const
    {
        return surface_ == Surface::TextBase ? QPalette::Text : QPalette::WindowText;
    }
    virtual QPalette::ColorRole backRole() const
    {
        return surface_ == Surface::TextBase ? QPalette::Base : QPalette::Window;
    }

    // Gives `role` the colour in each of `groups` of the widget's palette.
    void paint(QPalette::ColorRole role, const QColor& color, std::initializer_list<QPalette::ColorGroup> groups);

private:

    QPointer<QWidget> widget_;
    Surface surface_;
    QString caption_;
};

} // namespace platform
