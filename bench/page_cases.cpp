/*
 * Supplies the page cases the benchmarks open. A fixed table holds the grid pages with the
 * dimensions that give their widest grids, and everyPage builds a full list from the page
 * catalogue. Each catalogue page takes its table case when it has one, and otherwise new business
 * with one projected year. setDimensions writes a case into the shared session state, so it has to
 * run before that page opens.
 */
#include "page_cases.h"

#include "core/page_catalogue.h"
#include "core/session_state.h"

#include <algorithm>

namespace bench {

namespace {

// Monthly pages with a new business projecting one year (twelve month columns), year-end
// pages with an existing business projecting five years (seven year columns).
const PageCase kLargestGridPages[] = {
    {core::PageId::Question4, true, 1},    {core::PageId::Question5, false, 5},
    {core::PageId::Question9, true, 1},    {core::PageId::Question12, false, 5},
    {core::PageId::Question12a, false, 5}, {core::PageId::Question15, true, 1},
    {core::PageId::Question15b, true, 1},  {core::PageId::Question15e, true, 1},
};

} // namespace

std::vector<PageCase> largestGridPages()
{
    return {std::begin(kLargestGridPages), std::end(kLargestGridPages)};
}

std::vector<PageCase> everyPage()
{
    std::vector<PageCase> pages;
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        // Linear search of the table: Question5 yields {Question5, false, 5}, and a page not in
        // the table falls back to {page, true, 1}.
        const auto grid =
            std::find_if(std::begin(kLargestGridPages), std::end(kLargestGridPages),
                         [&entry](const PageCase& page) { return page.page == entry.page; });
        pages.push_back(grid != std::end(kLargestGridPages) ? *grid
                                                            : PageCase{entry.page, true, 1});
    }
    // The three pages outside the catalogue follow the question pages and always get the
    // new-session dimensions.
    for (core::PageId page :
         {core::PageId::Introduction, core::PageId::ListOfQuestions, core::PageId::Conclusion})
        pages.push_back({page, true, 1});
    return pages;
}

void setDimensions(const PageCase& page)
{
    core::SessionState& s = core::state();
    s.gbNewBusiness = page.newBusiness ? core::kTrue : core::kFalse;
    s.gintYearProjection = page.yearProjection;
}

std::string pageName(core::PageId page)
{
    switch (page) {
    case core::PageId::Introduction: return "Introduction";
    case core::PageId::ListOfQuestions: return "List of Questions";
    case core::PageId::Conclusion: return "Conclusion";
    // Every other page's name comes from its catalogue entry's short name.
    default: return std::string(core::catalogueEntry(page).shortName);
    }
}

} // namespace bench
