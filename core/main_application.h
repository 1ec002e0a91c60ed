#pragma once
// Starting the companion main planning application (QUORVAPP.EXE in the program folder): the
// wizard never waits for it and never looks at its result.
#include <string>
#include <vector>

namespace core {

enum class MainApplicationSwitch {
    Answers,    // Finish: "-q" and the session file in its answers form
    NoAnswers,  // leaving otherwise: "-ns" and the session file (empty when none was chosen)
};

// Program folder + "/QUORVAPP.EXE -q " + session file, or + "/QUORVAPP.exe -ns " + session
// file: the session path unquoted, empty when no session was chosen.
std::string mainApplicationCommandLine(MainApplicationSwitch which, const std::string& sessionFile);

// The arguments a command line is started with: the executable (found without regard to case
// in its folder), the switch, and the rest of the line as one argument when it is not empty,
// so a session path with spaces stays whole. The executable's path ends after the first ".exe"
// (any case) that a space or the end of the line follows, so a program folder with spaces
// stays whole too.
std::vector<std::string> commandLineArguments(const std::string& commandLine);

// Starts the command line as a new process (posix_spawn, no shell, no waiting; see
// spawnDetached in core/process_start.h). False when the process could not be started.
bool StartMainApplication(const std::string& commandLine);

} // namespace core
