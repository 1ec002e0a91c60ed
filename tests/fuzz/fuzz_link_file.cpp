// The link-file reader on arbitrary bytes. The first byte chooses the business type (odd:
// Custom), the rest is the file. Every file either yields definitions that keep the column
// rules or fails with a runtime error; the rules then fill the field rule table, where each
// field finds its own.
#include "core/link_file.h"
#include "core/runtime_error.h"
#include "core/session_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool customType = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const auto definitions = core::parseLinkFile(bytes, customType, "fuzz");
        for (const auto& definition : definitions) {
            if (definition.maxLength < 0)
                std::abort();
            if (!customType && (definition.tag.empty() || definition.tag.back() != '\t'))
                std::abort();
        }
        // The previous page's rules: a file without lines leaves them, any line ends the table
        // at the file's last field.
        const std::vector<core::FieldRule> previousPage(3, core::FieldRule{"?", "", ""});
        core::state().gaFieldRule = previousPage;
        std::vector<int> fieldIndexes(definitions.size());
        for (std::size_t i = 0; i < fieldIndexes.size(); ++i)
            fieldIndexes[i] = static_cast<int>(i);
        core::applyFieldRules(definitions, fieldIndexes);
        const std::size_t expected = definitions.empty() ? previousPage.size() : definitions.size();
        if (core::state().gaFieldRule.size() != expected)
            std::abort();
        for (std::size_t i = 0; i < definitions.size(); ++i)
            if (core::storedFieldRule(static_cast<int>(i)).Format != definitions[i].rule.Format)
                std::abort();
    } catch (const core::RuntimeError&) {
    }
    return 0;
}
