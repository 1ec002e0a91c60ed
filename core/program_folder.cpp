/*
 * Finds the program folder from /proc/self/exe, unless a test override is set, and builds data
 * paths below it. Each component is matched against the disk one directory at a time, so later
 * components are looked up inside the folder already found.
 */
#include "core/program_folder.h"

#include "core/ascii_text.h"
#include "core/path_parts.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace core {

namespace {

std::string& folderOverride()
{
    static std::string folder;
    return folder;
}

std::string executableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // When the link cannot be read, the current folder "." stands in.
    if (n <= 0)
        return ".";
    return folderOf(std::string(buffer, static_cast<std::size_t>(n)));
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

std::string programFolder()
{
    if (!folderOverride().empty())
        return folderOverride();
    // Worked out on first use only; the override is checked before it on every call, so tests may
    // set it at any time.
    static const std::string folder = executableFolder();
    return folder;
}

void setProgramFolder(const std::string& folder)
{
    folderOverride() = withoutTrailingSlash(folder);
}

std::string resolveCaseInsensitive(const std::string& path)
{
    if (exists(path))
        return path;
    const std::string name = nameOf(path);
    DIR* d = ::opendir(folderOf(path).c_str());
    if (!d)
        return path;
    std::string found;
    while (dirent* entry = ::readdir(d)) {
        // When several entries differ only in case, the first one in listing order wins.
        if (equalsIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(d);
    if (found.empty())
        return path;
    // Only the last component is replaced: "/p/data/Plan.TXT" with "plan.txt" on disk gives
    // "/p/data/plan.txt".
    return path.substr(0, path.size() - name.size()) + found;
}

std::string programPath(const std::string& relative)
{
    std::string path = programFolder();
    std::size_t start = 0;
    // Empty components from repeated slashes are skipped, so "a//b" resolves like "a/b".
    while (start <= relative.size()) {
        const auto end = relative.find('/', start);
        const std::string part = relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty())
            path = resolveCaseInsensitive(path + "/" + part);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return path;
}

} // namespace core
