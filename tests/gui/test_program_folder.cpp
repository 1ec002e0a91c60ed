/*
 * Builds a throwaway program folder for each test and connects the core's handlers to recorders.
 * The constructor copies the built program data and writes an executable shell stub that appends
 * each command line it receives to launches.txt. It then points the core at the folder and
 * installs the handlers. The destructor clears the handlers, resets state and deletes the folder.
 * launches() reads the stub's log back, polling because the log is written by another process on
 * its own time.
 */
#include "test_program_folder.h"

#include "core/fatal_error.h"
#include "core/program_end.h"
#include "core/program_folder.h"
#include "core/session_state.h"
#include "core/user_messages.h"
#include "platform/dialogs.h"
#include "shell/fatal_error_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Appends its arguments, joined with "|", as one line of launches.txt beside itself.
const char* kStubScript = "#!/bin/sh\n"
                          "dir=$(dirname \"$0\")\n"
                          "line=\"$1\"\n"
                          "shift\n"
                          "for a in \"$@\"; do line=\"$line|$a\"; done\n"
                          "echo \"$line\" >> \"$dir/launches.txt\"\n";

} // namespace

TestProgramFolder::TestProgramFolder()
{
    // The process id and a per-process counter keep the folders of concurrent runs and successive
    // fixtures apart; a leftover folder with the same name is removed first.
    static int counter = 0;
    path_ = fs::temp_directory_path() / ("wizard-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(path_);
    fs::create_directories(path_);
    const fs::path built(WIZARD_PROGRAM_DIR);
    for (const char* folder : {"Template", "help"})
        if (fs::exists(built / folder))
            fs::copy(built / folder, path_ / folder, fs::copy_options::recursive);
    // Empty, whatever plans a run of the built wizard left in its own My Plans.
    fs::create_directories(path_ / "My Plans");
    {
        // The stream closes at the end of the block, so the script is complete on disk before its
        // permissions are set.
        std::ofstream stub(path_ / "QUORVAPP.EXE");
        stub << kStubScript;
    }
    // Owner execute permission lets the stub be started as a program.
    fs::permissions(path_ / "QUORVAPP.EXE", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);

    core::setProgramFolder(path_.string());
    core::resetSessionState();
    platform::setApplicationTitle(QStringLiteral("Wizard"));
    shell::installUserMessages();
    // The real report, recorded on the way.
    core::setFatalErrorHandler([this](const std::string& label, const std::string& description, std::int32_t number) {
        // Each report is recorded and is still passed on to the real report.
        fatalReports_ << QString::fromStdString(label + "|" + description + "|" + std::to_string(number));
        shell::reportFatalError(label, description, number);
    });
    core::setProgramEndHandler([this] { ++programEnds_; });
}

TestProgramFolder::~TestProgramFolder()
{
    core::setProgramEndHandler({});
    core::setFatalErrorHandler({});
    core::setMessageHandler({});
    core::setProgramFolder("");
    core::resetSessionState();
    // The error_code overload keeps a removal failure from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

QStringList TestProgramFolder::launches(int count) const
{
    QElapsedTimer timer;
    timer.start();
    QStringList lines;
    // Rereads the whole file every 20 ms for up to 5 s and returns whatever it holds by then,
    // possibly fewer than count lines. With count 0 the first read always breaks, so nothing is
    // waited for.
    while (timer.elapsed() < 5000) {
        QFile file(QString::fromStdString((path_ / "launches.txt").string()));
        lines.clear();
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.size() >= count)
            break;
        QThread::msleep(20);
    }
    return lines;
}
