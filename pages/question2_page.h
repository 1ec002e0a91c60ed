#pragma once
// frmQuestion2: the submission details of the plan, eight free-text boxes without limit or
// check. All three buttons show their target first and close this page afterwards.
#include "pages/tagged_answers_page.h"

namespace pages {

class Question2Page : public TaggedAnswersPage {
    Q_OBJECT
public:
    explicit Question2Page(PageHost& host);

protected:
    void buildFields() override;
    bool opensTargetFirst(Button) const override { return true; }
};

} // namespace pages
