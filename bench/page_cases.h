#pragma once
// The pages the benchmarks open and the session dimensions each is opened with: the grid
// families' largest pages with their widest grids, every other page with the dimensions of a
// new session (a new business projecting one year).
#include "core/page_id.h"

#include <string>
#include <vector>

namespace bench {

struct PageCase {
    core::PageId page;
    bool newBusiness;   // an existing business shows year-end columns and balance sheet pages
    int yearProjection; // years projected: 1 shows twelve month columns, 5 seven year columns
};

// Every question page in catalogue order, then the Introduction, the List of Questions and
// the Conclusion.
std::vector<PageCase> everyPage();

// The largest page of each grid family (Questions 4, 5, 9, 12, 12a, 15, 15b and 15e).
std::vector<PageCase> largestGridPages();

// Sets the session's dimensions for `page` before it opens.
void setDimensions(const PageCase& page);

// "Question 15e", "Introduction", ...
std::string pageName(core::PageId page);

} // namespace bench
