#pragma once
// Question 15e: the inventory at the beginning and at the end of every period of the monthly
// layout. The beginning inventory is asked once, in the first column (cell 0); cell n >= 1 is
// the end inventory of column n - 1, and the Beginning Inventory of every later column is a
// value label that shows the end inventory of the column before it as it is typed. Each save
// hands the end inventory to the session for the current-assets page: the last month's for a
// new business (gsInventory), every year's for an existing one (gasEndofInventory).
#include "pages/period_grid_page.h"

namespace pages {

class InventoryPage : public PeriodGridPage {
    Q_OBJECT
public:
    explicit InventoryPage(PageHost& host);

    void answersSaved() override { keepEndInventory(); }

protected:
    void buildFields() override;
    void focusAtLoad() override;

private:
    void carryOver(int cell);
    void keepEndInventory();
};

} // namespace pages
