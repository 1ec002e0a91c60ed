#include "shell/page_factory.h"

#include "core/runtime_error.h"
#include "pages/capital_page.h"
#include "pages/question1_page.h"
#include "pages/question2_page.h"
#include "pages/question3_page.h"
#include "pages/question3a_page.h"
#include "pages/product_sales_page.h"
#include "pages/question_page.h"
#include "shell/conclusion_page.h"
#include "shell/introduction_page.h"
#include "shell/list_of_questions_page.h"

namespace shell {

std::unique_ptr<pages::WizardPage> createPage(core::PageId page, pages::PageHost& host)
{
    if (page == core::PageId::Introduction)
        return std::make_unique<IntroductionPage>(host);
    if (page == core::PageId::Conclusion)
        return std::make_unique<ConclusionPage>(host);
    if (page == core::PageId::Question1)
        return std::make_unique<pages::Question1Page>(host);
    if (page == core::PageId::Question2)
        return std::make_unique<pages::Question2Page>(host);
    if (page == core::PageId::Question3)
        return std::make_unique<pages::Question3Page>(host);
    if (page == core::PageId::Question3a)
        return std::make_unique<pages::Question3aPage>(host);
    if (page == core::PageId::ListOfQuestions)
        return std::make_unique<ListOfQuestionsPage>(host);
    if (page == core::PageId::Question10 || page == core::PageId::Question11)
        return std::make_unique<pages::CapitalPage>(page, host);
    if (page >= core::PageId::Question4 && page <= core::PageId::Question4d)
        return std::make_unique<pages::ProductSalesPage>(page, host);
    if (core::isQuestion(page))
        return std::make_unique<pages::QuestionPage>(page, host);
    throw core::RuntimeError(core::ErrorNumber::FileNotFound,
                             "The page " + std::to_string(static_cast<int>(page)) + " cannot be built");
}

} // namespace shell
