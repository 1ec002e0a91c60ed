// The wizard executable: the frame opens maximised with the Introduction page.
#include "core/page_id.h"
#include "shell/fatal_error_report.h"
#include "shell/main_frame.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool displayAvailable()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "The wizard needs a graphical display: set DISPLAY (for example run it under xvfb-run) and try again.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wizard"));
    shell::installFatalErrorReport();
    shell::installUserMessages();

    shell::MDIWizard frame;
    if (!frame.load())
        return 0;
    frame.showMaximized();
    frame.showPage(core::PageId::Introduction);
    return app.exec();
}
