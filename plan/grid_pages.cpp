#include "plan/grid_pages.h"

#include "core/page_catalogue.h"

#include <iterator>

namespace plan {

namespace {

using P = core::PageId;
using L = core::ColumnLayout;

constexpr RowSet allRows(int count) { return static_cast<RowSet>((1u << count) - 1); }
constexpr RowSet withoutRows(int count, RowSet left) { return allRows(count) & ~left; }

// Question 12's rows: Cash - Checking, Accounts Receivable, Inventory, then four named rows;
// the two computed rows are entered only in the later years of a new business.
constexpr RowSet kQuestion12Computed = 0b110;

// Each grid page by its catalogue page; withCatalogueStems gives it its stem.
constexpr GridPage kGridPages[] = {
    {P::Question4, {}, L::Monthly, 2, 4, allRows(4), allRows(4), allRows(4)},
    {P::Question4a, {}, L::Monthly, 2, 4, allRows(4), allRows(4), allRows(4)},
    {P::Question4b, {}, L::Monthly, 2, 4, allRows(4), allRows(4), allRows(4)},
    {P::Question4c, {}, L::Monthly, 2, 4, allRows(4), allRows(4), allRows(4)},
    {P::Question4d, {}, L::Monthly, 2, 4, allRows(4), allRows(4), allRows(4)},
    {P::Question5, {}, L::YearEnd, 6, 6, allRows(6), allRows(6), allRows(6)},
    {P::Question6, {}, L::ShortYearEnd, 6, 6, allRows(6), allRows(6), allRows(6), GridPage::Value::Percent},
    // The statistics are named on Question 8; their counts and amounts alternate by row.
    {P::Question8a, {}, L::ShortYearEnd, 0, 6, allRows(6), allRows(6), allRows(6)},
    {P::Question9, {}, L::Monthly, 6, 6, allRows(6), allRows(6), allRows(6)},
    {P::Question10, {}, std::nullopt, 3, 3, allRows(3), 0, 0},
    {P::Question11, {}, std::nullopt, 7, 7, allRows(7), 0, 0},
    {P::Question12, {}, L::YearEnd, 4, 7, withoutRows(7, kQuestion12Computed), withoutRows(7, kQuestion12Computed),
     allRows(7)},
    // Leasehold improvements are entered in the first year only.
    {P::Question12a, {}, L::YearEnd, 6, 6, allRows(6), withoutRows(6, 1), withoutRows(6, 1)},
    {P::Question12b, {}, L::YearEnd, 6, 6, allRows(6), allRows(6), allRows(6)},
    {P::Question12c, {}, L::YearEnd, 4, 4, allRows(4), allRows(4), allRows(4)},
    {P::Question13, {}, L::YearEnd, 6, 6, allRows(6), allRows(6), allRows(6)},
    {P::Question14, {}, L::YearEnd, 3, 3, allRows(3), allRows(3), allRows(3)},
    // The beginning cash balance and the beginning inventory: first column only.
    {P::Question15, {}, L::Monthly, 5, 5, allRows(5), withoutRows(5, 1), withoutRows(5, 1)},
    {P::Question15a, {}, L::Monthly, 6, 6, allRows(6), allRows(6), allRows(6)},
    {P::Question15b, {}, L::Monthly, 7, 7, allRows(7), allRows(7), allRows(7)},
    {P::Question15c, {}, L::Monthly, 7, 7, allRows(7), allRows(7), allRows(7)},
    {P::Question15d, {}, L::Monthly, 0, 2, allRows(2), allRows(2), allRows(2)},
    {P::Question15e, {}, L::Monthly, 0, 2, allRows(2), withoutRows(2, 1), withoutRows(2, 1)},
    {P::Question16, {}, L::Monthly, 3, 3, allRows(3), allRows(3), allRows(3)},
};

// The table with each page's stem taken from the catalogue, the stem the page's field tags
// carry in the answers form.
const std::vector<GridPage>& withCatalogueStems()
{
    static const std::vector<GridPage> pages = [] {
        std::vector<GridPage> named(std::begin(kGridPages), std::end(kGridPages));
        for (GridPage& page : named)
            page.stem = core::fieldTagStem(page.page);
        return named;
    }();
    return pages;
}

} // namespace

std::span<const GridPage> gridPages()
{
    return withCatalogueStems();
}

const GridPage* gridPage(std::string_view stem)
{
    for (const GridPage& page : withCatalogueStems())
        if (page.stem == stem)
            return &page;
    return nullptr;
}

std::vector<std::pair<int, int>> cellPlaces(const GridPage& page, bool newBusiness)
{
    std::vector<std::pair<int, int>> places;
    for (int column = 0; column < kMaxGridColumns; ++column) {
        const RowSet rows = column == 0 ? page.firstColumn
            : newBusiness               ? page.laterColumnsNew
                                        : page.laterColumnsExisting;
        for (int row = 0; row < page.rows; ++row)
            if (rows & (1u << row))
                places.emplace_back(row, column);
    }
    return places;
}

} // namespace plan
