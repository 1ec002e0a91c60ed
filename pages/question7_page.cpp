#include "pages/question7_page.h"

#include "core/extra_example_file.h"
#include "core/runtime_error.h"
#include "core/session_state.h"
#include "platform/control.h"

#include <QKeyEvent>

#include <algorithm>

namespace pages {

namespace {

constexpr int kRows = 6;
// The frame's height per row in use: it ends below the last row in use and above the next.
constexpr int kFrameTwipsPerRow = 395;

std::vector<std::string> targetMarkets()
{
    const auto& names = core::state().gasTargetMarket;
    return {names.begin(), names.end()};
}

} // namespace

Question7Page::Question7Page(PageHost& host) : QuestionPage(core::PageId::Question7, host) {}

int Question7Page::marketsInUse() const
{
    // Question 3 offers 1 to 6 and a saved session holds no other count.
    return std::clamp<int>(core::state().gintNbDifMarket, 1, kRows);
}

void Question7Page::buildFields()
{
    for (int row = 0; row < kRows; ++row) {
        platform::Control* percentage = form().find(QStringLiteral("txtTargetPop"), row);
        if (!percentage || !form().find(QStringLiteral("txtMarket"), row))
            throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                     "Row " + std::to_string(row) + " is missing from the page");
        addField(percentage, row, {true, NegativeMark::Minus});
    }
    const int inUse = marketsInUse();
    if (inUse == kRows)
        return;
    platform::Control& frame = *form().find(QStringLiteral("fraSegMarket"));
    QRect clipped = frame.twips();
    clipped.setHeight(inUse * kFrameTwipsPerRow);
    frame.setTwips(clipped);
    for (int row = inUse; row < kRows; ++row) {
        form().find(QStringLiteral("txtMarket"), row)->setEnabled(false);
        form().find(QStringLiteral("txtTargetPop"), row)->setEnabled(false);
    }
}

void Question7Page::defineFields()
{
    applyLinkFile();
    showMarketNames(targetMarkets());
}

void Question7Page::viewSwitched()
{
    showMarketNames(mbExample() ? core::readExtraExampleLines(entry().fileStem,
                                                              core::isTrue(core::state().gbNewBusiness), kRows)
                                : targetMarkets());
}

void Question7Page::showMarketNames(const std::vector<std::string>& names)
{
    // A short extra example file leaves the names below its last line as they were.
    for (std::size_t row = 0; row < names.size() && row < std::size_t(kRows); ++row)
        form().find(QStringLiteral("txtMarket"), int(row))->setText(QString::fromStdString(names[row]));
}

bool Question7Page::pageKey(QKeyEvent* event)
{
    // With a single target market, Enter checks the percentage before it moves on as Tab: the
    // value is corrected, and the focus moves on even when it was rejected.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->type() != QEvent::KeyPress || !enter || mbExample() || marketsInUse() != 1)
        return false;
    AnswerField* field = focusedField();
    if (!field)
        return false;
    checkFieldText(*field);
    colourField(*field, true);
    return false;
}

} // namespace pages
