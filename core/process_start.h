#pragma once
// Starting another program of the product as an independent process.
#include <string>
#include <vector>

namespace core {

// Starts argv[0] with the arguments argv (posix_spawn: no shell, no search of PATH, the
// environment inherited). The new process gets a session of its own, an empty signal mask and
// default signal actions, so it outlives the caller and ignores the caller's terminal. The
// caller never waits for it: a background thread collects its exit status so it does not stay
// behind as a zombie while the caller still runs. Returns 0 when the process was started,
// otherwise the errno value that explains why not (ENOENT for a missing file, EACCES for one
// that is not executable, EINVAL for an empty argv).
int spawnDetached(const std::vector<std::string>& argv);

} // namespace core
