#pragma once
// frmSplashWizard, the Introduction page: the start picture, the welcome text and Next, which
// opens Question 1.
#include "pages/wizard_page.h"

namespace shell {

class IntroductionPage : public pages::WizardPage {
    Q_OBJECT
public:
    explicit IntroductionPage(pages::PageHost& host);

    bool load() override;

private:
    void next();
};

} // namespace shell
