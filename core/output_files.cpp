#include "core/output_files.h"

#include "core/path_parts.h"
#include "core/runtime_error.h"
#include "core/temporary_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>

namespace core {

namespace {

// Stands in for errno where what stands at a target is the reason, not a failed call.
constexpr int kFolderAtTarget = EISDIR;

std::string reasonFor(int err)
{
    if (err == kFolderAtTarget)
        return "a folder of that name is there";
    std::string reason = std::strerror(err);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

[[noreturn]] void cannotWrite(const std::string& path, int err)
{
    throw RuntimeError(errorFromErrno(err).number(),
                       "The file \"" + path + "\" could not be written: " + reasonFor(err) + ".");
}

// Puts the finished temporary file in the place of `target` and returns 0, or the errno of
// what failed with everything as it was. What stood at the target (a file, a link, anything but
// a folder) is kept under another name in the same folder, given in `previous`, until the whole
// set is in place; `previous` stays empty when nothing stood there. The two names are exchanged
// in one step where the file system can; elsewhere (FAT, many network file systems) what stood
// there is first moved aside to a name of its own.
int replace(const std::string& temporary, const std::string& target, std::string& previous)
{
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return errno;
        return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    if (S_ISDIR(st.st_mode))
        return kFolderAtTarget;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        previous = temporary;
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    std::string aside;
    const int placeholder = createTemporaryBeside(target, aside);
    if (placeholder < 0)
        return errno;
    ::close(placeholder);
    if (::rename(target.c_str(), aside.c_str()) != 0) {
        const int err = errno;
        ::unlink(aside.c_str());
        return err;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::rename(aside.c_str(), target.c_str());
        return err;
    }
    previous = aside;
    return 0;
}

// Makes the renames in a folder durable. The new files are in place whatever this returns, so
// a folder that cannot be synchronised (some file systems refuse it) is not a failure.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void refuseTheAnswersFile(const std::string& output, const std::string& answersFile)
{
    struct stat out {};
    struct stat answers {};
    if (::stat(output.c_str(), &out) != 0 || ::stat(answersFile.c_str(), &answers) != 0)
        return;
    if (out.st_dev == answers.st_dev && out.st_ino == answers.st_ino)
        throw RuntimeError(ErrorNumber::PermissionDenied,
                           "\"" + output + "\" is the answers file \"" + answersFile
                               + "\" itself: the plan is never written over the answers it is made from, "
                                 "so nothing was written.");
}

OutputFile::OutputFile(std::string target) : target_(std::move(target))
{
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        keptMode_ = st.st_mode & 07777;
    removeLeftoverTemporaries(target_);
    fd_ = createTemporaryBeside(target_, temporary_);
    if (fd_ < 0) {
        const int err = errno;
        temporary_.clear();
        cannotWrite(target_, err);
    }
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), fd_(other.fd_),
      firstError_(other.firstError_), size_(other.size_), keptMode_(other.keptMode_)
{
    other.temporary_.clear();
    other.fd_ = -1;
}

OutputFile::~OutputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

bool OutputFile::write(std::string_view bytes)
{
    if (firstError_ != 0)
        return false;
    if (!writeAll(fd_, bytes)) {
        firstError_ = errno;
        return false;
    }
    size_ += bytes.size();
    return true;
}

void OutputFile::finish()
{
    if (firstError_ == 0 && keptMode_ && ::fchmod(fd_, *keptMode_) != 0)
        firstError_ = errno;
    if (firstError_ == 0 && ::fsync(fd_) != 0)
        firstError_ = errno;
    if (::close(fd_) != 0 && firstError_ == 0)
        firstError_ = errno;
    fd_ = -1;
    if (firstError_ != 0)
        cannotWrite(target_, firstError_);
}

void putInPlace(std::vector<OutputFile>& files)
{
    struct Placed {
        const std::string* target;
        std::string previous;  // what stood at the target, under its other name; empty for nothing
    };
    std::vector<Placed> placed;
    for (OutputFile& file : files) {
        std::string previous;
        if (const int err = replace(file.temporary_, file.target_, previous); err != 0) {
            for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
                if (it->previous.empty())
                    ::unlink(it->target->c_str());
                else
                    ::rename(it->previous.c_str(), it->target->c_str());
            }
            cannotWrite(file.target_, err);
        }
        file.temporary_.clear();
        placed.push_back({&file.target_, std::move(previous)});
    }
    std::set<std::string> folders;
    for (const OutputFile& file : files)
        folders.insert(folderOf(file.target_));
    for (const std::string& folder : folders)
        syncFolder(folder);
    for (const Placed& done : placed)
        if (!done.previous.empty())
            ::unlink(done.previous.c_str());
}

} // namespace core
