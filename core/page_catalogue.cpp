/*
 * Serves lookups and Back/Next navigation over a constant table of the question pages, plus a
 * small table of the pages outside it. Entries are found at position catalogue index minus one, so
 * the table order must follow the PageId values. The product sales pages Question 4 to 4d sit at
 * consecutive indices. A page's product position is its index minus Question 4's. nextPage and
 * previousPage use productPagesInUse to jump between the last product page in use and Question 5.
 */
#include "core/page_catalogue.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace core {

namespace {

using P = PageId;

// Rows must stay in PageId order, since catalogueEntry reads position index minus one. Back and
// next are the plain sequence, with Question 4d leading to Question 5 and Question 16 to the
// Conclusion.
constexpr std::array<CatalogueEntry, kQuestionCount> kCatalogue{{
    {P::Question1, "frmQuestion1", "Question 1", 2, 15, "q1", P::None, P::Question2},
    {P::Question2, "frmQuestion2", "Question 2", 100, 10, "q2", P::Question1, P::Question3},
    {P::Question3, "frmQuestion3", "Question 3", 200, 15, "q3", P::Question2, P::Question3a},
    {P::Question3a, "frmQuestion3a", "Question 3a", 2200, 14, "q3a", P::Question3, P::Question4},
    {P::Question4, "frmQuestion4", "Question 4", 300, 9, "q4", P::Question3a, P::Question4a},
    {P::Question4a, "frmQuestion4a", "Question 4a", 2300, 9, "q4a", P::Question4, P::Question4b},
    {P::Question4b, "frmQuestion4b", "Question 4b", 2500, 9, "q4b", P::Question4a, P::Question4c},
    {P::Question4c, "frmQuestion4c", "Question 4c", 2600, 9, "q4c", P::Question4b, P::Question4d},
    {P::Question4d, "frmQuestion4d", "Question 4d", 2700, 9, "q4d", P::Question4c, P::Question5},
    {P::Question5, "frmQuestion5", "Question 5", 400, 12, "q5", P::Question4d, P::Question6},
    {P::Question6, "frmQuestion6", "Question 6", 500, 9, "q6", P::Question5, P::Question7},
    {P::Question7, "frmQuestion7", "Question 7", 600, 5, "q7", P::Question6, P::Question8},
    {P::Question8, "frmQuestion8", "Question 8", 700, 12, "q8", P::Question7, P::Question8a},
    {P::Question8a, "frmQuestion8a", "Question 8a", 800, 3, "q8a", P::Question8, P::Question9},
    {P::Question9, "frmQuestion9", "Question 9", 900, 9, "q9", P::Question8a, P::Question10},
    {P::Question10, "frmQuestion10", "Question 10", 1000, 8, "q10", P::Question9, P::Question11},
    {P::Question11, "frmQuestion11", "Question 11", 1100, 13, "q11", P::Question10, P::Question12},
    {P::Question12, "frmQuestion12", "Question 12", 1200, 8, "q12", P::Question11, P::Question12a},
    {P::Question12a, "frmQuestion12a", "Question 12a", 1300, 9, "q12a", P::Question12, P::Question12b},
    {P::Question12b, "frmQuestion12b", "Question 12b", 1400, 9, "q12b", P::Question12a, P::Question12c},
    {P::Question12c, "frmQuestion12c", "Question 12c", 1500, 7, "q12c", P::Question12b, P::Question13},
    {P::Question13, "frmQuestion13", "Question 13", 1600, 9, "q13", P::Question12c, P::Question14},
    {P::Question14, "frmQuestion14", "Question 14", 1700, 6, "q14", P::Question13, P::Question15},
    {P::Question15, "frmQuestion15", "Question 15", 1800, 9, "q15", P::Question14, P::Question15a},
    {P::Question15a, "frmQuestion15a", "Question 15a", 1900, 10, "q15a", P::Question15, P::Question15b},
    {P::Question15b, "frmQuestion15b", "Question 15b", 2000, 10, "q15b", P::Question15a, P::Question15c},
    {P::Question15c, "frmQuestion15c", "Question 15c", 2100, 10, "q15c", P::Question15b, P::Question15d},
    {P::Question15d, "frmQuestion15d", "Question 15d", 2400, 5, "q15d", P::Question15c, P::Question15e},
    {P::Question15e, "frmQuestion15e", "Question 15e", 2800, 5, "q15e", P::Question15d, P::Question16},
    {P::Question16, "frmQuestion16", "Question 16", 2900, 6, "q16", P::Question15e, P::Conclusion},
}};

constexpr std::array<OutsidePage, 3> kOutside{{
    {P::Introduction, "frmSplashWizard", 4750},
    {P::ListOfQuestions, "frmListofQuestion", 4800},
    {P::Conclusion, "frmEnd", 4900},
}};

} // namespace

std::span<const CatalogueEntry> pageCatalogue() { return kCatalogue; }

const CatalogueEntry& catalogueEntry(PageId question)
{
    assert(isQuestion(question));
    // Question 3a has index 4, so it is read from position 3.
    return kCatalogue[static_cast<std::size_t>(catalogueIndex(question) - 1)];
}

std::string_view fieldTagStem(PageId question)
{
    // Drops the first character of the stem, so "q12a" gives "12a".
    return catalogueEntry(question).fileStem.substr(1);
}

std::span<const OutsidePage> outsidePages() { return kOutside; }

int productPageIndex(PageId page)
{
    // Question 4 has index 5, so Question 4b (7) gives 2. Question 5 (10) gives 5 and None gives
    // -5, and both fall outside 0..4 and return -1.
    const int index = catalogueIndex(page) - catalogueIndex(P::Question4);
    return index >= 0 && index < kProductPages ? index : -1;
}

PageId productPageAt(int index)
{
    assert(index >= 0 && index < kProductPages);
    return questionAt(catalogueIndex(P::Question4) + index);
}

int productPagesInUse(Integer nbProduct)
{
    // Page k's first product is number k x 2 + 1.
    return std::clamp((nbProduct + 1) / kProductsPerPage, 1, kProductPages);
}

bool productPageInUse(PageId question, Integer nbProduct)
{
    // Any page that is not a product page gives -1, which is below the count of at least 1, so it
    // is always in use.
    return productPageIndex(question) < productPagesInUse(nbProduct);
}

bool secondProductMissing(PageId productPage, Integer nbProduct)
{
    // Page k's first product is 2k + 1. Question 4a (k = 1) with 3 products lacks its second.
    return nbProduct == productPageIndex(productPage) * kProductsPerPage + 1;
}

PageId nextPage(PageId question, Integer nbProduct)
{
    const int index = productPageIndex(question);
    if (index < 0 || index + 1 == kProductPages)
        return catalogueEntry(question).next;
    // The last product page, and every other page, keep their listed next. A product page moves on
    // only when the following page is in use; with 3 products, Question 4a goes straight to
    // Question 5.
    return index + 1 < productPagesInUse(nbProduct) ? catalogueEntry(question).next : P::Question5;
}

PageId previousPage(PageId question, Integer nbProduct)
{
    if (question != P::Question5)
        return catalogueEntry(question).back;
    // Product pages are used from Question 4 on, so their listed back is always in use. Only
    // Question 5 has to find the last page in use, for example Question 4a for 3 products.
    return productPageAt(productPagesInUse(nbProduct) - 1);
}

} // namespace core
