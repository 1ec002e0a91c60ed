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
#include "core/work_folder.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double finishFiles()
{
    const auto start = Clock::now();
    const core::SessionState& s = core::state();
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
    if (!bench::startBenchSession(plans.path().toLocal8Bit().constData(), true)) {
        std::fprintf(stderr, "Could not start a session in %s\n", plans.path().toLocal8Bit().constData());
        return 1;
    }
    {
        shell::MDIWizard frame;
        if (!frame.load())
            return 1;
        frame.resize(1024, 768);
        bench::showExposed(frame);
        bench::walkAllPages(frame);
    }
    const core::SessionState& s = core::state();
    const std::vector<std::string> pageFiles = core::pageAnswerFiles(s.gsWorkFolder, s.gsPlanName);
    const std::string form = core::answersFormOf(pageFiles);
    const std::string bare = plans.path().toStdString() + "/bare.txt";
    std::printf("Finish with %zu page answer files, %zu bytes\n", pageFiles.size(), form.size());
    bench::printComparison("Finish: answers form written",
                           bench::compare(arguments.runs, finishFiles, [&] { return writeOnce(bare, form); }));
    return 0;
}
