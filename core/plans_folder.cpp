/*
 * Chooses the plans folder: the program folder's "My Plans" when it is a directory the user may
 * write and enter, otherwise "My Plans" under the documents folder.
 */
#include "core/plans_folder.h"

#include "core/path_parts.h"
#include "core/program_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace core {

namespace {

bool isWritableFolder(const std::string& path)
{
    struct stat st {};
    // X_OK on a directory is search permission, which creating files inside it also needs.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

} // namespace

std::string plansFolder(const std::string& documentsFolder)
{
    const std::string programPlans = programPath("My Plans");
    if (isWritableFolder(programPlans))
        return programPlans;
    const std::string userPlans = withoutTrailingSlash(documentsFolder) + "/My Plans";
    std::error_code ignored;
    std::filesystem::create_directories(userPlans, ignored);
    return userPlans;
}

} // namespace core
