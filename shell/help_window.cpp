#include "shell/help_window.h"

#include "core/program_folder.h"
#include "platform/dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , browser_(new QTextBrowser(this))
    , back_(new QPushButton(QStringLiteral("< &Back"), this))
    , forward_(new QPushButton(QStringLiteral("&Forward >"), this))
    , contents_(new QPushButton(QStringLiteral("&Contents"), this))
    , close_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmHelp"));
    browser_->setObjectName(QStringLiteral("txtHelp"));
    back_->setObjectName(QStringLiteral("cmdBack"));
    forward_->setObjectName(QStringLiteral("cmdForward"));
    contents_->setObjectName(QStringLiteral("cmdContents"));
    close_->setObjectName(QStringLiteral("cmdClose"));

    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(QStringLiteral("User guide"));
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
