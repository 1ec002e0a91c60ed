// checkField with an arbitrary rule and value: format, minimum, maximum and value are taken
// from the input in turn (FuzzedDataProvider strings: "\|" ends one). A rejection always
// carries a message and leaves a safe value; an accepted value carries none. The check shows
// nothing itself.
#include "core/session_state.h"
#include "core/user_messages.h"
#include "core/validation.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    core::FieldRule rule;
    rule.Format = input.ConsumeRandomLengthString();
    rule.MinValue = input.ConsumeRandomLengthString();
    rule.MaxValue = input.ConsumeRandomLengthString();
    const std::string value = input.ConsumeRandomLengthString();

    int messages = 0;
    core::setMessageHandler([&](const std::string&, core::MessageIcon, const std::string&) { ++messages; });
    const core::FieldCheck check = core::checkField(value, rule);
    core::setMessageHandler(nullptr);

    if (messages != 0)
        std::abort();
    if (check.ok && !check.message.empty())
        std::abort();
    if (!check.ok && (check.message.empty() || (check.text != "0" && check.text != "0%" && check.text != "$0")))
        std::abort();
    if ((rule.Format == "?" || rule.Format == "*") && check.text != value)
        std::abort();
    return 0;
}
