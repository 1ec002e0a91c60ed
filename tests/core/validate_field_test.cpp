#include "core/validation.h"

#include "core/link_file.h"
#include "core/session_state.h"
#include "core/user_messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using core::FieldRule;

struct Message {
    std::string text;
    core::MessageIcon icon;
    std::string title;
};

struct Case {
    FieldRule rule;
    std::string value;
    std::string result;
    bool ok;
    std::string message;  // empty: no message
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << '"' << c.value << "\" with " << c.rule.Format << " [" << c.rule.MinValue << ", "
               << c.rule.MaxValue << ']';
}

// Records any message core shows, on a fresh session state.
class ValidateFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetSessionState();
        core::setMessageHandler([this](const std::string& text, core::MessageIcon icon, const std::string& title) {
            messages_.push_back({text, icon, title});
        });
    }
    void TearDown() override
    {
        core::setMessageHandler(nullptr);
        core::resetSessionState();
    }

    std::vector<Message> messages_;
};

class ValidateFieldCases : public ValidateFieldTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ValidateFieldCases, ChecksAndFormats)
{
    const Case& c = GetParam();
    const core::FieldCheck check = core::checkField(c.value, c.rule);
    EXPECT_EQ(check.text, c.result);
    EXPECT_EQ(check.ok, c.ok);
    EXPECT_EQ(check.message, c.message);
}

