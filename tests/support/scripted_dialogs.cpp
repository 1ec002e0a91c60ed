/*
 * ScriptedDialogs installs itself as the platform's dialog provider when built and puts the
 * previous provider back when destroyed. Tests queue expectations with expectMessage and
 * expectFileOpen. Each incoming request is recorded, then compared with the front of the script
 * only: a match is popped and its scripted answer returned, and anything else adds a test failure
 * naming what was expected. Expectations must therefore be queued in the order the code under test
 * opens its dialogs.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

// Picks the declining choice for the buttons shown: No for Yes/No, Cancel whenever Cancel exists,
// and Ok when it is the only button.
MessageAnswer harmlessAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    }
    return MessageAnswer::Ok;
}

} // namespace

std::string ScriptedDialogs::nextExpectation() const
{
    if (script_.empty())
        return "nothing more";
    // Only the front expectation is named, because it is the only one the next request can match.
    if (const auto* message = std::get_if<ExpectedMessage>(&script_.front()))
        return "the message \"" + message->text.toStdString() + "\"";
    return "the file-open dialog";
}

ScriptedDialogs::ScriptedDialogs() : previous_(platform::dialogProvider())
{
    platform::setDialogProvider(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    platform::setDialogProvider(previous_);
    // Each leftover expectation adds its own failure, so two unused messages give two failures.
    for (const auto& expectation : script_) {
        if (const auto* message = std::get_if<ExpectedMessage>(&expectation))
            ADD_FAILURE() << "Expected message never shown: \"" << message->text.toStdString()
                          << "\"";
        else
            ADD_FAILURE() << "Expected file-open dialog never shown";
    }
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, MessageAnswer answer)
{
    script_.push_back(ExpectedMessage{text, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFileOpen(std::optional<platform::FileChoice> choice)
{
    script_.push_back(ExpectedFileOpen{std::move(choice)});
    return *this;
}

MessageAnswer ScriptedDialogs::message(const platform::MessageRequest& request)
{
    // Recorded before matching, so unexpected messages also appear in messages().
    messages_.push_back(request);
    if (!script_.empty()) {
        // A message matches when its text contains the expected text, so "saved" matches "The plan
        // was saved.". If the front is a file-open expectation, the message fails and the script
        // is left unchanged.
        if (const auto* expected = std::get_if<ExpectedMessage>(&script_.front());
            expected && (request.text == expected->text || request.text.contains(expected->text))) {
            // The answer is copied out first, because pop_front destroys the expectation that
            // `expected` points into.
            const MessageAnswer answer = expected->answer;
            script_.pop_front();
            return answer;
        }
    }
    ADD_FAILURE() << "Unexpected message box \"" << request.text.toStdString() << "\" (title \""
                  << request.title.toStdString() << "\"); the script expected "
                  << nextExpectation();
    // The code under test keeps running with a declining answer rather than stopping.
    return harmlessAnswer(request.buttons);
}

std::optional<platform::FileChoice>
ScriptedDialogs::fileOpen(const platform::FileOpenRequest& request)
{
    fileOpenRequests_.push_back(request);
    if (!script_.empty()) {
        // A file-open request meeting a message expectation at the front fails and leaves that
        // expectation queued.
        if (auto* expected = std::get_if<ExpectedFileOpen>(&script_.front())) {
            // The scripted file is moved out before its expectation is dropped. Copying the whole
            // optional instead makes GCC warn that the file's strings may be uninitialized.
            if (!expected->choice) {
                script_.pop_front();
                return std::nullopt;
            }
            platform::FileChoice choice = std::move(*expected->choice);
            script_.pop_front();
            return choice;
        }
    }
    ADD_FAILURE() << "Unexpected file-open dialog (folder \"" << request.initialFolder.toStdString()
                  << "\"); the script expected " << nextExpectation();
    return std::nullopt;
}
