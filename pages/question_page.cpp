/*
 * Runs the shared life of a question page. Loading sets the instructions, fields, completion mark,
 * session page references and saved answers. Typed fields are checked as they lose focus, and the
 * example panel swaps the user's saved answers for the example file. The buttons move to another
 * page only once the focused field is accepted. Each step's failure is reported once, under the
 * page's label and procedure name, by guarded; a failure already reported deeper down stops the
 * outer steps silently through AlreadyReported.
 */
#include "pages/question_page.h"

#include "core/durability_queue.h"
#include "core/fatal_error.h"
#include "core/instruction_text.h"
#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/session_state.h"
#include "core/template_file_name.h"
#include "core/validation.h"
#include "pages/field_colours.h"
#include "pages/page_host.h"
#include "platform/dialogs.h"
#include "platform/load_form_strings.h"
#include "platform/pictures.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace pages {

namespace {

// A procedure that reported its own failure: the procedure that called it stops without a
// second report.
struct AlreadyReported {};

// Turns a false result from a guarded step into AlreadyReported, so the enclosing guarded call
// returns false without reporting the same failure again.
void require(bool ok)
{
    if (!ok)
        throw AlreadyReported{};
}

QString formNameOf(core::PageId id)
{
    const std::string_view name = core::catalogueEntry(id).formName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QPixmap completionPicture(bool complete)
{
    return platform::loadPicture(complete ? "Template/Images/Complete.bmp" : "Template/Images/Progress.bmp");
}

// What a screen reader hears of the completion mark and the example panel: the state each
// picture shows, in the words of their tool tips ("Question in Progress/Complete", "View
// Example/Template").
QString completionStateName(bool complete)
{
    return complete ? QStringLiteral("Question Complete") : QStringLiteral("Question in Progress");
}

QString viewStateName(bool example)
{
    return example ? QStringLiteral("Viewing Example") : QStringLiteral("Viewing Template");
}

} // namespace

QuestionPage::QuestionPage(core::PageId id, PageHost& host)
    : WizardPage(id, formNameOf(id), host),
      entry_(core::catalogueEntry(id)),
      example_(form().find(QStringLiteral("sspExample"))),
      completed_(form().find(QStringLiteral("sspCompleted")))
{
    // Each button first has the focused field left and checked through mayLeave, and a rejected
    // value keeps the page where it is. Buttons the form lacks are skipped.
    const std::pair<const char*, Button> buttons[] = {
        {"cmdBack", Button::Back}, {"cmdNext", Button::Next}, {"cmdListofQ", Button::ListOfQuestions}};
    for (const auto& [name, button] : buttons)
        if (platform::Control* control = form().find(QString::fromLatin1(name)))
            connect(control, &platform::Control::clicked, this, [this, button = button] {
                if (mayLeave())
                    buttonPressed(button);
            });
    if (completed_) {
        connect(completed_, &platform::Control::mouseDown, this, &QuestionPage::sspCompleted_MouseDown);
        connect(completed_, &platform::Control::mouseUp, this, &QuestionPage::sspCompleted_MouseUp);
    }
    if (example_) {
        connect(example_, &platform::Control::mouseDown, this, &QuestionPage::sspExample_MouseDown);
        connect(example_, &platform::Control::mouseUp, this, &QuestionPage::sspExample_MouseUp);
    }
    // Every key on the form passes through filterKey. There a subclass's pageKey sees it before
    // Enter is turned into Tab.
    form().setKeyFilter([this](QKeyEvent* event) { return filterKey(event); });
}

std::string QuestionPage::labelPrefix() const
{
    // "Question 3a" gives "Q3a".
    return "Q" + std::string(entry_.shortName.substr(entry_.shortName.find(' ') + 1));
}

std::string QuestionPage::failureLabel(const std::string& procedure) const
{
    return labelPrefix() + procedure;
}

// A RuntimeError is reported with its own error number; any other exception is reported with its
// message and number 0. The result is always false, which guarded hands on.
bool QuestionPage::reportFailure(const std::string& procedure, const std::exception& error)
{
    if (const auto* runtime = dynamic_cast<const core::RuntimeError*>(&error))
        core::ReportFatalError(failureLabel(procedure), *runtime);
    else
        core::ReportFatalError(failureLabel(procedure), error.what(), 0);
    return false;
}

// Returns true when body ran to its end. A failure already reported below returns false silently,
// and any other std::exception is reported under this page's label and procedure.
bool QuestionPage::guarded(const std::string& procedure, const std::function<void()>& body)
{
    try {
        body();
    } catch (const AlreadyReported&) {
        return false;
    } catch (const std::exception& error) {
        return reportFailure(procedure, error);
    }
    return true;
}

// ---- Load and unload.

bool QuestionPage::load()
{
    return guarded("FormLoad", [this] { runLoad(); });
}

void QuestionPage::runLoad()
{
    core::SessionState& s = core::state();
    platform::Control* content = form().find(QStringLiteral("SSPanel1"));
    // The content panel stays hidden while the fields are built and filled, and is shown only once
    // the page is complete.
    if (content)
        content->setVisible(false);
    if (example_)
        example_->setPicture(platform::loadPicture("Template/Images/example.bmp"));
    if (completed_)
        completed_->setPicture(completionPicture(false));
    host().centerPage(form());
    platform::LoadFormStrings(form());
    // Whether the plan is for a new business picks the instruction file.
    const std::string instructions = core::gsInstruction(
        core::instructionFileName(std::string(entry_.fileStem), core::isTrue(s.gbNewBusiness)));
    if (platform::Control* box = form().find(QStringLiteral("txtInstructions")))
        box->setText(QString::fromStdString(instructions));
    // The order matters here. The fields must exist before the completion mark and defineFields
    // touch them, and defineFields sets the tags before the answers are read into the fields.
    buildFields();
    // A failed completion mark has already been reported by LoadCompleteIcon; require ends the
    // load here, and load returns false.
    require(LoadCompleteIcon());
    setPageReferences();
    mbExample_ = false;
    showViewState();
    defineFields();
    restoreAnswers();
    finishLoad();
    if (content)
        content->setVisible(true);
    form().show();
    focusAtLoad();
}

void QuestionPage::setPageReferences()
{
    core::SessionState& s = core::state();
    // Previous and next depend on the number of products, so they are recomputed from
    // gintNbProduct at each load.
    s.gfrmPrevious = core::previousPage(id(), s.gintNbProduct);
    s.gfrmCurrent = id();
    s.gfrmNext = core::nextPage(id(), s.gintNbProduct);
    s.gintCurrentQuestion = static_cast<core::Integer>(core::catalogueIndex(id()));
}

void QuestionPage::restoreAnswers()
{
    require(InitControles(pageAnswerFile()));
}

void QuestionPage::focusAtLoad()
{
    // The first field in fields_ order that is visible within the form and enabled gets the focus.
    // With no such field, the focus stays where it is.
    for (const AnswerField& field : fields_) {
        QWidget* widget = field.control->widget();
        if (widget && widget->isVisibleTo(&form()) && widget->isEnabled()) {
            field.control->setFocus();
            return;
        }
    }
}

void QuestionPage::unload()
{
    // In the example view the fields hold the example, so nothing is saved. With auto-check on,
    // unloading marks the page's question complete.
    if (!mbExample_)
        SaveFile();
    if (host().autoCheckQuestions())
        core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(id()))] = core::kTrue;
}

