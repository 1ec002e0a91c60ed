#pragma once
// Questions 5 to 9 on a started session: the plan's dimensions set as Question 3 would set
// them, a page opened as the only one on screen, the example panel clicked, and the session's
// figures these pages hand on.
#include "core/session_state.h"
#include "question_pages_fixture.h"

#include <array>
#include <string>
#include <vector>

struct MarketPlan {
    bool newBusiness = true;
    int yearProjection = 3;
    int count = 6;          // the rows in use: segments, target markets or advertising media
    int products = 2;
    int startMonth = 3;
    int currentYear = 2025;
};

class MarketPagesTest : public QuestionPagesTest {
protected:
    static void setPlan(const MarketPlan& plan)
    {
        core::SessionState& s = core::state();
        s.gbNewBusiness = core::toBoolean(plan.newBusiness);
        s.gintYearProjection = static_cast<core::Integer>(plan.yearProjection);
        s.gintNbSegment = s.gintNbDifMarket = s.gintDifAdvertising = static_cast<core::Integer>(plan.count);
        s.gintNbProduct = static_cast<core::Integer>(plan.products);
        s.gintStartMonth = static_cast<core::Integer>(plan.startMonth);
        s.gintCurrentYear = static_cast<core::Integer>(plan.currentYear);
    }

    // Opens a page as the only one on screen (the page a button led to is closed first).
    void openPage(core::PageId id)
    {
        while (wizard().pageOnScreen()) {
            wizard().closePage(*wizard().pageOnScreen());
            settle();
        }
        open(id);
        ASSERT_EQ(pageOnScreen(), id);
        settle();
    }

    void clickExample()
    {
        page().sspExample_MouseDown({1, 0, 0, 0});
        page().sspExample_MouseUp({1, 0, 0, 0});
        settle();
    }

    platform::Control* cell(int n) const { return control("txtYear1", n); }
    int cellCount() const { return int(page().form().array(QStringLiteral("txtYear1")).size()); }

    // The texts of a control array of the page on screen, from index 0.
    std::vector<std::string> texts(const char* name) const
    {
        std::vector<std::string> all;
        for (const platform::Control* c : page().form().array(QString::fromLatin1(name)))
            all.push_back(c->text().toStdString());
        return all;
    }

    static std::vector<std::string> targetMarkets()
    {
        return {core::state().gasTargetMarket.begin(), core::state().gasTargetMarket.end()};
    }
    static std::vector<std::string> statistics()
    {
        return {core::state().gasStatistic.begin(), core::state().gasStatistic.end()};
    }
    static std::array<core::Long, 12> advertising() { return core::state().galngTotalAdvertising; }

    // The answer lines of a page answer file, caption line left out.
    std::vector<std::string> answerLinesOf(core::PageId question) const
    {
        std::vector<std::string> lines;
        const std::string bytes = fileOf(question);
        std::size_t start = bytes.find("\r\n");
        while (start != std::string::npos && start + 2 < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start + 2);
            lines.push_back(bytes.substr(start + 2, end - start - 2));
            start = end;
        }
        return lines;
    }
};
