// ValidateField with an arbitrary rule and value: format, minimum, maximum and value are taken
// from the input in turn (FuzzedDataProvider strings: "\|" ends one). A rejection always shows
// exactly one message and leaves a safe value; an accepted value shows none.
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
    core::state().gaFieldRule = {rule};
    const std::string result = core::ValidateField(value, 0);
    core::setMessageHandler(nullptr);

    const bool ok = core::isTrue(core::state().gbValueOk);
    if (ok && messages != 0)
        std::abort();
    if (!ok && (messages != 1 || (result != "0" && result != "0%" && result != "$0")))
        std::abort();
    if ((rule.Format == "?" || rule.Format == "*") && result != value)
        std::abort();
    return 0;
}
