#include "pages/question1_page.h"

#include "core/instruction_text.h"
#include "core/plans_folder.h"
#include "core/runtime_error.h"
#include "core/session_files.h"
#include "core/path_parts.h"
#include "core/session_lifecycle.h"
#include "core/session_name_check.h"
#include "core/session_state.h"
#include "core/string_numbers.h"
#include "core/string_table.h"
#include "core/work_folder.h"
#include "pages/question1_year.h"
#include "platform/dialogs.h"

#include <QStandardPaths>

#include <optional>
#include <utility>

namespace pages {

namespace {

constexpr int kCustom = 4;        // optType(4)
constexpr int kNewBusiness = 1;   // optNewBusiness(1); 0 is "Existing Business"

QString text(int number)
{
    return QString::fromStdString(core::loadString(number));
}

QString thisYear()
{
    return QString::number(currentYear());
}

} // namespace

Question1Page::Question1Page(PageHost& host) : TaggedAnswersPage(core::PageId::Question1, host)
{
    for (platform::Control* option : form().array(QStringLiteral("optType")))
        connect(option, &platform::Control::clicked, this, &Question1Page::typeClicked);
    for (platform::Control* option : form().array(QStringLiteral("optNewBusiness")))
        connect(option, &platform::Control::clicked, this, &Question1Page::newBusinessClicked);
    onClick(QStringLiteral("cmdBrowse"), &Question1Page::browse);
    if (const platform::Control* type = firstSelected(QStringLiteral("optType")))
        shownType_ = type->index();
}

platform::Control* Question1Page::control(const char* name, int index) const
{
    return form().find(QString::fromLatin1(name), index);
}

// ---- Load.

void Question1Page::buildFields()
{
    addField(control("txtBusinessName"), 0, FieldBehaviour{.validate = false});
    addField(control("txtCurrentYear"), 1, FieldBehaviour{.validate = false});
}

void Question1Page::setPageReferences()
{
    // Back is disabled: the page that Back leads to is left as it is.
    core::SessionState& s = core::state();
    s.gfrmCurrent = core::PageId::Question1;
    s.gintCurrentQuestion = 1;
    s.gfrmNext = core::PageId::Question2;
}

void Question1Page::restoreAnswers()
{
    control("txtCurrentYear")->setText(thisYear());
    if (core::state().gsFileTitle.empty()) {
        core::InitGlobals();
        return;
    }
    if (core::sessionStarted()) {
        readAnswers(pageAnswerFile());
        return;
    }
    platform::messageBox(text(core::strings::kQuestion1AnswersMissing), platform::MessageIcon::Critical, platform::MessageButtons::Ok, 0,
                         QStringLiteral("Error"));
}

void Question1Page::finishLoad()
{
    mbLoading_ = false;
}

// ---- Answers.

void Question1Page::readAnswers(const std::string& path)
{
    const bool wasLoading = std::exchange(mbLoading_, true);
    if (path == pageAnswerFile() && !core::sessionStarted()) {
        // Leaving the example before anything was saved: the page's own answers are empty.
        control("txtFilePath")->setText(QString());
        control("txtBusinessName")->setText(QString());
        control("txtCurrentYear")->setText(thisYear());
    } else {
        TaggedAnswersPage::readAnswers(path);
    }
    mbLoading_ = wasLoading;
}

std::vector<core::AnswerLine> Question1Page::answerLines() const
{
    std::vector<core::AnswerLine> lines;
    for (const QString& group : {QStringLiteral("optType"), QStringLiteral("optNewBusiness")})
        if (const platform::Control* option = firstSelected(group))
            lines.push_back({option->tag().toStdString(), option->caption().toStdString()});
    for (const char* box : {"txtFilePath", "txtBusinessName", "txtCurrentYear"})
        lines.push_back({control(box)->tag().toStdString(), control(box)->text().toStdString()});
    return lines;
}

bool Question1Page::SaveFile()
{
    if (core::state().gsSessionFile.empty())
        return true;
    const bool ready = guarded("SaveFile", [this] {
        takeOptionsIntoSession();
        // The year as leaving its box gives it, also when the page closes with the focus in it.
        platform::Control* year = control("txtCurrentYear");
        year->setText(QString::fromStdString(yearOfEntry(year->text().toStdString(), currentYear())));
        core::state().gintCurrentYear = static_cast<core::Integer>(year->text().toInt());
    });
    return ready && TaggedAnswersPage::SaveFile();
}

void Question1Page::takeOptionsIntoSession()
{
    core::SessionState& s = core::state();
    s.gbCustomType = core::toBoolean(control("optType", kCustom)->value());
    s.gbNewBusiness = core::toBoolean(control("optNewBusiness", kNewBusiness)->value());
}

// ---- The year box.

void Question1Page::fieldLeft(AnswerField& field)
{
    if (mbExample() || field.control != control("txtCurrentYear"))
        return;
    field.control->setText(QString::fromStdString(yearOfEntry(field.control->text().toStdString(), currentYear())));
}

// ---- The options.

bool Question1Page::askToResetSession()
{
    // Before the session has started, and while the program fills the page, nothing is asked.
    if (mbLoading_ || !core::sessionStarted())
        return true;
    if (platform::messageBox(text(core::strings::kOptionOverwritesSession), platform::MessageIcon::Question, platform::MessageButtons::YesNo)
        != platform::MessageAnswer::Yes)
        return false;
    try {
        core::ResetSession();
    } catch (const core::RuntimeError& error) {
        // A session file that may not be written (read-only, or in a read-only folder) is no
        // failure of the program: the reset has changed nothing, so the option goes back as
        // after No, and the session goes on. Any other failure goes to the fatal report.
        if (error.number() != core::ErrorNumber::PermissionDenied)
            throw;
        platform::messageBox(QStringLiteral("The session could not be started again: the session file \"%1\" cannot be "
                                            "written.\r\n%2.\r\n\r\nNothing was changed: the option is put back and every "
                                            "answer of the plan is kept.")
                                 .arg(QString::fromStdString(core::state().gsSessionFile),
                                      QString::fromStdString(error.description())),
                             platform::MessageIcon::Critical);
        return false;
    }
    return true;
}

// While the example shows, the options are the example's: they neither ask nor change the
// session's business type or wording, which follow the user's own answers.
void Question1Page::typeClicked()
{
    guarded("optType_Click", [this] {
        core::SessionState& s = core::state();
        const bool custom = control("optType", kCustom)->value();
        if (!mbExample() && custom != core::isTrue(s.gbCustomType) && !askToResetSession()) {
            // Declined: the type shown before comes back; the name and year keep what was typed.
            const bool wasLoading = std::exchange(mbLoading_, true);
            control("optType", shownType_)->setValue(true);
            mbLoading_ = wasLoading;
        }
        if (!mbExample())
            s.gbCustomType = core::toBoolean(control("optType", kCustom)->value());
        if (const platform::Control* shown = firstSelected(QStringLiteral("optType")))
            shownType_ = shown->index();
    });
}

void Question1Page::newBusinessClicked()
{
    guarded("optNewBusiness_Click", [this] {
        core::SessionState& s = core::state();
        const bool newBusiness = control("optNewBusiness", kNewBusiness)->value();
        if (!mbExample() && newBusiness != core::isTrue(s.gbNewBusiness) && !askToResetSession()) {
            // Declined: the other option is selected again, which runs this once more and finds
            // no difference.
            control("optNewBusiness", newBusiness ? 0 : kNewBusiness)->setValue(true);
            return;
        }
        if (!mbExample())
            s.gbNewBusiness = core::toBoolean(newBusiness);
        showWording(newBusiness);
    });
}

void Question1Page::showWording(bool newBusiness)
{
    control("txtInstructions")->setText(QString::fromStdString(core::gsInstruction(core::instructionFileName("q1", newBusiness))));
    control("Label7")->setCaption(
        text(newBusiness ? core::strings::kFirstYearQuestion : core::strings::kCurrentYearQuestion));
}

// ---- Browse.

void Question1Page::leaveExampleView()
{
    if (mbExample())
        toggleExampleView();
}

void Question1Page::browse()
{
    // A session is chosen on the user's own answers, never on the example's.
    leaveExampleView();
    if (mbExample())
        return;
    mbLoading_ = true;
    platform::FileOpenRequest request;
    request.filter = QStringLiteral("Q&A Wizard Files (*.QAW)|*.QAW");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.initialFolder = QString::fromStdString(core::plansFolder(documents.toStdString())) + QLatin1Char('/');
    request.hideReadOnly = true;
    if (const std::optional<platform::FileChoice> choice = platform::chooseFileToOpen(request))
        openSession(*choice);
    mbLoading_ = false;
}

void Question1Page::openSession(const platform::FileChoice& choice)
{
    const std::string title = choice.fileTitle.toStdString();
    const std::string path = choice.fullPath.toStdString();
    const auto dot = title.find('.');
    // A name without an extension is refused without a message; the session stays as it was.
    if (dot == std::string::npos)
        return;
    const std::string planName = title.substr(0, dot);
    const std::string workFolder = core::workFolderOf(path, planName);
    const auto refuse = [](const std::string& message) {
        platform::messageBox(QString::fromStdString(message), platform::MessageIcon::Critical);
    };
    if (const std::optional<std::string> refusal = core::danglingLinkRefusal(path)) {
        refuse(*refusal);
        return;
    }
    if (const std::optional<std::string> refusal =
            core::nameTooLongRefusal(path, planName, core::fileNameLimitsIn(core::folderOf(path)))) {
        refuse(*refusal);
        return;
    }
    if (const std::optional<core::FolderProblem> problem = core::sessionFolderProblem(path, workFolder)) {
        platform::messageBox(QStringLiteral("The plan cannot be kept in \"%1\": %2.\r\n\r\n"
                                            "Choose a folder where you can save files, such as My Plans.")
                                 .arg(QString::fromStdString(problem->folder), QString::fromStdString(problem->reason)),
                             platform::MessageIcon::Critical);
        return;
    }
    if (const std::optional<std::string> refusal = core::sharedWorkFolderRefusal(path, planName)) {
        refuse(*refusal);
        return;
    }
    switch (core::OpenSessionFile(title, path)) {
    case core::SessionOpening::SavedSessionRestored:
        readAnswers(pageAnswerFile());
        break;
    case core::SessionOpening::NewSession:
    case core::SessionOpening::SavedSessionMissingAnswers:
        break;
    case core::SessionOpening::Refused:
    case core::SessionOpening::OpeningEnded:
        // Not a saved session (a finished or reset session, another program's file, a plan
        // dimension out of range): the message has been shown and the session chosen before
        // goes on untouched, so the file is never written over by keeping that session.
        return;
    }
    // The file as it is now, also when the session was moved since its answers were saved.
    control("txtFilePath")->setText(QString::fromStdString(core::state().gsSessionFile));
    takeOptionsIntoSession();
}

// ---- Buttons.

void Question1Page::buttonPressed(Button button)
{
    if (button != Button::Next) {
        go(button);
        return;
    }
    guarded("cmdNext", [this] {
        leaveExampleView();
        if (mbExample())
            return;
        if (core::state().gsSessionFile.empty()) {
            platform::messageBox(text(core::strings::kChooseSessionFirst), platform::MessageIcon::Question);
            browse();
            return;
        }
        platform::Control* name = control("txtBusinessName");
        if (name->text().isEmpty()) {
            platform::messageBox(text(core::strings::kBusinessNameMissing), platform::MessageIcon::Question);
            giveFocusBack(name);
            return;
        }
        go(Button::Next);
    });
}

std::string Question1Page::failureLabel(const std::string& procedure) const
{
    if (procedure == "optType_Click" || procedure == "sspExample_MouseUp")
        return procedure;
    return TaggedAnswersPage::failureLabel(procedure);
}

} // namespace pages
