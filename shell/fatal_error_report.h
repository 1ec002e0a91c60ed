#pragma once
// Connects the core's reports to the screen: the fatal error report (message, return to the
// main planning application with "-ns", immediate end) and the core's messages to the user.
#include <cstdint>
#include <string>

namespace shell {

// Shows the report (error icon, OK, the application title), starts the main planning
// application with "-ns" and the session file, and ends the wizard.
void reportFatalError(const std::string& label, const std::string& description, std::int32_t number);

// Makes reportFatalError the core's fatal error report.
void installFatalErrorReport();
void installUserMessages();

} // namespace shell
