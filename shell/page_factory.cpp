/*
 * Turns a page id into the object the wizard shows for it. The id's entry in the page table gives
 * its family, and the switch picks the page class for that family. Every page is built on the host
 * it works through. The ProductSales, Capital, MarketGrid, BalanceSheet and CashFlow families also
 * receive the id itself, and the other families take only the host. The caller owns the returned
 * page.
 */
#include "shell/page_factory.h"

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
#include "shell/conclusion_page.h"
#include "shell/introduction_page.h"
#include "shell/list_of_questions_page.h"

namespace shell {

std::unique_ptr<pages::WizardPage> createPage(core::PageId page, pages::PageHost& host)
{
    using pages::PageFamily;
    // The switch reads the family, not the id, so several ids that share a family reach the same
    // case and the same class.
    switch (pages::familyEntry(page).family) {
    case PageFamily::Introduction: return std::make_unique<IntroductionPage>(host);
    case PageFamily::ListOfQuestions: return std::make_unique<ListOfQuestionsPage>(host);
    case PageFamily::Conclusion: return std::make_unique<ConclusionPage>(host);
    case PageFamily::Question1: return std::make_unique<pages::Question1Page>(host);
    case PageFamily::Question2: return std::make_unique<pages::Question2Page>(host);
    case PageFamily::Question3: return std::make_unique<pages::Question3Page>(host);
    case PageFamily::Question3a: return std::make_unique<pages::Question3aPage>(host);
    // From here on, the classes that take the id get the caller's id unchanged, so each object can
    // tell which page of its family it is.
    case PageFamily::ProductSales: return std::make_unique<pages::ProductSalesPage>(page, host);
    case PageFamily::Capital: return std::make_unique<pages::CapitalPage>(page, host);
    case PageFamily::MarketGrid: return std::make_unique<pages::MarketGridPage>(page, host);
    case PageFamily::Question7: return std::make_unique<pages::Question7Page>(host);
    case PageFamily::Question8: return std::make_unique<pages::Question8Page>(host);
    case PageFamily::BalanceSheet: return std::make_unique<pages::BalanceSheetPage>(page, host);
    case PageFamily::CashFlow: return std::make_unique<pages::CashFlowPage>(page, host);
    case PageFamily::Inventory: return std::make_unique<pages::InventoryPage>(host);
    }
    // Every family has its case above; the compiler warns when one is added without it.
    return nullptr;
}

} // namespace shell
