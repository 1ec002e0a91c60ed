#pragma once
// The period columns of a plan's figures: how many a grid page has for the plan's dimensions
// and the two-line heading over each, with the texts of the string table. The wizard's grid
// pages and the main planning application's tables both name their columns from here.
#include <string>

namespace core {

// Monthly: twelve months of the first year for a new business, else last year, this year and
// the projection years. Year-end: Year 1..Y for a new business, else last year, this year and
// the projections. Short year-end: like year-end without "This Year".
enum class ColumnLayout {
    Monthly,        // Questions 4 to 4d, 9, 15 to 15e, 16
    YearEnd,        // Questions 5, 12 to 12c, 13, 14
    ShortYearEnd,   // Questions 6, 8a
};

// Columns created at load beyond the designed column 0. `yearProjection` is the number of
// projection years (1..5).
int addedColumnCount(ColumnLayout layout, bool newBusiness, int yearProjection);

// Every column of the grid, the designed one included.
inline int columnCount(ColumnLayout layout, bool newBusiness, int yearProjection)
{
    return 1 + addedColumnCount(layout, newBusiness, yearProjection);
}

// The session values the headings are written from.
struct HeadingDates {
    bool newBusiness = false;
    int startMonth = 1;      // gintStartMonth: first month (new) or fiscal-year-end month (existing)
    int currentYear = 0;     // gintCurrentYear
};

// The heading of column c: period name, CR LF, period date ("January\r\n2024",
// "Year 1\r\nJun - 2025", "Last Year\r\nDec - 2023"), with the texts of the string table.
std::string columnHeading(ColumnLayout layout, const HeadingDates& dates, int column);

} // namespace core
