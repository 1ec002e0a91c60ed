#pragma once
// Builds the page object for a page of the wizard.
#include "core/page_id.h"

#include <memory>

namespace pages {
class PageHost;
class WizardPage;
}

namespace shell {

// A new page of the family the page table gives it, built from its design; throws
// core::RuntimeError for a page the table does not list, or when the design cannot be built.
std::unique_ptr<pages::WizardPage> createPage(core::PageId page, pages::PageHost& host);

} // namespace shell
