/*
 * Builds the modeless About dialog in code and feeds key presses on its focusable icon into the
 * hidden key sequence. AboutIcon turns each Qt key event into a classic key code and shift mask
 * and emits them. AboutBox passes them to aboutKeyStep, stores the state it returns, and retitles
 * the user-information frame when a step asks for the credits. showAboutBox reuses a direct child
 * box of the frame that is not yet closed, or else creates one. It then brings the box to the
 * front; a box that has closed is deleted later.
 */
#include "shell/about_box.h"

#include "platform/dialogs.h"
#include "shell/about_key_sequence.h"
#include "shell/about_texts.h"
#include "shell/tellmark_products.h"
#include "shell/user_info.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace shell {

namespace {

// Side in device-independent pixels of the icon's picture, and the label's size when the icon has
// no picture.
constexpr int kIconSize = 32;

// Arial where the system has it, else the system's sans-serif face.
QFont arial(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// CR LF (and a lone CR) as the label's line break.
QString shownText(QString text)
{
    // CR LF is replaced before a lone CR; in the other order each CR LF would become two breaks,
    // so "a\r\nb" would show as "a\n\nb".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

int aboutKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Shift)
        return kKeyCodeShift;
    if (key == Qt::Key_Control)
        return kKeyCodeControl;
    // The header names 16 and 17 but not Alt, so its classic code is written out here.
    if (key == Qt::Key_Alt)
        return 18;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;   // Qt's codes of these keys are their upper-case character codes
    // Any other key, arrows and function keys among them, gives 0. In states 1 to 6 that sends the
    // sequence back to 0; states 0 and 7 stay where they are.
    return 0;
}

int aboutShiftMask(Qt::KeyboardModifiers modifiers)
{
    // Each held modifier adds its bit on its own. Ctrl with Shift gives 2 | 1 = 3, which matches
    // neither of the exact masks that aboutKeyStep tests.
    return (modifiers & Qt::ShiftModifier ? kShiftMaskShift : 0)
        | (modifiers & Qt::ControlModifier ? kShiftMaskCtrl : 0)
        | (modifiers & Qt::AltModifier ? kShiftMaskAlt : 0);
}

AboutIcon::AboutIcon(QWidget* parent) : QLabel(parent)
{
    // A plain QLabel takes no focus and so gets no key events; StrongFocus lets a click or Tab
    // give the icon the focus.
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignCenter);
    setAccessibleName(QStringLiteral("Program icon"));
}

void AboutIcon::setIcon(const QIcon& icon)
{
    // The picture is asked for at the widget's device pixel ratio so it stays sharp. At ratio 2 it
    // can have up to 64 by 64 device pixels yet lays out as at most 32 by 32.
    const QPixmap picture = icon.pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF());
    setPixmap(picture);
    // Sized to its picture, with room for the focus frame round it.
    const QSize size = picture.isNull() ? QSize(kIconSize, kIconSize) : picture.deviceIndependentSize().toSize();
    // Adds three pixels on each side: a 32 by 32 picture gives a 38 by 38 label.
    setFixedSize(size + QSize(6, 6));
}

void AboutIcon::keyPressEvent(QKeyEvent* event)
{
    const int keyCode = aboutKeyCode(*event);
    // Enter, Esc and Tab keep their meaning in the dialog; every key still counts.
    emit keyPressed(keyCode, aboutShiftMask(event->modifiers()));
    // A mapped key is accepted here. An unmapped one goes on to QLabel's own handling, so dialog
    // keys such as Enter and Esc still work.
    if (keyCode != 0)
        event->accept();
    else
        QLabel::keyPressEvent(event);
}

void AboutIcon::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The focus frame is drawn over the whole label rect, so the margin from setIcon keeps it
    // clear of the centred picture.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

