/*
 * Builds a period grid for each balance-sheet page from its settings, and keeps the computed cells
 * of a page that has them in step with the session. gridOf turns the page's row counts into the
 * grid's stride and lead cells. Computed cells are filled after load and again on a view switch,
 * where the example view takes them from the extra example file instead. For such a page
 * readAnswers replaces the grid's own reading with a reading by place through
 * readCurrentAssetLines, fed with the row-name tags and the fields that are not computed.
 */
#include "pages/balance_sheet_page.h"

#include "core/program_folder.h"
#include "core/session_state.h"
#include "core/extra_example_file.h"
#include "core/text_file.h"
#include "pages/balance_sheet_cells.h"
#include "pages/current_assets.h"
#include "pages/current_assets_restore.h"
#include "pages/page_families.h"
#include "platform/control.h"

#include <algorithm>

namespace pages {

namespace {

PeriodGridParameters gridOf(const BalanceSheetSettings& member)
{
    PeriodGridParameters parameters;
    parameters.layout = ColumnLayout::YearEnd;
    // The lead rows' cells stand in the first column only; the other rows repeat.
    parameters.stride = cellsInColumn(member, 1);
    parameters.leadCells = cellsInColumn(member, 0) - parameters.stride;
    parameters.rowNameBoxes = member.rowNameBoxes;
    parameters.lockedCellsSkipLeave = member.computedCells;
    return parameters;
}

bool newBusiness()
{
    return core::isTrue(core::state().gbNewBusiness);
}

} // namespace

BalanceSheetPage::BalanceSheetPage(core::PageId page, PageHost& host)
    : PeriodGridPage(page, host, gridOf(balanceSheetSettings(page))), member_(balanceSheetSettings(page))
{
}

bool BalanceSheetPage::isComputedCell(int cell) const
{
    if (!member_.computedCells)
        return false;
    // The list depends on the current new-business flag and column count, so it is worked out
    // again on each call; a new business has computed cells in column 0 only.
    const std::vector<int> computed = computedCurrentAssetCells(member_, newBusiness(), grid().columnCount());
    return std::find(computed.begin(), computed.end(), cell) != computed.end();
}

void BalanceSheetPage::finishLoad()
{
    // Once the page is loaded, the computed cells get the session's current figures.
    if (member_.computedCells)
        FillCalculatedCells();
}

void BalanceSheetPage::focusAtLoad()
{
    // A page that gives no control the focus keeps it itself, so that its keys still work and
    // Tab enters its first box.
    if (member_.focusFirstBox)
        PeriodGridPage::focusAtLoad();
    else
        form().setFocus();
}

void BalanceSheetPage::FillCalculatedCells()
{
    const std::vector<std::string> figures = currentAssetFigures(core::state(), grid().columnCount());
    const QList<platform::Control*>& cells = computedCells();
    // Figures and cells pair by index and the shorter list bounds the loop, so cells without a
    // figure keep their text.
    for (qsizetype k = 0; k < cells.size() && k < qsizetype(figures.size()); ++k)
        cells[k]->setText(QString::fromStdString(figures[std::size_t(k)]));
}

void BalanceSheetPage::readAnswers(const std::string& path)
{
    if (!member_.computedCells) {
        PeriodGridPage::readAnswers(path);
        return;
    }
    // A missing answer file leaves every field as it stands.
    if (!core::fileExists(path))
        return;
    std::vector<std::string> boxTags;
    // The tags, in box order, are the keys each box line is checked against.
    for (const platform::Control* box : grid().rowNameBoxes())
        boxTags.push_back(box->tag().toStdString());
    // The fields after the boxes are the cells that are not computed, in cell order.
    std::vector<int> entryCells;
    // Only controls named txtYear1 take lines; their control index is used as the cell number, in
    // the order fields() lists them.
    for (const AnswerField& field : fields())
        if (field.control->name() == QLatin1String("txtYear1"))
            entryCells.push_back(field.control->index());

    const CurrentAssetValues values = readCurrentAssetLines(core::readTextLines(path), boxTags, entryCells);
    const QList<platform::Control*>& boxes = grid().rowNameBoxes();
    // A box whose line had another key stays empty here and keeps its name.
    for (std::size_t k = 0; k < values.boxes.size(); ++k)
        if (values.boxes[k])
            boxes[qsizetype(k)]->setText(QString::fromStdString(*values.boxes[k]));
    for (const auto& [cell, text] : values.cells) {
        platform::Control* control = grid().cells()[cell];
        control->setText(QString::fromStdString(text));
        // Only cells that got a line are passed to colourField.
        colourField(*fieldOf(control));
    }
}

void BalanceSheetPage::viewSwitched()
{
    if (!member_.computedCells)
        return;
    // The example view shows the extra example file's lines in the computed cells; the answers
    // view shows the session figures again.
    if (mbExample())
        readExtraExample();
    else
        FillCalculatedCells();
}

void BalanceSheetPage::readExtraExample()
{
    // Plain values without keys, one per computed cell in order; a missing file leaves them.
    const QList<platform::Control*>& cells = computedCells();
    // At most one line per computed cell is read and the loop stops at the shorter list, so a
    // short file leaves the remaining cells as they were.
    const std::vector<std::string> lines =
        core::readExtraExampleLines(entry().fileStem, newBusiness(), std::size_t(cells.size()));
    for (qsizetype k = 0; k < cells.size() && k < qsizetype(lines.size()); ++k)
        cells[k]->setText(QString::fromStdString(lines[std::size_t(k)]));
}

} // namespace pages
