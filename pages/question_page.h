#pragma once
// QuestionPage: what all 30 question pages share - the load sequence, the completion and
// example panels, saving on unload, the three buttons, and the behaviour of typed fields.
//
// A page family derives from it and overrides only the hooks where it differs. The life cycle
// of a page - the order load() runs the hooks, answers, typed fields, the example view and
// leaving, with what each hook does when not overridden - is told once in pages/README.md; the
// names kept from the wizard's vocabulary (SaveFile, mbExample, InitControles) in GLOSSARY.md.
#include "core/answer_file.h"
#include "core/link_file.h"
#include "core/page_catalogue.h"
#include "pages/answer_field.h"
#include "pages/wizard_page.h"

#include <QPointer>


#include <exception>
#include <functional>
#include <string>
#include <vector>

class QKeyEvent;

namespace pages {

class QuestionPage : public WizardPage {
    Q_OBJECT
public:
    QuestionPage(core::PageId id, PageHost& host);

    bool load() final;
    // Saves the answers unless the example shows; marks the page complete while
    // "&Auto check questions" is checked.
    void unload() override;

    // The box that has the focus is checked as leaving it with Tab would check it; false when
    // its value was rejected now or just before (its message has been shown and it gets the
    // focus back), and the page must stay.
    bool mayLeave() override;

    bool mbExample() const override { return mbExample_; }
    // The panel shows pressed while the view switches or the mark changes, and is released
    // once that has succeeded.
    void toggleExampleView() override;
    void toggleCompleted() override;

    const core::CatalogueEntry& entry() const { return entry_; }

    // "Q10", "Q3a": the start of the labels this page's failures are reported under.
    std::string labelPrefix() const;

    // Sets the completion panel's picture from the page's completion flag. Failures are
    // reported as "<Qn>LoadCompleteIcon"; false then.
    bool LoadCompleteIcon();

    // Writes the page answer file: the caption line, then answerLines(), then answersSaved().
    // Failures are reported as "<Qn>SaveFile"; false then.
    virtual bool SaveFile();
    // Runs once SaveFile has written the answers: where a page hands its figures to the
    // session (column totals, names, the end inventory). Default: nothing.
    virtual void answersSaved() {}

    // Fills the page from a file in the answer-file form (readAnswers). Failures are reported
    // as "<Qn>InitControles"; false then.
    bool InitControles(const std::string& path);

    // The registered input fields, in field-index order.
    const std::vector<AnswerField>& fields() const { return fields_; }

    enum class Button { Back, Next, ListOfQuestions };

protected:
    // ---- Load hooks, in the order load() runs them.
    virtual void buildFields() {}
    virtual void setPageReferences();
    virtual void defineFields() {}
    virtual void restoreAnswers();
    virtual void finishLoad() {}
    virtual void focusAtLoad();

    // ---- Answers.
    virtual void readAnswers(const std::string& path);
    virtual std::vector<core::AnswerLine> answerLines() const;

    // ---- Example view.
    virtual bool validatesBeforeSwitch() const { return false; }
    virtual void setExampleLook(bool example);
    virtual std::string exampleFileStem() const;
    virtual void viewSwitched() {}

    // ---- Typed fields.
    virtual void fieldEntered(AnswerField& field);
    virtual void fieldLeft(AnswerField& field);
    virtual void fieldAccepted(AnswerField&) {}
    // Every key press and release of the page, before the focused control sees it; true
    // swallows it.
    virtual bool pageKey(QKeyEvent*) { return false; }

    // ---- Buttons.
    virtual bool opensTargetFirst(Button) const { return false; }
    virtual void buttonPressed(Button button) { go(button); }
    // Closes this page and opens the button's target, in the order opensTargetFirst says.
    void go(Button button);

    // ---- Tools for families.
    // Registers an input field; the order of registration is the field order of the link
    // file, the answer file and the by-order readers.
    void addField(platform::Control* control, int fieldIndex, FieldBehaviour behaviour = {});
    AnswerField* fieldOf(const platform::Control* control);
    // The field that has the focus, if any.
    AnswerField* focusedField();

    // Reads the page's link file (at most lineLimit lines) onto the registered fields in order:
    // tag, tab order, maximum length and rule. The rule table starts empty. A line beyond the
    // last field, or a missing or malformed file, throws core::RuntimeError.
    void applyLinkFile(std::size_t lineLimit = core::kAllLines);

    // Checks a field's text against the field's rule: a rejected value's message is shown
    // (while the field still holds what was typed), then the field shows the checked text, the
    // safe value for a rejected one. True when the value was accepted.
    bool checkFieldText(AnswerField& field);
    // Validates a field with its rule and colours it; false when the value was rejected (the
    // field then shows its safe value and gets the focus back once the current focus change
    // is over).
    bool validateField(AnswerField& field);
    // The field's colour for the view on screen; onLeaving applies the "(" rule of
    // NegativeMark::MinusOrParen.
    void colourField(AnswerField& field, bool onLeaving = false);
    // Gives the focus back to a control after the current focus change has finished.
    void giveFocusBack(platform::Control* control);

    std::string pageAnswerFile() const;
    std::string exampleFile() const;

    // Runs a page procedure; a failure goes to the fatal error report labelled
    // labelPrefix() + procedure, and false comes back.
    bool guarded(const std::string& procedure, const std::function<void()>& body);
    virtual std::string failureLabel(const std::string& procedure) const;

private:
    bool reportFailure(const std::string& procedure, const std::exception& error);
    void runLoad();
    // The panels' own mouse handlers: the left button shows the panel pressed, and the release
    // of any button switches the view or changes the mark.
    void sspExample_MouseDown(const platform::MouseArgs& args);
    void sspExample_MouseUp(const platform::MouseArgs& args);
    void sspCompleted_MouseDown(const platform::MouseArgs& args);
    void sspCompleted_MouseUp(const platform::MouseArgs& args);
    // Shows a standard panel pressed (the left button held on it); nothing without the panel.
    static void pressPanel(platform::Control* panel);
    // What releasing the example panel does: the view switches, then the panel comes up.
    void switchViewAndRelease();
    // What releasing the completion panel does: the mark changes, then the panel comes up.
    void flipCompletedAndRelease();
    void switchView();
    // The example panel tells assistive technology which view the page shows.
    void showViewState();
    bool filterKey(QKeyEvent* event);
    // Runs the leaving of a field (fieldLeft), one field at a time; false when its value was
    // rejected.
    bool leaveField(AnswerField& field);

    const core::CatalogueEntry& entry_;
    // The page's standard panels, found once in its design; null on a page without them.
    platform::Control* const example_;
    platform::Control* const completed_;
    std::vector<AnswerField> fields_;
    bool mbExample_ = false;   // the example shows: its fields are locked and never saved
    bool leaving_ = false;   // a field is being validated (a message box may be open)
    // A field whose value was rejected and that gets the focus back once the current focus
    // change is over: until then the page may not be left.
    QPointer<platform::Control> rejected_;
};

} // namespace pages
