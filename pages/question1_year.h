#pragma once
// The year typed on Question 1 ("What is the current year of this business?" / "What will be
// the first year of this business?") as the wizard keeps it: four digits.
#include <string>

namespace pages {

// The four-digit year of January 1 of the typed year. One or two digits (also with leading
// zeros) follow the two-digit-year window: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to
// 1999; larger numbers are the year itself ("0999" for 999). Blanks around the digits do not
// count. An empty entry, letters, or a number that is no year of a date (a sign, a decimal
// point, an exponent, a currency sign, a thousands separator) give the current year.
std::string yearOfEntry(const std::string& entry, int currentYear);

// The year of today's date.
int currentYear();

} // namespace pages
