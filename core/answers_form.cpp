#include "core/answers_form.h"

#include "core/code_page.h"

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

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos)
            break;
        bytes.remove_prefix(lf + 1);
    }
    return lines;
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

} // namespace

AnswersForm parseAnswersForm(std::string_view fileBytes)
{
    AnswersForm form;
    if (isBinary(fileBytes)) {
        form.problem = AnswersFormProblem::NotText;
        return form;
    }
    for (std::string_view line : splitLines(fileBytes)) {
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

bool looksLikeFigure(std::string_view value)
{
    if (!value.empty() && value.front() == '-')
        value.remove_prefix(1);
    if (!value.empty() && value.front() == '$')
        value.remove_prefix(1);
    if (!value.empty() && value.back() == '%')
        value.remove_suffix(1);
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value.front()))
        || !std::isdigit(static_cast<unsigned char>(value.back())))
        return false;
    bool point = false;
    for (char c : value) {
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (c != ',' && !std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace core
