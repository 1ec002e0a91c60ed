#include "pages/question3_page.h"

#include "core/session_state.h"
#include "core/text_file.h"

namespace pages {

namespace {

struct Count {
    const char* combo;
    core::Integer core::SessionState::*count;
    int defaultPosition;   // selected when the page has no answers yet
};

constexpr Count kCounts[] = {
    {"Combo1", &core::SessionState::gintNbProduct, 9},
    {"Combo2", &core::SessionState::gintDifAdvertising, 5},
    {"Combo3", &core::SessionState::gintNbSegment, 5},
    {"Combo4", &core::SessionState::gintNbDifMarket, 5},
};

constexpr int kFiveYears = 4;

} // namespace

Question3Page::Question3Page(PageHost& host) : TaggedAnswersPage(core::PageId::Question3, host)
{
    for (const Count& count : kCounts) {
        platform::Control* combo = form().find(QString::fromLatin1(count.combo));
        connect(combo, &platform::Control::clicked, this, [this, combo] { countSelected(*combo); });
    }
    connect(&form(), &platform::Page::activated, this, &Question3Page::activated);
}

void Question3Page::activated()
{
    guarded("Form_Activate", [this] {
        const std::string path = pageAnswerFile();
        // The focus then goes to the selected number of years (focusAtLoad).
        if (core::fileExists(path)) {
            readAnswers(path);
            return;
        }
        form().find(QStringLiteral("optYear"), kFiveYears)->setValue(true);
        for (const Count& count : kCounts)
            form().find(QString::fromLatin1(count.combo))->setListIndex(count.defaultPosition);
    });
}

void Question3Page::countSelected(platform::Control& combo)
{
    // The example's numbers are not the user's: while the example shows, the session keeps the
    // counts of the user's own answers.
    if (mbExample() || combo.listIndex() < 0)
        return;
    for (const Count& count : kCounts)
        if (combo.name() == QLatin1String(count.combo))
            core::state().*count.count = static_cast<core::Integer>(combo.text().toInt());
}

bool Question3Page::SaveFile()
{
    // With no year selected the session keeps the number of years it had.
    if (const platform::Control* years = firstSelected(QStringLiteral("optYear")))
        core::state().gintYearProjection = static_cast<core::Integer>(years->index() + 1);
    return TaggedAnswersPage::SaveFile();
}

std::vector<core::AnswerLine> Question3Page::answerLines() const
{
    // The numbers kept in the session, not what the controls show.
    const core::SessionState& s = core::state();
    std::vector<core::AnswerLine> lines{
        {form().find(QStringLiteral("optYear"), 0)->tag().toStdString(), std::to_string(s.gintYearProjection)}};
    for (const Count& count : kCounts)
        lines.push_back({form().find(QString::fromLatin1(count.combo))->tag().toStdString(),
                         std::to_string(s.*count.count)});
    return lines;
}

void Question3Page::setExampleLook(bool example)
{
    for (const Count& count : kCounts)
        form().find(QString::fromLatin1(count.combo))->setEnabled(!example);
}

} // namespace pages
