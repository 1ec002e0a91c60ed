#include "core/atomic_file.h"

#include "core/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace core {

namespace {

// The folder that holds `path` ("." for a bare name) and the name within it.
struct PathParts {
    std::string folder;
    std::string name;
};

PathParts splitPath(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// The permissions a replaced file keeps; nothing for a new file, which gets 0666 less the umask
// from its creation.
std::optional<mode_t> permissionsOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return std::nullopt;
}

// Creates a new, empty temporary file beside the target and returns its descriptor; its path
// goes to `temporary`. Hidden, and without the ".txt" ending, so that no listing of page
// answer files takes it for one; the target's name is shortened in it so that the temporary
// name stays within the length a file name may have whenever the target's name does. A name
// left behind by an earlier run is passed over.
int createTemporary(const PathParts& parts, std::string& temporary)
{
    static unsigned counter = 0;
    const std::string stem = parts.folder + "/." + parts.name.substr(0, 200) + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(++counter);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes every byte, going on after partial writes; false with errno set on failure.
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

// A missing folder reads better as "Path not found" than as "File not found".
[[noreturn]] void fail(int err)
{
    if (err == ENOENT)
        throw RuntimeError(ErrorNumber::PathNotFound);
    throw errorFromErrno(err);
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const PathParts parts = splitPath(path);
    const std::optional<mode_t> mode = permissionsOf(path);
    std::string temporary;
    const int fd = createTemporary(parts, temporary);
    if (fd < 0)
        fail(errno);

    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(err);
    };
    if (!writeAll(fd, bytes))
        abandon(errno);
    if (mode && ::fchmod(fd, *mode) != 0)
        abandon(errno);
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        fail(err);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        fail(err);
    }
    // Make the rename itself durable. The new content is in place whatever this returns, so a
    // folder that cannot be synchronised (some file systems refuse it) is not a failure.
    const int folder = ::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace core
