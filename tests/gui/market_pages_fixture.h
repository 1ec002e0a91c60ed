#pragma once
// Questions 5 to 9 on a started session: the plan's dimensions set as Question 3 would set
// them, a page opened as the only one on screen, the example panel clicked, and the session's
// figures these pages hand on.
#include "core/session_state.h"
#include "question_pages_fixture.h"

#include <array>
#include <string>
#include <vector>

class MarketPagesTest : public QuestionPagesTest {
protected:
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
