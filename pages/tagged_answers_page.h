#pragma once
// The question pages whose answer keys are fixed in the page itself (Questions 1, 2, 3 and 3a):
// no link file, and their answer and example files are read back by tag (gInitControl), so an
// option group comes back by position or caption and a combo box by list position.
#include "pages/question_page.h"

namespace pages {

class TaggedAnswersPage : public QuestionPage {
    Q_OBJECT
public:
    using QuestionPage::QuestionPage;

protected:
    // By tag; a missing or unreadable file goes to the fatal error report "gInitControl".
    void readAnswers(const std::string& path) override;
    // The page's own answers when it has saved any; otherwise the page keeps its design.
    void restoreAnswers() override;
    // A page whose answers are all option groups and lists starts with the focus on the selected
    // option of its first group, so the arrow keys choose at once; pages with typed fields start
    // in the first of them.
    void focusAtLoad() override;

    // The first selected option of a group, from index 0 on; nullptr when none is selected.
    platform::Control* firstSelected(const QString& group) const;
};

} // namespace pages
