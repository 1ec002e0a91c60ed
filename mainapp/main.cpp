// The main planning application. "-q FILE" shows the business plan in a finished session's
// answers file; "-ns [FILE]" shows it too when FILE is a finished answers form, and otherwise
// (or without any argument) the main window that starts the Q&A Wizard. A plain FILE (a plan
// opened from the file manager) is shown as a plan when it is an answers form, and offered to
// the wizard when it is a kept session. "--csv FOLDER FILE" and "--pdf PDF_FILE FILE" write
// the plan as CSV files or as a PDF without a window; "--help" says how, with the exit statuses.
#include "mainapp/application_title.h"
#include "mainapp/csv_command.h"
#include "mainapp/exit_status.h"
#include "mainapp/first_window.h"
#include "mainapp/home_window.h"
#include "mainapp/pdf_command.h"
#include "mainapp/plan_window.h"

#include "core/display_check.h"
#include "core/main_application.h"
#include "core/program_folder.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {


// The program icon the build draws into the program folder, the same one the wizard shows.
QIcon programIcon()
{
    QIcon icon;
    for (const char* name : {"wizard-16.png", "wizard-32.png", "wizard-48.png", "wizard.png"})
        icon.addFile(QString::fromStdString(core::programPath(std::string("Template/Images/") + name)));
    return icon;
}

constexpr const char* kUsage =
    "Usage: QUORVAPP.EXE -q ANSWERS_FILE | QUORVAPP.EXE -ns [SESSION_FILE] | QUORVAPP.EXE PLAN_FILE\n"
    "       QUORVAPP.EXE --csv FOLDER ANSWERS_FILE | QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n"
    "       QUORVAPP.EXE --help\n";

constexpr const char* kHelp =
    "\n"
    "Shows the business plan in the answers file that the Q&A Wizard writes at Finish, or writes\n"
    "it without a window:\n"
    "  -q ANSWERS_FILE             show the plan of a finished session's answers file\n"
    "  -ns [SESSION_FILE]          show the main window (the plan, when the file is an answers file)\n"
    "  PLAN_FILE                   show the plan, or offer a session kept for later to the wizard\n"
    "  --pdf PDF_FILE ANSWERS_FILE write the plan as a PDF file\n"
    "  --csv FOLDER ANSWERS_FILE   write the plan's tables as CSV files into FOLDER (made if missing)\n"
    "  --help                      show this help\n"
    "\n"
    "Each file is written whole or not at all (the CSV files all or none), replaces what stands\n"
    "at its name (a symbolic link too, never written through), and is never the answers file.\n"
    "\n"
    "Exit status of --pdf and --csv:\n"
    "  0  the plan was written; the answers file was read without a problem\n"
    "  3  the plan was written; what the answers file could not give is listed on standard error\n"
    "  1  nothing was written: the answers file could not be read, or an output was refused or\n"
    "     could not be written (the message names the file and the reason)\n"
    "  2  the command line was not understood\n";

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::string(argv[1]) == "--help") {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "--csv") {
        if (argc != 4) {
            std::fprintf(stderr, "Usage: QUORVAPP.EXE --csv FOLDER ANSWERS_FILE\n");
            return mainapp::exit_status::kBadArguments;
        }
        return mainapp::runCsvCommand(argv[2], argv[3]);
    }
    const bool pdfCommand = argc >= 2 && std::string(argv[1]) == "--pdf";
    std::optional<core::MainApplicationRequest> request;
    if (pdfCommand) {
        if (argc != 4) {
            std::fprintf(stderr, "Usage: QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n");
            return mainapp::exit_status::kBadArguments;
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
    } else {
        // The command line is checked before the display, so that one not understood says so
        // on any machine.
        request = core::parseMainApplicationArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (!request) {
            std::fputs(kUsage, stderr);
            return mainapp::exit_status::kBadArguments;
        }
        if (!core::requireGraphicalDisplay("QUORVAPP.EXE"))
            return mainapp::exit_status::kNothingWritten;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(mainapp::applicationTitle());
    // The menu entry's name, so a desktop shows this window with the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex-planner"));
    QApplication::setWindowIcon(programIcon());
    if (pdfCommand)
        return mainapp::runPdfCommand(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    const QString file = QString::fromStdString(request->sessionFile);
    if (mainapp::firstWindowFor(*request) == mainapp::FirstWindow::Home) {
        mainapp::HomeWindow home(file);
        home.show();
        return app.exec();
    }

    mainapp::PlanWindow plan(file);
    plan.show();
    if (!plan.content().error.isEmpty())
        QMessageBox::warning(&plan, mainapp::applicationTitle(), plan.content().error);
    return app.exec();
}
