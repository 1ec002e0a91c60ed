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

// Form name and caption string of the pages outside the catalogue.
struct OutsidePage {
    PageId page;
    std::string_view formName;
    int stringBase;
};
std::span<const OutsidePage> outsidePages();

// The page Back and Next lead to from a question page, with the product-page skips that the
// number of products decides (two products per product page).
PageId previousPage(PageId question, Integer nbProduct);
PageId nextPage(PageId question, Integer nbProduct);

// Whether a product sales page is part of the sequence for this number of products.
bool productPageInUse(PageId question, Integer nbProduct);

} // namespace core
