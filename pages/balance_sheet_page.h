#pragma once
// Questions 12, 12a, 12b, 12c, 13 and 14: the plan's balance sheet at the end of each year -
// current assets, fixed assets with their depreciation, other assets with their amortization,
// current liabilities and equity items. One row per item, one year-end column per year; the
// six pages differ only by their settings in the page table (page_families.h).
//
// Question 12 alone has computed cells: Accounts Receivable and Inventory follow the figures
// other pages keep in the session state (current_assets.h) and are filled again after every
// restore of the page answer file and after the example view. It reads its answers back by
// place, checking the row names' keys (current_assets_restore.h), and its example view fills
// the computed cells from its extra example file.
#include "pages/period_grid_page.h"

namespace pages {

struct BalanceSheetSettings;

class BalanceSheetPage : public PeriodGridPage {
    Q_OBJECT
public:
    // `page` is one of Question12 .. Question14.
    BalanceSheetPage(core::PageId page, PageHost& host);

    // Question 12: shows the computed figures of the session state in the computed cells.
    void FillCalculatedCells();

protected:
    bool isComputedCell(int cell) const override;
    void finishLoad() override;
    void focusAtLoad() override;
    void readAnswers(const std::string& path) override;
    void viewSwitched() override;

private:
    void readExtraExample();

    const BalanceSheetSettings& member_;
};

} // namespace pages
