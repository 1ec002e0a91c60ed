/*
 * Builds the nine Text1 fields, takes their tags and limits from the link file and checks each
 * field's text when it is left. After each successful save it copies the fields from the fourth
 * onward into the session's statistics.
 */
#include "pages/question8_page.h"

#include "core/runtime_error.h"
#include "core/session_state.h"
#include "platform/control.h"
#include "platform/page.h"

namespace pages {

namespace {

constexpr int kFields = 9;
constexpr int kFirstStatistic = 3;

} // namespace

Question8Page::Question8Page(PageHost& host) : TaggedAnswersPage(core::PageId::Question8, host)
{
    // The focus goes to the first field at every activation of the page, not only at its first
    // load.
    connect(&form(), &platform::Page::activated, this, [this] { focusAtLoad(); });
}

void Question8Page::buildFields()
{
    for (int index = 0; index < kFields; ++index) {
        platform::Control* field = form().find(QStringLiteral("Text1"), index);
        if (!field)
            throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                     "Text1(" + std::to_string(index) + ") is missing from the page");
        addField(field, index);
    }
}

void Question8Page::defineFields()
{
    applyLinkFile();
}

void Question8Page::readAnswers(const std::string& path)
{
    if (path == exampleFile())
        QuestionPage::readAnswers(path);
    else
        TaggedAnswersPage::readAnswers(path);
}

void Question8Page::focusAtLoad()
{
    fields().front().control->setFocus();
}

void Question8Page::fieldLeft(AnswerField& field)
{
    if (mbExample())
        return;
    checkFieldText(field);
}

void Question8Page::answersSaved()
{
    // Statistic i comes from field kFirstStatistic + i, so six statistics are read from Text1 3 to
    // 8.
    for (std::size_t i = 0; i < core::state().gasStatistic.size(); ++i)
        core::state().gasStatistic[i] = fields()[kFirstStatistic + i].control->text().toStdString();
}

} // namespace pages
