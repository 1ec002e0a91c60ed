// Cold start: a new process from exec to the Introduction page painted, beside a bare program
// showing the same.
//
// Each round spawns two new processes one after the other and times each from just before its
// posix_spawn until it writes "painted" on its standard output: this program with --wizard,
// which starts the wizard exactly as its main does (the frame with its icon read from its four
// picture files, loaded, maximised, the Introduction page opened) and writes "painted" once
// the frame is exposed and the event queue empty; and bare_start_up, a program linked with Qt
// alone, whose main window shows what the frame shows (the wizard's menus, a black MDI area,
// a titled sub-window with the start picture, the welcome text and three buttons, in the same
// dialog font, with an icon read from the same four picture files) and writes "painted" the
// same way. Neither waits for its own exit to be counted. The first round warms the file
// cache and is not counted.
//
//   cold_start_bench [runs] [program folder]
//   cold_start_bench --wizard [program folder]    one start of the wizard, "painted" when shown
//   bare_start_up [program folder]                 one start of the bare program
// For instruction counts, run either child whole under valgrind --tool=callgrind.
#include "fair_comparison.h"

#include "core/display_check.h"
#include "core/page_id.h"
#include "core/program_folder.h"
#include "shell/application_font.h"
#include "shell/fatal_error_report.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The wizard's main, up to the frame on screen with the Introduction page painted.
int startWizard(int& argc, char* argv[], const QString& programFolder)
{
    if (!core::requireGraphicalDisplay("The wizard"))
        return 1;
    QApplication app(argc, argv);
    core::setProgramFolder(QDir(programFolder).absolutePath().toStdString());
    QApplication::setApplicationName(QStringLiteral("Wizard"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvex-wizard"));
    shell::useDialogFont();
    shell::installFatalErrorReport();
    shell::installUserMessages();

    shell::MDIWizard frame;
    if (!frame.load())
        return 0;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    frame.showPage(core::PageId::Introduction);
    while (!(frame.windowHandle() && frame.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    bench::drainEvents();
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    _exit(0); // the exit is not part of the start
}

// Milliseconds from spawning `arguments` until it writes "painted"; the process is then
// waited for, untimed.
double timeUntilPainted(const std::vector<std::string>& arguments)
{
    int output[2];
    if (::pipe(output) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string seen;
    char buffer[256];
    for (ssize_t got; spawned == 0 && seen.find("painted\n") == std::string::npos
         && (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, std::size_t(got));
    const double time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ::close(output[0]);
    if (spawned == 0)
        ::waitpid(child, nullptr, 0);
    if (spawned != 0 || seen.find("painted\n") == std::string::npos) {
        std::fprintf(stderr, "%s did not say it painted\n", argv[0]);
        return 0;
    }
    return time;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    if (argc > 1 && std::strcmp(argv[1], "--wizard") == 0) {
        const QString programFolder = argc > 2
            ? QString::fromLocal8Bit(argv[2])
            : QString::fromLocal8Bit(argv[0]).section(QLatin1Char('/'), 0, -2)
                + QStringLiteral("/../program");
        char* wizardArguments[] = {argv[0], nullptr};
        int wizardArgumentCount = 1; // the wizard is started without arguments
        return startWizard(wizardArgumentCount, wizardArguments, programFolder);
    }
    int runs = 20;
    if (argc > 1)
        runs = std::max(1, std::atoi(argv[1]));
    const std::string self = QDir(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();
    const std::string benchFolder = self.substr(0, self.rfind('/'));
    const std::string programFolder = argc > 2 ? argv[2] : benchFolder + "/../program";
    const std::vector<std::string> wizard = {self, "--wizard", programFolder};
    const std::vector<std::string> bare = {benchFolder + "/bare_start_up", programFolder};
    std::printf("cold start, %d runs a side\n", runs);
    bench::printComparison("cold start to the Introduction page painted",
                           bench::compare(
                               runs, [&wizard] { return timeUntilPainted(wizard); },
                               [&bare] { return timeUntilPainted(bare); }));
    return 0;
}
