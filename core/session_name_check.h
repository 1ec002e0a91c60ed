#pragma once
// Whether a file chosen with Browse can become the session, checked before anything is opened
// or made: the files the session will make must fit the file system's limits, a link must lead
// to a file that exists, and the work folder, which is named by the plan name alone (the name
// up to its first dot), must not hold the answers of another session that still exists.
// Each check gives the message for the user, naming the files; nothing when the name will do.
#include <cstddef>
#include <optional>
#include <string>

namespace core {

// The longest names the file system takes, in bytes.
struct FileNameLimits {
    std::size_t nameMax;   // one name in a folder (NAME_MAX)
    std::size_t pathMax;   // a whole path, without its closing NUL (PATH_MAX - 1)
};

// The limits in force in `folder` (pathconf); NAME_MAX and PATH_MAX where it does not tell.
FileNameLimits fileNameLimitsIn(const std::string& folder);

// The refusal of a session at `sessionFile` (a full path) with plan name `planName` when one of
// the files the session makes would pass the limits: the session file, its work folder, the
// page answer file with the longest name, or the temporary file beside any of them that a save
// writes first (see longestTemporaryName). Pure: looks at nothing on disk.
std::optional<std::string> nameTooLongRefusal(const std::string& sessionFile, const std::string& planName,
                                              const FileNameLimits& limits);

// The refusal of a symbolic link at `sessionFile` that leads to no file (its target, or a
// target along its chain, is missing, or the links loop): keeping the session would create a
// file wherever the link points.
std::optional<std::string> danglingLinkRefusal(const std::string& sessionFile);

// The session file that the Question 1 answer file in `workFolder` names (its path box, tag
// "[FIELD1.4]"); empty when it names none or cannot be read.
std::string sessionNamedInWorkFolder(const std::string& workFolder, const std::string& planName);

// The refusal of a new name (no file at `sessionFile` yet) whose work folder holds the answers
// of another session: its Question 1 answer file names a different session file that still
// exists and whose work folder is this one. Answers whose session file is gone (deleted outside
// the wizard) are no obstacle: the new session takes them over.
std::optional<std::string> sharedWorkFolderRefusal(const std::string& sessionFile, const std::string& planName);

} // namespace core
