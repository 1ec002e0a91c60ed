/*
 * Checks how LoadFormStrings replaces numbered design texts with wording picked by the session's
 * new-business flag, on a test page and on the frame's menus. Each test runs once per value of the
 * bool parameter: SetUp resets the session and sets gbNewBusiness from it, and TearDown resets it
 * again so the flag does not leak into later tests. A page or menu form is built from its design
 * name, retitled, then its controls' texts are compared with the table.
 */
#include "core/session_state.h"
#include "platform/load_form_strings.h"
#include "platform/menu_form.h"
#include "platform/page.h"

#include <QMenuBar>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One row per control of the test page: its expected caption in each wording.
struct Expected {
    const char* control;
    const char* existing;      // text after retitling for an existing business
    const char* newBusiness;   // and for a new business
};

// Labels, text boxes and options follow the wording; buttons and panel tool tips never do;
// frames, check boxes, combo boxes, literal texts and unknown numbers keep their design text.
const Expected kControls[] = {
    {"lblQuestion", "What are the Sources and Amount of required Capital for this business?",
     "What will be the Sources and Amount of required Capital for this business?"},
    {"txtName", "How many products and/or services does this business have?",
     "How many products and/or services will this business have?"},
    {"optYear", "What is the current year of this business?", "What will be the first year of this business? "},
    {"cmdButton", "What are the Sources and Amount of required Capital for this business?",
     "What are the Sources and Amount of required Capital for this business?"},
    {"fraFrame", "1001", "1001"},
    {"chkCheck", "1001", "1001"},
    {"lblLiteral", "Name:", "Name:"},
    {"lblMissing", "4999", "4999"},
    {"txtSpaced", "Business Loan", "Business Loan"},
};

class LoadFormStringsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        core::resetSessionState();
        core::state().gbNewBusiness = core::toBoolean(GetParam());
    }
    void TearDown() override { core::resetSessionState(); }
};

TEST_P(LoadFormStringsTest, ReplacesNumbersByControlKind)
{
    const bool newBusiness = GetParam();
    // The page caption becomes "Question 10 of 16" in both wordings.
    auto page = Page::fromDesign(QStringLiteral("testRetitling"));
    LoadFormStrings(*page);

    EXPECT_EQ(page->caption(), QStringLiteral("Question 10 of 16"));
    for (const Expected& e : kControls) {
        Control* control = page->find(QString::fromLatin1(e.control));
        ASSERT_NE(control, nullptr) << e.control;
        EXPECT_EQ(control->caption(), QString::fromUtf8(newBusiness ? e.newBusiness : e.existing)) << e.control;
    }
    // The panel's tool tip keeps the existing-business wording even when the flag is set.
    EXPECT_EQ(page->find(QStringLiteral("sspPanel"))->toolTip(),
              QStringLiteral("What are the Sources and Amount of required Capital for this business?"));
    // Selecting the first list entry shows its text: the combo's entries keep the design number.
    Control* combo = page->find(QStringLiteral("cboCombo"));
    combo->setListIndex(0);
    EXPECT_EQ(combo->text(), QStringLiteral("1001"));
}

// Menu captions are checked once per parameter against a single expected text, so both wordings
// must give the same result.
TEST_P(LoadFormStringsTest, MenuItemsNeverTakeTheNewBusinessWording)
{
    QMenuBar bar;
    auto menus = MenuForm::fromDesign(QStringLiteral("MDIWizard"), &bar);
    LoadFormStrings(*menus);
    EXPECT_EQ(menus->find(QStringLiteral("mnuFiles"))->caption(), QStringLiteral("&File"));
    EXPECT_EQ(menus->find(QStringLiteral("mnuPrefAuto"))->caption(), QStringLiteral("&Auto check questions"));
    EXPECT_EQ(menus->find(QStringLiteral("mnuHelpAbout"))->caption(), QStringLiteral("&About Quorvex Suite..."));
}

// The cases are named ExistingBusiness and NewBusiness after the parameter.
INSTANTIATE_TEST_SUITE_P(BothWordings, LoadFormStringsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NewBusiness" : "ExistingBusiness"; });

} // namespace