// ---- Answers.

std::string QuestionPage::pageAnswerFile() const
{
    const core::SessionState& s = core::state();
    return core::pageAnswerFilePath(s.gsWorkFolder, s.gsPlanName, entry_.fileStem);
}

std::string QuestionPage::exampleFileStem() const
{
    return std::string(entry_.fileStem);
}

std::string QuestionPage::exampleFile() const
{
    return core::programPath("Template/Examples/"
                             + core::templateFileName(core::TemplateFile::Example, exampleFileStem(),
                                                      core::isTrue(core::state().gbNewBusiness)));
}

bool QuestionPage::SaveFile()
{
    // A page file saved earlier whose flush to the disk has failed since is reported here, at
    // the next save, as the failed save of its own page ("<Qn>SaveFile"); this save then stops
    // as it would after failing itself.
    if (!core::reportDurabilityFailure(host().pageFileWriter().takeFailure()))
        return false;
    const bool saved = guarded("SaveFile", [this] {
        // Without a session there is no work folder to write into.
        if (core::state().gsWorkFolder.empty())
            return;
        // The new file stands in place at once (a killed wizard finds it whole); its flush to
        // the disk runs on the background writer, so leaving a page never waits for the disk.
        // Finish, keeping the session and the end of the wizard wait for it.
        if (std::optional<core::UnflushedFile> unflushed =
                core::writeAnswerFileWithoutFlush(pageAnswerFile(), form().caption().toStdString(), answerLines()))
            host().pageFileWriter().push(failureLabel("SaveFile"), [file = *unflushed] { core::flushWrittenFile(file); });
    });
    // answersSaved runs after every save that guarded counts as successful, including the early
    // return when there is no work folder.
    if (saved)
        answersSaved();
    return saved;
}

