#pragma once
// The program folder is the folder of the running executable; the wizard's data files live
// below it. Data file names are matched without regard to case.
#include <string>

namespace core {

// Without a trailing separator.
std::string programFolder();

// Tests point the program at a folder of their own.
void setProgramFolder(const std::string& folder);

// The path of an existing entry in the folder of `path` whose name equals the last component
// of `path` without regard to ASCII case; `path` itself when it exists or nothing matches.
std::string resolveCaseInsensitive(const std::string& path);

// programFolder() + "/" + relative, each component after the program folder resolved
// case-insensitively.
std::string programPath(const std::string& relative);

} // namespace core
