#include "pages/capital_page.h"

#include "core/runtime_error.h"
#include "pages/amount_text.h"

namespace pages {

CapitalPage::Layout CapitalPage::layoutOf(core::PageId id)
{
    if (id == core::PageId::Question10)
        return {3, false, &core::SessionState::gsTotalAmount};
    return {7, true, &core::SessionState::gsTotalCost};
}

CapitalPage::CapitalPage(core::PageId id, PageHost& host)
    : QuestionPage(id, host), layout_(layoutOf(id))
{
}

void CapitalPage::buildFields()
{
    for (int index = 0; index < 2 * layout_.rows; ++index) {
        platform::Control* field = form().find(QStringLiteral("Text1"), index);
        if (!field)
            throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                     "Text1(" + std::to_string(index) + ") is missing from the page");
        const bool amount = index >= layout_.rows;
        addField(field, index,
                 {amount || layout_.namesValidated, amount ? NegativeMark::Minus : NegativeMark::None});
    }
}

void CapitalPage::defineFields()
{
    applyLinkFile();
}

void CapitalPage::finishLoad()
{
    showTotal(core::state().*layout_.keptTotal);
}

void CapitalPage::viewSwitched()
{
    showTotal(totalOfAmounts());
}

void CapitalPage::fieldAccepted(AnswerField& field)
{
    if (!isAmount(field))
        return;
    const std::string total = totalOfAmounts();
    showTotal(total);
    core::state().*layout_.keptTotal = total;
}

std::string CapitalPage::totalOfAmounts() const
{
    double total = 0;
    for (const AnswerField& field : fields())
        if (isAmount(field))
            total += static_cast<double>(readAmount(field.control->text().toStdString()).value_or(0));
    return amountText(total);
}

void CapitalPage::showTotal(const std::string& total)
{
    if (platform::Control* result = form().find(QStringLiteral("txtResult")))
        result->setText(QString::fromStdString(total));
}

} // namespace pages
