#pragma once
// The fixed list of the 30 question pages in their order, with the three pages outside it.
#include "core/page_id.h"
#include "core/vb_types.h"

#include <span>
#include <string_view>

namespace core {

struct CatalogueEntry {
    PageId page;
    std::string_view formName;     // "frmQuestion10"
    std::string_view shortName;    // "Question 10", as the List of Questions names it
    int stringBase;                // caption string in the existing-business wording; + 50 new
    int blockLength;               // number of strings from the base on, in each wording
    std::string_view fileStem;     // "q10"
    PageId back;                   // as listed; Question 5 and the product pages are computed
    PageId next;
};

// The 30 question pages, catalogue index 1 at position 0.
std::span<const CatalogueEntry> pageCatalogue();

// The entry of a question page (index 1..30).
const CatalogueEntry& catalogueEntry(PageId question);

// The page's stem in its field tags, in the link files and the answers form: the file stem
// without its "q" ("12a" in "[FIELD12a.3]").
std::string_view fieldTagStem(PageId question);

// Form name and caption string of the pages outside the catalogue.
struct OutsidePage {
    PageId page;
    std::string_view formName;
    int stringBase;
};
std::span<const OutsidePage> outsidePages();

// The kProductPages product sales pages, Questions 4 to 4d, hold two products each: product
// page k (Question 4 is 0) shows products 2k + 1 and 2k + 2. Question 4 is always in use; each
// later page is in use once the number of products reaches its first product.
inline constexpr int kProductsPerPage = 2;

// The position of a product sales page among them (0 for Question 4); -1 for any other page.
int productPageIndex(PageId page);

// The product sales page at a position (0 for Question 4 .. 4 for Question 4d).
PageId productPageAt(int index);

// How many product sales pages, from Question 4 on, this number of products puts in use (1..5).
int productPagesInUse(Integer nbProduct);

// Whether a product sales page is part of the sequence for this number of products (any other
// page always is).
bool productPageInUse(PageId question, Integer nbProduct);

// Whether the number of products ends at the first product of a product sales page, so that
// the page's second product does not exist.
bool secondProductMissing(PageId productPage, Integer nbProduct);

// The page Back and Next lead to from a question page, with the product-page skips that the
// number of products decides.
PageId previousPage(PageId question, Integer nbProduct);
PageId nextPage(PageId question, Integer nbProduct);

} // namespace core
