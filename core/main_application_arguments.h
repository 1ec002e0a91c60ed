#pragma once
// What the main planning application (QUORVAPP.EXE) is asked to do by its command line: show
// a window for a session or an answers file, give its help, or write a plan for a script.
#include "core/main_application.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// What the main planning application is asked to do by its arguments (those after the program
// name): "-q FILE" shows the answers form in FILE; "-ns [FILE]", or no argument at all, shows
// its main window, FILE naming the session the wizard left. The switch is matched without
// regard to case. A FILE that arrives as several words (a start through a shell that split the
// path at its spaces) is joined again with single spaces. A FILE without a switch (a plan
// opened from the file manager) is taken whole, switchGiven false: what it holds decides, see
// switchForOpenedFile. Nothing for any other switch.
struct MainApplicationRequest {
    MainApplicationSwitch which = MainApplicationSwitch::NoAnswers;  // "-q": Answers; "-ns", no switch: NoAnswers
    std::string sessionFile;  // the file named, its words joined again; empty when none was named
    bool switchGiven = true;  // false for a file opened without a switch
};
std::optional<MainApplicationRequest> parseMainApplicationArguments(const std::vector<std::string>& args);

// What a plan opened without a switch is shown as, from its first line: a kept session (the
// line carries "question1=" in any case, as every saved session the wizard writes does) is
// offered to the wizard as "-ns" would; anything else is shown as an answers form as "-q"
// would, whose reading tells the user when the file is neither.
MainApplicationSwitch switchForOpenedFile(std::string_view firstLine);

// The commands of the main planning application's command line, told apart by the first
// argument exactly as written (the script commands are matched with their case).
enum class MainApplicationCommand {
    ShowWindow,  // anything else: a window, see parseMainApplicationArguments
    ShowHelp,    // "--help", whatever follows: the usage and the exit statuses
    WriteCsv,    // "--csv FOLDER ANSWERS_FILE": the plan's tables as CSV files into FOLDER
    WritePdf,    // "--pdf PDF_FILE ANSWERS_FILE": the plan as a PDF file
    WriteXlsx,   // "--xlsx FILE ANSWERS_FILE": the plan as a spreadsheet workbook
};

// The whole command line read: which command, and whether its arguments fit it.
struct MainApplicationCommandLine {
    MainApplicationCommand command = MainApplicationCommand::ShowWindow;  // what the first argument asks for
    bool understood = true;          // false when the arguments do not fit the command; its usage tells how
    MainApplicationRequest window;   // ShowWindow: the switch and the file of the window to show
    std::string output;              // WriteCsv: the folder of the CSV files; WritePdf, WriteXlsx: the file
    std::string answersFile;         // WriteCsv, WritePdf, WriteXlsx: the answers file the plan is read from
};

// Reads the arguments after the program name. A script command takes exactly its two
// arguments; anything else is read by parseMainApplicationArguments, and not understood when
// that gives nothing.
MainApplicationCommandLine parseMainApplicationCommandLine(const std::vector<std::string>& args);

} // namespace core
