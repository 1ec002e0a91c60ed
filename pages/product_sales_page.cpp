#include "pages/product_sales_page.h"

#include "core/page_catalogue.h"
#include "core/session_state.h"
#include "pages/page_families.h"
#include "platform/control.h"

namespace pages {

using core::PageId;

namespace {

// The rows of a column: cash and account of the first product, then of the second.
constexpr int kFirstCash = 0;
constexpr int kFirstAccount = 1;
constexpr int kSecondCash = 2;
constexpr int kSecondAccount = 3;
constexpr int kCellsPerColumn = 4;
constexpr int kSecondProductRows = 2;

// With the second product hidden the viewport loses the bottom of cell 0 less 5 pixels: 75
// pixels with the designed cells, exactly the second product's two rows.
constexpr int kClipBelowFirstCell = -5;

constexpr int kProductNames = 2;

PeriodGridParameters gridOf(const ProductSalesSettings& member)
{
    PeriodGridParameters parameters;
    parameters.layout = ColumnLayout::Monthly;
    parameters.stride = kCellsPerColumn;
    parameters.rowNameBoxes = kProductNames;
    parameters.parenthesisIsNegative = member.parenthesisIsNegative;
    return parameters;
}

} // namespace

ProductSalesPage::ProductSalesPage(PageId page, PageHost& host)
    : PeriodGridPage(page, host, gridOf(productSalesSettings(page))), member_(productSalesSettings(page))
{
}

void ProductSalesPage::hideUnusedRows()
{
    if (!core::secondProductMissing(id(), core::state().gintNbProduct))
        return;
    // The frame ends where the second name box begins, so that box and its two labels are
    // clipped away; the viewport keeps the first product's two rows.
    platform::Control& names = *grid().rowNameFrame();
    platform::Control& secondName = *grid().rowNameBoxes()[1];
    QRect frame = names.twips();
    frame.setHeight(frame.height() - secondName.twips().top());
    names.setTwips(frame);
    secondName.setEnabled(false);
    grid().hideBottomRows(kSecondProductRows);

    const QRect firstCell = grid().cell(0, kFirstCash).twips();
    grid().shortenViewport(firstCell.top() + firstCell.height(), kClipBelowFirstCell);
}

void ProductSalesPage::defineFields()
{
    PeriodGridPage::defineFields();
    core::SessionState& s = core::state();
    for (int c = 0; c < core::kMonthPositions; ++c) {
        s.galngCashSales[c][member_.productPage] = 0;
        s.galngSalesOnAccount[c][member_.productPage] = 0;
    }
}

std::string ProductSalesPage::exampleFileStem() const
{
    return member_.exampleStem;
}

void ProductSalesPage::storeColumnSums()
{
    core::SessionState& s = core::state();
    for (int c = 0; c < grid().columnCount() && c < core::kMonthPositions; ++c) {
        s.galngCashSales[c][member_.productPage] = grid().columnSum(c, {kFirstCash, kSecondCash});
        s.galngSalesOnAccount[c][member_.productPage] = grid().columnSum(c, {kFirstAccount, kSecondAccount});
    }
}

} // namespace pages