std::vector<core::AnswerLine> QuestionPage::answerLines() const
{
    // Fields with an empty tag are left out; the others keep the order of fields_, each written as
    // its tag and its current text.
    std::vector<core::AnswerLine> lines;
    for (const AnswerField& field : fields_)
        if (!field.control->tag().isEmpty())
            lines.push_back({field.control->tag().toStdString(), field.control->text().toStdString()});
    return lines;
}

bool QuestionPage::InitControles(const std::string& path)
{
    // Failures while reading are reported as this page's InitControles.
    return guarded("InitControles", [this, &path] { readAnswers(path); });
}

void QuestionPage::readAnswers(const std::string& path)
{
    // A missing file gives no values and leaves the fields as they are; lines beyond the
    // page's last field have no field to go to and are left out.
    const std::vector<std::string> values = core::readAnswerValues(path);
    // For example, five values on a page of nine fields fill fields 0 to 4 and leave 5 to 8 as
    // they were.
    const std::size_t count = std::min(values.size(), fields_.size());
    for (std::size_t k = 0; k < count; ++k) {
        fields_[k].control->setText(QString::fromStdString(values[k]));
        // Each filled value gets its negative colouring at once, before the field is ever left.
        colourField(fields_[k]);
    }
}

// ---- Completion mark.

bool QuestionPage::LoadCompleteIcon()
{
    return guarded("LoadCompleteIcon", [this] {
        // A page without the completion panel has nothing to show and succeeds.
        if (!completed_)
            return;
        const bool complete = core::isTrue(
            core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(id()))]);
        completed_->setPicture(completionPicture(complete));
        completed_->showToggleState(complete, completionStateName(complete));
    });
}

void QuestionPage::pressPanel(platform::Control* panel)
{
    if (panel)
        panel->setPressed(true);
}

void QuestionPage::toggleCompleted()
{
    pressPanel(completed_);
    flipCompletedAndRelease();
}

void QuestionPage::sspCompleted_MouseDown(const platform::MouseArgs& args)
{
    // Only the left button (1) shows the panel pressed.
    if (args.button == 1)
        pressPanel(completed_);
}

void QuestionPage::sspCompleted_MouseUp(const platform::MouseArgs&)
{
    // A release of any button flips the mark, even one whose press did not show the panel pressed.
    flipCompletedAndRelease();
}

void QuestionPage::flipCompletedAndRelease()
{
    // The flag is kept in the session, indexed by the page's place in the catalogue, so
    // LoadCompleteIcon finds it again at the next load.
    auto& flag = core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(id()))];
    flag = core::invert(flag);
    // When the picture fails and is reported, the panel stays pressed.
    if (!LoadCompleteIcon())
        return;
    if (completed_)
        completed_->setPressed(false);
}

// ---- Example view.

void QuestionPage::toggleExampleView()
{
    pressPanel(example_);
    switchViewAndRelease();
}

void QuestionPage::sspExample_MouseDown(const platform::MouseArgs& args)
{
    if (args.button == 1)
        pressPanel(example_);
}

void QuestionPage::sspExample_MouseUp(const platform::MouseArgs&)
{
    switchViewAndRelease();
}

