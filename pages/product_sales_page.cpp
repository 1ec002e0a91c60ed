#include "pages/product_sales_page.h"

#include "core/session_state.h"
#include "pages/amount_text.h"
#include "pages/page_families.h"
#include "platform/control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pages {

using core::PageId;

namespace {

constexpr int kCellsPerColumn = 4;     // cash and account of the first product, then of the second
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

// A cell's amount; a text that is not an amount (an answer file edited by hand) adds nothing.
std::int64_t amountOf(const platform::Control* cell)
{
    return readAmount(cell->text().toStdString()).value_or(0);
}

core::Long saturated(std::int64_t sum)
{
    return static_cast<core::Long>(std::clamp<std::int64_t>(sum, std::numeric_limits<core::Long>::min(),
                                                            std::numeric_limits<core::Long>::max()));
}

} // namespace

ProductSalesPage::ProductSalesPage(PageId page, PageHost& host)
    : PeriodGridPage(page, host, gridOf(productSalesSettings(page))), member_(productSalesSettings(page))
{
}

void ProductSalesPage::hideUnusedRows()
{
    if (core::state().gintNbProduct != member_.productsWithoutSecond)
        return;
    // The frame ends where the second name box begins, so that box and its two labels are
    // clipped away; the viewport keeps the first product's two rows.
    platform::Control& names = *form().find(QStringLiteral("fraProduct"));
    platform::Control& secondName = *grid().rowNameBoxes()[1];
    QRect frame = names.twips();
    frame.setHeight(frame.height() - secondName.twips().top());
    names.setTwips(frame);
    secondName.setEnabled(false);
    grid().hideBottomRows(2);

    const QRect firstCell = grid().cells()[0]->twips();
    QRect view = grid().viewport().pixels();
    view.setHeight(view.height() - (int(std::lround((firstCell.top() + firstCell.height()) / 15.0)) - 5));
    grid().viewport().setPixels(view);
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

bool ProductSalesPage::SaveFile()
{
    const bool saved = PeriodGridPage::SaveFile();
    if (saved)
        storeColumnSums();
    return saved;
}

void ProductSalesPage::storeColumnSums()
{
    core::SessionState& s = core::state();
    const QList<platform::Control*>& cells = grid().cells();
    for (int c = 0; c < grid().columnCount() && c < core::kMonthPositions; ++c) {
        const int first = kCellsPerColumn * c;
        s.galngCashSales[c][member_.productPage] = saturated(amountOf(cells[first]) + amountOf(cells[first + 2]));
        s.galngSalesOnAccount[c][member_.productPage] =
            saturated(amountOf(cells[first + 1]) + amountOf(cells[first + 3]));
    }
}

} // namespace pages
