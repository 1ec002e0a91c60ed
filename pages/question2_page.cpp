#include "pages/question2_page.h"

namespace pages {

namespace {

// In the order of their tags [FIELD2.1] to [FIELD2.8], which is the order of the answer file.
constexpr const char* kTextBoxes[] = {"txtDateSubmit", "txtWhormSubmit", "txtName",    "txtAdress",
                                      "txtCity",       "txtState",       "txtZipcode", "txtTelephon"};

} // namespace

Question2Page::Question2Page(PageHost& host) : TaggedAnswersPage(core::PageId::Question2, host) {}

void Question2Page::buildFields()
{
    int index = 0;
    for (const char* name : kTextBoxes)
        addField(form().find(QString::fromLatin1(name)), index++, FieldBehaviour{.validate = false});
}

} // namespace pages
