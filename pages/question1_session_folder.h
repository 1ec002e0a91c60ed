#pragma once
// Whether a session can live at the path chosen with Browse: the session file is written in
// its folder (kept for later, Finish), the page answer files in the work folder beside it.
#include <optional>
#include <string>

namespace pages {

struct FolderProblem {
    std::string folder;   // the folder that does not take new files, or the session file that
                          // may not be written
    std::string reason;   // why ("Permission denied", "Read-only file system", "Permission
                          // denied (the file "/plans/Acme.QAW" is read-only)")
};

// Tries to create (and removes) a file in the session file's folder and, when it exists, in the
// work folder; a file standing where the work folder goes is a problem too, and so is a folder
// without any write permission bit (which root could still write into). When the session file
// exists, it (or the file its link leads to) and the folder holding it must not be read-only
// either (core::writeRefusal). Nothing when the session can be kept there.
std::optional<FolderProblem> sessionFolderProblem(const std::string& sessionFile, const std::string& workFolder);

} // namespace pages
