/*
 * Registers a page of names and amounts and keeps their total: Text1 fields are added by index,
 * names first, then amounts. The total is summed from the amount fields and shown in txtResult; it
 * is stored in the session member the settings point to only when an amount field is accepted.
 */
#include "pages/capital_page.h"

#include "core/runtime_error.h"
#include "core/session_state.h"
#include "pages/amount_text.h"

#include <cstdint>

namespace pages {

CapitalPage::CapitalPage(core::PageId id, PageHost& host)
    : QuestionPage(id, host), settings_(capitalSettings(id))
{
}

void CapitalPage::buildFields()
{
    // Text1 holds 2 * rows controls; with 5 rows, indices 0-4 are names and 5-9 are amounts.
    for (int index = 0; index < 2 * settings_.rows; ++index) {
        platform::Control* field = form().find(QStringLiteral("Text1"), index);
        // A page lacking any Text1 index fails to build with SubscriptOutOfRange rather than
        // running with a field missing.
        if (!field)
            throw core::RuntimeError(core::ErrorNumber::SubscriptOutOfRange,
                                     "Text1(" + std::to_string(index) + ") is missing from the page");
        const bool amount = index >= settings_.rows;
        // Amounts are always validated and mark a text holding a minus sign; names are validated
        // only when the settings ask and are never marked.
        addField(field, index,
                 {amount || settings_.namesValidated, amount ? NegativeMark::Minus : NegativeMark::None});
    }
}

void CapitalPage::defineFields()
{
    applyLinkFile();
}

void CapitalPage::finishLoad()
{
    showTotal(core::state().*settings_.keptTotal);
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
    // keptTotal is a pointer to a SessionState member, so the same code keeps the total of either
    // page.
    core::state().*settings_.keptTotal = total;
}

std::string CapitalPage::totalOfAmounts() const
{
    // Not bounded like a grid's column sums: the total shows whatever the amounts add up to.
    std::int64_t total = 0;
    for (const AnswerField& field : fields())
        if (isAmount(field))
            total += amountOrZero(field.control->text().toStdString());
    return amountText(static_cast<double>(total));
}

void CapitalPage::showTotal(const std::string& total)
{
    if (platform::Control* result = form().find(QStringLiteral("txtResult")))
        result->setText(QString::fromStdString(total));
}

} // namespace pages
