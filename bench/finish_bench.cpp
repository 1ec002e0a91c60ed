// Finish's file work with the 30 page answer files of a walked session (read, put together,
// written through a temporary file that reaches the disk before it replaces the old one),
// beside writing the same bytes to one file with one fsync.
//
//   finish_bench [runs] [program folder]
#include "fair_comparison.h"
#include "page_walk.h"

#include "core/atomic_file.h"
#include "core/session_files.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "core/work_folder.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Finish replaces the kept session with the answers form, or makes the file when the session
// was never kept. The session file is put back as it was before the clock starts, so that every
// round writes the form anew as the real Finish does (a file already holding the form would be
// left in place).
double finishFiles(const std::optional<std::string>& keptSession)
{
    const core::SessionState& s = core::state();
    if (keptSession)
        core::writeFileAtomically(s.gsSessionFile, *keptSession);
    else
        std::remove(s.gsSessionFile.c_str());
    const auto start = Clock::now();
    const std::string form = core::answersFormOf(core::pageAnswerFiles(s.gsWorkFolder, s.gsPlanName));
    core::writeFileAtomically(s.gsSessionFile, form);
    return millisecondsSince(start);
}

double writeOnce(const std::string& path, const std::string& bytes)
{
    const auto start = Clock::now();
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(file) != 0)
        std::perror(path.c_str());
    if (file >= 0)
        ::close(file);
    return millisecondsSince(start);
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    const bench::BenchArguments arguments = bench::readArguments(argc, argv, 30);
    QTemporaryDir plans;
    if (const std::unique_ptr<shell::MDIWizard> frame = bench::openFrameOnNewSession(plans, true))
        bench::walkAllPages(*frame);
    else
        return 1;
    const core::SessionState& s = core::state();
    const std::vector<std::string> pageFiles = core::pageAnswerFiles(s.gsWorkFolder, s.gsPlanName);
    const std::string form = core::answersFormOf(pageFiles);
    const std::string bare = plans.path().toStdString() + "/bare.txt";
    std::optional<std::string> keptSession;
    if (access(s.gsSessionFile.c_str(), F_OK) == 0)
        keptSession = core::readFileBytes(s.gsSessionFile);
    std::printf("Finish with %zu page answer files, %zu bytes\n", pageFiles.size(), form.size());
    bench::printComparison("Finish: answers form written",
                           bench::compare(arguments.runs, [&] { return finishFiles(keptSession); }, [&] { return writeOnce(bare, form); }));
    return 0;
}
