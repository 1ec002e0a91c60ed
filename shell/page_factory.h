#pragma once
// Builds the page object for a page of the wizard.
#include "core/page_id.h"

#include <memory>

namespace pages {
class PageHost;
class WizardPage;
}

namespace shell {

// A new page, built from its design; throws core::RuntimeError when it cannot be built.
std::unique_ptr<pages::WizardPage> createPage(core::PageId page, pages::PageHost& host);

} // namespace shell
