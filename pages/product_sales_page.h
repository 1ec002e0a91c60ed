#pragma once
// Questions 4 to 4d: the cash sales and sales on account of two products a page, per period
// of the monthly layout. The five pages differ only by their settings in the page table (page_families.h). Each
// load clears the page's column sums in galngCashSales and galngSalesOnAccount, and each save
// puts the page's current sums there for the cash-flow and balance-sheet pages.
#include "pages/period_grid_page.h"

namespace pages {

struct ProductSalesSettings;

class ProductSalesPage : public PeriodGridPage {
    Q_OBJECT
public:
    // `page` is one of Question4 .. Question4d.
    ProductSalesPage(core::PageId page, PageHost& host);

    void answersSaved() override { storeColumnSums(); }

protected:
    void hideUnusedRows() override;
    void defineFields() override;
    std::string exampleFileStem() const override;

private:
    void storeColumnSums();

    const ProductSalesSettings& member_;
};

} // namespace pages
