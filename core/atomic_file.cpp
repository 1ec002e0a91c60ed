#include "core/atomic_file.h"

#include "core/files_on_disk.h"
#include "core/path_parts.h"
#include "core/runtime_error.h"
#include "core/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

namespace core {

namespace {

// The permissions a replaced file keeps; nothing for a new file, which gets 0666 less the umask
// from its creation.
std::optional<mode_t> permissionsOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return std::nullopt;
}

bool readOnlyEntry(const std::string& path, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Whether the regular file at `path` already holds exactly `bytes`. Its descriptor, open for
// reading, goes to `fd` when it does (so the caller can make sure the content is on the disk),
// and is closed otherwise; its state goes to `st`.
bool holdsAlready(const std::string& path, std::string_view bytes, int& fd, struct stat& st)
{
    // A pipe standing at the target would keep a plain open waiting for a writer.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
        && static_cast<std::size_t>(st.st_size) == bytes.size();
    char buffer[8192];
    std::size_t at = 0;
    while (same && at < bytes.size()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || at + static_cast<std::size_t>(n) > bytes.size()
            || bytes.compare(at, static_cast<std::size_t>(n), std::string_view(buffer, static_cast<std::size_t>(n))) != 0)
            same = false;
        else
            at += static_cast<std::size_t>(n);
    }
    if (!same) {
        ::close(fd);
        fd = -1;
    }
    return same;
}

// A missing folder reads better as "Path not found" than as "File not found".
[[noreturn]] void fail(int err)
{
    if (err == ENOENT)
        throw RuntimeError(ErrorNumber::PathNotFound);
    throw errorFromErrno(err);
}

} // namespace

std::string writeTarget(const std::string& path)
{
    std::string target = path;
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0)
            return target;   // gone since: the write then sees what is there
        link.resize(static_cast<std::size_t>(n));
        if (!link.empty() && link.front() != '/') {
            const std::string folder = folderOf(target);
            link = (folder == "/" ? std::string() : folder) + "/" + link;
        }
        target = link;
    }
    throw errorFromErrno(ELOOP);
}

bool isReadOnly(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && readOnlyEntry(path, st);
}

std::optional<std::string> writeRefusal(const std::string& path)
{
    const std::string target = writeTarget(path);
    struct stat st {};
    // A folder standing where the file goes is not read-only: the rename says what is wrong.
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && readOnlyEntry(target, st))
        return "the file \"" + target + "\" is read-only";
    const std::string folder = folderOf(target);
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && readOnlyEntry(folder, st))
        return "the folder \"" + folder + "\" is read-only";
    return std::nullopt;
}

namespace {

// The file that writing `requested` replaces (through a link to the file it leads to, so that
// the link stays a link and the file it leads to, which other links or programs may share,
// takes the new content), once it is sure that it may be written; the leftovers of killed
// writers are gone from beside it.
std::string targetToWrite(const std::string& requested)
{
    const std::string path = writeTarget(requested);
    if (const std::optional<std::string> refusal = writeRefusal(path))
        throw RuntimeError(ErrorNumber::PermissionDenied, std::string(errorText(ErrorNumber::PermissionDenied)) + " (" + *refusal + ")");
    removeLeftoverTemporaries(path);
    return path;
}

} // namespace

void writeFileAtomically(const std::string& requested, std::string_view bytes)
{
    const std::string path = targetToWrite(requested);
    // A file that already holds these very bytes (a page left without a change) is not written
    // again: it is only made sure to be on the disk, flushed unless this process saw it reach
    // the disk and it has not changed since. When that cannot be made sure, it is written anew
    // below, where a failing disk is reported.
    int same = -1;
    struct stat held {};
    if (holdsAlready(path, bytes, same, held)) {
        const bool onDisk = knownOnDisk(path, held) || ::fsync(same) == 0;
        ::close(same);
        if (onDisk) {
            rememberOnDisk(path, held);
            return;
        }
    }
    const std::optional<mode_t> mode = permissionsOf(path);
    std::string temporary;
    const int fd = createTemporaryBeside(path, temporary);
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
    struct stat written {};
    if (::fstat(fd, &written) != 0)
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
    // folder that cannot be synchronised (some file systems refuse it) is not a failure; the
    // file then only counts as on the disk once a later flush of it succeeds.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const bool renameOnDisk = ::fsync(folder) == 0;
        ::close(folder);
        // The rename moved the file's change time: the state recorded is the one it has now,
        // provided the file there is still the one written.
        struct stat now {};
        if (renameOnDisk && ::stat(path.c_str(), &now) == 0 && now.st_dev == written.st_dev && now.st_ino == written.st_ino)
            rememberOnDisk(path, now);
    }
}

std::optional<UnflushedFile> writeFileWithoutFlush(const std::string& requested, std::string_view bytes)
{
    const std::string path = targetToWrite(requested);
    int same = -1;
    struct stat held {};
    if (holdsAlready(path, bytes, same, held)) {
        if (!knownOnDisk(path, held))
            return UnflushedFile{same, path};
        ::close(same);
        return std::nullopt;
    }
    const std::optional<mode_t> mode = permissionsOf(path);
    std::string temporary;
    const int fd = createTemporaryBeside(path, temporary);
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
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        abandon(errno);
    // The descriptor stays open: the flush that makes these bytes durable goes through it.
    return UnflushedFile{fd, path};
}

void flushWrittenFile(const UnflushedFile& file)
{
    struct stat written {};
    const bool known = ::fstat(file.descriptor, &written) == 0;
    if (::fsync(file.descriptor) != 0) {
        const int err = errno;
        ::close(file.descriptor);
        fail(err);
    }
    if (::close(file.descriptor) != 0)
        fail(errno);
    // The folder's flush makes the rename durable; as in writeFileAtomically, a folder that
    // cannot be flushed is no failure, and the file then only counts as on the disk once a
    // later flush of it succeeds.
    const int folder = ::open(folderOf(file.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    const bool renameOnDisk = ::fsync(folder) == 0;
    ::close(folder);
    struct stat now {};
    if (known && renameOnDisk && ::stat(file.path.c_str(), &now) == 0 && now.st_dev == written.st_dev
        && now.st_ino == written.st_ino)
        rememberOnDisk(file.path, now);
}

} // namespace core
