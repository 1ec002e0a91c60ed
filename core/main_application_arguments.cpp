/*
 * Turns the main planning application's argument list into a request: script commands first, then
 * the window switches; a file opened without a switch is classed by its first line.
 */
#include "core/main_application_arguments.h"

#include "core/ascii_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace core {

std::optional<MainApplicationRequest> parseMainApplicationArguments(const std::vector<std::string>& args)
{
    // No arguments at all shows the main window with no session, as "-ns" alone would.
    if (args.empty())
        return MainApplicationRequest{};
    MainApplicationRequest request;
    // A path split at its spaces: {"My", "Plan.txt"} gives "My Plan.txt". An empty first argument
    // goes on to the switch check and gives nothing.
    if (!args.front().empty() && args.front().front() != '-') {
        request.switchGiven = false;
        for (std::size_t i = 0; i < args.size(); ++i)
            request.sessionFile += (i > 0 ? " " : "") + args[i];
        return request;
    }
    if (equalsIgnoringCase(args.front(), "-q"))
        request.which = MainApplicationSwitch::Answers;
    else if (!equalsIgnoringCase(args.front(), "-ns"))
        return std::nullopt;
    // {"-q", "a", "b.txt"} gives Answers with "a b.txt"; "-ns" alone leaves the file empty.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (i > 1)
            request.sessionFile += ' ';
        request.sessionFile += args[i];
    }
    return request;
}

MainApplicationSwitch switchForOpenedFile(std::string_view firstLine)
{
    constexpr std::string_view firstKey = "question1=";
    // Each character of the line is case-folded before it is compared with the lowercase key, so
    // "Question1=" matches too.
    const auto found = std::search(firstLine.begin(), firstLine.end(), firstKey.begin(), firstKey.end(),
                                   [](char a, char b) { return foldCase(a) == b; });
    // No key found means the file is read as an answers form.
    return found == firstLine.end() ? MainApplicationSwitch::Answers : MainApplicationSwitch::NoAnswers;
}

MainApplicationCommandLine parseMainApplicationCommandLine(const std::vector<std::string>& args)
{
    MainApplicationCommandLine line;
    const std::string first = args.empty() ? std::string() : args.front();
    if (first == "--help") {
        line.command = MainApplicationCommand::ShowHelp;
        return line;
    }
    static const std::pair<std::string_view, MainApplicationCommand> scriptCommands[] = {
        {"--csv", MainApplicationCommand::WriteCsv},
        {"--pdf", MainApplicationCommand::WritePdf},
        {"--xlsx", MainApplicationCommand::WriteXlsx},
    };
    const auto script = std::find_if(std::begin(scriptCommands), std::end(scriptCommands),
                                     [&first](const auto& command) { return command.first == first; });
    if (script != std::end(scriptCommands)) {
        line.command = script->second;
        // The command plus exactly two arguments: {"--pdf", "out.pdf"} gives WritePdf but is not
        // understood, and output stays empty.
        line.understood = args.size() == 3;
        if (line.understood) {
            line.output = args[1];
            line.answersFile = args[2];
        }
        return line;
    }
    const std::optional<MainApplicationRequest> window = parseMainApplicationArguments(args);
    line.understood = window.has_value();
    if (window)
        line.window = *window;
    return line;
}

} // namespace core
