/*
 * Connects the core's two report hooks to the screen. The fatal error handler shows a critical
 * box, starts the main planning application with the no-answers switch and the session file, and
 * then ends the program. The message handler maps the core's icon to the platform's and shows an
 * OK box with the given title.
 */
#include "shell/fatal_error_report.h"

#include "core/fatal_error.h"
#include "core/main_application.h"
#include "core/program_end.h"
#include "core/session_state.h"
#include "core/user_messages.h"
#include "platform/dialogs.h"

namespace shell {

namespace {

platform::MessageIcon platformIcon(core::MessageIcon icon)
{
    switch (icon) {
    case core::MessageIcon::Critical: return platform::MessageIcon::Critical;
    case core::MessageIcon::Question: return platform::MessageIcon::Question;
    case core::MessageIcon::Exclamation: return platform::MessageIcon::Exclamation;
    case core::MessageIcon::Information: return platform::MessageIcon::Information;
    }
    // Reached only for a value outside the four named icons, which is then shown with no icon.
    return platform::MessageIcon::None;
}

} // namespace

void reportFatalError(const std::string& label, const std::string& description, std::int32_t number)
{
    platform::messageBox(QString::fromStdString(core::fatalErrorMessage(label, description, number)),
                         platform::MessageIcon::Critical, platform::MessageButtons::Ok);
    core::StartMainApplication(core::mainApplicationCommandLine(
        core::MainApplicationSwitch::NoAnswers, core::state().gsSessionFile));
    core::endProgram();
}

void installFatalErrorReport()
{
    core::setFatalErrorHandler(reportFatalError);
}

void installUserMessages()
{
    core::setMessageHandler([](const std::string& text, core::MessageIcon icon, const std::string& title) {
        platform::messageBox(QString::fromStdString(text), platformIcon(icon), platform::MessageButtons::Ok, 0,
                             QString::fromStdString(title));
    });
}

} // namespace shell
