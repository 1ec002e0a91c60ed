/*
 * Builds the home window from top to bottom in its constructor: the title, the welcome, the last
 * session while its file still exists, the recent plans of the plans folder, and the two buttons.
 * Each way to a plan (an activated list entry, the file dialog, or dropped .QAW files) ends in
 * openPlanWindow, which opens a window of its own, so the home window stays open. Starting the
 * wizard is the only action that closes it.
 */
#include "mainapp/home_window.h"

#include "mainapp/application_title.h"
#include "mainapp/open_plan.h"
#include "mainapp/recent_plans.h"
#include "mainapp/window_style.h"

#include "core/process_start.h"
#include "core/program_folder.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstring>

namespace mainapp {

namespace {

// The newest plans listed; the rest are counted and found with the file dialog.
constexpr std::size_t kPlansListed = 10;

// The answers files (".QAW" in any case) among the files dropped on the window.
QStringList droppedPlans(const QMimeData* data)
{
    // Only local files count, since a remote URL gives no path to open. The suffix is compared
    // without regard to case, so PLAN.QAW and plan.qaw both pass.
    QStringList plans;
    if (!data || !data->hasUrls())
        return plans;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()
            && QFileInfo(url.toLocalFile())
                    .suffix()
                    .compare(QStringLiteral("QAW"), Qt::CaseInsensitive)
                == 0)
            plans << url.toLocalFile();
    return plans;
}

QString planItemText(const RecentPlan& plan)
{
    // The file name without its last suffix, a dash, then the plan's modified field written as the
    // month's name, the day and the year.
    return QStringLiteral("%1 \u2014 %2")
        .arg(QFileInfo(plan.path).completeBaseName(),
             plan.modified.toString(QStringLiteral("MMMM d, yyyy")));
}

} // namespace

HomeWindow::HomeWindow(const QString& sessionFile, const QString& plansFolder, QWidget* parent)
    : QWidget(parent)
    , plansFolder_(plansFolder)
{
    setAcceptDrops(true);
    setWindowTitle(applicationTitle());

    auto* title = new QLabel(applicationTitle());
    title->setStyleSheet(windowstyle::titleStyle());
    auto* subtitle = new QLabel(QStringLiteral("Main planning application"));
    subtitle->setStyleSheet(windowstyle::quietTextStyle());
    auto* welcome =
        new QLabel(QStringLiteral("Welcome back. Open the Q&A Wizard to continue your business plan."));
    welcome->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(6);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(16);
    layout->addWidget(welcome);

    const QFileInfo session(sessionFile);
    // The session line appears only while the path names a regular file; an empty path, a missing
    // file or a folder gives no line.
    if (!sessionFile.isEmpty() && session.isFile()) {
        // The names are HTML-escaped because the label renders the <b> and <br> tags as rich text,
        // where a < or & in a path would otherwise be read as markup.
        auto* last = new QLabel(QStringLiteral("Your last session: <b>%1</b><br>in %2")
                                    .arg(session.fileName().toHtmlEscaped(),
                                         session.absolutePath().toHtmlEscaped()));
        last->setStyleSheet(windowstyle::quietTextStyle());
        last->setWordWrap(true);
        layout->addSpacing(4);
        layout->addWidget(last);
    }

    layout->addSpacing(12);
    listRecentPlans(layout);

    auto* open = new QPushButton(QStringLiteral("&Open a plan..."));
    open->setAccessibleName(QStringLiteral("Open a plan"));
    open->setAccessibleDescription(QStringLiteral("Choose a finished plan's answers file to show"));
    connect(open, &QPushButton::clicked, this, &HomeWindow::chooseAPlan);
    // The doubled && shows a literal ampersand rather than marking a mnemonic, as the single & of
    // "&Open" does.
    auto* start = new QPushButton(QStringLiteral("Start the Q&&A Wizard"));
    connect(start, &QPushButton::clicked, this, &HomeWindow::startWizard);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(start);
    layout->addStretch(1);
    layout->addSpacing(16);
    layout->addLayout(buttons);

    setMinimumWidth(520);
    resize(560, sizeHint().height());
}

