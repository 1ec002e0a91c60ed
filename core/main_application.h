#pragma once
// Starting the companion main planning application (QUORVAPP.EXE in the program folder): the
// wizard never waits for it and never looks at its result.
#include <optional>
#include <string>
#include <string_view>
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

// What the main planning application is asked to do by its arguments (those after the program
// name): "-q FILE" shows the answers form in FILE; "-ns [FILE]", or no argument at all, shows
// its main window, FILE naming the session the wizard left. The switch is matched without
// regard to case. A FILE that arrives as several words (a start through a shell that split the
// path at its spaces) is joined again with single spaces. A FILE without a switch (a plan
// opened from the file manager) is taken whole, switchGiven false: what it holds decides, see
// switchForOpenedFile. Nothing for any other switch.
struct MainApplicationRequest {
    MainApplicationSwitch which = MainApplicationSwitch::NoAnswers;
    std::string sessionFile;
    bool switchGiven = true;
};
std::optional<MainApplicationRequest> parseMainApplicationArguments(const std::vector<std::string>& args);

// What a plan opened without a switch is shown as, from its first line: a kept session (the
// line carries "question1=" in any case, as every saved session the wizard writes does) is
// offered to the wizard as "-ns" would; anything else is shown as an answers form as "-q"
// would, whose reading tells the user when the file is neither.
MainApplicationSwitch switchForOpenedFile(std::string_view firstLine);

} // namespace core
