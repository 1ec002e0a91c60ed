// The example view on the pages that check the focused field first: a value the field's rule
// rejects keeps the answers view, whether the example panel is clicked or the View menu
// chosen, so that nothing unchecked is saved on the way to the example.
#include "question_pages_fixture.h"
#include "user_message_texts.h"

using core::PageId;

namespace {

struct RejectedCase {
    const char* name;
    PageId page;
    const char* field;
    int index;
    const char* typed;
    bool viaMenu;       // View > Example instead of a click on the example panel
};

class ExampleView : public QuestionPagesTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(ExampleView, ARejectedValueInTheFocusedFieldKeepsTheAnswersViewAndSavesNothing)
{
    const RejectedCase& c = GetParam();
    setPlan({.newBusiness = true});
    openPage(c.page);
    platform::Control* field = control(c.field, c.index);
    field->setFocus();
    settle();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kEnterCorrectValue);
        if (c.viaMenu)
            menu("mnuViewExample");
        else
            clickExample();
    }
    EXPECT_FALSE(page().mbExample());
    EXPECT_FALSE(control("sspExample")->pressed());
    EXPECT_EQ(field->text(), QStringLiteral("$0")) << "the field's safe value";
    EXPECT_EQ(focused(), field) << "the focus comes back";
    EXPECT_FALSE(field->locked());
    EXPECT_FALSE(answerFileExists(c.page)) << "nothing unchecked is saved";
}

INSTANTIATE_TEST_SUITE_P(
    Families, ExampleView,
    ::testing::Values(RejectedCase{"ProductSales", PageId::Question4, "txtYear1", 9, "1,2,x", false},
                      RejectedCase{"Advertising", PageId::Question9, "txtYear1", 13, "ten", false},
                      RejectedCase{"Capital", PageId::Question10, "Text1", 4, "lots", false},
                      RejectedCase{"BalanceSheetByMenu", PageId::Question13, "txtYear1", 4, "12x", true},
                      RejectedCase{"CashFlowByMenu", PageId::Question15b, "txtYear1", 3, "12x", true},
                      RejectedCase{"Inventory", PageId::Question15e, "txtYear1", 2, "12x", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
