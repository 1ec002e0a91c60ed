#pragma once
// Questions 10 and 11, the sources and the uses of the required capital: a column of names
// and a column of amounts, row by row, and their total in txtResult. The total shown at load is
// the one kept in the session state; it follows the amounts when one of them is left with a
// valid value, and shows the fields on screen after a switch of views without being kept.
#include "core/session_state.h"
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
    struct Layout {
        int rows;                                 // names Text1 0..rows-1, amounts rows..2*rows-1
        bool namesValidated;                      // leaving a name validates it with its rule
        std::string core::SessionState::* keptTotal;
    };
    static Layout layoutOf(core::PageId id);

    bool isAmount(const AnswerField& field) const { return field.fieldIndex >= layout_.rows; }
    void showTotal(const std::string& total);

    Layout layout_;
};

} // namespace pages
