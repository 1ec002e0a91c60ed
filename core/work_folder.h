#pragma once
// The session's work folder beside the session file and the page answer files it holds.
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Folder of the session file + plan name + "b/", for example "/plans/Acmeb/" for
// "/plans/Acme.QAW" (a bare file name gives a folder relative to the current one).
std::string workFolderOf(const std::string& sessionFile, const std::string& planName);

// Whether a file name is <plan name>-q<anything>.txt, compared without regard to ASCII case.
bool isPageAnswerFileName(std::string_view fileName, std::string_view planName);

// Full paths of a plan's page answer files in its work folder (which ends with '/'), in the
// order of their names compared without regard to case ("-q1", "-q10" ... "-q16", "-q2",
// "-q3", "-q3a" ...). Only regular files (or links to them) are listed: folders, pipes and
// devices are left out, and other plans' files and other files are never included. A missing work folder, or none at all (no session chosen), holds none; a folder
// that cannot be read throws core::RuntimeError.
std::vector<std::string> pageAnswerFiles(const std::string& workFolder, std::string_view planName);

} // namespace core
