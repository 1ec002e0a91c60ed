#include "core/main_application.h"

#include "core/ascii_text.h"
#include "core/process_start.h"
#include "core/program_folder.h"

#include <algorithm>
#include <string_view>

namespace core {

namespace {

// Where the executable's path ends: after the first ".exe" (any case) that is followed by a
// space or the end of the line, so a program folder with spaces stays whole; in a line
// without one, at the first space.
std::size_t executableEnd(const std::string& line)
{
    constexpr std::string_view kSuffix = ".exe";
    for (std::size_t at = 0; at + kSuffix.size() <= line.size(); ++at) {
        const std::size_t end = at + kSuffix.size();
        if (equalsIgnoringCase(std::string_view(line).substr(at, kSuffix.size()), kSuffix)
            && (end == line.size() || line[end] == ' '))
            return end;
    }
    const auto space = line.find(' ');
    return space == std::string::npos ? line.size() : space;
}

} // namespace

std::string mainApplicationCommandLine(MainApplicationSwitch which, const std::string& sessionFile)
{
    const char* fixedText = which == MainApplicationSwitch::Answers ? "/QUORVAPP.EXE -q "
                                                                    : "/QUORVAPP.exe -ns ";
    return programFolder() + fixedText + sessionFile;
}

std::vector<std::string> commandLineArguments(const std::string& commandLine)
{
    const std::size_t exeEnd = executableEnd(commandLine);
    std::vector<std::string> args{resolveCaseInsensitive(commandLine.substr(0, exeEnd))};
    if (exeEnd >= commandLine.size())
        return args;
    const std::size_t switchStart = exeEnd + 1;
    const std::size_t switchEnd = std::min(commandLine.find(' ', switchStart), commandLine.size());
    if (switchEnd > switchStart)
        args.push_back(commandLine.substr(switchStart, switchEnd - switchStart));
    if (switchEnd + 1 < commandLine.size())
        args.push_back(commandLine.substr(switchEnd + 1));
    return args;
}

bool StartMainApplication(const std::string& commandLine)
{
    return spawnDetached(commandLineArguments(commandLine)) == 0;
}

} // namespace core
