// Reads arbitrary bytes as a saved session. Besides running clean under the sanitizers:
// a reading that is not complete takes nothing (the state stays as it was), and the state read
// must write back as exactly 207 lines, and those lines must read back whole into the same
// state (texts read from lines never hold a line break, the one thing the form cannot carry in
// place; plan dimensions are only ever taken within their ranges, so they write back readable).
#include "core/code_page.h"
#include "core/saved_session_form.h"
#include "core/session_state.h"
#include "core/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The state of a new session: what lines without their key leave in place.
    static const core::SessionState fresh = [] {
        core::resetSessionState();
        core::InitGlobals();
        return core::state();
    }();
    static const auto freshLines = core::savedSessionLines(fresh);

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    core::SessionState read = fresh;
    const auto outcome = core::readSavedSessionLines(core::splitLines(core::cp1252ToUtf8(bytes)), read);

    const auto lines = core::savedSessionLines(read);
    if (lines.size() != static_cast<std::size_t>(core::kSavedSessionLineCount))
        __builtin_trap();
    if (outcome != core::SavedSessionReading::Complete && lines != freshLines)
        __builtin_trap();

    core::SessionState again = fresh;
    if (core::readSavedSessionLines(lines, again) != core::SavedSessionReading::Complete)
        __builtin_trap();
    if (core::savedSessionLines(again) != lines)
        __builtin_trap();
    return 0;
}
