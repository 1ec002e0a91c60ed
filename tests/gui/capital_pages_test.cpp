// Questions 10 and 11: amounts validated and coloured on leaving, the totals on screen and kept
// in the session, the example view, and what damaged answer files and missing data files do.
#include "pages/capital_page.h"
#include "pages/field_colours.h"
#include "question_pages_fixture.h"
#include "user_message_texts.h"

#include <QTimer>

using core::PageId;
namespace fs = std::filesystem;

namespace {

// The same message is expected for an amount above 5,000,000 and for one below -5,000,000, while
// the Bounds case below shows that exactly 5,000,000 and -5,000,000 are accepted.
const QString kRange = QStringLiteral("Please enter a value greater than -$5,000,000 and less than $5,000,000");

// Helpers read the result label, the text colour of one element of the Text1 control array, and
// the texts of every Text1 element in array order.
class CapitalPages : public QuestionPagesTest {
protected:
    QString result() const { return text("txtResult"); }
    QColor colourOf(int index) const { return control("Text1", index)->foreColor(); }
    QStringList fieldTexts() const
    {
        QStringList texts;
        // The array order is the field order, so comparing against a QStringList checks both the
        // texts and their positions: names at 0 to 2, then amounts.
        for (const platform::Control* field : page().form().array(QStringLiteral("Text1")))
            texts << field->text();
        return texts;
    }
};

struct TotalCase {
    const char* name;
    // These go into Text1 elements 3, 4 and 5, which are the amount fields of Question 10;
    // elements 0 to 2 hold the source names.
    std::vector<QString> typed;     // into the three amounts of Question 10, in order
    std::vector<QString> shown;     // what the amounts show after leaving them
    QString total;
    // One flag for each entry of shown: true expects the negative text colour, false the ordinary
    // answer colour.
    std::vector<bool> red;
};

class Question10Totals : public CapitalPages, public ::testing::WithParamInterface<TotalCase> {};

// The check loop runs over shown, which may be longer than typed, so an amount the user never
// touched is expected to show $0.
TEST_P(Question10Totals, FollowTheAmountsAsTheyAreLeft)
{
    const TotalCase& c = GetParam();
    openPage(PageId::Question10);
    for (std::size_t k = 0; k < c.typed.size(); ++k)
        typeAndLeave("Text1", 3 + static_cast<int>(k), c.typed[k]);
    for (std::size_t k = 0; k < c.shown.size(); ++k) {
        EXPECT_EQ(text("Text1", 3 + static_cast<int>(k)), c.shown[k]) << k;
        EXPECT_EQ(colourOf(3 + static_cast<int>(k)), c.red[k] ? pages::negativeTextColour() : pages::answerTextColour()) << k;
    }
    EXPECT_EQ(result(), c.total);
    EXPECT_EQ(core::state().gsTotalAmount, c.total.toStdString());
}

// In Positive, 15000.4 is shown as $15,000, so the total is 75,000 + 40,000 + 15,000 = $130,000.
// In NegativeTotal, 100 - 5,000 gives -$4,900, yet the total label keeps the normal colour,
// because only amount fields are coloured.
INSTANTIATE_TEST_SUITE_P(
    Cases, Question10Totals,
    ::testing::Values(
        TotalCase{"Positive", {"75000", "$40,000", "15000.4"}, {"$75,000", "$40,000", "$15,000"}, "$130,000", {false, false, false}},
        TotalCase{"NegativeLowersTheTotal", {"1200", "-500", "300"}, {"$1,200", "-$500", "$300"}, "$1,000", {false, true, false}},
        TotalCase{"NegativeTotal", {"100", "-$5,000"}, {"$100", "-$5,000", "$0"}, "-$4,900", {false, true, false}},
        TotalCase{"Bounds", {"5000000", "-5000000", "0"}, {"$5,000,000", "-$5,000,000", "$0"}, "$0", {false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CapitalPages, RejectedAmountShowsItsMessageOnceTakesItsSafeValueAndKeepsTheFocus)
{
    openPage(PageId::Question10);
    // A valid first amount sets a known total, so each rejection can be shown to leave it at
    // $2,500.
    typeAndLeave("Text1", 3, QStringLiteral("2500"));
    ASSERT_EQ(result(), QStringLiteral("$2,500"));

    const struct {
        QString typed;
        QString message;
    } rejected[] = {{QStringLiteral("abc"), message_text::kEnterCorrectValue}, {QStringLiteral("5000001"), kRange},
                    {QStringLiteral("-6,000,000"), kRange}};
    for (const auto& r : rejected) {
        // A fresh ScriptedDialogs for each rejected input, so the message count is that input's
        // alone and must be exactly one.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(r.message);
        typeAndLeave("Text1", 4, r.typed);
        EXPECT_EQ(dialogs.messages().size(), 1u) << r.typed.toStdString();
        EXPECT_EQ(dialogs.messages().front().icon, platform::MessageIcon::Critical);
        // After a rejection the field is reset to $0 and keeps the focus, so the user cannot move
        // on with the bad amount.
        EXPECT_EQ(text("Text1", 4), QStringLiteral("$0"));
        EXPECT_EQ(focused(), control("Text1", 4)) << r.typed.toStdString();
        // The rejected value does not count; the kept total is the last valid one.
        EXPECT_EQ(result(), QStringLiteral("$2,500"));
        EXPECT_EQ(core::state().gsTotalAmount, "$2,500");
    }
}

// The real message box takes the focus from the page and gives it back when it closes; neither
// may validate the field a second time, whether it was left with Tab or the view was switched.
class RealMessageBoxes : public CapitalPages, public ::testing::WithParamInterface<bool> {
protected:
    // The dialog provider is set to null so the page opens real modal boxes. The previous provider
    // is kept first so TearDown can restore it.
    void SetUp() override
    {
        CapitalPages::SetUp();
        previous_ = platform::dialogProvider();
        platform::setDialogProvider(nullptr);
        // Every 20 ms the timer closes whatever modal widget is active and counts it, so a second
        // box opened by a repeated validation would show up in boxes.
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxes;
                box->close();
            }
        });
        closer_.start(20);
    }
    void TearDown() override
    {
        // The timer is stopped before the provider is restored, so no box is closed or counted
        // once the test is over.
        closer_.stop();
        platform::setDialogProvider(previous_);
        CapitalPages::TearDown();
    }

    int boxes = 0;

private:
    QTimer closer_;
    platform::DialogProvider* previous_ = nullptr;
};

TEST_P(RealMessageBoxes, RejectAnInvalidAmountOnce)
{
    // true leaves the field by switching to the example view; false leaves it with Tab.
    const bool switchingViews = GetParam();
    openPage(PageId::Question10);
    control("Text1", 3)->setFocus();
    settle();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    if (switchingViews)
        clickExample();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // 300 ms gives the 20 ms timer many chances to catch any second box. The final check shows
    // that a rejected amount also keeps the page out of the example view.
    QTest::qWait(300);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(text("Text1", 3), QStringLiteral("$0"));
    EXPECT_TRUE(control("Text1", 3)->hasFocus());
    EXPECT_FALSE(page().mbExample());
}

INSTANTIATE_TEST_SUITE_P(Cases, RealMessageBoxes, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SwitchingViews" : "LeavingWithTab"); });

TEST_F(CapitalPages, LeavingANameChangesNeitherTheNameNorTheTotal)
{
    for (PageId id : {PageId::Question10, PageId::Question11}) {
        openPage(id);
        // Question 11's amounts start at Text1 element 7, Question 10's at element 3.
        const int firstAmount = id == PageId::Question10 ? 3 : 7;
        typeAndLeave("Text1", firstAmount, QStringLiteral("900"));
        control("Text1", 0)->setFocus();
        settle();
        // Both session totals are overwritten after the valid amount. If leaving the name field
        // recomputed any total, one of them would no longer read $1.
        core::state().gsTotalAmount = core::state().gsTotalCost = "$1";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Loan = 5% over prime"));
        key(Qt::Key_Tab);
        EXPECT_EQ(text("Text1", 0), QStringLiteral("Loan = 5% over prime"));
        EXPECT_EQ(result(), QStringLiteral("$900"));
        EXPECT_EQ(core::state().gsTotalAmount, "$1");
        EXPECT_EQ(core::state().gsTotalCost, "$1");
    }
}

TEST_F(CapitalPages, Question11KeepsItsTotalInGsTotalCost)
{
    openPage(PageId::Question11);
    // The total is 45,000 + 38,000 - 3,000 = $80,000. It goes to gsTotalCost only, and
    // gsTotalAmount is expected at $0.
    const QString typed[] = {QStringLiteral("45000"), QStringLiteral("38000"), QStringLiteral("-3000")};
    for (int k = 0; k < 3; ++k)
        typeAndLeave("Text1", 7 + k, typed[k]);
    EXPECT_EQ(result(), QStringLiteral("$80,000"));
    EXPECT_EQ(core::state().gsTotalCost, "$80,000");
    EXPECT_EQ(core::state().gsTotalAmount, "$0");
    EXPECT_EQ(colourOf(9), pages::negativeTextColour());
}

TEST_F(CapitalPages, LoadShowsTheKeptTotalNotOneRecomputedFromTheRestoredAmounts)
{
    // The saved amounts add up to 10,000 - 2,000 + 500 = 8,500, but the label is expected to show
    // $0, the total kept in the session, until an amount is left again.
    core::writeAnswerFile(pageFile(PageId::Question10), "Question 10 of 16",
                          {{"[FIELD10.1]\t", "Bank"}, {"[FIELD10.2]\t", "Owner"}, {"[FIELD10.3]\t", "Other"},
                           {"[FIELD10.4]\t", "$10,000"}, {"[FIELD10.5]\t", "-$2,000"}, {"[FIELD10.6]\t", "$500"}});
    openPage(PageId::Question10);
    EXPECT_EQ(fieldTexts(), QStringList({"Bank", "Owner", "Other", "$10,000", "-$2,000", "$500"}));
    EXPECT_EQ(result(), QStringLiteral("$0"));
    EXPECT_EQ(colourOf(4), pages::negativeTextColour());
    EXPECT_EQ(colourOf(3), pages::answerTextColour());
    // Leaving element 5 recomputes from every amount: 10,000 - 2,000 + 1,500 = $9,500.
    typeAndLeave("Text1", 5, QStringLiteral("1500"));
    EXPECT_EQ(result(), QStringLiteral("$9,500"));
}

TEST_F(CapitalPages, SavesTheCaptionAndEveryFieldUnderItsLinkFileKey)
{
    openPage(PageId::Question10);
    typeAndLeave("Text1", 0, QStringLiteral("SBA loan"));
    typeAndLeave("Text1", 3, QStringLiteral("-1234.5"));
    press("cmdNext");
    // The untouched names 2 and 3 are saved with their default texts, and -1234.5 is rounded to
    // -$1,235.
    EXPECT_EQ(fileOf(PageId::Question10), crlf({"[Question 10 of 16]", "[FIELD10.1]\t=SBA loan", "[FIELD10.2]\t=Owner Investment",
                                                 "[FIELD10.3]\t=Other", "[FIELD10.4]\t=-$1,235", "[FIELD10.5]\t=$0",
                                                 "[FIELD10.6]\t=$0"}));
}

TEST_F(CapitalPages, ExampleViewShowsTheExampleTotalAndBackTheUsersWithoutChangingTheKeptTotal)
{
    openPage(PageId::Question11);
    typeAndLeave("Text1", 7, QStringLiteral("1000"));
    typeAndLeave("Text1", 8, QStringLiteral("-250"));
    control("Text1", 0)->setFocus();
    settle();
    // Set after the focus has moved to a name field, so a later change to $42 could only come from
    // entering or leaving the example view; the test expects none.
    core::state().gsTotalCost = "$42";
    const QStringList own = fieldTexts();

    clickExample();
    EXPECT_TRUE(page().mbExample());
    EXPECT_EQ(text("Text1", 0), QStringLiteral("Store renovation"));
    EXPECT_EQ(result(), QStringLiteral("$130,000"));
    for (const platform::Control* field : page().form().array(QStringLiteral("Text1"))) {
        EXPECT_TRUE(field->locked());
        EXPECT_EQ(field->foreColor(), pages::exampleTextColour());
        EXPECT_EQ(field->backColor(), pages::exampleBackgroundColour());
    }

    clickExample();
    EXPECT_FALSE(page().mbExample());
    EXPECT_EQ(fieldTexts(), own);
    // On return the label is recomputed from the user's amounts, 1,000 - 250 = $750, while
    // gsTotalCost is left at $42.
    EXPECT_EQ(result(), QStringLiteral("$750"));
    EXPECT_EQ(colourOf(8), pages::negativeTextColour());
    EXPECT_EQ(colourOf(7), pages::answerTextColour());
    EXPECT_FALSE(control("Text1", 7)->locked());
    EXPECT_EQ(core::state().gsTotalCost, "$42");
}

TEST_F(CapitalPages, ExampleFollowsTheWording)
{
    // With gbNewBusiness set, the question wording and the example answers differ: the example
    // total is $105,000 here, against $130,000 on Question 11.
    core::state().gbNewBusiness = core::kTrue;
    openPage(PageId::Question10);
    EXPECT_EQ(text("Label2"), QStringLiteral("What will be the Sources and Amount of required Capital for this business?"));
    clickExample();
    EXPECT_EQ(text("Text1", 0), QStringLiteral("Bank loan (SBA guaranteed)"));
    EXPECT_EQ(result(), QStringLiteral("$105,000"));
}

TEST_F(CapitalPages, ValidAmountInTheFocusedFieldCountsBeforeTheExampleShows)
{
    openPage(PageId::Question10);
    control("Text1", 3)->setFocus();
    settle();
    // The amount is typed but never left. Clicking Example must still validate it, set the total
    // and write it to the answer file before the example shows.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8000"));
    clickExample();
    EXPECT_TRUE(page().mbExample());
    EXPECT_EQ(core::state().gsTotalAmount, "$8,000");
    EXPECT_NE(fileOf(PageId::Question10).find("[FIELD10.4]\t=$8,000\r\n"), std::string::npos);
}

TEST_F(CapitalPages, MissingExampleFileLeavesTheFieldsAsTheyWere)
{
    // Without the example file the view still switches and locks the fields, but keeps the user's
    // texts and reports no fatal error.
    fs::remove(folder.file("Template/Examples/e-exq10.txt"));
    openPage(PageId::Question10);
    typeAndLeave("Text1", 3, QStringLiteral("700"));
    const QStringList own = fieldTexts();
    clickExample();
    EXPECT_TRUE(page().mbExample());
    EXPECT_EQ(fieldTexts(), own);
    EXPECT_TRUE(control("Text1", 3)->locked());
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

TEST_F(CapitalPages, AnswerFileWithExtraLinesOrTextsInAmountFieldsOpensAndCountsThemAsZero)
{
    // Values are read in order whatever their keys, and only the first six are used. A text in an
    // amount field counts as zero, so the total is 1,000 + 0 - 3 = $997, computed when the example
    // view is left.
    writeBytes(pageFile(PageId::Question10),
               crlf({"[Question 10 of 16]", "a=Bank", "b=Owner", "c=Other", "d=$1,000", "e=twelve", "f=-$3",
                     "g=$9,999", "h=$1"}));
    openPage(PageId::Question10);
    EXPECT_EQ(fieldTexts(), QStringList({"Bank", "Owner", "Other", "$1,000", "twelve", "-$3"}));
    clickExample();
    clickExample();
    EXPECT_EQ(result(), QStringLiteral("$997"));
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

} // namespace
