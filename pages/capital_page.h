#pragma once
// Questions 10 and 11, the sources and the uses of the required capital: a column of names
// and a column of amounts, row by row, and their total in txtResult. The total shown at load is
// the one kept in the session state; it follows the amounts when one of them is left with a
// valid value, and shows the fields on screen after a switch of views without being kept.
#include "pages/page_families.h"
#include "pages/question_page.h"

namespace pages {

class CapitalPage : public QuestionPage {
    Q_OBJECT
public:
    // Question 10 or Question 11.
    CapitalPage(core::PageId id, PageHost& host);

    // The total of the amount fields on screen; an amount that does not read counts as zero.
    std::string totalOfAmounts() const;

protected:
    void buildFields() override;
    void defineFields() override;
    void finishLoad() override;
    bool validatesBeforeSwitch() const override { return true; }
    void viewSwitched() override;
    void fieldAccepted(AnswerField& field) override;

private:
    bool isAmount(const AnswerField& field) const { return field.fieldIndex >= settings_.rows; }
    void showTotal(const std::string& total);

    const CapitalSettings& settings_;
};

} // namespace pages