AboutBox::AboutBox(QWidget* frame)
    : QDialog(frame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , picIcon_(new AboutIcon(this))
    , lbProgram_(new QLabel(this))
    , lbVersion_(new QLabel(this))
    , lbCopyRight_(new QLabel(this))
    , fraStatic_(new QGroupBox(this))
    , lblInfo_(new QLabel(fraStatic_))
    , cmdOk_(new QPushButton(QStringLiteral("&OK"), this))
    , cmdOther_(new QPushButton(QStringLiteral("Other &Products"), this))
{
    setObjectName(QStringLiteral("frmAboutBox"));
    // Modeless and deleted once closed; showAboutBox uses isClosed to pass over a box that has
    // closed but is not yet destroyed.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    lbProgram_->setObjectName(QStringLiteral("lbProgram"));
    lbVersion_->setObjectName(QStringLiteral("lbVersion"));
    lbCopyRight_->setObjectName(QStringLiteral("lbCopyRight"));
    fraStatic_->setObjectName(QStringLiteral("fraStatic"));
    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOther_->setObjectName(QStringLiteral("cmdOther"));

    lbProgram_->setFont(arial(18, true));
    lbVersion_->setFont(arial(12));
    lbCopyRight_->setFont(arial(8.25));
    lbCopyRight_->setWordWrap(true);
    lblInfo_->setFont(arial(9));
    QPalette info = lblInfo_->palette();
    info.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblInfo_->setPalette(info);
    // Two lines whatever the settings hold, so the frame keeps its size.
    lblInfo_->setMinimumHeight(2 * QFontMetrics(lblInfo_->font()).lineSpacing());
    lblInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without text interaction the user information never takes the focus from a click or Tab.
    lblInfo_->setTextInteractionFlags(Qt::NoTextInteraction);

    // Load.
    const QString title = platform::applicationTitle();
    // The frame starts with the user-information caption. onIconKey replaces it with the credits
    // caption, and nothing sets it back while this box lives.
    fraStatic_->setTitle(userInformationCaption());
    setWindowTitle(QStringLiteral("About ") + title);
    lbProgram_->setText(title);
    lbVersion_->setText(aboutVersionLine(WIZARD_VERSION_MAJOR, WIZARD_VERSION_MINOR, WIZARD_VERSION_REVISION));
    lbCopyRight_->setText(shownText(copyrightNotice()));
    // User information is read only here, so a box that is shown again keeps the texts it was
    // built with.
    const CUserInfo user;
    lblInfo_->setText(user.userName() + QLatin1Char('\n') + user.companyName());
    // The accessible name is set once, so it keeps the user-information caption after the credits
    // caption replaces the title.
    lblInfo_->setAccessibleName(fraStatic_->title());

    // Layout: the icon at the left; title, version, notice and user information beside it;
    // the buttons at the bottom right.
    auto* infoLayout = new QVBoxLayout(fraStatic_);
    infoLayout->addWidget(lblInfo_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(lbProgram_);
    texts->addWidget(lbVersion_);
    texts->addSpacing(8);
    texts->addWidget(lbCopyRight_);
    texts->addSpacing(8);
    texts->addWidget(fraStatic_);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picIcon_, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOther_);
    buttons->addWidget(cmdOk_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // The dialog is held at its layout's size hint. Larger substituted fonts then grow the box
    // instead of clipping, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fraStatic_->setMinimumWidth(300);
    // Both buttons take the wider of the two natural widths, so OK is as wide as Other Products.
    const int buttonWidth = qMax(cmdOk_->sizeHint().width(), cmdOther_->sizeHint().width());
    cmdOk_->setMinimumWidth(buttonWidth);
    cmdOther_->setMinimumWidth(buttonWidth);

    cmdOk_->setDefault(true);
    cmdOk_->setAutoDefault(true);
    // Focus starts on OK, so the icon sees keys only after a click on it or a Tab to it; Tab runs
    // icon, Other Products, OK.
    setTabOrder(picIcon_, cmdOther_);
    setTabOrder(cmdOther_, cmdOk_);
    cmdOk_->setFocus();

    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdOther_, &QPushButton::clicked, this, [] { showTellmarkProducts(QString::fromLatin1(kProductTitle)); });
    connect(picIcon_, &AboutIcon::keyPressed, this, &AboutBox::onIconKey);
    // Esc closes the box too (QDialog rejects); rejecting only hides, so close it for good.
    connect(this, &QDialog::finished, this, &QWidget::close);
}

void AboutBox::setProgramIcon(const QIcon& icon)
{
    setWindowIcon(icon);
    picIcon_->setIcon(icon);
}

void AboutBox::onIconKey(int keyCode, int shift)
{
    // The rule is pure and the box only stores its state. Each key moves at most one step, and
    // state 7 lasts until the box is destroyed.
    const AboutKeyStep step = aboutKeyStep(keyState_, keyCode, shift);
    keyState_ = step.state;
    // Every Shift press at state 7 asks for the credits again; setting the same title again
    // changes nothing.
    if (step.showCredits)
        fraStatic_->setTitle(creditsCaption());
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring happens only on the first show, so showing an open box again leaves it where the
    // user moved it.
    if (centred_)
        return;
    centred_ = true;
    // Centred on the screen the frame is on, once, when it first appears.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    // With no screen known, the window manager's placement stands.
    if (!screen)
        return;
    // frameGeometry includes the title bar, so the whole window is centred and not just its client
    // area.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // closed_ latches: a later close event that ends up ignored does not clear an earlier close.
    closed_ = closed_ || event->isAccepted();
}

AboutBox* showAboutBox(QWidget* frame)
{
    AboutBox* box = nullptr;
    // If several direct children qualify, the last one not yet closed is taken. A box that has
    // closed but awaits deletion is passed over, so a fresh box opens instead.
    for (AboutBox* open : frame->findChildren<AboutBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (!open->isClosed())
            box = open;
    if (!box)
        box = new AboutBox(frame);
    // The icon is set on every call, so a reused box picks up a changed frame icon.
    box->setProgramIcon(frame->windowIcon());
    box->show();
    // Raising and activating also bring forward a box that is already open but lies behind the
    // frame.
    box->raise();
    box->activateWindow();
    return box;
}

} // namespace shell