// The check hands its message back for the page to show: it shows nothing itself, and it goes
// by the rule it is given, neither reading nor changing the page's rule table.
TEST_P(ValidateFieldCases, ShowsNothingAndLeavesTheRuleTableAlone)
{
    const Case& c = GetParam();
    const std::vector<FieldRule> table{FieldRule{"#", "", ""}, FieldRule{"0%", "0", "1"}, FieldRule{"?", "", ""}};
    core::state().gaFieldRule = table;
    EXPECT_EQ(core::checkField(c.value, c.rule).text, c.result);
    EXPECT_TRUE(messages_.empty()) << messages_.front().text;
    ASSERT_EQ(core::state().gaFieldRule.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(core::state().gaFieldRule[i].Format, table[i].Format) << i;
}

const FieldRule kAmount{"$#,#0;-$#,#0", "100", "5000"};
const FieldRule kSignedAmount{"$#,#0;-$#,#0", "-1000", "1000"};
const FieldRule kPercent{"0%", "0", "100"};
const FieldRule kSignedPercent{"0%", "-50", "50"};
const std::string kIncorrect = "Enter a correct value";
const std::string kAmountRange = "Please enter a value greater than $100 and less than $5,000";
const std::string kSignedAmountRange = "Please enter a value greater than -$1,000 and less than $1,000";
const std::string kPercentRange = "Please enter a value greater than 0% and less than 100%";
const std::string kSignedPercentRange = "Please enter a value greater than -50% and less than 50%";

INSTANTIATE_TEST_SUITE_P(
    Amounts, ValidateFieldCases,
    ::testing::Values(
        // Typed with or without "$" and separators: the same display.
        Case{kAmount, "1200", "$1,200", true, ""}, Case{kAmount, "$1200", "$1,200", true, ""},
        Case{kAmount, "1,200", "$1,200", true, ""}, Case{kAmount, "$1,200", "$1,200", true, ""},
        Case{kAmount, " 1200 ", "$1,200", true, ""}, Case{kAmount, "1.2e3", "$1,200", true, ""},
        // Cents are rounded, half away from zero, and the rounded amount is what is compared.
        Case{kAmount, "1200.49", "$1,200", true, ""}, Case{kAmount, "1199.50", "$1,200", true, ""},
        Case{kAmount, "99.5", "$100", true, ""}, Case{kAmount, "99.49", "$0", false, kAmountRange},
        Case{kAmount, "5000.49", "$5,000", true, ""}, Case{kAmount, "5000.5", "$0", false, kAmountRange},
        // Both bounds inclusive.
        Case{kAmount, "100", "$100", true, ""}, Case{kAmount, "5000", "$5,000", true, ""},
        Case{kAmount, "99", "$0", false, kAmountRange}, Case{kAmount, "5001", "$0", false, kAmountRange},
        // Empty and exactly "$0" pass without a range check; a typed zero does not.
        Case{kAmount, "", "$0", true, ""}, Case{kAmount, "$0", "$0", true, ""},
        Case{kAmount, "0", "$0", false, kAmountRange}, Case{kAmount, "$0.00", "$0", false, kAmountRange},
        // Not a number.
        Case{kAmount, "abc", "$0", false, kIncorrect}, Case{kAmount, "12%", "$0", false, kIncorrect},
        Case{kAmount, "1,2", "$0", false, kIncorrect}, Case{kAmount, "$", "$0", false, kIncorrect},
        // Too large for currency: the range message.
        Case{kAmount, "1e300", "$0", false, kAmountRange}));

INSTANTIATE_TEST_SUITE_P(
    NegativeAmounts, ValidateFieldCases,
    ::testing::Values(
        Case{kSignedAmount, "-500", "-$500", true, ""}, Case{kSignedAmount, "-$500", "-$500", true, ""},
        Case{kSignedAmount, "(500)", "-$500", true, ""}, Case{kSignedAmount, "-1,000", "-$1,000", true, ""},
        Case{kSignedAmount, "-1001", "$0", false, kSignedAmountRange},
        Case{kSignedAmount, "-0.4", "$0", true, ""},
        Case{FieldRule{"$#,#0;-$#,#0", "0", "1000"}, "-5", "$0", false,
             "Please enter a value greater than $0 and less than $1,000"}));

INSTANTIATE_TEST_SUITE_P(
    Percentages, ValidateFieldCases,
    ::testing::Values(
        // With or without "%": the same text.
        Case{kPercent, "50", "50%", true, ""}, Case{kPercent, "50%", "50%", true, ""},
        Case{kPercent, "007", "7%", true, ""}, Case{kPercent, "", "0%", true, ""},
        // Both bounds inclusive.
        Case{kPercent, "0", "0%", true, ""}, Case{kPercent, "100", "100%", true, ""},
        Case{kPercent, "100%", "100%", true, ""}, Case{kPercent, "101", "0%", false, kPercentRange},
        // Only digits, a leading "-" and a trailing "%".
        Case{kPercent, "12.5", "0%", false, kIncorrect}, Case{kPercent, "%", "0%", false, kIncorrect},
        Case{kPercent, "-", "0%", false, kIncorrect},
        // "-%" has the leading number 0: it is the percentage 0, checked against the range.
        Case{kPercent, "-%", "0%", true, ""},
        Case{FieldRule{"0%", "10%", "20%"}, "-%", "0%", false, "Please enter a value greater than 10% and less than 20%"},
        Case{kPercent, "5%5", "0%", false, kIncorrect}, Case{kPercent, "5-", "0%", false, kIncorrect},
        Case{kPercent, " 5", "0%", false, kIncorrect}, Case{kPercent, "5 ", "0%", false, kIncorrect},
        Case{kPercent, "a5", "0%", false, kIncorrect}, Case{kPercent, "+5", "0%", false, kIncorrect},
        // Negative percentages are checked against the minimum.
        Case{kPercent, "-5", "0%", false, kPercentRange}, Case{kSignedPercent, "-50", "-50%", true, ""},
        Case{kSignedPercent, "-50%", "-50%", true, ""}, Case{kSignedPercent, "-51%", "0%", false, kSignedPercentRange},
        Case{kSignedPercent, "51", "0%", false, kSignedPercentRange},
        // Bounds written with their "%" read the same.
        Case{FieldRule{"0%", "10%", "20%"}, "15", "15%", true, ""},
        // Beyond every number: out of range, not accepted.
        Case{kPercent, std::string(400, '9'), "0%", false, kPercentRange}));

INSTANTIATE_TEST_SUITE_P(
    NumbersAndText, ValidateFieldCases,
    ::testing::Values(
        // "#": must read as a number, kept as typed.
        Case{FieldRule{"#", "", ""}, "42", "42", true, ""}, Case{FieldRule{"#", "", ""}, "1,200", "1,200", true, ""},
        Case{FieldRule{"#", "", ""}, " 7.50 ", " 7.50 ", true, ""},
        Case{FieldRule{"#", "", ""}, "abc", "0", false, kIncorrect},
        Case{FieldRule{"#", "", ""}, "12abc", "0", false, kIncorrect},
        Case{FieldRule{"#", "", ""}, "", "0", false, kIncorrect},
        // "?" and "*": anything, unchanged.
        Case{FieldRule{"?", "1", "2"}, "anything at all", "anything at all", true, ""},
        Case{FieldRule{"?", "", ""}, "", "", true, ""}, Case{FieldRule{"*", "", ""}, "-$5", "-$5", true, ""},
        Case{FieldRule{"*", "", ""}, "", "", true, ""}));

TEST_F(ValidateFieldTest, FieldWithoutRuleKeepsItsText)
{
    core::state().gaFieldRule = {FieldRule{"#", "", ""}};
    for (const int index : {1, 7, -1}) {
        const core::FieldCheck check = core::checkField("Acme Bakery", core::storedFieldRule(index));
        EXPECT_EQ(check.text, "Acme Bakery") << index;
        EXPECT_TRUE(check.ok) << index;
        EXPECT_EQ(check.message, "") << index;
    }
}

TEST_F(ValidateFieldTest, UsesTheRuleOfTheGivenField)
{
    core::state().gaFieldRule = {FieldRule{"0%", "0", "100"}, FieldRule{"$#,#0;-$#,#0", "0", "10"}};
    EXPECT_EQ(core::checkField("5", core::storedFieldRule(0)).text, "5%");
    EXPECT_EQ(core::checkField("5", core::storedFieldRule(1)).text, "$5");
}

} // namespace
