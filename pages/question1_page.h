#pragma once
// frmQuestion1: the type of business, new or existing, the session file chosen with Browse,
// the business name and the current (or first) year. The only place where a session is
// chosen; its options decide the wording of every later page (gbNewBusiness) and whether the
// Custom field definitions apply (gbCustomType). Next leaves only with a session file and a
// business name, and opens Question 2 before this page closes.
#include "pages/tagged_answers_page.h"

namespace platform {
struct FileChoice;
}

namespace pages {

class Question1Page : public TaggedAnswersPage {
    Q_OBJECT
public:
    explicit Question1Page(PageHost& host);

    // Nothing without a session file; otherwise the session takes the options and the year,
    // and the six lines are written.
    bool SaveFile() override;

protected:
    void buildFields() override;
    void setPageReferences() override;
    void restoreAnswers() override;
    void finishLoad() override;
    void readAnswers(const std::string& path) override;
    std::vector<core::AnswerLine> answerLines() const override;
    void fieldLeft(AnswerField& field) override;
    bool opensTargetFirst(Button button) const override { return button == Button::Next; }
    void buttonPressed(Button button) override;
    std::string failureLabel(const std::string& procedure) const override;

private:
    // Browse: the file dialog in the plans folder (core/plans_folder.h), then the chosen
    // session opened.
    void browse();
    // Opens the chosen file as the session, unless it is refused with a message: a link that
    // leads to no file, a name whose files would pass the file system's limits, a place that
    // cannot be written, or a new name whose work folder holds another session's answers.
    void openSession(const platform::FileChoice& choice);
    void takeOptionsIntoSession();
    void typeClicked();
    void newBusinessClicked();
    void showWording(bool newBusiness);
    bool askToResetSession();
    void leaveExampleView();
    platform::Control* control(const char* name, int index = -1) const;

    // The program is filling the page: option changes are taken without asking.
    bool mbLoading_ = true;
    // The type option on screen before the latest click, put back when a reset is declined.
    int shownType_ = -1;
};

} // namespace pages
