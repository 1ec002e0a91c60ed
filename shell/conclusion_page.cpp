#include "shell/conclusion_page.h"

#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/session_files.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "pages/page_host.h"
#include "platform/load_form_strings.h"
#include "platform/pictures.h"

#include <QKeyEvent>

namespace shell {

ConclusionPage::ConclusionPage(pages::PageHost& host)
    : WizardPage(core::PageId::Conclusion, QStringLiteral("frmEnd"), host)
{
    onClick(QStringLiteral("cmdBack"), &ConclusionPage::back);
    onClick(QStringLiteral("cmdListofQ"), &ConclusionPage::openListOfQuestions);
    onClick(QStringLiteral("cmdNext"), &ConclusionPage::finish);
    // Finish cannot be undone: Enter, which presses the focused button elsewhere, does not
    // press it. A click, Space on the button or its access key do.
    form().setKeyFilter([this](QKeyEvent* event) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        return enter && form().find(QStringLiteral("cmdNext"))->hasFocus();
    });
}

bool ConclusionPage::load()
{
    core::SessionState& s = core::state();
    s.gfrmPrevious = core::PageId::Question16;
    s.gfrmCurrent = core::PageId::Conclusion;
    // The picture of the Introduction page and the closing text only frame Finish. Without them
    // the page still does its work, and the session on hand (not yet saved for later) must not
    // be lost to a missing program file.
    try {
        form().find(QStringLiteral("SSPanel1"))->setPicture(platform::loadPicture("Template/Images/start.bmp"));
    } catch (const core::RuntimeError&) {
    }
    QString closingText;
    try {
        closingText = QString::fromStdString(core::readTextFile(core::programPath("Template/Instructions/Finish.txt")));
    } catch (const core::RuntimeError&) {
    }
    form().find(QStringLiteral("rhtFinish"))->setText(closingText);
    host().centerPage(form());
    platform::LoadFormStrings(form());
    form().show();
    return true;
}

void ConclusionPage::back()
{
    const core::PageId target = core::state().gfrmPrevious;
    host().closePage(*this);
    host().showPage(target);
}

void ConclusionPage::openListOfQuestions()
{
    host().closePage(*this);
    host().showPage(core::PageId::ListOfQuestions);
}

void ConclusionPage::finish()
{
    // Ends the wizard: no question is asked and the frame's closing sequence does not run. The
    // answers form is made once every page file saved is on the disk; a flush that failed is
    // reported here instead, as the failed save of its page.
    if (!host().waitForPageFiles())
        return;
    core::CreateFile();
}

} // namespace shell
