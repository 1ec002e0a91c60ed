#pragma once
// The period columns of a grid page: the pixel geometry of the strip that holds them and the
// scroll bar's range. Pure functions of the session values, so that the layouts can be checked
// in tables.
#include "core/period_columns.h"

namespace pages {

// The layouts, column counts and headings are core's, shared with the main planning
// application's tables.
using core::ColumnLayout;
using core::addedColumnCount;
using core::columnCount;
using core::HeadingDates;
using core::columnHeading;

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

} // namespace pages
