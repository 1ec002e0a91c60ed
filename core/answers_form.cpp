#include "core/answers_form.h"

#include "core/ascii_text.h"
#include "core/code_page.h"
#include "core/text_file.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {

bool isBinary(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F;
    });
}

bool isCaptionLine(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']'
        && line.find('=') == std::string_view::npos;
}

std::string_view withoutTrailingSpace(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Compares text by characters and runs of digits by their value (leading zeros ignored).
bool naturalLess(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            while (i < a.size() && a[i] == '0')
                ++i;
            while (j < b.size() && b[j] == '0')
                ++j;
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && isDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isDigit(b[endB]))
                ++endB;
            const std::string_view numberA = a.substr(i, endA - i);
            const std::string_view numberB = b.substr(j, endB - j);
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

} // namespace

AnswersForm parseAnswersForm(std::string_view fileBytes)
{
    AnswersForm form;
    if (isBinary(fileBytes)) {
        form.problem = AnswersFormProblem::NotText;
        return form;
    }
    for (std::string_view line : linesEndedByLf(fileBytes)) {
        if (withoutTrailingSpace(line).empty())
            continue;
        if (isCaptionLine(line)) {
            form.blocks.push_back({cp1252ToUtf8(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        if (form.blocks.empty()) {
            form.problem = AnswersFormProblem::NoCaption;
            return form;
        }
        auto& answers = form.blocks.back().answers;
        const auto equals = line.find('=');
        if (equals != std::string_view::npos)
            answers.push_back({cp1252ToUtf8(withoutTrailingSpace(line.substr(0, equals))),
                               cp1252ToUtf8(line.substr(equals + 1))});
        else if (answers.empty())
            answers.push_back({std::string(), cp1252ToUtf8(line)});
        else
            answers.back().value += "\n" + cp1252ToUtf8(line);
    }
    if (form.blocks.empty())
        form.problem = AnswersFormProblem::Empty;
    return form;
}

void sortByCaption(std::vector<AnswerBlock>& blocks)
{
    std::stable_sort(blocks.begin(), blocks.end(), [](const AnswerBlock& a, const AnswerBlock& b) {
        return naturalLess(a.caption, b.caption);
    });
}

bool looksLikeFigure(std::string_view value)
{
    if (!value.empty() && value.front() == '-')
        value.remove_prefix(1);
    if (!value.empty() && value.front() == '$')
        value.remove_prefix(1);
    if (!value.empty() && value.back() == '%')
        value.remove_suffix(1);
    if (value.empty() || !isDigit(value.front()) || !isDigit(value.back()))
        return false;
    bool point = false;
    for (char c : value) {
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (c != ',' && !isDigit(c)) {
            return false;
        }
    }
    return true;
}

} // namespace core
