#include "pages/tagged_answers_page.h"

#include "core/text_file.h"
#include "platform/init_control.h"

#include <QTimer>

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

void TaggedAnswersPage::focusAtLoad()
{
    if (!fields().empty()) {
        QuestionPage::focusAtLoad();
        return;
    }
    // Once the frame has made the page active (which places the focus its own way) and the
    // page has taken its answers: the option the answers selected.
    QTimer::singleShot(0, this, [this] {
        for (platform::Control* control : form().controls())
            if (control->kind() == platform::ControlKind::OptionButton && control->value()) {
                control->setFocus();
                return;
            }
    });
}

platform::Control* TaggedAnswersPage::firstSelected(const QString& group) const
{
    for (platform::Control* option : form().array(group))
        if (option->value())
            return option;
    return nullptr;
}

} // namespace pages
