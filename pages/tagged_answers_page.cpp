#include "pages/tagged_answers_page.h"

#include "core/text_file.h"
#include "platform/init_control.h"

namespace pages {

void TaggedAnswersPage::readAnswers(const std::string& path)
{
    platform::gInitControl(form(), path);
}

void TaggedAnswersPage::restoreAnswers()
{
    const std::string path = pageAnswerFile();
    if (core::fileExists(path))
        readAnswers(path);
}

platform::Control* TaggedAnswersPage::firstSelected(const QString& group) const
{
    for (platform::Control* option : form().array(group))
        if (option->value())
            return option;
    return nullptr;
}

} // namespace pages
