#pragma once
// Messages that core procedures show the user (validation, opening a session): a modal box
// with an icon and an OK button under the application title unless a title is given. The
// shell routes them to the platform's message boxes; core tests record them.
#include <functional>
#include <string>

namespace core {

enum class MessageIcon { Critical, Question, Exclamation, Information };

using MessageHandler =
    std::function<void(const std::string& text, MessageIcon icon, const std::string& title)>;

// An empty handler drops messages (the default until the shell installs its own).
void setMessageHandler(MessageHandler handler);

void showMessage(const std::string& text, MessageIcon icon, const std::string& title = std::string());

} // namespace core
