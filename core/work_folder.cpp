#include "core/work_folder.h"

#include "core/ascii_text.h"
#include "core/runtime_error.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace core {

namespace {

// Whether `path` is a regular file (or a link to one); a pipe or a device bearing a page
// answer file's name is none of the session's files.
bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Case-insensitive name order; names that differ only in case keep a fixed order.
bool listedBefore(const std::string& a, const std::string& b)
{
    const int folded = ::strcasecmp(a.c_str(), b.c_str());
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

std::string workFolderOf(const std::string& sessionFile, const std::string& planName)
{
    const auto slash = sessionFile.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : sessionFile.substr(0, slash + 1);
    return folder + planName + "b/";
}

bool isPageAnswerFileName(std::string_view fileName, std::string_view planName)
{
    constexpr std::string_view kQuestion = "-q";
    constexpr std::string_view kEnding = ".txt";
    const std::size_t prefix = planName.size() + kQuestion.size();
    if (fileName.size() < prefix + kEnding.size())
        return false;
    return equalsIgnoringCase(fileName.substr(0, planName.size()), planName)
        && equalsIgnoringCase(fileName.substr(planName.size(), kQuestion.size()), kQuestion)
        && equalsIgnoringCase(fileName.substr(fileName.size() - kEnding.size()), kEnding);
}

std::vector<std::string> pageAnswerFiles(const std::string& workFolder, std::string_view planName)
{
    if (workFolder.empty())
        return {};  // no session chosen
    std::vector<std::string> names;
    DIR* folder = ::opendir(workFolder.c_str());
    if (!folder) {
        if (errno == ENOENT)
            return {};
        throw errorFromErrno(errno);
    }
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (isPageAnswerFileName(name, planName) && isRegularFile(workFolder + name))
            names.push_back(name);
        errno = 0;
    }
    const int err = errno;
    ::closedir(folder);
    if (err != 0)
        throw errorFromErrno(err);
    std::sort(names.begin(), names.end(), listedBefore);
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names)
        paths.push_back(workFolder + name);
    return paths;
}

} // namespace core
