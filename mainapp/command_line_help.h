#pragma once
// What QUORVAPP.EXE says about its command line: the usage that answers one it does not
// understand, and the help that "--help" gives, with the exit statuses of the script commands.
#include "core/main_application_arguments.h"

#include <string>

namespace mainapp {

// The usage for a command line not understood: a script command's own line, or every form of
// the command line for anything else.
std::string usageText(core::MainApplicationCommand command);

// The usage, what each form does, and the exit statuses of --pdf, --csv and --xlsx
// (exit_status.h).
std::string helpText();

} // namespace mainapp
