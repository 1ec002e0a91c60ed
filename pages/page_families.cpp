/*
 * Holds the page table as one constant array and answers lookups on it. familyEntry scans the rows
 * for a page id, and each family accessor goes through settingsOf, which takes that row and asks
 * its settings variant for the family's settings type. Both throw core::RuntimeError with
 * SubscriptOutOfRange: familyEntry when no row lists the page, settingsOf when the row holds
 * another family's settings. Every accessor returns a reference into the static table, so it stays
 * valid for the whole run.
 */
#include "pages/page_families.h"

#include "core/runtime_error.h"
#include "core/session_state.h"

namespace pages {

using core::PageId;

namespace {

using F = PageFamily;
using S = core::SessionState;

// Rows written with {} hold std::monostate, so every settings accessor throws for those pages. A
// page listed twice would only ever be found by its first row, because familyEntry stops at the
// first match.
const PageFamilyEntry kPages[] = {
    {PageId::Question1, F::Question1, {}},
    {PageId::Question2, F::Question2, {}},
    {PageId::Question3, F::Question3, {}},
    {PageId::Question3a, F::Question3a, {}},
    // Question 4d shows Question 4's example answers.
    {PageId::Question4, F::ProductSales, ProductSalesSettings{0, true, "q4"}},
    {PageId::Question4a, F::ProductSales, ProductSalesSettings{1, false, "q4a"}},
    {PageId::Question4b, F::ProductSales, ProductSalesSettings{2, true, "q4b"}},
    {PageId::Question4c, F::ProductSales, ProductSalesSettings{3, true, "q4c"}},
    {PageId::Question4d, F::ProductSales, ProductSalesSettings{4, true, "q4"}},
    {PageId::Question5, F::MarketGrid,
     MarketGridSettings{ColumnLayout::YearEnd, &S::gintNbSegment, false, MarketGridHandOver::Nothing, "InitControles"}},
    {PageId::Question6, F::MarketGrid,
     MarketGridSettings{ColumnLayout::ShortYearEnd, &S::gintNbDifMarket, false, MarketGridHandOver::TargetMarkets,
                        "InitControles"}},
    {PageId::Question7, F::Question7, {}},
    {PageId::Question8, F::Question8, {}},
    {PageId::Question8a, F::MarketGrid,
     MarketGridSettings{ColumnLayout::ShortYearEnd, nullptr, true, MarketGridHandOver::Nothing, "InitControles"}},
    {PageId::Question9, F::MarketGrid,
     MarketGridSettings{ColumnLayout::Monthly, &S::gintDifAdvertising, false, MarketGridHandOver::AdvertisingTotals,
                        "InitControl"}},
    {PageId::Question10, F::Capital, CapitalSettings{3, false, &S::gsTotalAmount}},
    {PageId::Question11, F::Capital, CapitalSettings{7, true, &S::gsTotalCost}},
    // Question 12's first three rows have fixed labels and it gives no control the focus;
    // Question 12a's Leasehold Improvements has a cell in the first column only.
    {PageId::Question12, F::BalanceSheet, BalanceSheetSettings{7, 4, 0, true, false}},
    {PageId::Question12a, F::BalanceSheet, BalanceSheetSettings{6, 6, 1, false, true}},
    {PageId::Question12b, F::BalanceSheet, BalanceSheetSettings{6, 6, 0, false, true}},
    {PageId::Question12c, F::BalanceSheet, BalanceSheetSettings{4, 4, 0, false, true}},
    {PageId::Question13, F::BalanceSheet, BalanceSheetSettings{6, 6, 0, false, true}},
    {PageId::Question14, F::BalanceSheet, BalanceSheetSettings{3, 3, 0, false, true}},
    // Question 15: the Beginning Cash Balance cell in the first column only, then Accounts
    // Receivable (kept for Question 12), Owner Investment, Loan Proceeds and Other.
    {PageId::Question15, F::CashFlow, CashFlowSettings{5, 4, 1, PeriodFigure::CashSales, 0}},
    {PageId::Question15a, F::CashFlow, CashFlowSettings{6, 6, 0, PeriodFigure::Advertising, -1}},
    {PageId::Question15b, F::CashFlow, CashFlowSettings{7, 7, 0, PeriodFigure::None, -1}},
    {PageId::Question15c, F::CashFlow, CashFlowSettings{7, 7, 0, PeriodFigure::None, -1}},
    {PageId::Question15d, F::CashFlow, CashFlowSettings{0, 2, 0, PeriodFigure::None, -1}},
    {PageId::Question15e, F::Inventory, {}},
    {PageId::Question16, F::CashFlow, CashFlowSettings{3, 3, 0, PeriodFigure::None, -1}},
    {PageId::Introduction, F::Introduction, {}},
    {PageId::ListOfQuestions, F::ListOfQuestions, {}},
    {PageId::Conclusion, F::Conclusion, {}},
};

// The PageId's integer value as decimal text. It is used only to build the error messages below.
std::string pageNumber(PageId page)
{
    return std::to_string(static_cast<int>(page));
}

// familyEntry throws first for a page the table does not list. get_if then returns null when the
// variant holds another alternative, including monostate, and the message names the expected
// family, for example "Page N is no market grid page".
template <typename Settings>
const Settings& settingsOf(PageId page, const char* family)
{
    if (const Settings* settings = std::get_if<Settings>(&familyEntry(page).settings))
        return *settings;
    throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                             "Page " + pageNumber(page) + " is no " + family + " page");
}

} // namespace

// The span views the static array, so it never dangles.
std::span<const PageFamilyEntry> pageFamilies()
{
    return kPages;
}

// A linear scan in table order; the first row whose page matches wins.
const PageFamilyEntry& familyEntry(PageId page)
{
    for (const PageFamilyEntry& entry : kPages)
        if (entry.page == page)
            return entry;
    throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                             "Page " + pageNumber(page) + " is not in the page table");
}

const ProductSalesSettings& productSalesSettings(PageId page)
{
    return settingsOf<ProductSalesSettings>(page, "product sales");
}

const CapitalSettings& capitalSettings(PageId page)
{
    return settingsOf<CapitalSettings>(page, "capital");
}

const MarketGridSettings& marketGridSettings(PageId page)
{
    // The reference points into kPages, so a page may keep it as a member for its whole life.
    return settingsOf<MarketGridSettings>(page, "market grid");
}

const BalanceSheetSettings& balanceSheetSettings(PageId page)
{
    return settingsOf<BalanceSheetSettings>(page, "balance-sheet");
}

const CashFlowSettings& cashFlowSettings(PageId page)
{
    return settingsOf<CashFlowSettings>(page, "cash-flow");
}

} // namespace pages
