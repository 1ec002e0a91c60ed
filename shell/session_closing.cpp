/*
 * Decides what closing the frame does with a started session, through one or two message boxes.
 * keepForLater writes the saved session, and if that fails it reports the file and the reason in a
 * critical box instead of letting the error escape. A failed save therefore becomes Stay rather
 * than a closed wizard. Deleting the session needs a second confirmation.
 */
#include "shell/session_closing.h"

#include "core/runtime_error.h"
#include "core/session_files.h"
#include "core/session_lifecycle.h"
#include "core/session_state.h"
#include "core/string_numbers.h"
#include "core/string_table.h"
#include "platform/dialogs.h"

namespace shell {

namespace {

// Loads a numbered text from the string table and converts it to a QString for the message box.
QString text(int number) { return QString::fromStdString(core::loadString(number)); }

bool keepForLater()
{
    // Only core::RuntimeError is caught here; an exception of any other type passes on to
    // closeSession's caller.
    try {
        core::WriteSavedSession();
        return true;
    } catch (const core::RuntimeError& error) {
        platform::messageBox(QStringLiteral("The session could not be saved in \"%1\": %2\r\n\r\n"
                                            "Your answers are still here. Close the wizard again when the file can be written, "
                                            "or keep working on the plan.")
                                 .arg(QString::fromStdString(core::state().gsSessionFile),
                                      QString::fromStdString(error.description())),
                             platform::MessageIcon::Critical);
        return false;
    }
}

} // namespace

ClosingDecision closeSession()
{
    // With no started session there is nothing to keep or delete, so the frame closes without
    // asking.
    if (!core::sessionStarted())
        return ClosingDecision::Close;
    const platform::MessageAnswer keep =
        platform::messageBox(text(core::strings::kKeepSessionForLater), platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel);
    if (keep == platform::MessageAnswer::Cancel)
        return ClosingDecision::Stay;
    // Yes closes only when the save succeeded; a failed save has already been reported and keeps
    // the wizard open.
    if (keep == platform::MessageAnswer::Yes)
        return keepForLater() ? ClosingDecision::Close : ClosingDecision::Stay;
    const platform::MessageAnswer remove =
        platform::messageBox(text(core::strings::kSessionWillBeDeleted), platform::MessageIcon::Question, platform::MessageButtons::YesNo, 1);
    // Any answer other than Yes to the second box keeps the wizard open, so the files go only
    // after two answers: No, then Yes.
    if (remove != platform::MessageAnswer::Yes)
        return ClosingDecision::Stay;
    core::DeleteSession();
    return ClosingDecision::Close;
}

} // namespace shell
