// The main planning application. "-q FILE" shows the business plan in a finished session's
// answers file; "-ns [FILE]" shows it too when FILE is a finished answers form, and otherwise
// (or without any argument) the main window that starts the Q&A Wizard and opens the plans of
// the plans folder. A plain FILE (a plan opened from the file manager) is shown as a plan when
// it is an answers form, and offered to the wizard when it is a kept session. "--csv FOLDER
// FILE", "--pdf PDF_FILE FILE" and "--xlsx XLSX_FILE FILE" write the plan as CSV files, a PDF
// or a workbook without a window;
// "--help" says how, with the exit statuses.
#include "mainapp/application_title.h"
#include "mainapp/command_line_help.h"
#include "mainapp/csv_command.h"
#include "mainapp/exit_status.h"
#include "mainapp/first_window.h"
#include "mainapp/home_window.h"
#include "mainapp/open_plan.h"
#include "mainapp/pdf_command.h"
#include "mainapp/xlsx_command.h"

#include "core/display_check.h"
#include "core/main_application_arguments.h"
#include "core/plans_folder.h"
#include "core/program_folder.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include <cstdio>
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

// Readies the PDF command for a script: the charts are drawn by widgets, offscreen when there is
// no display, and standard error carries the command's own messages, not the platform's notes
// (an unset runtime folder, a font configuration); Qt's errors still show.
void prepareForScript()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "QUORVAPP.EXE: %s\n", qPrintable(message));
    });
}

} // namespace

int main(int argc, char* argv[])
{
    using core::MainApplicationCommand;
    namespace exit_status = mainapp::exit_status;

    // The command line is checked before the display, so that one not understood says so on
    // any machine.
    const core::MainApplicationCommandLine commandLine =
        core::parseMainApplicationCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!commandLine.understood) {
        std::fputs(mainapp::usageText(commandLine.command).c_str(), stderr);
        return exit_status::kBadArguments;
    }
    switch (commandLine.command) {
    case MainApplicationCommand::ShowHelp:
        std::fputs(mainapp::helpText().c_str(), stdout);
        return 0;
    case MainApplicationCommand::WriteCsv:
        return mainapp::runCsvCommand(commandLine.output, commandLine.answersFile);
    case MainApplicationCommand::WriteXlsx:
        return mainapp::runXlsxCommand(commandLine.output, commandLine.answersFile);
    case MainApplicationCommand::WritePdf:
        prepareForScript();
        break;
    case MainApplicationCommand::ShowWindow:
        if (!core::requireGraphicalDisplay("QUORVAPP.EXE"))
            return exit_status::kNothingWritten;
        break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(mainapp::applicationTitle());
    // The menu entry's name, so a desktop shows this window with the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex-planner"));
    QApplication::setWindowIcon(programIcon());
    if (commandLine.command == MainApplicationCommand::WritePdf)
        return mainapp::runPdfCommand(QString::fromLocal8Bit(commandLine.output.c_str()),
                                      QString::fromLocal8Bit(commandLine.answersFile.c_str()));

    const QString file = QString::fromStdString(commandLine.window.sessionFile);
    if (mainapp::firstWindowFor(commandLine.window) == mainapp::FirstWindow::Home) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        mainapp::HomeWindow home(
            file, QString::fromStdString(core::plansFolder(documents.toStdString())));
        home.show();
        return app.exec();
    }

    mainapp::openPlanWindow(file);
    return app.exec();
}
