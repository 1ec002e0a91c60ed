#pragma once
// Reading the answers form of a session file: the page answer files of a finished session
// joined one after the other, each block a "[caption]" line followed by key=value lines.
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Answer {
    std::string key;    // without the whitespace (the tab of link-file keys) before the "="
    std::string value;  // everything after the first "="; lines of a multi-line text joined by "\n"

    bool operator==(const Answer&) const = default;
};

struct AnswerBlock {
    std::string caption;  // between the brackets of the block's first line
    std::vector<Answer> answers;

    bool operator==(const AnswerBlock&) const = default;
};

// Why a file's contents are not an answers form.
enum class AnswersFormProblem {
    None,
    Empty,      // no line with text (also a reset session file: one empty line)
    NotText,    // control bytes other than tab, CR and LF: a binary file
    NoCaption,  // the first line with text is not a "[caption]" (a saved session, for example)
};

struct AnswersForm {
    AnswersFormProblem problem = AnswersFormProblem::None;
    std::vector<AnswerBlock> blocks;  // empty unless problem is None
    // The last line (UTF-8) when the file ends in the middle of it, without its line end: the
    // file was cut short, so the line is left out of the blocks. Empty for a whole file.
    std::string cutLastLine;
};

// Parses the bytes of a session file (Windows-1252) into UTF-8 blocks, reading it as the
// wizard reads its own files: a UTF-8 byte order mark at the start is skipped, and a line ends
// at CR LF, at a lone CR or at a lone LF. A line of the form "[...]" without "=" starts a
// block; a line with "=" is an answer of the current block; any other line continues the value
// of the answer before it (a text box's line break); empty and blank lines separate blocks and
// are otherwise ignored. Every line the wizard writes ends with its line end, so a last line
// without one (or, in a file of CR LF line ends, with a lone CR) is cut short: it goes to
// cutLastLine instead.
AnswersForm parseAnswersForm(std::string_view fileBytes);

// The blocks in the order of their captions, runs of digits compared by their value, so
// "Question 2 of 16" comes before "Question 10 of 16" and "Question 3 of 16" before
// "Question 3a of 16". The answers form lists its pages by file name (q1, q10, q11 ... q2);
// a reader wants them in question order. Blocks with equal captions keep their order.
void sortByCaption(std::vector<AnswerBlock>& blocks);

// True for a value that reads as a figure: a whole or decimal number, an amount with a dollar
// sign and thousands separators ("$1,200", "-$3,400"), or a percentage ("12%", "-5%").
bool looksLikeFigure(std::string_view value);

} // namespace core
