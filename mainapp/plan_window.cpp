/*
 * Builds the window from one reading of the answers file: the constructor loads content_ once, and
 * the window's document, the chart tab and every export and print work from that copy. When
 * content_.error is set, the browser shows only that message, no tabs are made and every export
 * and print action is disabled. Each export asks for a place, hands content_ to a writer that
 * returns or throws a message, and reports success in the status bar or failure in a warning box.
 * buildMenus must run after tabs_ is set, since it adds the View menu only when tabs_ exists.
 */
#include "mainapp/plan_window.h"

#include "mainapp/application_title.h"
#include "mainapp/chart_tabs.h"
#include "mainapp/plan_printing.h"
#include "mainapp/window_style.h"

#include "core/runtime_error.h"
#include "plan/csv.h"
#include "plan/workbook.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>

namespace mainapp {

PlanWindow::PlanWindow(const QString& answersFile, QWidget* parent)
    : QMainWindow(parent), content_(loadPlanContent(answersFile)), view_(new QTextBrowser)
{
    // An empty name, from an empty path, leaves the application's title alone; "acme.QAW" gives
    // "acme.QAW - " before it.
    const QString name = QFileInfo(answersFile).fileName();
    setWindowTitle(name.isEmpty() ? applicationTitle() : QStringLiteral("%1 - %2").arg(name, applicationTitle()));
    // The browser navigates nowhere by itself; only a link that is a bare fragment, as the
    // contents give, scrolls within the document, and any other link is ignored.
    view_->setOpenLinks(false);
    // The contents link to the parts of the plan, and only there.
    connect(view_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
            view_->scrollToAnchor(link.fragment());
    });
    view_->setFrameShape(QFrame::NoFrame);
    // The margin is the window's alone: printing clones the document and sets its margin to 0.
    view_->document()->setDocumentMargin(24);
    if (content_.error.isEmpty()) {
        // Charts are drawn at the screen's pixel ratio so they stay sharp on dense screens; paper
        // draws its own at twice the pixels.
        fillPlanDocument(*view_->document(), planDocumentContent(content_, devicePixelRatioF()));
        // The plan is read from its title down.
        view_->moveCursor(QTextCursor::Start);
        // tabs_ is set before buildMenus runs, which looks at it to add the View menu.
        tabs_ = new QTabWidget;
        tabs_->setDocumentMode(true);
        tabs_->addTab(view_, QStringLiteral("Business Plan"));
        tabs_->addTab(new PlanChartTabs(content_.plan, content_.statements, content_.periodHeadings),
                      QStringLiteral("Charts"));
        setCentralWidget(tabs_);
    } else {
        // The error is escaped so any angle brackets or ampersands in it show as text.
        view_->setHtml(QStringLiteral("<h1 style=\"color: %1;\">%2</h1><p>%3</p>")
                           .arg(windowstyle::headingInk(), applicationTitle(), content_.error.toHtmlEscaped()));
        setCentralWidget(view_);
    }
    buildMenus();
    // Creates the status bar now, so it is there before the first export reports.
    statusBar();
    resize(1100, 760);
    view_->setFocus();
}

void PlanWindow::buildMenus()
{
    const bool hasPlan = content_.error.isEmpty();
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* pdf = file->addAction(QStringLiteral("Export as &PDF..."), this, &PlanWindow::exportPdf);
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* csv = file->addAction(QStringLiteral("Export as &CSV..."), this, &PlanWindow::exportCsv);
    QAction* spreadsheet = file->addAction(QStringLiteral("Export as &spreadsheet..."), this,
                                           &PlanWindow::exportSpreadsheet);
    QAction* print = file->addAction(QStringLiteral("P&rint..."), this, &PlanWindow::print);
    print->setShortcut(QKeySequence::Print);
    for (QAction* action : {pdf, csv, spreadsheet, print})
        action->setEnabled(hasPlan);
    file->addSeparator();
    if (tabs_) {
        QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
        // The order matches the tabs added in the constructor: index 0 is the plan, 1 the charts.
        const char* const names[] = {"&Business Plan", "&Charts"};
        for (int tab = 0; tab < 2; ++tab) {
            QAction* show = view->addAction(QString::fromLatin1(names[tab]), this, [this, tab] {
                tabs_->setCurrentIndex(tab);
                tabs_->currentWidget()->setFocus();
            });
            // Key_1 + tab gives Ctrl+1 for the plan and Ctrl+2 for the charts.
            show->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + tab)));
        }
    }
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence::Quit);
}

QString PlanWindow::suggestedPath(const QString& suffix) const
{
    const QFileInfo answers(content_.answersFile);
    // completeBaseName drops only the last suffix: "/plans/acme.v2.QAW" with ".pdf" gives
    // "/plans/acme.v2.pdf".
    return answers.absoluteDir().filePath(answers.completeBaseName() + suffix);
}

void PlanWindow::tellSaved(const QString& what)
{
    // The message stays ten seconds.
    statusBar()->showMessage(what, 10000);
}

void PlanWindow::tellFailed(const QString& message)
{
    QMessageBox::warning(this, applicationTitle(), message);
}

void PlanWindow::exportPdf()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export as PDF"), suggestedPath(QStringLiteral(".pdf")),
                                                QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets ".pdf": "plan" becomes "plan.pdf", while "plan.txt" is
    // kept as given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The PDF is laid out afresh for paper from content_, not taken from the window's document.
    const QString error = writePlanPdf(content_, path);
    if (error.isEmpty())
        tellSaved(QStringLiteral("The plan was saved as %1.").arg(QDir::toNativeSeparators(path)));
    else
        tellFailed(error);
}

void PlanWindow::exportCsv()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Export as CSV: choose a folder"),
                                                             QFileInfo(content_.answersFile).absolutePath());
    if (folder.isEmpty())
        return;
    try {
        // Failures arrive as core::RuntimeError; the count of files written goes into the message.
        const auto written = plan::writePlanCsvFiles(content_.tables, folder.toStdString(),
                                                    content_.answersFile.toStdString());
        tellSaved(QStringLiteral("%1 CSV files were saved in %2.").arg(written.size()).arg(QDir::toNativeSeparators(folder)));
    } catch (const core::RuntimeError& error) {
        tellFailed(QString::fromStdString(error.what()));
    }
}

void PlanWindow::exportSpreadsheet()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export as spreadsheet"),
                                                suggestedPath(QStringLiteral(".xlsx")),
                                                QStringLiteral("Spreadsheet workbooks (*.xlsx)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    try {
        plan::writePlanWorkbook(content_.tables, path.toStdString(),
                                content_.answersFile.toStdString());
        tellSaved(QStringLiteral("The plan was saved as %1.").arg(QDir::toNativeSeparators(path)));
    } catch (const core::RuntimeError& error) {
        tellFailed(QString::fromStdString(error.what()));
    }
}

void PlanWindow::print()
{
    // An empty message also means the dialog was cancelled, so nothing is shown then.
    if (const QString error = printPlanWithDialog(content_, this); !error.isEmpty())
        tellFailed(error);
}

} // namespace mainapp
