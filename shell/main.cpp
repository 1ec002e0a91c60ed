// The wizard executable: the frame opens maximised with the Introduction page.
#include "core/display_check.h"
#include "core/page_id.h"
#include "core/program_end.h"
#include "shell/application_font.h"
#include "shell/fatal_error_report.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QScreen>


int main(int argc, char* argv[])
{
    if (!core::requireGraphicalDisplay("The wizard"))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wizard"));
    // The menu entry's name, so a desktop shows this window with the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex-wizard"));
    shell::useDialogFont();
    shell::installFatalErrorReport();
    shell::installUserMessages();

    shell::MDIWizard frame;
    // Finish and the fatal error report end the wizard at once; it first waits until every page
    // file saved is on the disk (a flush that failed is reported then, as a failed save).
    core::setProgramEndHandler([&frame] {
        frame.waitForPageFiles();
        core::setProgramEndHandler({});
        core::endProgram();
    });
    if (!frame.load())
        return 0;
    // Without a window manager (a bare X server) maximising does nothing: take the screen first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    frame.showPage(core::PageId::Introduction);
    return app.exec();
}
