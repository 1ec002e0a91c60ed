#pragma once
// frmQuestion8: up to three types of customer, each with an identifying characteristic and a
// spending identifier (Text1 0-2 the names, Text1 3 + 2t and 4 + 2t the statistics of type t).
// The answers come back by tag, the example by order. Every save hands the six statistics to
// Question 8a (gasStatistic), which shows them as its row names.
#include "pages/tagged_answers_page.h"

namespace pages {

class Question8Page : public TaggedAnswersPage {
    Q_OBJECT
public:
    explicit Question8Page(PageHost& host);

    void answersSaved() override;

protected:
    void buildFields() override;
    void defineFields() override;
    // The page answer file by tag, the example file by order.
    void readAnswers(const std::string& path) override;
    void focusAtLoad() override;
    // The text is replaced by what its rule returns; the focus stays where the user moved it.
    void fieldLeft(AnswerField& field) override;
};

} // namespace pages
