/*
 * Keeps a mutex-guarded table from each path to the stat fields that show a file unchanged:
 * rememberOnDisk records a file after its flush, and knownOnDisk compares a fresh stat with that
 * record.
 */
#include "core/files_on_disk.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

namespace core {

namespace {

struct FileState {
    dev_t device;
    ino_t inode;
    off_t size;
    long long modifiedSeconds;
    long long modifiedNanoseconds;
    long long changedSeconds;
    long long changedNanoseconds;

    explicit FileState(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modifiedSeconds(st.st_mtim.tv_sec),
          modifiedNanoseconds(st.st_mtim.tv_nsec), changedSeconds(st.st_ctim.tv_sec), changedNanoseconds(st.st_ctim.tv_nsec)
    {
    }

    // Defaulted, so every field must match: a new inode after a rename over the file fails even
    // with the same size and times.
    bool operator==(const FileState&) const = default;
};

std::mutex guard;
std::map<std::string, FileState>& recorded()
{
    static std::map<std::string, FileState> files;
    return files;
}

} // namespace

void rememberOnDisk(const std::string& path, const struct stat& state)
{
    const std::lock_guard lock(guard);
    // A later record for the same path replaces the earlier one.
    recorded().insert_or_assign(path, FileState(state));
}

bool knownOnDisk(const std::string& path, const struct stat& state)
{
    const std::lock_guard lock(guard);
    const auto found = recorded().find(path);
    return found != recorded().end() && found->second == FileState(state);
}

} // namespace core
