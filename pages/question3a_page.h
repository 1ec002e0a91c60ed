#pragma once
// frmQuestion3a: the month in which the fiscal year of an existing business ends, or in which
// a new business begins. Option position p stands for month p + 1; saving hands the month to
// the session (gintStartMonth).
#include "pages/tagged_answers_page.h"

namespace pages {

class Question3aPage : public TaggedAnswersPage {
    Q_OBJECT
public:
    explicit Question3aPage(PageHost& host);

    bool SaveFile() override;

protected:
    std::vector<core::AnswerLine> answerLines() const override;
};

} // namespace pages
