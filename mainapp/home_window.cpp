#include "mainapp/home_window.h"

#include "mainapp/application_title.h"
#include "mainapp/window_style.h"

#include "core/process_start.h"
#include "core/program_folder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace mainapp {

HomeWindow::HomeWindow(const QString& sessionFile, QWidget* parent) : QWidget(parent)
{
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
    if (!sessionFile.isEmpty() && session.isFile()) {
        auto* last = new QLabel(QStringLiteral("Your last session: <b>%1</b><br>in %2")
                                    .arg(session.fileName().toHtmlEscaped(),
                                         session.absolutePath().toHtmlEscaped()));
        last->setStyleSheet(windowstyle::quietTextStyle());
        last->setWordWrap(true);
        layout->addSpacing(4);
        layout->addWidget(last);
    }

    auto* start = new QPushButton(QStringLiteral("Start the Q&&A Wizard"));
    connect(start, &QPushButton::clicked, this, &HomeWindow::startWizard);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start);
    layout->addStretch(1);
    layout->addSpacing(16);
    layout->addLayout(buttons);

    setMinimumWidth(460);
    resize(520, sizeHint().height());
}

void HomeWindow::startWizard()
{
    const std::string wizard = core::programPath("wizard");
    if (const int err = core::spawnDetached({wizard})) {
        QMessageBox::critical(this, applicationTitle(),
                              QStringLiteral("The Q&A Wizard '%1' could not be started: %2.")
                                  .arg(QString::fromStdString(wizard),
                                       QString::fromLocal8Bit(std::strerror(err)).toLower()));
        return;
    }
    close();
}

} // namespace mainapp
