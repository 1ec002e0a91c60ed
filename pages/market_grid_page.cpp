#include "pages/market_grid_page.h"

#include "core/extra_example_file.h"
#include "core/session_state.h"
#include "platform/control.h"
#include "platform/page.h"

#include <algorithm>
#include <vector>

namespace pages {

using core::PageId;

namespace {

constexpr int kRows = 6;

// The viewport keeps the rows in use: it loses the top of cell 5 - n less 20 pixels, with the
// designed cells exactly the rows below row n - 1.
constexpr int kClipBelowTopOfCell = -20;

std::vector<std::string> statisticNames()
{
    const auto& statistics = core::state().gasStatistic;
    return {statistics.begin(), statistics.end()};
}

PeriodGridParameters gridOf(const MarketGridSettings& member)
{
    PeriodGridParameters parameters;
    parameters.layout = member.layout;
    parameters.stride = kRows;
    parameters.rowNameBoxes = member.namesAreStatistics ? 0 : kRows;
    parameters.parenthesisIsNegative = !member.namesAreStatistics;
    // Question 8a's rows start as counts ("0") and amounts ("$0") in turn.
    parameters.cellsCopyRowText = member.namesAreStatistics;
    return parameters;
}

} // namespace

MarketGridPage::MarketGridPage(PageId page, PageHost& host)
    : PeriodGridPage(page, host, gridOf(marketGridSettings(page))), member_(marketGridSettings(page))
{
    if (member_.namesAreStatistics)
        connect(&form(), &platform::Page::activated, this, [this] { grid().cells().first()->setFocus(); });
}

void MarketGridPage::buildFields()
{
    if (member_.handOver == MarketGridHandOver::AdvertisingTotals)
        core::state().galngTotalAdvertising.fill(0);
    PeriodGridPage::buildFields();
}

void MarketGridPage::hideUnusedRows()
{
    if (!member_.rowsInUse)
        return;
    // Question 3 offers 1 to 6 and a saved session holds no other count; more rows than the
    // grid has show them all.
    const int inUse = std::clamp<int>(core::state().*member_.rowsInUse, 1, kRows);
    if (inUse == kRows)
        return;
    // The frame ends halfway between the last name box in use and the first one not in use.
    const QList<platform::Control*>& names = grid().rowNameBoxes();
    const QRect last = names[inUse - 1]->twips();
    const QRect firstUnused = names[inUse]->twips();
    platform::Control& frame = *grid().rowNameFrame();
    QRect clipped = frame.twips();
    clipped.setHeight((last.top() + firstUnused.top() + last.height()) / 2);
    frame.setTwips(clipped);
    for (int row = inUse; row < kRows; ++row)
        names[row]->setEnabled(false);
    grid().hideBottomRows(kRows - inUse);
    grid().shortenViewport(grid().cell(0, kRows - 1 - inUse).twips().top(), kClipBelowTopOfCell);
}

void MarketGridPage::defineFields()
{
    PeriodGridPage::defineFields();
    if (member_.namesAreStatistics)
        showRowNames(statisticNames());
}

void MarketGridPage::viewSwitched()
{
    if (!member_.namesAreStatistics)
        return;
    // The example's own statistics name its rows; the user's come back with the answers.
    showRowNames(mbExample() ? core::readExtraExampleLines(entry().fileStem, core::isTrue(core::state().gbNewBusiness), kRows)
                             : statisticNames());
}

void MarketGridPage::showRowNames(const std::vector<std::string>& names)
{
    // A short extra example file leaves the names below its last line as they were.
    const QList<platform::Control*> boxes = form().array(QStringLiteral("txtProduct"));
    for (std::size_t row = 0; row < names.size() && row < std::size_t(boxes.size()); ++row)
        boxes[qsizetype(row)]->setText(QString::fromStdString(names[row]));
}

void MarketGridPage::handOver()
{
    core::SessionState& s = core::state();
    switch (member_.handOver) {
    case MarketGridHandOver::Nothing:
        return;
    case MarketGridHandOver::TargetMarkets: {
        // All six, the rows not in use included.
        const QList<platform::Control*>& names = grid().rowNameBoxes();
        for (int row = 0; row < kRows; ++row)
            s.gasTargetMarket[std::size_t(row)] = names[row]->text().toStdString();
        return;
    }
    case MarketGridHandOver::AdvertisingTotals:
        for (int c = 0; c < grid().columnCount() && c < core::kMonthPositions; ++c)
            s.galngTotalAdvertising[std::size_t(c)] = grid().columnSum(c, {0, 1, 2, 3, 4, 5});
        return;
    }
}

std::string MarketGridPage::failureLabel(const std::string& procedure) const
{
    if (procedure == "InitControles")
        return labelPrefix() + member_.restoreProcedure;
    return PeriodGridPage::failureLabel(procedure);
}

} // namespace pages
