/*
 * Builds the fatal error report's text and passes each failure to one process-wide handler; with
 * no handler installed it prints the report and ends the process.
 */
#include "core/fatal_error.h"

#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

FatalErrorHandler& handler()
{
    // Built on first call; while it stays empty, ReportFatalError takes the default path.
    static FatalErrorHandler h;
    return h;
}

} // namespace

std::string fatalErrorMessage(const std::string& label, const std::string& description,
                              std::int32_t number)
{
    const std::string crlf = "\r\n";
    return "An error has occured in ''" + label + "''" + crlf
        + "Description : " + description + crlf
        + "Error Number : " + std::to_string(number) + crlf + crlf
        + "If the problem persists, write down where the error occured,"
        + " the description of the error and error number."
        + " Contact technical support for assistance" + crlf + crlf
        + "Select OK to close application.";
}

void setFatalErrorHandler(FatalErrorHandler h)
{
    handler() = std::move(h);
}

void ReportFatalError(const std::string& label, const std::string& description, std::int32_t number)
{
    if (handler()) {
        // A handler that returns makes ReportFatalError return too, so the caller must stop its
        // own work.
        handler()(label, description, number);
        return;
    }
    std::fprintf(stderr, "%s\n", fatalErrorMessage(label, description, number).c_str());
    std::fflush(stderr);
    // _Exit ends the process at once, running no destructors or atexit handlers, so nothing of the
    // failed procedure runs after the report.
    std::_Exit(1);
}

void ReportFatalError(const std::string& label, const RuntimeError& error)
{
    ReportFatalError(label, error.description(), error.code());
}

} // namespace core
