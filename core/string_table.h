#pragma once
// The numbered string table (language 1033), compiled into the program from
// resources/strings.tsv. Every question page's texts exist in two wordings: existing business
// at the number N, new business at N + 50.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The text of a number; nothing when the table does not hold it.
std::optional<std::string> findString(int number);

// The text of a number, empty when the table does not hold it.
std::string loadString(int number);

// 50 while the session is for a new business, else 0.
int wordingOffset();

// One line of a string table text that was not taken: no tab, a number that is not a whole
// 16-bit number, or a number already given on an earlier line (the earlier text is kept).
struct StringTableProblem {
    int line = 0;            // 1-based line number in the table text
    std::string reason;      // "no tab", "not a number", "duplicate number"
    std::string content;     // the line as found (without its line end)
};

struct ParsedStringTable {
    std::map<int, std::string> strings;
    std::vector<StringTableProblem> problems;
};

// Parses a table text: lines "<number><TAB><text>" ended by LF or CR LF; lines that are empty
// or start with "#" are ignored; the text is everything after the first tab, kept exactly
// (trailing spaces included). A UTF-8 byte order mark at the start is skipped. Malformed lines
// are skipped and reported.
ParsedStringTable parseStringTable(std::string_view text);

// The problems found in the embedded table (parsed on first use, like the lookups).
const std::vector<StringTableProblem>& stringTableProblems();

// Every number of the embedded table with its text.
const std::map<int, std::string>& allStrings();

} // namespace core
