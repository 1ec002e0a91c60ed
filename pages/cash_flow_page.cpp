#include "pages/cash_flow_page.h"

#include "core/extra_example_file.h"
#include "core/session_state.h"
#include "pages/amount_text.h"
#include "pages/page_families.h"
#include "platform/control.h"

#include <cstdint>

namespace pages {

using core::PageId;

namespace {

PeriodGridParameters gridOf(const CashFlowSettings& member)
{
    PeriodGridParameters parameters;
    parameters.layout = ColumnLayout::Monthly;
    parameters.stride = member.cellsPerColumn;
    parameters.leadCells = member.leadCells;
    parameters.rowNameBoxes = member.rowNameBoxes;
    parameters.valueLabels = member.valueLabels != PeriodFigure::None;
    return parameters;
}

// The figure an earlier page left in the session for period c.
core::Long periodFigure(PeriodFigure figure, int period)
{
    const core::SessionState& s = core::state();
    if (figure == PeriodFigure::Advertising)
        return s.galngTotalAdvertising[static_cast<std::size_t>(period)];
    std::int64_t cashSales = 0;
    for (const core::Long pageSum : s.galngCashSales[static_cast<std::size_t>(period)])
        cashSales += pageSum;
    return saturatedAmount(cashSales);
}

} // namespace

CashFlowPage::CashFlowPage(PageId page, PageHost& host)
    : PeriodGridPage(page, host, gridOf(cashFlowSettings(page))), member_(cashFlowSettings(page))
{
}

void CashFlowPage::defineFields()
{
    PeriodGridPage::defineFields();
    showFiguresOfEarlierPages();
}

void CashFlowPage::focusAtLoad()
{
    // The first name box. A page whose rows have fixed names gives the focus to no control:
    // the page itself keeps it, so that its keys still work and Tab enters the first cell.
    if (member_.rowNameBoxes > 0)
        PeriodGridPage::focusAtLoad();
    else
        form().setFocus();
}

void CashFlowPage::viewSwitched()
{
    if (mbExample())
        showExampleFigures();
    else
        showFiguresOfEarlierPages();
}

void CashFlowPage::showFiguresOfEarlierPages()
{
    if (member_.valueLabels == PeriodFigure::None)
        return;
    const QList<platform::Control*>& labels = grid().valueLabels();
    for (int c = 0; c < labels.size() && c < core::kMonthPositions; ++c)
        labels[c]->setCaption(QString::fromStdString(amountText(periodFigure(member_.valueLabels, c))));
}

void CashFlowPage::showExampleFigures()
{
    if (member_.valueLabels == PeriodFigure::None)
        return;
    // One figure a line, as it is to be shown. A column without its line shows nothing rather
    // than the user's own figure among the example answers.
    const QList<platform::Control*>& labels = grid().valueLabels();
    const std::vector<std::string> lines = core::readExtraExampleLines(
        entry().fileStem, core::isTrue(core::state().gbNewBusiness), static_cast<std::size_t>(labels.size()));
    for (int c = 0; c < labels.size(); ++c)
        labels[c]->setCaption(c < int(lines.size()) ? QString::fromStdString(lines[static_cast<std::size_t>(c)]) : QString());
}

void CashFlowPage::answersSaved()
{
    if (member_.receiptsRow >= 0)
        keepReceipts();
}

void CashFlowPage::keepReceipts()
{
    // Periods beyond the last column keep what they hold. A text that is no amount (an answer
    // file edited by hand) counts as nothing received.
    core::SessionState& s = core::state();
    for (int c = 0; c < grid().columnCount() && c < core::kMonthPositions; ++c)
        s.galngAccountReceivable[static_cast<std::size_t>(c)] =
            saturatedAmount(amountOrZero(grid().cell(c, member_.receiptsRow).text().toStdString()));
}

} // namespace pages
