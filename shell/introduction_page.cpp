/*
 * Sets up the Introduction page: the constructor ties Next to next(), and load() fills the form,
 * records in the session state that Question 1 comes next and that this page is current, and shows
 * it. Any RuntimeError while loading is reported as fatal and makes load() return false, so the
 * page is not shown. next() then opens whatever page the session state names as next.
 */
#include "shell/introduction_page.h"

#include "core/fatal_error.h"
#include "core/program_folder.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "pages/page_host.h"
#include "platform/load_form_strings.h"
#include "platform/pictures.h"


namespace shell {

IntroductionPage::IntroductionPage(pages::PageHost& host)
    : WizardPage(core::PageId::Introduction, QStringLiteral("frmSplashWizard"), host)
{
    onClick(QStringLiteral("cmdNext"), &IntroductionPage::next);
}

bool IntroductionPage::load()
{
    core::SessionState& s = core::state();
    try {
        form().find(QStringLiteral("SSPanel1"))->setPicture(platform::loadPicture("Template/Images/start.bmp"));
        // Next reads this value back in next(), so it must be set here before the page can be
        // used.
        s.gfrmNext = core::PageId::Question1;
        s.gfrmCurrent = core::PageId::Introduction;
        host().centerPage(form());
        platform::LoadFormStrings(form());
        const std::string welcome = core::readTextFile(core::programPath("Template/Instructions/Welcome.txt"));
        form().find(QStringLiteral("rhtWelcome"))->setCaption(QString::fromStdString(welcome));
        form().show();
    } catch (const core::RuntimeError& error) {
        core::ReportFatalError("splahFormLoad", error);
        return false;
    }
    return true;
}

void IntroductionPage::next()
{
    // The target is read before closePage, which unloads this page and schedules its deletion.
    const core::PageId target = core::state().gfrmNext;
    host().closePage(*this);
    host().showPage(target);
}

} // namespace shell
