#pragma once
// frmEnd, the Conclusion page after Question 16: the closing text, Back, List of Questions,
// and Finish, which turns the session into the answers form and hands it to the main planning
// application.
#include "pages/wizard_page.h"

namespace shell {

class ConclusionPage : public pages::WizardPage {
    Q_OBJECT
public:
    explicit ConclusionPage(pages::PageHost& host);

    bool load() override;

private:
    void back();
    void openListOfQuestions();
    void finish();
};

} // namespace shell
