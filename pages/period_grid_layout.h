#pragma once
// The period columns of a grid page: how many there are for the plan's dimensions, the pixel
// geometry of the strip that holds them, the scroll bar's range, and the two-line headings.
// Pure functions of the session values, so that the layouts can be checked in tables.
#include <string>

namespace pages {

// Monthly: twelve months of the first year for a new business, else last year, this year and
// the projection years. Year-end: Year 1..Y for a new business, else last year, this year and
// the projections. Short year-end: like year-end without "This Year".
enum class ColumnLayout {
    Monthly,        // Questions 4 to 4d, 9, 15 to 15e, 16
    YearEnd,        // Questions 5, 12 to 12c, 13, 14
    ShortYearEnd,   // Questions 6, 8a
};

namespace grid {

constexpr int kColumnPitch = 100;        // left edge to left edge of neighbouring columns
constexpr int kColumnWidth = 97;         // a column frame
constexpr int kCellWidth = 91;
constexpr int kCellHeight = 19;
constexpr int kHeadingHeight = 30;
constexpr int kViewportWidth = 291;      // shows three columns
constexpr int kInitialStripWidth = 100;  // the strip before any column is added
constexpr int kScrollUnit = 10;          // pixels per scroll value

} // namespace grid

// Columns created at load beyond the designed column 0. `yearProjection` is the number of
// projection years (1..5).
int addedColumnCount(ColumnLayout layout, bool newBusiness, int yearProjection);

// Every column of the grid, the designed one included.
inline int columnCount(ColumnLayout layout, bool newBusiness, int yearProjection)
{
    return 1 + addedColumnCount(layout, newBusiness, yearProjection);
}

// Left edge of column c in the strip.
constexpr int columnLeft(int column)
{
    return grid::kColumnPitch * column;
}

// The strip's width once all columns stand in it: the right edge of the last column, or the
// initial width while there is only the designed column.
constexpr int stripWidth(int columns)
{
    return columns <= 1 ? grid::kInitialStripWidth : columnLeft(columns - 1) + grid::kColumnWidth;
}

// The scroll bar's maximum: the part of the strip that does not fit the viewport, in scroll
// units, the fraction dropped. Below 1 the bar is hidden.
constexpr int scrollMaximum(int strip, int viewport = grid::kViewportWidth)
{
    return (strip - viewport) / grid::kScrollUnit;
}

// The viewport's height once the hidden bottom rows are clipped away: it loses a distance of
// the page design, `clippedTwips` rounded to whole pixels, and `extraPixels` more (fewer when
// negative). Each family that hides rows names its own distance from its design.
int viewportHeightWithoutRows(int height, int clippedTwips, int extraPixels);

// The session values the headings are written from.
struct HeadingDates {
    bool newBusiness = false;
    int startMonth = 1;      // gintStartMonth: first month (new) or fiscal-year-end month (existing)
    int currentYear = 0;     // gintCurrentYear
};

// The heading of column c: period name, CR LF, period date ("January\r\n2024",
// "Year 1\r\nJun - 2025", "Last Year\r\nDec - 2023"), with the texts of the string table.
std::string columnHeading(ColumnLayout layout, const HeadingDates& dates, int column);

} // namespace pages
