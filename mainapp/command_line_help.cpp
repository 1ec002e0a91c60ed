/*
 * Builds what QUORVAPP.EXE prints about its command line from two fixed strings: the usage lines,
 * and the help that follows them. usageText gives a script command (--csv, --pdf or --xlsx) its
 * own single usage line, and gives every other command the full usage. helpText joins the full
 * usage to the help, so the help always starts with the same forms the usage shows.
 */
#include "mainapp/command_line_help.h"

namespace mainapp {

namespace {

// Every form of the command line, one per line. helpText prints it first, and usageText returns it
// for any command that has no line of its own.
constexpr const char* kUsage =
    "Usage: QUORVAPP.EXE -q ANSWERS_FILE | QUORVAPP.EXE -ns [SESSION_FILE] | QUORVAPP.EXE PLAN_FILE\n"
    "       QUORVAPP.EXE --csv FOLDER ANSWERS_FILE | QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n"
    "       QUORVAPP.EXE --xlsx FILE ANSWERS_FILE\n"
    "       QUORVAPP.EXE --help\n";

constexpr const char* kHelp =
    "\n"
    "Shows the business plan in the answers file that the Q&A Wizard writes at Finish, or writes\n"
    "it without a window:\n"
    "  -q ANSWERS_FILE             show the plan of a finished session's answers file\n"
    "  -ns [SESSION_FILE]          show the main window (the plan, when the file is an answers file)\n"
    "  PLAN_FILE                   show the plan, or offer a session kept for later to the wizard\n"
    "  --pdf PDF_FILE ANSWERS_FILE write the plan as a PDF file\n"
    "  --csv FOLDER ANSWERS_FILE   write the plan's tables as CSV files into FOLDER (made if missing)\n"
    "  --xlsx FILE ANSWERS_FILE    write the plan as a spreadsheet workbook, its totals as formulas\n"
    "  --help                      show this help\n"
    "\n"
    "Each file is written whole or not at all (the CSV files all or none), replaces what stands\n"
    "at its name (a symbolic link too, never written through), and is never the answers file.\n"
    "\n"
    "Exit status of --pdf, --csv and --xlsx:\n"
    "  0  the plan was written; the answers file was read without a problem\n"
    "  3  the plan was written; what the answers file could not give is listed on standard error\n"
    "  1  nothing was written: the answers file could not be read, or an output was refused or\n"
    "     could not be written (the message names the file and the reason)\n"
    "  2  the command line was not understood\n";

} // namespace

std::string usageText(core::MainApplicationCommand command)
{
    // ShowWindow and ShowHelp have no line of their own, so they break out of the switch to the
    // full usage returned below.
    switch (command) {
    case core::MainApplicationCommand::WriteCsv:
        return "Usage: QUORVAPP.EXE --csv FOLDER ANSWERS_FILE\n";
    case core::MainApplicationCommand::WritePdf:
        return "Usage: QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n";
    case core::MainApplicationCommand::WriteXlsx:
        return "Usage: QUORVAPP.EXE --xlsx FILE ANSWERS_FILE\n";
    case core::MainApplicationCommand::ShowWindow:
    case core::MainApplicationCommand::ShowHelp:
        break;
    }
    return kUsage;
}

std::string helpText()
{
    // kHelp starts with a blank line, which sets the help apart from the usage before it.
    return std::string(kUsage) + kHelp;
}

} // namespace mainapp
