#pragma once
// frmQuestion7: the share of the targeted population in each target market. Six rows in the
// frame fraSegMarket: the market's name as Question 6 saved it (txtMarket, locked) and its
// percentage (txtTargetPop, field index = row). Only as many rows as the plan has target
// markets are in use; the others are clipped by the frame's height and disabled, and their
// percentages are still saved. In the example view the names are the example's own, from the
// page's extra example file.
#include "pages/question_page.h"

namespace pages {

class Question7Page : public QuestionPage {
    Q_OBJECT
public:
    explicit Question7Page(PageHost& host);

protected:
    void buildFields() override;
    void defineFields() override;
    bool validatesBeforeSwitch() const override { return true; }
    void viewSwitched() override;
    bool pageKey(QKeyEvent* event) override;

private:
    void showMarketNames(const std::vector<std::string>& names);
    int marketsInUse() const;
};

} // namespace pages
