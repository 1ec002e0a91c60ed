#include "core/temporary_file.h"

#include "core/path_parts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace core {

int createTemporaryBeside(const std::string& path, std::string& temporary)
{
    static unsigned counter = 0;
    const std::string stem = folderOf(path) + "/." + nameOf(path).substr(0, 200) + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(++counter);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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
