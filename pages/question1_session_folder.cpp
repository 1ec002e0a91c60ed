#include "pages/question1_session_folder.h"

#include "core/atomic_file.h"
#include "core/runtime_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pages {

namespace {

std::string withoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The reason a new file cannot be made in the folder; nothing when it can. The attempt tells
// for a read-only or immutable folder; the permission bits tell for root, whom a folder without
// any write bit does not stop, but which the wizard's writer refuses all the same.
std::optional<std::string> cannotCreateFileIn(const std::string& folder)
{
    if (core::isReadOnly(folder))
        return std::string(std::strerror(EACCES));
    std::string probe = withoutTrailingSeparator(folder) + "/.wizard-write-check-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return std::string(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

} // namespace

std::optional<FolderProblem> sessionFolderProblem(const std::string& sessionFile, const std::string& workFolder)
{
    const std::string sessionFolder = folderOf(sessionFile);
    if (auto reason = cannotCreateFileIn(sessionFolder))
        return FolderProblem{sessionFolder, *reason};
    // An existing session file is written over when the session is kept for later or
    // finished: it may not be read-only, nor may the folder of the file a link leads to.
    struct stat link {};
    if (::lstat(sessionFile.c_str(), &link) == 0) {
        try {
            if (auto refusal = core::writeRefusal(sessionFile))
                return FolderProblem{sessionFile, std::string(std::strerror(EACCES)) + " (" + *refusal + ")"};
        } catch (const core::RuntimeError& error) {
            return FolderProblem{sessionFile, error.description()};
        }
    }
    const std::string work = withoutTrailingSeparator(workFolder);
    struct stat info {};
    if (::stat(work.c_str(), &info) != 0)
        return std::nullopt;   // made when the session opens, in a folder that takes new files
    if (!S_ISDIR(info.st_mode))
        return FolderProblem{work, std::strerror(ENOTDIR)};
    if (auto reason = cannotCreateFileIn(work))
        return FolderProblem{work, *reason};
    return std::nullopt;
}

} // namespace pages
