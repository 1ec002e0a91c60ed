/*
 * Parses link files into field definitions and keeps field rules in the session's gaFieldRule
 * table by field index. Each line is converted from Windows-1252 and then split at its first six
 * tabs, so the seventh column may itself hold tabs.
 */
#include "core/link_file.h"

#include "core/code_page.h"
#include "core/numbers.h"
#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/template_file_name.h"
#include "core/text_file.h"

#include <array>
#include <cmath>

namespace core {

namespace {

// Six tabs separate seven columns; all text after the sixth tab is column 7.
constexpr std::size_t kTabsBeforeLastColumn = 6;

std::string lineFailure(std::string_view sourceName, std::size_t lineNumber, std::string_view what)
{
    return std::string(sourceName) + ", line " + std::to_string(lineNumber) + ": " + std::string(what);
}

Long readMaxLength(std::string_view column, std::string_view sourceName, std::size_t lineNumber)
{
    // Blanks are removed first, so " 2 5" reads as 25.
    std::string withoutBlanks;
    for (const char c : column)
        if (c != ' ' && c != '\t')
            withoutBlanks += c;
    const double value = leadingNumber(withoutBlanks);
    Long length = 0;
    try {
        length = toLong(value);
    } catch (const RuntimeError&) {
        length = -1;
    }
    if (length < 0)
        throw RuntimeError(ErrorNumber::Overflow,
                           lineFailure(sourceName, lineNumber, "maximum length out of range"));
    return length;
}

FieldDefinition parseLine(std::string_view line, bool customType, std::string_view sourceName,
                          std::size_t lineNumber)
{
    // Positions of the first six tabs; a line with fewer throws before any column is read.
    std::array<std::size_t, kTabsBeforeLastColumn> tabs{};
    std::size_t from = 0;
    for (std::size_t& tab : tabs) {
        tab = line.find('\t', from);
        if (tab == std::string_view::npos)
            throw RuntimeError(ErrorNumber::InputPastEndOfFile,
                               lineFailure(sourceName, lineNumber, "fewer than seven tab-separated columns"));
        from = tab + 1;
    }
    auto column = [&](std::size_t n) {  // columns 2 to 6, between tabs n-2 and n-1
        return line.substr(tabs[n - 2] + 1, tabs[n - 1] - tabs[n - 2] - 1);
    };

    FieldDefinition definition;
    // The key of the other types keeps its ending tab: column 3 "Cash" gives the tag "Cash\t".
    definition.tag = customType ? std::string(column(2)) : std::string(column(3)) + '\t';
    definition.rule.Format = column(4);
    definition.maxLength = readMaxLength(column(5), sourceName, lineNumber);
    definition.rule.MinValue = column(6);
    definition.rule.MaxValue = line.substr(tabs[5] + 1);
    definition.label = line.substr(0, tabs[0]);
    return definition;
}

} // namespace

std::string linkFilePath(std::string_view fileStem, bool newBusiness)
{
    return programPath("Template/Link/" + templateFileName(TemplateFile::Link, fileStem, newBusiness));
}

std::vector<FieldDefinition> parseLinkFile(std::string_view bytes, bool customType,
                                           std::string_view sourceName, std::size_t lineLimit)
{
    std::vector<FieldDefinition> definitions;
    for (const std::string_view line : linesEndedByLf(bytes)) {
        // Checked before parsing, so lines past the limit are never converted or checked; a limit
        // of 0 gives no definitions.
        if (definitions.size() == lineLimit)
            break;
        // Every line either adds a definition or throws, so size() + 1 is the 1-based number of
        // the line being parsed.
        definitions.push_back(parseLine(cp1252ToUtf8(line), customType, sourceName, definitions.size() + 1));
    }
    return definitions;
}

std::vector<FieldDefinition> readLinkFile(const std::string& path, bool customType, std::size_t lineLimit)
{
    return parseLinkFile(readFileBytes(path), customType, path, lineLimit);
}

void storeFieldRule(int fieldIndex, const FieldRule& rule)
{
    if (fieldIndex < 0)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    auto& rules = state().gaFieldRule;
    // Storing index 3 into a table of 6 leaves 4 entries; into a table of 2 it adds entries 2 and
    // 3, entry 2 default.
    rules.resize(static_cast<std::size_t>(fieldIndex) + 1);
    rules[static_cast<std::size_t>(fieldIndex)] = rule;
}

FieldRule storedFieldRule(int fieldIndex)
{
    const auto& rules = state().gaFieldRule;
    if (fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= rules.size())
        return FieldRule{"?", "", ""};
    return rules[static_cast<std::size_t>(fieldIndex)];
}

void applyFieldRules(std::span<const FieldDefinition> definitions, std::span<const int> fieldIndexes)
{
    // Checked before anything is stored, so a failing call changes no rule.
    if (definitions.size() > fieldIndexes.size())
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange);
    for (std::size_t k = 0; k < definitions.size(); ++k)
        storeFieldRule(fieldIndexes[k], definitions[k].rule);
}

} // namespace core
