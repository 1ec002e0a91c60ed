#pragma once
// Questions 15 to 15d and 16: receipts, disbursements, interest and taxes per period of the
// monthly layout. The pages differ only by their settings in the page table (page_families.h):
// how many named rows and cells a column they have, whether the first column starts with a
// cell of its own (Question 15's Beginning Cash Balance), and what their value labels show.
//
// Value labels stand in a row without cells and show a figure of an earlier page for each
// column: Question 15 the cash sales of the product sales pages, Question 15a the advertising
// totals of Question 9. They are filled at load and whenever the answers come back on screen;
// the example view shows the extra example file's figures in them instead. They are never
// saved. Question 15 keeps the amounts of its Accounts Receivable row in
// galngAccountReceivable at every save, for the current-assets page.
#include "pages/period_grid_page.h"

namespace pages {

struct CashFlowSettings;

class CashFlowPage : public PeriodGridPage {
    Q_OBJECT
public:
    // `page` is one of Question15 .. Question15d, Question16.
    CashFlowPage(core::PageId page, PageHost& host);

    void answersSaved() override;

protected:
    void defineFields() override;
    void focusAtLoad() override;
    void viewSwitched() override;

private:
    void showFiguresOfEarlierPages();
    void showExampleFigures();
    void keepReceipts();

    const CashFlowSettings& member_;
};

} // namespace pages