void QuestionPage::switchViewAndRelease()
{
    // Reported under the panel's release, the procedure that runs it.
    if (!guarded("sspExample_MouseUp", [this] { switchView(); }))
        return;
    if (example_)
        example_->setPressed(false);
}

void QuestionPage::switchView()
{
    // When leaving the user's view on a page that asks for it, a focused field that validates must
    // pass its check first. A rejected value cancels the switch and gets the focus back.
    if (!mbExample_ && validatesBeforeSwitch()) {
        if (AnswerField* field = focusedField(); field && field->behaviour.validate) {
            if (!validateField(*field))
                return;
            // The user's own value, accepted: it counts as the field being left.
            fieldAccepted(*field);
        }
    }
    // The picture is chosen before the flip, so it shows the view the next click leads to: while
    // the example shows, the panel shows Template.bmp.
    if (example_)
        example_->setPicture(platform::loadPicture(mbExample_ ? "Template/Images/example.bmp"
                                                              : "Template/Images/Template.bmp"));
    mbExample_ = !mbExample_;
    showViewState();
    setExampleLook(mbExample_);
    // On the way into the example, the user's answers are saved first because the fields are then
    // overwritten. On the way back, the saved answers are read again.
    if (mbExample_) {
        require(SaveFile());
        require(InitControles(exampleFile()));
    } else {
        require(InitControles(pageAnswerFile()));
    }
    // viewSwitched runs last, so a page can adjust what the reading left, such as names taken from
    // another file.
    viewSwitched();
}

void QuestionPage::showViewState()
{
    if (example_)
        example_->showToggleState(mbExample_, viewStateName(mbExample_));
}

void QuestionPage::setExampleLook(bool example)
{
    for (const AnswerField& field : fields_) {
        field.control->setLocked(example);
        field.control->setBackColor(example ? exampleBackgroundColour() : answerBackgroundColour());
        field.control->setForeColor(example ? exampleTextColour() : answerTextColour());
    }
}

// ---- Typed fields.

void QuestionPage::addField(platform::Control* control, int fieldIndex, FieldBehaviour behaviour)
{
    // The handlers look the field up by control when they fire instead of keeping a pointer,
    // because later push_back calls can move the vector's elements.
    fields_.push_back({control, fieldIndex, behaviour});
    connect(control, &platform::Control::gotFocus, this, [this, control] {
        if (AnswerField* field = fieldOf(control))
            fieldEntered(*field);
    });
    connect(control, &platform::Control::lostFocus, this, [this, control] {
        if (AnswerField* field = fieldOf(control))
            leaveField(*field);
    });
}

bool QuestionPage::leaveField(AnswerField& field)
{
    // A field is validated once at a time: its message box must not validate another.
    if (leaving_)
        return false;
    leaving_ = true;
    guarded(field.control->name().toStdString() + "_LostFocus", [this, &field] { fieldLeft(field); });
    leaving_ = false;
    // The result is false while a rejected field waits for its focus, so a button whose press left
    // that field does not go on.
    return !rejected_;
}

bool QuestionPage::mayLeave()
{
    // Nothing may leave while a rejected field is regaining the focus or while another field is
    // being checked.
    if (rejected_ || leaving_)
        return false;
    // A button pressed by its access key, a menu command or the frame's closing leave the
    // focus where it is: the box is left here, as Tab would leave it.
    AnswerField* field = focusedField();
    return !field || leaveField(*field);
}

AnswerField* QuestionPage::fieldOf(const platform::Control* control)
{
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [control](const AnswerField& field) { return field.control == control; });
    return found == fields_.end() ? nullptr : &*found;
}

AnswerField* QuestionPage::focusedField()
{
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [](const AnswerField& field) { return field.control->hasFocus(); });
    return found == fields_.end() ? nullptr : &*found;
}

void QuestionPage::fieldEntered(AnswerField& field)
{
    // Entering a field selects all its text, so typing replaces it.
    field.control->selectAll();
}

void QuestionPage::fieldLeft(AnswerField& field)
{
    // The example's fields are locked and never the user's answers.
    if (mbExample_ || !field.behaviour.validate)
        return;
    if (validateField(field))
        fieldAccepted(field);
}

