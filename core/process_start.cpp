#include "core/process_start.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

extern char** environ;

namespace core {

namespace {

// Owns a posix_spawnattr_t for the length of one start.
class SpawnAttributes {
public:
    SpawnAttributes() { ok_ = ::posix_spawnattr_init(&attr_) == 0; }
    ~SpawnAttributes()
    {
        if (ok_)
            ::posix_spawnattr_destroy(&attr_);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    // A session of its own, nothing blocked, every signal at its default action.
    int configure()
    {
        if (!ok_)
            return ENOMEM;
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        if (int err = ::posix_spawnattr_setsigmask(&attr_, &none))
            return err;
        if (int err = ::posix_spawnattr_setsigdefault(&attr_, &all))
            return err;
        return ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK
                                                      | POSIX_SPAWN_SETSIGDEF);
    }

    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_{};
    bool ok_ = false;
};

// Collects the exit status of the started process when it ends. When the caller ends first,
// the process passes to init, which collects it instead.
void reapInBackground(pid_t pid)
{
    try {
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the process still runs; its status is collected when the
        // caller ends.
    }
}

} // namespace

int spawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty())
        return EINVAL;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    SpawnAttributes attributes;
    if (int err = attributes.configure())
        return err;
    pid_t pid = 0;
    if (int err = ::posix_spawn(&pid, args.front(), nullptr, attributes.get(), args.data(), environ))
        return err;
    reapInBackground(pid);
    return 0;
}

} // namespace core
