// Reads arbitrary bytes as a page answer file. Besides running clean under the sanitizers,
// every answer read must be written back and read again unchanged: keys never hold "=", and
// the file's bytes survive the trip through UTF-8 and back.
#include "core/answer_file.h"
#include "core/code_page.h"
#include "core/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto answers = core::answerLinesOf(core::splitLines(core::cp1252ToUtf8(bytes)));
    for (const auto& answer : answers)
        if (answer.key.find('=') != std::string::npos)
            __builtin_trap();

    const std::string written = core::textFileBytes(core::answerFileLines("Question 1 of 16", answers));
    if (core::answerLinesOf(core::splitLines(core::cp1252ToUtf8(written))) != answers)
        __builtin_trap();
    return 0;
}
