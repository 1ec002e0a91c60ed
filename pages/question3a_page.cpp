/*
 * Stores the selected month in the session when the page saves. It writes the session's month, not
 * the option shown, as the page's single answer line under the first option's tag.
 */
#include "pages/question3a_page.h"

#include "core/session_state.h"

namespace pages {

Question3aPage::Question3aPage(PageHost& host) : TaggedAnswersPage(core::PageId::Question3a, host) {}

bool Question3aPage::SaveFile()
{
    // With no month selected the session keeps the month it had.
    if (const platform::Control* month = firstSelected(QStringLiteral("optMonth")))
        core::state().gintStartMonth = static_cast<core::Integer>(month->index() + 1);
    return TaggedAnswersPage::SaveFile();
}

std::vector<core::AnswerLine> Question3aPage::answerLines() const
{
    const QString key = form().find(QStringLiteral("optMonth"), 0)->tag();
    return {{key.toStdString(), std::to_string(core::state().gintStartMonth)}};
}

} // namespace pages
