#pragma once
// The names of the temporary files that writeFileAtomically writes beside its target before
// renaming them over it: "." + the target's name (its first 200 characters) + "." + the id of
// the writing process + "." + a counter, for example ".Acme-q2.txt.4711.1". Hidden, and
// without the ".txt" ending, so that no listing of page answer files takes one for a page file.
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Every temporary file of the target begins with this: "." + the name kept + ".".
std::string temporaryNameStem(std::string_view targetName);

// The longest name a temporary file of a target named with `targetNameLength` characters may
// have: the stem, then the process id (at most 7 digits: Linux allows at most 4,194,304) and
// "." and the counter (at most 10 digits).
std::size_t longestTemporaryName(std::size_t targetNameLength);

// The id of the process that wrote `entryName` when it is a temporary file of the target named
// `targetName` (the stem, digits, ".", digits, nothing more); nothing otherwise.
std::optional<pid_t> temporaryFileWriter(std::string_view entryName, std::string_view targetName);

} // namespace core
