#pragma once
// frmListofQuestion: the questions complete and not complete, in catalogue order, shown inside
// the frame like a page. Go to leads back to a completed question; Cancel (or Esc) returns to
// the page the list was opened from. It changes none of the session state.
#include "core/page_id.h"
#include "pages/wizard_page.h"

namespace shell {

class ListOfQuestionsPage : public pages::WizardPage {
    Q_OBJECT
public:
    explicit ListOfQuestionsPage(pages::PageHost& host);

    bool load() override;

    // The page Go to would open; PageId::None while no completed question is selected.
    core::PageId selectedPage() const { return selected_; }

private:
    void fillLists();
    void completedItemChosen(int row);
    void openQuestionChosen();
    void goTo();
    void cancel();

    core::PageId selected_ = core::PageId::None;
};

} // namespace shell
