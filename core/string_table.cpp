/*
 * Parses the string table text built into the program once, on first use, into a number-to-text
 * map, recording each malformed line as a problem instead of failing. findString gives nothing for
 * a missing number and loadString an empty text; wordingOffset shifts a question number to its
 * new-business wording.
 */
#include "core/string_table.h"

#include "core/session_state.h"
#include "core/string_numbers.h"
#include "core/text_file.h"
#include "resources/string_table_file.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A whole number in the 16-bit signed range, optionally with a leading minus sign; nothing
// else (no spaces, no plus sign).
std::optional<int> parseNumber(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    // from_chars takes a leading minus but not a plus or spaces; end != last rejects trailing text
    // such as "12a".
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return value;
}

const ParsedStringTable& embeddedTable()
{
    // Built once; every later lookup shares it.
    static const ParsedStringTable table = parseStringTable(resources::stringTableFile());
    return table;
}

} // namespace

ParsedStringTable parseStringTable(std::string_view text)
{
    ParsedStringTable result;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    int lineNumber = 0;
    // Line numbers count every line, comments and blanks included, so a problem points at its line
    // in the file.
    for (const std::string_view line : linesEndedByLf(text)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            result.problems.push_back({lineNumber, "no tab", std::string(line)});
            continue;
        }
        const auto number = parseNumber(line.substr(0, tab));
        if (!number) {
            result.problems.push_back({lineNumber, "not a number", std::string(line)});
            continue;
        }
        // The first line with a number keeps it; a later duplicate is reported and its text
        // dropped.
        if (!result.strings.emplace(*number, std::string(line.substr(tab + 1))).second)
            result.problems.push_back({lineNumber, "duplicate number", std::string(line)});
    }
    return result;
}

const std::vector<StringTableProblem>& stringTableProblems() { return embeddedTable().problems; }

const std::map<int, std::string>& allStrings() { return embeddedTable().strings; }

std::optional<std::string> findString(int number)
{
    const auto& strings = embeddedTable().strings;
    if (auto it = strings.find(number); it != strings.end())
        return it->second;
    return std::nullopt;
}

std::string loadString(int number) { return findString(number).value_or(std::string()); }

// Gives 50 for a new business, so N plus this is the wording to show.
int wordingOffset() { return isTrue(state().gbNewBusiness) ? strings::kNewBusinessWording : 0; }

} // namespace core
