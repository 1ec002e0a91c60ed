#pragma once
// The parts of a path as the file system calls take them.
#include <string>

namespace core {

// "." for a bare name, "/" for an entry of the root folder, otherwise everything before the
// last "/" ("/plans/Acme.QAW" gives "/plans").
inline std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The last component of a path ("Acme.QAW" for "/plans/Acme.QAW").
inline std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A folder without the "/" that ends it ("/plans/Acmeb/" gives "/plans/Acmeb"); the root
// folder stays "/".
inline std::string withoutTrailingSlash(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace core
