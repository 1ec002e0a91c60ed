#include "core/session_lifecycle.h"

#include "core/answer_file.h"
#include "core/atomic_file.h"
#include "core/path_parts.h"
#include "core/runtime_error.h"
#include "core/session_files.h"
#include "core/session_state.h"
#include "core/string_numbers.h"
#include "core/string_table.h"
#include "core/text_file.h"
#include "core/user_messages.h"
#include "core/work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace core {

namespace {

// The reason a new file cannot be made in the folder; nothing when it can. The attempt tells
// for a read-only or immutable folder; the permission bits tell for root, whom a folder without
// any write bit does not stop, but which the wizard's writer refuses all the same.
std::optional<std::string> cannotCreateFileIn(const std::string& folder)
{
    if (isReadOnly(folder))
        return std::string(std::strerror(EACCES));
    std::string probe = withoutTrailingSlash(folder) + "/.wizard-write-check-XXXXXX";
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
            if (auto refusal = writeRefusal(sessionFile))
                return FolderProblem{sessionFile, std::string(std::strerror(EACCES)) + " (" + *refusal + ")"};
        } catch (const RuntimeError& error) {
            return FolderProblem{sessionFile, error.description()};
        }
    }
    const std::string work = withoutTrailingSlash(workFolder);
    struct stat info {};
    if (::stat(work.c_str(), &info) != 0)
        return std::nullopt;   // made when the session opens, in a folder that takes new files
    if (!S_ISDIR(info.st_mode))
        return FolderProblem{work, std::strerror(ENOTDIR)};
    if (auto reason = cannotCreateFileIn(work))
        return FolderProblem{work, *reason};
    return std::nullopt;
}

SessionOpening OpenSessionFile(const std::string& fileTitle, const std::string& fullPath)
{
    SessionState& s = state();
    const auto dot = fileTitle.find('.');
    if (dot == std::string::npos) {
        s.gsFileTitle = fileTitle;
        return SessionOpening::Refused;
    }

    const bool exists = fileExists(fullPath);
    if (exists) {
        // The file is read before anything changes: a file that is not a complete, sound saved
        // session never becomes the session (so it is never written over by keeping the session
        // for later), and the session on hand goes on as it was.
        SessionState read = s;
        if (!ReadSavedSession(fullPath, read))
            return SessionOpening::OpeningEnded;
        s = std::move(read);
    }

    s.gsFileTitle = fileTitle;
    s.gsPlanName = fileTitle.substr(0, dot);
    s.gsSessionFile = fullPath;
    s.gsWorkFolder = workFolderOf(fullPath, s.gsPlanName);
    // A folder that exists already is what we want; one that cannot be made shows itself when
    // a page saves its answers there.
    ::mkdir(s.gsWorkFolder.c_str(), 0777);
    s.gbNewBusiness = kFalse;

    if (!exists) {
        InitGlobals();
        return SessionOpening::NewSession;
    }
    if (fileExists(pageAnswerFilePath(PageId::Question1)))
        return SessionOpening::SavedSessionRestored;
    showMessage(loadString(strings::kFilesMissing) + "\r\n" + loadString(strings::kFilesMaybeMoved), MessageIcon::Critical);
    return SessionOpening::SavedSessionMissingAnswers;
}

void DeleteSession()
{
    const SessionState& s = state();
    std::remove(s.gsSessionFile.c_str());
    DeleteAnswerFiles();
    ::rmdir(s.gsWorkFolder.c_str());  // stays when it still holds other files
}

} // namespace core
