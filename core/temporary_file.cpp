/*
 * Creates, cleans up and fills the temporary files that a whole-file write puts beside its target.
 * Names come from temporaryNameStem plus the process id and a counter. removeLeftoverTemporaries
 * recognises those names through temporaryFileWriter and removes the ones whose writer has ended.
 * writeAll then fills a descriptor in full.
 */
#include "core/temporary_file.h"

#include "core/path_parts.h"
#include "core/temporary_file_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace core {

int createTemporaryBeside(const std::string& path, std::string& temporary)
{
    // The counter is shared by every call in the process, so repeated writes of one target get
    // different names.
    static unsigned counter = 0;
    const std::string stem = folderOf(path) + "/" + temporaryNameStem(nameOf(path)) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(++counter);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // With O_EXCL an existing name fails with EEXIST and the next counter is tried; any other
        // failure returns at once with errno set.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

namespace {

// Whether the process `pid` has ended: no process of that id exists at all. One that exists
// but may not be signalled (another user's) still runs.
bool processEnded(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

void removeLeftoverTemporaries(const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string target = nameOf(path);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<pid_t> writer = temporaryFileWriter(entry->d_name, target);
        if (writer && *writer != ::getpid() && processEnded(*writer))
            leftovers.emplace_back(folder + "/" + entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& leftover : leftovers) {
        struct stat st {};
        // lstat does not follow links, so a link is never removed and neither is what it points
        // to; only a regular file itself goes.
        if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(leftover.c_str());
    }
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace core
