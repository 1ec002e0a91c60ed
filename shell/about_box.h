#pragma once
// frmAboutBox: names the program and its version, shows the copyright notice and the user's
// name and company, and offers the other-products message. A fixed-size dialog centred on the
// screen, without minimise, maximise or close box, shown without blocking the frame. Its icon
// answers a hidden key sequence (about_key_sequence.h) while it has the focus.
//
// Built in code rather than from a page design: it is a top-level dialog, not a page inside the
// frame, so none of a page's machinery (retitling, Enter as Tab, the page's access-key
// handling, placing in the frame) applies, while it needs an icon that takes the focus and sees
// the bare Ctrl and Shift keys, and a layout that grows with the fonts the system substitutes
// for Arial instead of fixed twips that would clip them.
#include <QDialog>
#include <QLabel>

class QGroupBox;
class QIcon;
class QKeyEvent;
class QPushButton;

namespace shell {

// The classic key code of a Qt key event: 16 the Shift key, 17 the Ctrl key, 18 the Alt
// key, a letter key its upper-case character code, a digit key (main row or keypad) its digit's
// character code; 0 for any other key.
int aboutKeyCode(const QKeyEvent& event);
// The classic mask of the modifier keys held: 1 Shift, 2 Ctrl, 4 Alt. Qt counts a
// modifier key's own press as held.
int aboutShiftMask(Qt::KeyboardModifiers modifiers);

// picIcon: the frame's icon, sized to its picture; takes the focus (click or Tab) and hands
// its key presses to the About box.
class AboutIcon : public QLabel {
    Q_OBJECT
public:
    explicit AboutIcon(QWidget* parent);
    void setIcon(const QIcon& icon);

signals:
    void keyPressed(int keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // The box's load: texts, user information, key sequence at state 0.
    explicit AboutBox(QWidget* frame);

    // The About box's icon and the picture of picIcon.
    void setProgramIcon(const QIcon& icon);

    // State of the hidden key sequence (0 to 7).
    int keyState() const { return keyState_; }

    static QString creditsCaption() { return QStringLiteral("Give Credit Where Credit Is Due:"); }
    static QString userInformationCaption() { return QStringLiteral("User Information"); }

    // Closed by OK, Esc or the window manager, and waiting to be destroyed.
    bool isClosed() const { return closed_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onIconKey(int keyCode, int shift);

    AboutIcon* picIcon_;
    QLabel* lbProgram_;
    QLabel* lbVersion_;
    QLabel* lbCopyRight_;
    QGroupBox* fraStatic_;
    QLabel* lblInfo_;
    QPushButton* cmdOk_;
    QPushButton* cmdOther_;
    int keyState_ = 0;
    bool centred_ = false;
    bool closed_ = false;
};

// Help > "&About Quorvex Suite...": the About box of this frame, loaded when it is not open,
// with the frame's icon, shown without blocking the frame and brought to the front.
AboutBox* showAboutBox(QWidget* frame);

} // namespace shell
