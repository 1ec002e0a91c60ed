/*
 * Turns the text typed for the business year into the four-digit year the wizard keeps. It also
 * reads today's year, which the caller passes in as the fallback.
 */
#include "pages/question1_year.h"

#include <QDate>

#include <cstdio>

namespace pages {

namespace {

std::string fourDigits(int year)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04d", year);
    return text;
}

bool allDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string yearOfEntry(const std::string& entry, int currentYear)
{
    const auto first = entry.find_first_not_of(" \t");
    const auto last = entry.find_last_not_of(" \t");
    // Blanks and tabs are trimmed from both ends, so " 12 " gives "12". An all-blank entry leaves
    // nothing, and allDigits rejects that.
    const std::string digits = first == std::string::npos ? std::string() : entry.substr(first, last - first + 1);
    // The box holds at most four characters; anything longer came from a file and is no year.
    if (!allDigits(digits) || digits.size() > 4)
        return fourDigits(currentYear);
    const int number = std::stoi(digits);
    // This is a two-digit window: "7" or "07" gives 2007, 29 gives 2029 and 30 gives 1930.
    if (number < 30)
        return fourDigits(2000 + number);
    if (number < 100)
        return fourDigits(1900 + number);
    return fourDigits(number);
}

int currentYear()
{
    return QDate::currentDate().year();
}

} // namespace pages