bool QuestionPage::checkFieldText(AnswerField& field)
{
    // The rule is looked up by the field index that applyLinkFile handed to applyFieldRules. The
    // text is replaced by the checked text whether or not the check passed.
    const core::FieldCheck check =
        core::checkField(field.control->text().toStdString(), core::storedFieldRule(field.fieldIndex));
    if (!check.ok)
        platform::messageBox(QString::fromStdString(check.message), platform::MessageIcon::Critical);
    field.control->setText(QString::fromStdString(check.text));
    return check.ok;
}

bool QuestionPage::validateField(AnswerField& field)
{
    const bool accepted = checkFieldText(field);
    // Colouring uses the leaving rule, under which an opening parenthesis also marks a
    // MinusOrParen field as negative.
    colourField(field, true);
    if (accepted)
        return true;
    giveFocusBack(field.control);
    return false;
}

void QuestionPage::colourField(AnswerField& field, bool onLeaving)
{
    const NegativeMark mark = field.behaviour.negative;
    if (mbExample_ || mark == NegativeMark::None)
        return;
    const QString text = field.control->text();
    // Only a minus marks a negative while a field is being filled. On leaving, MinusOrParen fields
    // also count "(", so "(12)" takes the negative colour only once it is checked.
    const bool negative = text.contains(QLatin1Char('-'))
        || (onLeaving && mark == NegativeMark::MinusOrParen && text.contains(QLatin1Char('(')));
    field.control->setForeColor(negative ? negativeTextColour() : answerTextColour());
}

void QuestionPage::giveFocusBack(platform::Control* control)
{
    // rejected_ stays set until the event loop runs again. The focus is given back only after the
    // current focus change has finished, and the QPointer skips a control deleted in the meantime.
    rejected_ = control;
    QTimer::singleShot(0, this, [this, control = QPointer<platform::Control>(control)] {
        rejected_ = nullptr;
        if (control)
            control->setFocus();
    });
}

bool QuestionPage::filterKey(QKeyEvent* event)
{
    if (pageKey(event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a plain Enter (the keypad is allowed) in an answer field acts as Tab. Enter with other
    // modifiers, or outside a field, goes on to the form.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !focusedField())
        return false;
    form().focusNext();
    return true;
}

void QuestionPage::applyLinkFile(std::size_t lineLimit)
{
    core::SessionState& s = core::state();
    // The rules are cleared first, so no rules from an earlier definition remain.
    s.gaFieldRule.clear();
    const std::string linkFile = core::linkFilePath(entry_.fileStem, core::isTrue(s.gbNewBusiness));
    const std::vector<core::FieldDefinition> definitions =
        core::readLinkFile(linkFile, core::isTrue(s.gbCustomType), lineLimit);
    // For example, ten definitions for a page of nine fields stop with an error, while fewer
    // definitions leave the remaining fields untouched.
    if (definitions.size() > fields_.size())
        throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                 linkFile + " defines " + std::to_string(definitions.size())
                                     + " fields; the page has " + std::to_string(fields_.size()));
    std::vector<int> fieldIndexes;
    fieldIndexes.reserve(definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const core::FieldDefinition& definition = definitions[i];
        AnswerField& field = fields_[i];
        field.control->setTag(QString::fromStdString(definition.tag));
        // Definition i goes to field i in fields_ order, and that order also becomes the tab
        // order.
        field.control->setTabIndex(static_cast<int>(i));
        field.control->setMaxLength(static_cast<int>(definition.maxLength));
        fieldIndexes.push_back(field.fieldIndex);
    }
    core::applyFieldRules(definitions, fieldIndexes);
}

// ---- Buttons.

void QuestionPage::go(Button button)
{
    const core::SessionState& s = core::state();
    // Back and Next use the references set at load; the third button always leads to the List of
    // Questions.
    const core::PageId target = button == Button::Back ? s.gfrmPrevious
        : button == Button::Next                        ? s.gfrmNext
                                                        : core::PageId::ListOfQuestions;
    // This order decides whether the target page is shown before or after this page closes.
    if (opensTargetFirst(button)) {
        host().showPage(target);
        host().closePage(*this);
    } else {
        host().closePage(*this);
        host().showPage(target);
    }
}

} // namespace pages
