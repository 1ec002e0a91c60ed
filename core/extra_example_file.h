#pragma once
// Extra example files: a few pages show, beside their example answers, example names that are
// not answers of the page itself (the segment names of Question 7, the statistics of
// Question 8a). Plain lines without keys in Template/Examples of the program folder, named
// "e" + ("n" for a new business, "e" for an existing one) + "xs" + the page's file stem +
// ".txt", such as "enxsq7.txt" (no hyphen).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string extraExampleFileName(std::string_view fileStem, bool newBusiness);

// The first `limit` lines of the page's extra example file for the wording, converted from
// Windows-1252; none when the file does not exist. Throws core::RuntimeError when an existing
// file cannot be read.
std::vector<std::string> readExtraExampleLines(std::string_view fileStem, bool newBusiness, std::size_t limit);

} // namespace core
