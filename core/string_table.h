#pragma once
// The numbered string table (language 1033), compiled into the program from
// resources/strings.tsv. Every question page's texts exist in two wordings: existing business
// at the number N, new business at N + 50.
#include <optional>
#include <string>

namespace core {

// The text of a number; nothing when the table does not hold it.
std::optional<std::string> findString(int number);

// The text of a number, empty when the table does not hold it.
std::string loadString(int number);

// 50 while the session is for a new business, else 0.
int wordingOffset();

} // namespace core
