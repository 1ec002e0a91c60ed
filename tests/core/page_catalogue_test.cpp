/*
 * Checks the page catalogue: thirty pages in a fixed order, their names and string bases, and the
 * Next and Back navigation that skips product pages the product count does not need. forwardRoad
 * and backwardRoad walk nextPage and previousPage between Question 3a and Question 5, so each case
 * compares a whole route rather than a single step. The two-products-a-page rule is checked
 * through productPagesInUse, secondProductMissing and productPageIndex, and the forms outside the
 * catalogue are listed separately.
 */
#include "core/page_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace core;
using P = PageId;

namespace {

TEST(PageCatalogue, ThirtyPagesInOrderWithUniqueStemsAndCaptions)
{
    const auto pages = pageCatalogue();
    ASSERT_EQ(pages.size(), 30u);
    std::set<std::string_view> stems;
    std::set<int> bases;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // catalogueIndex is 1-based and matches each entry's position in the list.
        EXPECT_EQ(catalogueIndex(pages[i].page), static_cast<int>(i) + 1);
        stems.insert(pages[i].fileStem);
        bases.insert(pages[i].stringBase);
        EXPECT_EQ(std::string(pages[i].shortName).substr(0, 9), "Question ");
        // formName is "frm" plus shortName without the space at index 8, so "Question 1" must pair
        // with "frmQuestion1".
        EXPECT_EQ("frm" + std::string(pages[i].shortName).erase(8, 1), std::string(pages[i].formName));
    }
    EXPECT_EQ(stems.size(), 30u);
    EXPECT_EQ(bases.size(), 30u);
    EXPECT_EQ(catalogueEntry(P::Question1).stringBase, 2);
    EXPECT_EQ(catalogueEntry(P::Question15d).stringBase, 2400);
    EXPECT_EQ(catalogueEntry(P::Question15e).fileStem, "q15e");
    EXPECT_EQ(catalogueEntry(P::Question16).next, P::Conclusion);
}

// The pages Next visits from Question 3a to Question 5, and Back from Question 5 to Question 3a.
std::vector<P> forwardRoad(Integer products)
{
    // Starts at Question4, so the route lists the product pages in use followed by Question5. The
    // loop has no bound and relies on nextPage reaching Question5.
    std::vector<P> road{P::Question4};
    while (road.back() != P::Question5)
        road.push_back(nextPage(road.back(), products));
    return road;
}

std::vector<P> backwardRoad(Integer products)
{
    // The route starts with Question5 and ends once previousPage reaches Question3a.
    std::vector<P> road{P::Question5};
    while (road.back() != P::Question3a)
        road.push_back(previousPage(road.back(), products));
    return road;
}

// Each product page holds two products, so 3 or 4 products need Question4 and Question4a.
// Question4 stays in use even for a single product. The Back route visits the same pages in
// reverse order.
TEST(PageCatalogue, ProductPagesFollowTheNumberOfProducts)
{
    const struct {
        Integer products;
        std::vector<P> pages;  // product pages in use
    } cases[] = {
        {1, {P::Question4}},
        {2, {P::Question4}},
        {3, {P::Question4, P::Question4a}},
        {4, {P::Question4, P::Question4a}},
        {5, {P::Question4, P::Question4a, P::Question4b}},
        {7, {P::Question4, P::Question4a, P::Question4b, P::Question4c}},
        {8, {P::Question4, P::Question4a, P::Question4b, P::Question4c}},
        {9, {P::Question4, P::Question4a, P::Question4b, P::Question4c, P::Question4d}},
        {10, {P::Question4, P::Question4a, P::Question4b, P::Question4c, P::Question4d}},
    };
    for (const auto& c : cases) {
        std::vector<P> forward = c.pages;
        forward.push_back(P::Question5);
        EXPECT_EQ(forwardRoad(c.products), forward) << c.products << " products";

        std::vector<P> backward{P::Question5};
        backward.insert(backward.end(), c.pages.rbegin(), c.pages.rend());
        backward.push_back(P::Question3a);
        EXPECT_EQ(backwardRoad(c.products), backward) << c.products << " products";

        // Question4 is not passed to productPageInUse here; only the pages after it are.
        for (P page : {P::Question4a, P::Question4b, P::Question4c, P::Question4d}) {
            const bool listed = std::find(c.pages.begin(), c.pages.end(), page) != c.pages.end();
            EXPECT_EQ(productPageInUse(page, c.products), listed) << c.products << " products";
        }
    }
}

// Two products a page: the pages in use, and the one page whose second product the count leaves
// out (an odd count ends at a page's first product).
TEST(PageCatalogue, TwoProductsAPageDecideThePagesInUseAndAMissingSecondProduct)
{
    // Zero products still use one page, and an odd count leaves the last page without its second
    // product: 7 products use four pages, and Question4c lacks its second.
    const struct {
        Integer products;
        int pagesInUse;
        P pageWithoutSecond;  // None: every page in use shows both products
    } cases[] = {
        {0, 1, P::None},  {1, 1, P::Question4},  {2, 1, P::None},        {3, 2, P::Question4a},
        {4, 2, P::None},  {7, 4, P::Question4c}, {9, 5, P::Question4d},  {10, 5, P::None},
    };
    const P productPages[] = {P::Question4, P::Question4a, P::Question4b, P::Question4c, P::Question4d};
    for (const auto& c : cases) {
        EXPECT_EQ(productPagesInUse(c.products), c.pagesInUse) << c.products << " products";
        for (const P page : productPages)
            EXPECT_EQ(secondProductMissing(page, c.products), page == c.pageWithoutSecond)
                << c.products << " products, page " << catalogueEntry(page).shortName;
    }
    // productPageIndex numbers the product pages from 0 in catalogue order and returns -1 for any
    // other page, including None.
    for (int k = 0; k < kProductPages; ++k)
        EXPECT_EQ(productPageIndex(productPages[k]), k);
    for (const P page : {P::Question3a, P::Question5, P::None, P::Conclusion})
        EXPECT_EQ(productPageIndex(page), -1) << static_cast<int>(page);
}

TEST(PageCatalogue, EveryOtherPageLinksToItsCatalogueNeighbours)
{
    const auto pages = pageCatalogue();
    // From index 10 on, with 10 products, so that every product page is in use, each page links to
    // its direct neighbours in both directions.
    for (std::size_t i = 10; i + 1 < pages.size(); ++i) {
        EXPECT_EQ(nextPage(pages[i].page, 10), pages[i + 1].page);
        EXPECT_EQ(previousPage(pages[i + 1].page, 10), pages[i].page);
    }
    EXPECT_EQ(nextPage(P::Question1, 1), P::Question2);
    // Question1 has nothing before it, so Back gives None.
    EXPECT_EQ(previousPage(P::Question1, 1), P::None);
    EXPECT_EQ(nextPage(P::Question3a, 1), P::Question4);
}

TEST(PageCatalogue, PagesOutsideTheCatalogue)
{
    // The three forms outside the catalogue keep their own string bases. Conclusion is in the
    // catalogue but does not count as a question.
    const auto outside = outsidePages();
    ASSERT_EQ(outside.size(), 3u);
    EXPECT_EQ(outside[0].formName, "frmSplashWizard");
    EXPECT_EQ(outside[0].stringBase, 4750);
    EXPECT_EQ(outside[1].formName, "frmListofQuestion");
    EXPECT_EQ(outside[1].stringBase, 4800);
    EXPECT_EQ(outside[2].formName, "frmEnd");
    EXPECT_EQ(outside[2].stringBase, 4900);
    EXPECT_FALSE(isQuestion(P::Conclusion));
}

} // namespace
