/*
 * Builds the page's widget tree from its named design; the default destructor releases it.
 */
#include "pages/wizard_page.h"

namespace pages {

WizardPage::WizardPage(core::PageId id, const QString& formName, PageHost& host)
    : id_(id), host_(host), form_(platform::Page::fromDesign(formName))
{
}

WizardPage::~WizardPage() = default;

} // namespace pages
