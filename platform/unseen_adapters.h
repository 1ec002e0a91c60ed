#pragma once
// Kinds without a widget (file dialogs, image lists): the page still sets and reads their
// caption, state and tool tip. An image list keeps pictures by key for list views.
#include "platform/control_adapter.h"

#include <QHash>

namespace platform {

class UnseenAdapter : public ControlAdapter {
public:
    void attach(Control&, ControlSite*) override {}
    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override { caption_ = caption; }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    QString toolTip() const override { return toolTip_; }
    void setToolTip(const QString& tip) override { toolTip_ = tip; }

private:
    QString caption_;
    QString toolTip_;
    bool enabled_ = true;
    bool visible_ = true;
};

class ImageListAdapter : public UnseenAdapter {
public:
    void addImage(const QString& key, const QPixmap& picture) override { images_.insert(key, picture); }
    QPixmap image(const QString& key) const override { return images_.value(key); }

private:
    QHash<QString, QPixmap> images_;
};

} // namespace platform
