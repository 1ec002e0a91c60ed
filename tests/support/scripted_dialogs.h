#pragma once
// The stand-in for message boxes and the file-open dialog in GUI tests. While it lives it
// answers every request from its script, in order: a message whose text differs from the next
// expectation (or with nothing expected) fails the current test, shows the text and gets a
// harmless answer (Cancel, No, or OK); expectations left unused when it goes fail the test.
// Every request is recorded for assertions.
#include "platform/dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class ScriptedDialogs : public platform::DialogProvider {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // A message whose text equals `text` or contains it, answered with `answer`.
    ScriptedDialogs& expectMessage(const QString& text, platform::MessageAnswer answer = platform::MessageAnswer::Ok);
    // The file-open dialog, answered with `choice` (std::nullopt: cancelled).
    ScriptedDialogs& expectFileOpen(std::optional<platform::FileChoice> choice);

    const std::vector<platform::MessageRequest>& messages() const { return messages_; }
    const std::vector<platform::FileOpenRequest>& fileOpenRequests() const { return fileOpenRequests_; }
    // Expectations not used yet.
    std::size_t pending() const { return script_.size(); }

    platform::MessageAnswer message(const platform::MessageRequest& request) override;
    std::optional<platform::FileChoice> fileOpen(const platform::FileOpenRequest& request) override;

private:
    struct ExpectedMessage {
        QString text;
        platform::MessageAnswer answer;
    };
    struct ExpectedFileOpen {
        std::optional<platform::FileChoice> choice;
    };

    std::string nextExpectation() const;

    platform::DialogProvider* previous_;
    std::deque<std::variant<ExpectedMessage, ExpectedFileOpen>> script_;
    std::vector<platform::MessageRequest> messages_;
    std::vector<platform::FileOpenRequest> fileOpenRequests_;
};
