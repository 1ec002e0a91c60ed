// Finish's whole file work beside the same file work done with bare POSIX calls, each side's
// page files in a work folder beside its session file.
//
// Product: the 30 page answer files of a walked session are listed and read, put together
// into the answers form, which is written durably over the session file (core's atomic write:
// a temporary file, fsync, rename, the folder fsync'd), and the page files are deleted, as
// Finish does before it starts the main planning application. Bare: a copy of the same 30
// files in a folder of its own is listed (opendir, readdir), each read (open, read, close),
// joined with CR LF after each file in name order into the same bytes, written to a temporary
// file that is fsync'd, renamed over the target, the target's folder fsync'd, and the 30 files
// unlinked. Before each round, untimed, both sides get their page files and their old session
// file back as they were (or no session file, when the session was never kept).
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <strings.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct SavedFile {
    std::string path;
    std::string bytes;
};

// Puts files back as they were, without waiting for the disk (untimed, both sides alike).
void restore(const std::vector<SavedFile>& files)
{
    for (const SavedFile& file : files) {
        const int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0
            || ::write(fd, file.bytes.data(), file.bytes.size()) != ssize_t(file.bytes.size()))
            std::perror(file.path.c_str());
        if (fd >= 0)
            ::close(fd);
    }
}

double finishFiles(const std::vector<SavedFile>& pageFiles,
                   const std::optional<SavedFile>& keptSession)
{
    const core::SessionState& s = core::state();
    restore(pageFiles);
    if (keptSession)
        restore({*keptSession});
    else
        std::remove(s.gsSessionFile.c_str());
    const auto start = Clock::now();
    const std::vector<std::string> files = core::pageAnswerFiles(s.gsWorkFolder, s.gsPlanName);
    core::writeFileAtomically(s.gsSessionFile, core::answersFormOf(files));
    for (const std::string& file : files) // Finish deletes the page files once the form is in place
        ::unlink(file.c_str());
    return millisecondsSince(start);
}

std::string readWhole(const std::string& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[16384];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, std::size_t(got));
    ::close(fd);
    return bytes;
}

// The same work, bare: list, read and join the page files, write the form durably, delete them.
double bareFiles(const std::string& folder, const std::vector<SavedFile>& pageFiles,
                 const std::string& target, const std::optional<SavedFile>& keptTarget)
{
    const std::string targetFolder = std::filesystem::path(target).parent_path().string();
    restore(pageFiles);
    if (keptTarget)
        restore({*keptTarget});
    else
        std::remove(target.c_str());
    const auto start = Clock::now();
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name.find("-q") != std::string::npos && name.size() > 4
                && name.compare(name.size() - 4, 4, ".txt") == 0)
                names.push_back(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    std::string form;
    for (const std::string& name : names) {
        form += readWhole(folder + "/" + name);
        form += "\r\n";
    }
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, form.data(), form.size()) != ssize_t(form.size()) || ::fsync(fd) != 0)
        std::perror(temporary.c_str());
    if (fd >= 0)
        ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        std::perror(target.c_str());
    const int folderFd = ::open(targetFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    for (const std::string& name : names)
        ::unlink((folder + "/" + name).c_str());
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
    std::vector<SavedFile> pageFiles;
    std::vector<SavedFile> bareCopies;
    // As the wizard keeps them: the page files in a work folder beside the session file.
    const std::string bareFolder = plans.filePath(QStringLiteral("bare/Benchb")).toStdString();
    std::filesystem::create_directories(bareFolder);
    for (const std::string& path : core::pageAnswerFiles(s.gsWorkFolder, s.gsPlanName)) {
        pageFiles.push_back({path, core::readFileBytes(path)});
        bareCopies.push_back({bareFolder + "/" + std::filesystem::path(path).filename().string(),
                              pageFiles.back().bytes});
    }
    const std::string form =
        core::answersFormOf(core::pageAnswerFiles(s.gsWorkFolder, s.gsPlanName));
    std::optional<SavedFile> keptSession;
    if (access(s.gsSessionFile.c_str(), F_OK) == 0)
        keptSession = SavedFile{s.gsSessionFile, core::readFileBytes(s.gsSessionFile)};
    const std::string bareTarget = plans.filePath(QStringLiteral("bare/Bench.QAW")).toStdString();
    std::optional<SavedFile> keptBare;
    if (keptSession)
        keptBare = SavedFile{bareTarget, keptSession->bytes};
    std::printf("Finish with %zu page answer files, %zu bytes\n", pageFiles.size(), form.size());
    bench::printComparison(
        "Finish: page files read, answers form written durably, page files deleted",
        bench::compare(
            arguments.runs, [&] { return finishFiles(pageFiles, keptSession); },
            [&] { return bareFiles(bareFolder, bareCopies, bareTarget, keptBare); }));
    if (readWhole(bareTarget) != form)
        std::printf("Finish: the bare side wrote other bytes than the answers form\n");
    return 0;
}
