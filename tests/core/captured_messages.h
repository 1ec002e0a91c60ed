#pragma once
// Catches the messages the core would show, for as long as it lives: checks of shipped data run
// ValidateField, which shows why it refuses a value.
#include "core/user_messages.h"

#include <string>
#include <vector>

class CapturedMessages {
public:
    CapturedMessages()
    {
        core::setMessageHandler(
            [this](const std::string& text, core::MessageIcon, const std::string&) { texts.push_back(text); });
    }
    ~CapturedMessages() { core::setMessageHandler(nullptr); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    std::vector<std::string> texts;
};
