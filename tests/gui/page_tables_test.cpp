// The tables that describe the pages agree with one another and with the pages themselves. The
// plan engine's grid table (plan/grid_pages.h) says where each saved answer of a grid page
// stands; the wizard's page table, the page designs and the link files say what the page shows
// and saves. Each grid page is opened as the wizard opens it, for the largest plan of each
// wording, and the tags it saves, in the order it saves them, must name exactly the row-name
// boxes and the rows and columns that the plan engine puts them in.
#include "core/page_catalogue.h"
#include "pages/page_families.h"
#include "pages/period_grid_page.h"
#include "plan/grid_pages.h"
#include "question_pages_fixture.h"

#include <optional>
#include <sstream>

using core::PageId;
using pages::PageFamily;

namespace {

// One saved answer: its tag, and the row and column it stands in (-1 for a row-name box).
struct SavedAnswer {
    std::string tag;
    int row;
    int column;

    bool operator==(const SavedAnswer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SavedAnswer& answer)
{
    out << answer.tag;
    if (answer.column < 0)
        return out << " row name " << answer.row;
    return out << " (row " << answer.row << ", column " << answer.column << ")";
}

// A control's tag as the answers form's key: the link file leaves the tab that ends the tag on
// it (the answer file writes it between key and "="), and the form's reader drops it.
std::string keyOf(const platform::Control& control)
{
    return control.tag().trimmed().toStdString();
}

std::string tagOf(std::string_view stem, int field)
{
    return "[FIELD" + std::string(stem) + "." + std::to_string(field) + "]";
}

// What the plan engine reads from a page with `columns` columns: the row-name boxes, then the
// cells at their places, tagged one after the other.
std::vector<SavedAnswer> planReading(const plan::GridPage& page, bool newBusiness, int columns)
{
    std::vector<SavedAnswer> answers;
    int field = 0;
    for (int name = 0; name < page.names; ++name)
        answers.push_back({tagOf(page.stem, ++field), name, -1});
    for (const auto& [row, column] : plan::cellPlaces(page, newBusiness))
        if (column < columns)
            answers.push_back({tagOf(page.stem, ++field), row, column});
    return answers;
}

// What a grid page saves (PeriodGridPage::answerLines): every row-name box, then each cell with
// a tag, at the row and column the grid builds it in. The first column's lead cells are its top
// rows; every later cell repeats the rows below them, `stride` to a column.
std::vector<SavedAnswer> savedByGrid(const pages::PeriodGrid& grid)
{
    std::vector<SavedAnswer> answers;
    const QList<platform::Control*>& boxes = grid.rowNameBoxes();
    for (int k = 0; k < boxes.size(); ++k)
        answers.push_back({keyOf(*boxes[k]), k, -1});
    const int lead = grid.parameters().leadCells;
    const int stride = grid.parameters().stride;
    const QList<platform::Control*>& cells = grid.cells();
    for (int n = 0; n < cells.size(); ++n) {
        if (cells[n]->tag().isEmpty())
            continue;
        if (n < lead)
            answers.push_back({keyOf(*cells[n]), n, 0});
        else
            answers.push_back({keyOf(*cells[n]), lead + (n - lead) % stride, (n - lead) / stride});
    }
    return answers;
}

// What a capital page saves (QuestionPage::answerLines): each field with a tag, its names
// Text1 0 .. rows - 1 and its amounts Text1 rows .. 2 x rows - 1 in one column.
std::vector<SavedAnswer> savedByCapitalPage(const pages::QuestionPage& page, int rows)
{
    std::vector<SavedAnswer> answers;
    for (const pages::AnswerField& field : page.fields()) {
        if (field.control->tag().isEmpty())
            continue;
        const int index = field.control->index();
        answers.push_back({keyOf(*field.control), index % rows, index < rows ? -1 : 0});
    }
    return answers;
}

bool savesAGrid(PageFamily family)
{
    switch (family) {
    case PageFamily::ProductSales:
    case PageFamily::Capital:
    case PageFamily::MarketGrid:
    case PageFamily::BalanceSheet:
    case PageFamily::CashFlow:
    case PageFamily::Inventory:
        return true;
    default:
        return false;
    }
}

class PageTables : public QuestionPagesTest {};

TEST_F(PageTables, EveryCataloguePageThatSavesAGridIsInThePlansGridTableAndNoOther)
{
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        const PageFamily family = pages::familyEntry(entry.page).family;
        const plan::GridPage* grid = plan::gridPage(core::fieldTagStem(entry.page));
        EXPECT_EQ(grid != nullptr, savesAGrid(family)) << entry.shortName;
        if (grid) {
            EXPECT_EQ(grid->page, entry.page) << entry.shortName;
        }
    }
    for (const plan::GridPage& grid : plan::gridPages())
        EXPECT_EQ(plan::gridPage(grid.stem), &grid) << "one row for " << grid.stem;
}

TEST_F(PageTables, ProductPagesKeepTheirSalesInTheSessionByTheirPlaceInTheSequence)
{
    for (const pages::PageFamilyEntry& entry : pages::pageFamilies())
        if (entry.family == PageFamily::ProductSales) {
            EXPECT_EQ(pages::productSalesSettings(entry.page).productPage, core::productPageIndex(entry.page))
                << core::catalogueEntry(entry.page).shortName;
        }
}

// Each grid page for the largest plan: every product, every market row and medium, five
// projection years (the most columns an existing business has), and for a new business twelve
// months.
TEST_F(PageTables, EveryGridPageSavesWhatThePlanEngineReadsWhereItReadsIt)
{
    for (const bool newBusiness : {true, false}) {
        Plan largest;
        largest.newBusiness = newBusiness;
        largest.products = 10;
        largest.yearProjection = 5;
        setPlan(largest);
        for (const plan::GridPage& grid : plan::gridPages()) {
            const std::string what = std::string(core::catalogueEntry(grid.page).shortName)
                + (newBusiness ? ", new business" : ", existing business");
            SCOPED_TRACE(what);
            openPage(grid.page);
            if (pages::familyEntry(grid.page).family == PageFamily::Capital) {
                const auto& capitalPage = dynamic_cast<const pages::QuestionPage&>(page());
                EXPECT_FALSE(grid.columns.has_value()) << "one column";
                EXPECT_EQ(savedByCapitalPage(capitalPage, pages::capitalSettings(grid.page).rows),
                          planReading(grid, newBusiness, 1));
                continue;
            }
            const auto* gridPage = dynamic_cast<const pages::PeriodGridPage*>(&page());
            ASSERT_NE(gridPage, nullptr);
            const pages::PeriodGrid& shown = gridPage->grid();
            EXPECT_EQ(grid.columns, shown.parameters().layout) << "the period columns";
            EXPECT_EQ(grid.names, shown.rowNameBoxes().size()) << "the row-name boxes";
            EXPECT_EQ(grid.rows, shown.parameters().leadCells + shown.parameters().stride) << "the rows";
            EXPECT_EQ(savedByGrid(shown), planReading(grid, newBusiness, shown.columnCount()));
        }
    }
}

} // namespace
