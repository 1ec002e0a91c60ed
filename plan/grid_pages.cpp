#include "plan/grid_pages.h"

namespace plan {

namespace {

constexpr RowSet allRows(int count) { return static_cast<RowSet>((1u << count) - 1); }
constexpr RowSet withoutRows(int count, RowSet left) { return allRows(count) & ~left; }

// Question 12's rows: Cash - Checking, Accounts Receivable, Inventory, then four named rows;
// the two computed rows are entered only in the later years of a new business.
constexpr RowSet kQuestion12Computed = 0b110;

constexpr GridPage kGridPages[] = {
    {"4", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4a", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4b", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4c", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"4d", 2, 4, allRows(4), allRows(4), allRows(4)},
    {"5", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"6", 6, 6, allRows(6), allRows(6), allRows(6), GridPage::Value::Percent},
    // The statistics are named on Question 8; their counts and amounts alternate by row.
    {"8a", 0, 6, allRows(6), allRows(6), allRows(6)},
    {"9", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"10", 3, 3, allRows(3), 0, 0},
    {"11", 7, 7, allRows(7), 0, 0},
    {"12", 4, 7, withoutRows(7, kQuestion12Computed), withoutRows(7, kQuestion12Computed),
     allRows(7)},
    // Leasehold improvements are entered in the first year only.
    {"12a", 6, 6, allRows(6), withoutRows(6, 1), withoutRows(6, 1)},
    {"12b", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"12c", 4, 4, allRows(4), allRows(4), allRows(4)},
    {"13", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"14", 3, 3, allRows(3), allRows(3), allRows(3)},
    // The beginning cash balance and the beginning inventory: first column only.
    {"15", 5, 5, allRows(5), withoutRows(5, 1), withoutRows(5, 1)},
    {"15a", 6, 6, allRows(6), allRows(6), allRows(6)},
    {"15b", 7, 7, allRows(7), allRows(7), allRows(7)},
    {"15c", 7, 7, allRows(7), allRows(7), allRows(7)},
    {"15d", 0, 2, allRows(2), allRows(2), allRows(2)},
    {"15e", 0, 2, allRows(2), withoutRows(2, 1), withoutRows(2, 1)},
    {"16", 3, 3, allRows(3), allRows(3), allRows(3)},
};

} // namespace

std::span<const GridPage> gridPages()
{
    return kGridPages;
}

const GridPage* gridPage(std::string_view stem)
{
    for (const GridPage& page : kGridPages)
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
