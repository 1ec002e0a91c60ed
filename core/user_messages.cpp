/*
 * Keeps one process-wide handler in a function-local static; showMessage passes each message to
 * it, or drops it while none is set.
 */
#include "core/user_messages.h"

namespace core {

namespace {

MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

} // namespace

void setMessageHandler(MessageHandler h)
{
    handler() = std::move(h);
}

void showMessage(const std::string& text, MessageIcon icon, const std::string& title)
{
    if (handler())
        handler()(text, icon, title);
}

} // namespace core
