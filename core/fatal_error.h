#pragma once
// The one reaction to an unexpected failure in a guarded procedure: the fatal error report.
// The shell installs the handler that shows the report, starts the main planning application
// with "-ns" and ends the wizard; tests install one that records the report.
#include "core/runtime_error.h"

#include <cstdint>
#include <functional>
#include <string>

namespace core {

// The report's text: lines separated by CR LF, the apostrophes round the label doubled.
std::string fatalErrorMessage(const std::string& label, const std::string& description,
                              std::int32_t number);

using FatalErrorHandler =
    std::function<void(const std::string& label, const std::string& description, std::int32_t number)>;

// Installs the handler; an empty one puts back the default, which writes the message to the
// standard error stream and ends the process at once.
void setFatalErrorHandler(FatalErrorHandler handler);

// Hands a failure to the report. In the program it does not return; under a test handler it
// returns, and the caller must stop what it was doing.
void ReportFatalError(const std::string& label, const std::string& description, std::int32_t number);
void ReportFatalError(const std::string& label, const RuntimeError& error);

} // namespace core
