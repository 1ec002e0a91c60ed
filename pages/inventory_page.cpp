#include "pages/inventory_page.h"

#include "core/session_state.h"
#include "platform/control.h"

namespace pages {

namespace {

PeriodGridParameters inventoryGrid()
{
    PeriodGridParameters parameters;
    parameters.layout = ColumnLayout::Monthly;
    parameters.stride = 1;
    parameters.leadCells = 1;        // the beginning inventory
    parameters.valueLabels = true;
    parameters.designedColumns = 2;  // the second holds value label 0 and cell 2
    return parameters;
}

} // namespace

InventoryPage::InventoryPage(PageHost& host)
    : PeriodGridPage(core::PageId::Question15e, host, inventoryGrid())
{
}

void InventoryPage::buildFields()
{
    PeriodGridPage::buildFields();
    const QList<platform::Control*>& cells = grid().cells();
    for (int n = 0; n < cells.size(); ++n)
        connect(cells[n], &platform::Control::changed, this, [this, n] { carryOver(n); });
}

void InventoryPage::focusAtLoad()
{
    // No control: the page itself keeps the focus, so that its keys still work and Tab enters
    // the beginning inventory.
    form().setFocus();
}

void InventoryPage::carryOver(int cell)
{
    // The end inventory of column n - 1 is the beginning inventory of column n; the last
    // column's end has no column after it.
    const QList<platform::Control*>& labels = grid().valueLabels();
    const int label = cell - 1;
    if (cell == 0 || cell == grid().cells().size() - 1 || label >= labels.size())
        return;
    labels[label]->setCaption(grid().cells()[cell]->text());
}

void InventoryPage::keepEndInventory()
{
    // Kept as the cells show them ($12,500); years beyond the last column keep their values.
    core::SessionState& s = core::state();
    const QList<platform::Control*>& cells = grid().cells();
    if (core::isTrue(s.gbNewBusiness)) {
        s.gsInventory = cells.last()->text().toStdString();
        return;
    }
    for (int c = 0; c + 1 < cells.size() && c < core::kMonthPositions; ++c)
        s.gasEndofInventory[static_cast<std::size_t>(c)] = cells[c + 1]->text().toStdString();
}

} // namespace pages
