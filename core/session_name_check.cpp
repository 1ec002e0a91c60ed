#include "core/session_name_check.h"

#include "core/answer_file.h"
#include "core/page_catalogue.h"
#include "core/path_parts.h"
#include "core/runtime_error.h"
#include "core/temporary_file_name.h"
#include "core/text_file.h"
#include "core/work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace core {

namespace {

// The tag of Question 1's path box, which holds the session file in its answer file.
constexpr const char* kSessionFileTag = "[FIELD1.4]";

// The page answer file of the session with the longest name: the same length for every plan.
std::string longestPageAnswerFile(const std::string& workFolder, const std::string& planName)
{
    std::string_view longestStem;
    for (const CatalogueEntry& entry : pageCatalogue())
        if (entry.fileStem.size() > longestStem.size())
            longestStem = entry.fileStem;
    return pageAnswerFilePath(workFolder, planName, longestStem);
}

// The number of bytes of `path` and of the temporary file a save writes beside it, the longer.
std::size_t longestPathWhileSaving(const std::string& path)
{
    const std::size_t name = nameOf(path).size();
    return path.size() - name + std::max(name, longestTemporaryName(name));
}

std::size_t longestNameWhileSaving(const std::string& path)
{
    const std::size_t name = nameOf(path).size();
    return std::max(name, longestTemporaryName(name));
}

struct FileIdentity {
    dev_t device;
    ino_t inode;
};

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

bool sameEntry(const std::string& a, const std::string& b)
{
    const std::optional<FileIdentity> first = identityOf(a);
    const std::optional<FileIdentity> second = identityOf(b);
    return first && second && first->device == second->device && first->inode == second->inode;
}

} // namespace

FileNameLimits fileNameLimitsIn(const std::string& folder)
{
    const long name = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const long path = ::pathconf(folder.c_str(), _PC_PATH_MAX);
    return FileNameLimits{name > 0 ? static_cast<std::size_t>(name) : std::size_t{NAME_MAX},
                          (path > 0 ? static_cast<std::size_t>(path) : std::size_t{PATH_MAX}) - 1};
}

std::optional<std::string> nameTooLongRefusal(const std::string& sessionFile, const std::string& planName,
                                              const FileNameLimits& limits)
{
    const std::string workFolder = workFolderOf(sessionFile, planName);
    const std::string pageFile = longestPageAnswerFile(workFolder, planName);
    const std::size_t workFolderName = planName.size() + 1;   // the plan name and "b"
    const std::size_t longestName = std::max({longestNameWhileSaving(sessionFile), workFolderName, longestNameWhileSaving(pageFile)});
    const std::size_t longestPath = std::max(longestPathWhileSaving(sessionFile), longestPathWhileSaving(pageFile));
    const std::string start = "The name \"" + nameOf(sessionFile) + "\" is too long for the files this plan keeps, such as \""
        + pageFile + "\": ";
    if (longestName > limits.nameMax)
        return start + "the folder \"" + folderOf(sessionFile) + "\" takes names of at most " + std::to_string(limits.nameMax)
            + " characters.\r\n\r\nChoose a shorter name.";
    if (longestPath > limits.pathMax)
        return start + "a file's whole path may have at most " + std::to_string(limits.pathMax)
            + " characters.\r\n\r\nChoose a shorter name, or a folder with a shorter path.";
    return std::nullopt;
}

std::optional<std::string> danglingLinkRefusal(const std::string& sessionFile)
{
    struct stat st {};
    if (::lstat(sessionFile.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    if (::stat(sessionFile.c_str(), &st) == 0 || (errno != ENOENT && errno != ELOOP && errno != ENOTDIR))
        return std::nullopt;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(sessionFile.c_str(), target.data(), target.size());
    target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return "\"" + sessionFile + "\" is a link to \"" + target
        + "\", which does not exist. The plan cannot be kept through it.\r\n\r\nChoose another name.";
}

std::string sessionNamedInWorkFolder(const std::string& workFolder, const std::string& planName)
{
    const std::string question1 = pageAnswerFilePath(workFolder, planName, catalogueEntry(PageId::Question1).fileStem);
    struct stat st {};
    if (::stat(question1.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    std::string named;
    try {
        // As the page reads it back: the last line with the tag wins.
        for (const AnswerLine& answer : readAnswerLines(question1))
            if (answer.key == kSessionFileTag)
                named = answer.value;
    } catch (const RuntimeError&) {
        return {};   // a file that cannot be read names no session
    }
    return named;
}

std::optional<std::string> sharedWorkFolderRefusal(const std::string& sessionFile, const std::string& planName)
{
    struct stat st {};
    if (::lstat(sessionFile.c_str(), &st) == 0)
        return std::nullopt;   // not a new name
    const std::string workFolder = workFolderOf(sessionFile, planName);
    const std::string other = sessionNamedInWorkFolder(workFolder, planName);
    if (other.empty() || other == sessionFile || !fileExists(other))
        return std::nullopt;
    // The other session keeps its answers here only when its own work folder is this one (a
    // plans folder copied elsewhere still names the original session).
    const std::string otherTitle = nameOf(other);
    const std::string otherPlan = otherTitle.substr(0, otherTitle.find('.'));
    if (!sameEntry(workFolderOf(other, otherPlan), workFolder))
        return std::nullopt;
    return "The plan \"" + sessionFile + "\" would keep its answers in the folder \"" + workFolder
        + "\", where the plan \"" + other + "\" keeps its own: the two plans would write over each other's answers."
        "\r\n\r\nChoose a name whose part before the first dot differs from \"" + planName + "\".";
}

} // namespace core
