#include "core/atomic_file.h"

#include "core/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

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

mode_t permissionsFor(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    // Hidden, and without the ".txt" ending, so that no listing of page answer files takes the
    // temporary file for one. The name is shortened so that the temporary name stays within
    // the length a file name may have whenever the target's name does.
    const std::string temporaryName =
        parts.folder + "/." + parts.name.substr(0, 200) + ".XXXXXX";
    std::vector<char> temporary(temporaryName.begin(), temporaryName.end());
    temporary.push_back('\0');

    const mode_t mode = permissionsFor(path);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(errno);

    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temporary.data());
        fail(err);
    };
    if (!writeAll(fd, bytes))
        abandon(errno);
    if (::fchmod(fd, mode) != 0)
        abandon(errno);
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.data());
        fail(err);
    }
    if (::rename(temporary.data(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.data());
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
