#include "shell/help_window.h"

#include "core/program_folder.h"
#include "platform/accessible_factory.h"
#include "platform/dialogs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace shell {

namespace {

const QString kGuideName = QStringLiteral("User guide");

// A screen reader hears the help window as a dialog with its title (a bare top-level widget
// would be an unnamed filler).
QAccessibleInterface* helpWindowAccessible(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<HelpWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    return nullptr;
}

// The guide's browser. Tab and Shift+Tab move the keyboard focus from link to link inside it,
// which moves no cursor that it reports: it tells `linkFocusMoved` instead.
class GuideBrowser : public QTextBrowser {
public:
    GuideBrowser(QWidget* parent, std::function<void()> linkFocusMoved)
        : QTextBrowser(parent), linkFocusMoved_(std::move(linkFocusMoved))
    {
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        const bool stayed = QTextBrowser::focusNextPrevChild(next) && hasFocus();
        if (stayed)
            linkFocusMoved_();
        return stayed;
    }

private:
    std::function<void()> linkFocusMoved_;
};

// The text of the link that the browser's keyboard focus is on; empty when it is on none.
QString focusedLinkText(const QTextBrowser& browser)
{
    const QTextCursor cursor = browser.textCursor();
    if (!cursor.hasSelection())
        return QString();
    QTextCursor first(cursor.document());
    first.setPosition(cursor.selectionStart() + 1);   // the format of the selection's first character
    return first.charFormat().isAnchor() ? cursor.selectedText() : QString();
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , browser_(new GuideBrowser(this, [this] { nameFocusedLink(); }))
    , back_(new QPushButton(QStringLiteral("< &Back"), this))
    , forward_(new QPushButton(QStringLiteral("&Forward >"), this))
    , contents_(new QPushButton(QStringLiteral("&Contents"), this))
    , close_(new QPushButton(QStringLiteral("Close"), this))
{
    platform::installAccessibleFactoryOnce(helpWindowAccessible);
    setObjectName(QStringLiteral("frmHelp"));
    browser_->setObjectName(QStringLiteral("txtHelp"));
    back_->setObjectName(QStringLiteral("cmdBack"));
    forward_->setObjectName(QStringLiteral("cmdForward"));
    contents_->setObjectName(QStringLiteral("cmdContents"));
    close_->setObjectName(QStringLiteral("cmdClose"));

    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(kGuideName);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    for (QPushButton* button : {back_, forward_, contents_, close_})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    // The browser first: arrows and Page Up/Down read, Tab walks its links.
    setTabOrder(browser_, back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, contents_);
    setTabOrder(contents_, close_);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    // Esc closes the window wherever the focus is in it; Alt+Left and Alt+Right go back and
    // forward also when the focus is on a button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);

    resize(720, 620);
    updateTitle();
}

void HelpWindow::showFile(const QString& path)
{
    // Read afresh from the file every time, from its beginning.
    const QUrl url = QUrl::fromLocalFile(path);
    if (browser_->source().adjusted(QUrl::RemoveFragment) == url) {
        browser_->setSource(url, QTextDocument::HtmlResource);
        browser_->reload();
    } else {
        browser_->setSource(url, QTextDocument::HtmlResource);
    }
    browser_->clearHistory();
    updateTitle();
    if (!placed_) {
        placed_ = true;
        // Beside nothing in particular: centred on the frame's screen, at most its size.
        if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
            const QRect available = screen->availableGeometry();
            resize(size().boundedTo(available.size() - QSize(40, 60)));
            QRect frame = geometry();
            frame.moveCenter(available.center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::nameFocusedLink()
{
    // Tab and Shift+Tab move the focus from link to link inside the browser, which stays the
    // focused widget: the browser takes the focused link's name, and the change of name is
    // what a screen reader announces.
    const QString link = focusedLinkText(*browser_);
    browser_->setAccessibleName(link.isEmpty() ? kGuideName : link + QStringLiteral(", link"));
}

void HelpWindow::updateTitle()
{
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? platform::applicationTitle() + QStringLiteral(" Help") : title);
}

HelpWindow* showHelpFile(QWidget* owner, const QString& name)
{
    const QString path = QString::fromStdString(core::programPath("help/" + name.toStdString()));
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return nullptr;
    HelpWindow* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(owner);
    window->showFile(file.absoluteFilePath());
    return window;
}

} // namespace shell
