// The page table: every page the wizard shows has one row, each row builds its family's class,
// and a page outside the table or asked for another family's settings fails loudly.
#include "core/runtime_error.h"
#include "pages/balance_sheet_page.h"
#include "pages/capital_page.h"
#include "pages/market_grid_page.h"
#include "pages/cash_flow_page.h"
#include "pages/inventory_page.h"
#include "pages/page_families.h"
#include "pages/product_sales_page.h"
#include "pages/question1_page.h"
#include "pages/question2_page.h"
#include "pages/question3_page.h"
#include "pages/question3a_page.h"
#include "pages/question7_page.h"
#include "pages/question8_page.h"
#include "question_pages_fixture.h"
#include "shell/conclusion_page.h"
#include "shell/introduction_page.h"
#include "shell/list_of_questions_page.h"
#include "shell/page_factory.h"

#include <typeindex>

using core::PageId;
using pages::PageFamily;

namespace {

// The expected order is built from the catalogue: questions 1 to kQuestionCount by their index,
// then the three shell pages in a fixed order. Comparing whole vectors fails on a missing row, a
// duplicated row or a swapped pair alike.
TEST(PageFamilies, EveryCataloguePageThenThePagesOutsideItHaveOneRowInOrder)
{
    std::vector<PageId> expected;
    for (int index = 1; index <= core::kQuestionCount; ++index)
        expected.push_back(core::questionAt(index));
    expected.insert(expected.end(), {PageId::Introduction, PageId::ListOfQuestions, PageId::Conclusion});

    std::vector<PageId> listed;
    for (const pages::PageFamilyEntry& entry : pages::pageFamilies())
        listed.push_back(entry.page);
    EXPECT_EQ(listed, expected);
}

// Ids cast from integers that no row holds (None, one past the last question, 99, 103) must make
// familyEntry throw. Each settings lookup throws for a page of another family and returns its own
// row's values for a page of its family, e.g. Question4c's product page 3 and Question11's seven
// rows.
TEST(PageFamilies, APageOutsideTheTableOrAnotherFamilysSettingsThrow)
{
    for (const PageId page : {PageId::None, static_cast<PageId>(core::kQuestionCount + 1), static_cast<PageId>(99),
                              static_cast<PageId>(103)})
        EXPECT_THROW(pages::familyEntry(page), core::RuntimeError) << static_cast<int>(page);
    EXPECT_THROW(pages::productSalesSettings(PageId::Question10), core::RuntimeError);
    EXPECT_THROW(pages::productSalesSettings(PageId::Question5), core::RuntimeError);
    EXPECT_THROW(pages::capitalSettings(PageId::Question4), core::RuntimeError);
    EXPECT_THROW(pages::capitalSettings(PageId::Introduction), core::RuntimeError);
    EXPECT_EQ(pages::productSalesSettings(PageId::Question4c).productPage, 3);
    EXPECT_EQ(pages::capitalSettings(PageId::Question11).rows, 7);
    EXPECT_THROW(pages::marketGridSettings(PageId::Question7), core::RuntimeError);
    EXPECT_EQ(pages::marketGridSettings(PageId::Question9).handOver, pages::MarketGridHandOver::AdvertisingTotals);
    EXPECT_THROW(pages::cashFlowSettings(PageId::Question15e), core::RuntimeError);
    EXPECT_EQ(pages::cashFlowSettings(PageId::Question15).leadCells, 1);
}

// Gives the factory tests the question-page fixture, whose wizard() each created page is built
// against.
class PageFactory : public QuestionPagesTest {};

// The class the factory should build for each family. A family no case names falls through to
// typeid(void), which no page's type equals, so such a row fails the comparison instead of
// passing.
std::type_index classOf(PageFamily family)
{
    switch (family) {
    case PageFamily::Introduction: return typeid(shell::IntroductionPage);
    case PageFamily::ListOfQuestions: return typeid(shell::ListOfQuestionsPage);
    case PageFamily::Conclusion: return typeid(shell::ConclusionPage);
    case PageFamily::Question1: return typeid(pages::Question1Page);
    case PageFamily::Question2: return typeid(pages::Question2Page);
    case PageFamily::Question3: return typeid(pages::Question3Page);
    case PageFamily::Question3a: return typeid(pages::Question3aPage);
    case PageFamily::ProductSales: return typeid(pages::ProductSalesPage);
    case PageFamily::Capital: return typeid(pages::CapitalPage);
    case PageFamily::MarketGrid: return typeid(pages::MarketGridPage);
    case PageFamily::Question7: return typeid(pages::Question7Page);
    case PageFamily::Question8: return typeid(pages::Question8Page);
    case PageFamily::BalanceSheet: return typeid(pages::BalanceSheetPage);
    case PageFamily::CashFlow: return typeid(pages::CashFlowPage);
    case PageFamily::Inventory: return typeid(pages::InventoryPage);
    }
    return typeid(void);
}

// For every row, createPage must return a page, its most-derived class must be its family's class,
// and it must report the row's own id. The page number is streamed so that a failure names the
// row.
TEST_F(PageFactory, EveryRowBuildsItsFamilysPageForItsOwnId)
{
    for (const pages::PageFamilyEntry& entry : pages::pageFamilies()) {
        const std::unique_ptr<pages::WizardPage> page = shell::createPage(entry.page, wizard());
        ASSERT_TRUE(page) << static_cast<int>(entry.page);
        // typeid on a reference to the polymorphic page yields the dynamic class; applied to the
        // unique_ptr it would yield the smart pointer's own type.
        const pages::WizardPage& built = *page;
        EXPECT_EQ(std::type_index(typeid(built)), classOf(entry.family)) << static_cast<int>(entry.page);
        EXPECT_EQ(page->id(), entry.page);
    }
}

TEST_F(PageFactory, APageOutsideTheTableIsNotBuilt)
{
    // Ids outside the table make createPage throw rather than return an empty pointer.
    for (const PageId page : {PageId::None, static_cast<PageId>(core::kQuestionCount + 1)})
        EXPECT_THROW(shell::createPage(page, wizard()), core::RuntimeError) << static_cast<int>(page);
}

} // namespace
