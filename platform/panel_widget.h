#pragma once
// The three-dimensional panel: a raised bevel that shows a picture (centred) and an optional
// caption; its pressed look is the bevel sunk in with the picture shifted by one pixel.
#include <QFrame>
#include <QPixmap>

namespace platform {

class PanelWidget : public QFrame {
    Q_OBJECT
public:
    explicit PanelWidget(QWidget* parent, bool bordered);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setPressed(bool pressed);
    bool pressed() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString caption_;
    bool pressed_ = false;
};

} // namespace platform
