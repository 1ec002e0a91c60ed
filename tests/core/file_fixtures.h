#pragma once
// Small helpers for tests that work on real files: a temporary folder, whole-file reading and
// writing, what a folder holds, and two ways to make the file system fail on purpose that work even for root.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace testfiles {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "wizard files XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a folder (a temporary file left behind shows up here).
inline std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// What a folder holds, entry by entry: a file's inode, permissions and bytes, a link's target, a
// folder's mark, the type and permissions of anything else (never opened: it may be a FIFO); so that "as it was" means the very same entries, byte for byte, links and
// hidden files included.
inline std::map<std::string, std::string> folderState(const std::string& folder)
{
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        if (S_ISLNK(st.st_mode))
            state[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (S_ISDIR(st.st_mode))
            state[name] = "folder";
        else if (!S_ISREG(st.st_mode))
            state[name] = "mode " + std::to_string(st.st_mode);
        else
            state[name] = "inode " + std::to_string(st.st_ino) + " mode " + std::to_string(st.st_mode & 07777) + " "
                + readBytes(entry.path().string());
    }
    return state;
}

// While it lives, no file of this process can grow past `bytes`: a write beyond it fails as on
// a full disk. Works for root too. The signal the kernel sends on such a write is ignored so
// the write returns the error instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// Makes a file immutable (it cannot be deleted, even by root) while it lives. `ok()` is false
// when the file system or the container does not allow it; the test is then skipped.
class ImmutableFile {
public:
    explicit ImmutableFile(const std::string& path) : path_(path) { ok_ = setFlag(true); }
    ~ImmutableFile()
    {
        if (ok_)
            setFlag(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool ok() const { return ok_; }

private:
    bool setFlag(bool on)
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string path_;
    bool ok_ = false;
};

// A named pipe at `path` that nothing writes to, for as long as it lives. A reader that opens it
// without O_NONBLOCK waits for a writer; so that such a fault shows as a failed test rather
// than a test that never ends, a writer opens and closes it every second, and the waiting
// reader then reads nothing at all; readerWaited() tells that this happened.
class PipeWithoutWriter {
public:
    explicit PipeWithoutWriter(std::string path) : path_(std::move(path))
    {
        if (::mkfifo(path_.c_str(), 0644) != 0)
            throw std::runtime_error("mkfifo failed: " + path_);
        releaser_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!cv_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
                // Opening a pipe for writing without waiting succeeds only while a reader has it
                // open; a regular file put in its place since opens too, and does not count.
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    struct stat st {};
                    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode))
                        readerWaited_ = true;
                    ::close(fd);
                }
            }
        });
    }
    ~PipeWithoutWriter()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        releaser_.join();
    }
    PipeWithoutWriter(const PipeWithoutWriter&) = delete;
    PipeWithoutWriter& operator=(const PipeWithoutWriter&) = delete;

    // Whether a reader was found waiting on the pipe and had to be let go.
    bool readerWaited() const { return readerWaited_; }

private:
    std::string path_;
    std::atomic<bool> readerWaited_ = false;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread releaser_;
};

// A sparse file of `size` bytes whose first bytes are `start`: as large as wanted, without
// filling the disk or taking time to write.
inline void writeSparseFile(const std::string& path, const std::string& start, std::uintmax_t size)
{
    writeBytes(path, start);
    fs::resize_file(path, size);
}

} // namespace testfiles
