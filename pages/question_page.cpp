#include "pages/question_page.h"

#include "core/fatal_error.h"
#include "core/instruction_text.h"
#include "core/runtime_error.h"
#include "core/session_state.h"
#include "pages/page_host.h"
#include "platform/load_form_strings.h"
#include "platform/pictures.h"

namespace pages {

namespace {

QPixmap completionPicture(bool complete)
{
    return platform::loadPicture(complete ? "Template/Images/Complete.bmp"
                                          : "Template/Images/Progress.bmp");
}

} // namespace

QuestionPage::QuestionPage(core::PageId id, PageHost& host)
    : WizardPage(id, QString::fromUtf8(core::catalogueEntry(id).formName.data(),
                                       static_cast<int>(core::catalogueEntry(id).formName.size())),
                 host),
      entry_(core::catalogueEntry(id))
{
    onClick("cmdBack", &QuestionPage::goBack);
    onClick("cmdNext", &QuestionPage::goNext);
    onClick("cmdListofQ", &QuestionPage::openListOfQuestions);
    if (platform::Control* panel = form().find("sspCompleted")) {
        connect(panel, &platform::Control::mouseDown, this, &QuestionPage::sspCompleted_MouseDown);
        connect(panel, &platform::Control::mouseUp, this, &QuestionPage::sspCompleted_MouseUp);
    }
}

std::string QuestionPage::labelPrefix() const
{
    // "Question 3a" gives "Q3a".
    return "Q" + std::string(entry_.shortName.substr(entry_.shortName.find(' ') + 1));
}

bool QuestionPage::reportFailure(const std::string& procedure, const std::exception& error)
{
    if (const auto* runtime = dynamic_cast<const core::RuntimeError*>(&error))
        core::ReportFatalError(labelPrefix() + procedure, *runtime);
    else
        core::ReportFatalError(labelPrefix() + procedure, error.what(), 0);
    return false;
}

bool QuestionPage::load()
{
    core::SessionState& s = core::state();
    try {
        if (platform::Control* panel = form().find("SSPanel1"))
            panel->setVisible(false);
        if (platform::Control* example = form().find("sspExample"))
            example->setPicture(platform::loadPicture("Template/Images/example.bmp"));
        if (platform::Control* completed = form().find("sspCompleted"))
            completed->setPicture(completionPicture(false));
        host().centerPage(form());
        platform::LoadFormStrings(form());
        const std::string instructions = core::gsInstruction(
            core::instructionFileName(std::string(entry_.fileStem), core::isTrue(s.gbNewBusiness)));
        if (platform::Control* box = form().find("txtInstructions"))
            box->setText(QString::fromStdString(instructions));
        LoadCompleteIcon();
        s.gfrmPrevious = core::previousPage(id(), s.gintNbProduct);
        s.gfrmCurrent = id();
        s.gfrmNext = core::nextPage(id(), s.gintNbProduct);
        s.gintCurrentQuestion = static_cast<core::Integer>(core::catalogueIndex(id()));
        mbExample_ = false;
        if (platform::Control* panel = form().find("SSPanel1"))
            panel->setVisible(true);
        form().show();
    } catch (const std::exception& error) {
        return reportFailure("FormLoad", error);
    }
    return true;
}

void QuestionPage::unload()
{
    if (host().autoCheckQuestions())
        core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(id()))] = core::kTrue;
}

void QuestionPage::LoadCompleteIcon()
{
    platform::Control* completed = form().find("sspCompleted");
    if (!completed)
        return;
    const bool complete = core::isTrue(
        core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(id()))]);
    completed->setPicture(completionPicture(complete));
}

void QuestionPage::sspCompleted_MouseDown(const platform::MouseArgs& args)
{
    if (args.button == 1)
        if (platform::Control* completed = form().find("sspCompleted"))
            completed->setPressed(true);
}

void QuestionPage::sspCompleted_MouseUp(const platform::MouseArgs&)
{
    auto& flag = core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(id()))];
    flag = core::invert(flag);
    try {
        LoadCompleteIcon();
    } catch (const std::exception& error) {
        reportFailure("LoadCompleteIcon", error);
        return;
    }
    if (platform::Control* completed = form().find("sspCompleted"))
        completed->setPressed(false);
}

void QuestionPage::goBack()
{
    const core::PageId target = core::state().gfrmPrevious;
    host().closePage(*this);
    host().showPage(target);
}

void QuestionPage::goNext()
{
    const core::PageId target = core::state().gfrmNext;
    host().closePage(*this);
    host().showPage(target);
}

void QuestionPage::openListOfQuestions()
{
    host().closePage(*this);
    host().showPage(core::PageId::ListOfQuestions);
}

} // namespace pages
