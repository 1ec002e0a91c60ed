#pragma once
// The three-dimensional panel: a raised bevel that shows a picture (centred) and an optional
// caption; its pressed look is the bevel sunk in with the picture shifted by one pixel.
// Assistive technology hears a panel as the frame it is, with the option groups inside it, or,
// once it shows one of two states (the completion mark, the example panel), as a toggle button:
// a button that can be checked, checked in the one state.
#include <QFrame>
#include <QPixmap>

#include <optional>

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
    // Makes the panel a toggle button for assistive technology, checked or not; a change of the
    // checked state is announced.
    void setToggleState(bool checked);
    std::optional<bool> toggleState() const { return toggleState_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString caption_;
    bool pressed_ = false;
    std::optional<bool> toggleState_;   // none: a plain panel
};

} // namespace platform
