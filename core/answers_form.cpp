/*
 * Parses the bytes of an answers file into captioned blocks of key/value answers and reports why a
 * file cannot be used. A UTF-8 byte-order mark is dropped and control bytes reject the file. A
 * last line cut off mid-way is set aside. The remaining lines are grouped under "[caption]" lines,
 * with text converted from Windows-1252 to UTF-8. Helpers sort blocks by caption in natural order
 * and test whether a value reads as a figure.
 */
#include "core/answers_form.h"

#include "core/ascii_text.h"
#include "core/code_page.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {

// Tab, CR and LF are allowed; any other byte below 0x20, or 0x7F, marks the file as not text.
// Bytes from 0x80 up pass, as Windows-1252 characters.
bool isBinary(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F;
    });
}

// "[a=b]" holds "=" and so counts as an answer line, not a caption.
bool isCaptionLine(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']'
        && line.find('=') == std::string_view::npos;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first line end of a text: "\r\n", "\r" or "\n"; empty when no line ends.
std::string_view firstLineEnd(std::string_view text)
{
    const auto end = text.find_first_of("\r\n");
    if (end == std::string_view::npos)
        return {};
    // CR followed by LF is one line end; a CR at the very end or before another byte is a line end
    // of its own.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        return text.substr(end, 2);
    return text.substr(end, 1);
}

// Where the last line of `text` starts when the text ends in the middle of it, else npos. A
// text whose lines end with CR LF and that ends with a lone CR was cut between the two.
std::size_t unendedLastLine(std::string_view text)
{
    // For "a\r\nb\r" the first line end is CR LF, so the final CR is dropped and 3 is returned,
    // the start of "b". For "a\rb\r" the lone CR is a complete end, so the result is npos.
    if (text.empty() || text.back() == '\n')
        return std::string_view::npos;
    if (text.back() == '\r') {
        if (firstLineEnd(text) != "\r\n")
            return std::string_view::npos;
        text.remove_suffix(1);
    }
    const auto lastEnd = text.find_last_of("\r\n");
    return lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
}

// Calls `take` with each line of `text`, as the wizard splits its files: a line ends at CR LF,
// at a lone CR or at a lone LF; a last line without an end counts.
template <typename Take>
void forEachLine(std::string_view text, Take take)
{
    // "a\r\n\nb" yields "a", "", "b"; a text ending in a line end yields no empty line after it.
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            take(text);
            return;
        }
        take(text.substr(0, end));
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
}

std::string_view withoutTrailingSpace(std::string_view text)
{
    // The cast to unsigned char keeps Windows-1252 bytes above 0x7F from reaching isspace as
    // negative values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Compares text by characters and runs of digits by their value (leading zeros ignored).
bool naturalLess(std::string_view a, std::string_view b)
{
    // "Q2" sorts before "Q10" because the digit runs differ in length (1 against 2). "Q007" and
    // "Q7" compare equal, since leading zeros are skipped before the runs are measured.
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
    // When one text is a prefix of the other, the one with less left over sorts first: "a" before
    // "ab". Equal remainders give false, as a strict ordering needs.
    return a.size() - i < b.size() - j;
}

} // namespace

AnswersForm parseAnswersForm(std::string_view fileBytes)
{
    AnswersForm form;
    if (fileBytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        fileBytes.remove_prefix(kByteOrderMark.size());
    if (isBinary(fileBytes)) {
        form.problem = AnswersFormProblem::NotText;
        return form;
    }
    // A cut line is kept, trimmed, only when it holds more than spaces; it is removed from the
    // text either way. A file of only "x" with no line end therefore ends Empty but with
    // cutLastLine "x".
    if (const auto cut = unendedLastLine(fileBytes); cut != std::string_view::npos) {
        const std::string_view lastLine = fileBytes.substr(cut);
        if (!withoutTrailingSpace(lastLine).empty())
            form.cutLastLine = cp1252ToUtf8(withoutTrailingSpace(lastLine));
        fileBytes = fileBytes.substr(0, cut);
    }
    // Set by the first non-blank line met before any caption; every later line is then ignored and
    // the whole form is refused below.
    bool noCaption = false;
    forEachLine(fileBytes, [&form, &noCaption](std::string_view line) {
        if (noCaption || withoutTrailingSpace(line).empty())
            return;
        if (isCaptionLine(line)) {
            form.blocks.push_back({cp1252ToUtf8(line.substr(1, line.size() - 2)), {}});
            return;
        }
        if (form.blocks.empty()) {
            noCaption = true;
            return;
        }
        auto& answers = form.blocks.back().answers;
        const auto equals = line.find('=');
        // A key loses trailing spaces but its value keeps them. A line without "=" becomes the
        // value of an empty key when the block has no answer yet; otherwise it is appended to the
        // previous value after "\n", which rebuilds a value written over several lines.
        if (equals != std::string_view::npos)
            answers.push_back({cp1252ToUtf8(withoutTrailingSpace(line.substr(0, equals))),
                               cp1252ToUtf8(line.substr(equals + 1))});
        else if (answers.empty())
            answers.push_back({std::string(), cp1252ToUtf8(line)});
        else
            answers.back().value += "\n" + cp1252ToUtf8(line);
    });
    if (noCaption)
        return {AnswersFormProblem::NoCaption, {}, {}};
    if (form.blocks.empty())
        form.problem = AnswersFormProblem::Empty;
    return form;
}

void sortByCaption(std::vector<AnswerBlock>& blocks)
{
    // Stable, so blocks with equal captions keep their file order.
    std::stable_sort(blocks.begin(), blocks.end(), [](const AnswerBlock& a, const AnswerBlock& b) {
        return naturalLess(a.caption, b.caption);
    });
}

// Accepts an optional "-", then an optional "$", digits with commas and at most one ".", and an
// optional trailing "%". The text must start and end with a digit. "-$1,234.50" and "12%" pass;
// "$-5", ".5" and "1.2.3" fail. The position of commas is not checked, so "1,,2" passes.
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
