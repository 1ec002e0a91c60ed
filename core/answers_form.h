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
};

// Parses the bytes of a session file (Windows-1252, CR LF or LF line ends) into UTF-8 blocks.
// A line of the form "[...]" without "=" starts a block; a line with "=" is an answer of the
// current block; any other line continues the value of the answer before it (a text box's line
// break); empty and blank lines separate blocks and are otherwise ignored.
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
