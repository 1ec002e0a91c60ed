#pragma once
// Questions 5, 6, 8a and 9: six rows on the period grid - the sales of each market segment,
// the share of the sales of each target market, the yearly figures of Question 8's customer
// statistics, the cost of each advertising medium. The four pages differ only by their
// settings in the page table (page_families.h):
// - Questions 5, 6 and 9 show as many rows as the plan's count says; the others are disabled
//   and clipped away, but their texts are still saved and counted.
// - Question 6 hands its six row names to Question 7 (gasTargetMarket) on every save;
//   Question 9 hands its column totals to the cash-flow pages (galngTotalAdvertising), cleared
//   at load and replaced on every save.
// - Question 8a's row names are the statistics named on Question 8 (gasStatistic), locked, and
//   in the example view the example's statistics; its cells alone are fields.
#include "pages/page_families.h"
#include "pages/period_grid_page.h"

namespace pages {

class MarketGridPage : public PeriodGridPage {
    Q_OBJECT
public:
    // `page` is one of Question5, Question6, Question8a and Question9.
    MarketGridPage(core::PageId page, PageHost& host);

    void answersSaved() override { handOver(); }

protected:
    void buildFields() override;
    void hideUnusedRows() override;
    void defineFields() override;
    // A value typed into the focused field is checked before the page saves for the example.
    void viewSwitched() override;
    std::string failureLabel(const std::string& procedure) const override;

private:
    void showRowNames(const std::vector<std::string>& names);
    void handOver();

    const MarketGridSettings& member_;
};

} // namespace pages
