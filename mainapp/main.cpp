// The main planning application. "-q FILE" shows the business plan in a finished session's
// answers file; "-ns [FILE]" shows it too when FILE is a finished answers form, and otherwise
// (or without any argument) the main window that starts the Q&A Wizard. A plain FILE (a plan
// opened from the file manager) is shown as a plan when it is an answers form, and offered to
// the wizard when it is a kept session. "--csv FOLDER FILE" and "--pdf PDF_FILE FILE" write
// the plan as CSV files or as a PDF without a window.
#include "application_title.h"
#include "csv_command.h"
#include "first_window.h"
#include "home_window.h"
#include "pdf_command.h"
#include "plan_window.h"

#include "core/display_check.h"
#include "core/main_application.h"
#include "core/program_folder.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> argumentsAfterProgramName(const QStringList& arguments)
{
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());
    return args;
}

// The program icon the build draws into the program folder, the same one the wizard shows.
QIcon programIcon()
{
    QIcon icon;
    for (const char* name : {"wizard-16.png", "wizard-32.png", "wizard-48.png", "wizard.png"})
        icon.addFile(QString::fromStdString(core::programPath(std::string("Template/Images/") + name)));
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::string(argv[1]) == "--csv") {
        if (argc != 4) {
            std::fprintf(stderr, "Usage: QUORVAPP.EXE --csv FOLDER ANSWERS_FILE\n");
            return 2;
        }
        return runCsvCommand(argv[2], argv[3]);
    }
    const bool pdfCommand = argc >= 2 && std::string(argv[1]) == "--pdf";
    if (pdfCommand) {
        if (argc != 4) {
            std::fprintf(stderr, "Usage: QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n");
            return 2;
        }
        // The charts are drawn by widgets; a script without a display draws them offscreen.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // A script's standard error carries the command's own messages, not the platform's
        // notes (an unset runtime folder, a font configuration); Qt's errors still show.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "QUORVAPP.EXE: %s\n", qPrintable(message));
        });
    } else if (!core::requireGraphicalDisplay("QUORVAPP.EXE")) {
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    // The menu entry's name, so a desktop shows this window with the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex-planner"));
    QApplication::setWindowIcon(programIcon());
    if (pdfCommand)
        return runPdfCommand(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    const auto request = core::parseMainApplicationArguments(argumentsAfterProgramName(app.arguments()));
    if (!request) {
        std::fprintf(stderr, "Usage: QUORVAPP.EXE -q ANSWERS_FILE | QUORVAPP.EXE -ns [SESSION_FILE] | QUORVAPP.EXE PLAN_FILE\n"
                             "       QUORVAPP.EXE --csv FOLDER ANSWERS_FILE | QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n");
        return 2;
    }
    const QString file = QString::fromStdString(request->sessionFile);
    if (firstWindowFor(*request) == FirstWindow::Home) {
        HomeWindow home(file);
        home.show();
        return app.exec();
    }

    PlanWindow plan(file);
    plan.show();
    if (!plan.content().error.isEmpty())
        QMessageBox::warning(&plan, applicationTitle(), plan.content().error);
    return app.exec();
}