void HomeWindow::listRecentPlans(QLayout* layout)
{
    // Asks findRecentPlans for at most kPlansListed plans. The plans it leaves out are counted in
    // `more` and mentioned in a line below the list.
    const RecentPlans plans = findRecentPlans(plansFolder_, kPlansListed);
    if (plans.newest.empty()) {
        auto* none = new QLabel(QStringLiteral("No finished plans in %1 yet.")
                                    .arg(QDir::toNativeSeparators(plansFolder_)));
        none->setStyleSheet(windowstyle::quietTextStyle());
        none->setWordWrap(true);
        layout->addWidget(none);
        return;
    }
    auto* caption = new QLabel(QStringLiteral("&Recent plans:"));
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Recent plans"));
    list->setAccessibleDescription(
        QStringLiteral("The newest finished plans of %1; Enter opens the one chosen")
            .arg(QDir::toNativeSeparators(plansFolder_)));
    // With the list as the buddy, the caption's mnemonic (Alt+R) moves focus to the list.
    caption->setBuddy(list);
    for (const RecentPlan& plan : plans.newest) {
        auto* item = new QListWidgetItem(planItemText(plan), list);
        // The item's text shows only the base name and a date, so the full path is kept in the
        // item's user data for opening.
        item->setData(Qt::UserRole, plan.path);
        item->setToolTip(QDir::toNativeSeparators(plan.path));
    }
    // The first entry is made current, so Enter opens a plan without a choice made first.
    list->setCurrentRow(0);
    connect(list, &QListWidget::itemActivated, this,
            [](QListWidgetItem* item) { openPlanWindow(item->data(Qt::UserRole).toString()); });
    layout->addWidget(caption);
    layout->addWidget(list);
    // The count line picks singular or plural words: a count of 1 reads "1 more plan in the
    // folder: Open a plan... finds it."
    if (plans.more > 0) {
        auto* more =
            new QLabel(QStringLiteral("%1 more %2 in the folder: Open a plan... finds %3.")
                           .arg(plans.more)
                           .arg(plans.more == 1 ? QStringLiteral("plan") : QStringLiteral("plans"),
                                plans.more == 1 ? QStringLiteral("it") : QStringLiteral("them")));
        more->setStyleSheet(windowstyle::quietTextStyle());
        more->setWordWrap(true);
        layout->addWidget(more);
    }
}

void HomeWindow::chooseAPlan()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open a Plan"), plansFolder_,
                                     QStringLiteral("Q&A Wizard Files (*.QAW *.qaw)"));
    if (!path.isEmpty())
        openPlanWindow(path);
}

void HomeWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only when at least one .QAW file is among the dropped files, so other
    // files show as not droppable.
    if (!droppedPlans(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void HomeWindow::dropEvent(QDropEvent* event)
{
    const QStringList plans = droppedPlans(event->mimeData());
    if (plans.isEmpty())
        return;
    event->acceptProposedAction();
    // The plans open once the drop has finished, so the program the files came from is not
    // kept waiting by a message about one of them.
    QMetaObject::invokeMethod(
        this,
        [plans] {
            for (const QString& plan : plans)
                openPlanWindow(plan);
        },
        Qt::QueuedConnection);
}

void HomeWindow::startWizard()
{
    const std::string wizard = core::programPath("wizard");
    // A nonzero result from spawnDetached is an error number, which strerror turns into the reason
    // given in the message.
    if (const int err = core::spawnDetached({wizard})) {
        QMessageBox::critical(this, applicationTitle(),
                              QStringLiteral("The Q&A Wizard '%1' could not be started: %2.")
                                  .arg(QString::fromStdString(wizard),
                                       QString::fromLocal8Bit(std::strerror(err)).toLower()));
        return;
    }
    // The window closes only after the wizard has started, so a failure leaves it open for another
    // try.
    close();
}

} // namespace mainapp
