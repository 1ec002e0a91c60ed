#include "core/period_columns.h"

#include "core/string_numbers.h"
#include "core/string_table.h"

#include <algorithm>

namespace core {

namespace {

using namespace strings;

std::string twoLines(const std::string& period, const std::string& date)
{
    return period + "\r\n" + date;
}

// "Jun - 2025": the abbreviation of a month (1..12) and a year.
std::string monthAndYear(int month, int year)
{
    return loadString(kMonthAbbreviationBase + month) + std::to_string(year);
}

} // namespace

int addedColumnCount(ColumnLayout layout, bool newBusiness, int yearProjection)
{
    const int isNew = newBusiness ? 1 : 0;
    const int isExisting = 1 - isNew;
    switch (layout) {
    case ColumnLayout::Monthly: return isNew * (10 - yearProjection) + yearProjection + 1;
    case ColumnLayout::YearEnd: return yearProjection + isExisting - isNew;
    case ColumnLayout::ShortYearEnd: return yearProjection - isNew;
    }
    return 0;
}

std::string columnHeading(ColumnLayout layout, const HeadingDates& dates, int column)
{
    // A start month the session has not set yet reads as January.
    const int m = std::clamp(dates.startMonth, 1, 12);
    const int year = dates.currentYear;
    if (dates.newBusiness) {
        if (layout == ColumnLayout::Monthly) {
            const int monthsFromJanuary = m - 1 + column;
            return twoLines(loadString(kMonthNameBase + monthsFromJanuary % 12 + 1),
                            std::to_string(year + monthsFromJanuary / 12));
        }
        // Each year ends in the month before the start month, in the following calendar year
        // unless it starts in January.
        const int lastMonth = m == 1 ? 12 : m - 1;
        return twoLines(loadString(kYearNameBase + 1 + column),
                        monthAndYear(lastMonth, year + column + (m > 1 ? 1 : 0)));
    }
    // Existing business: m is the month the fiscal year ends in.
    if (column == 0)
        return twoLines(loadString(kLastYear), monthAndYear(m, year - 1));
    if (layout == ColumnLayout::ShortYearEnd)
        return twoLines(loadString(kThisYear + column), monthAndYear(m, year + column));
    return twoLines(loadString(kLastYear + column), monthAndYear(m, year + column - 1));
}

} // namespace core
