#pragma once
// frmQuestion3: the dimensions of the plan. The years of projection go to the session when the
// page saves; the four counts (products, advertising media, market segments, target markets)
// the moment a number is selected, so the pages that depend on them read them when they load.
//
// The answers come back each time the page becomes the active page of the frame: at every
// opening, by Back, Next, the List of Questions or a cancelled closing of the frame. Coming
// back from a message box, the file dialog or another program's window is no new activation:
// it would replace the selections made since the last save.
#include "pages/tagged_answers_page.h"

namespace pages {

class Question3Page : public TaggedAnswersPage {
    Q_OBJECT
public:
    explicit Question3Page(PageHost& host);

    bool SaveFile() override;

protected:
    void restoreAnswers() override {}
    std::vector<core::AnswerLine> answerLines() const override;
    void setExampleLook(bool example) override;

private:
    void activated();
    void countSelected(platform::Control& combo);
};

} // namespace pages
