// Questions 15 to 15d and 16: the rows and cells of each page for both kinds of business, the
// Beginning Cash Balance cell of the first column only, the value labels that show the cash
// sales and the advertising of earlier pages, the receipts of accounts receivable handed to the
// session at every save, the example view with its extra example file, and where Next leads.
#include "core/numbers.h"
#include "pages/field_colours.h"
#include "question_pages_fixture.h"

#include <array>

using core::PageId;

namespace {

class CashFlowPages : public QuestionPagesTest {
protected:

    // Types into a cell as the user does: the focus moved there, the text typed, Tab.
    void typeInto(int n, const QString& text) { typeAndLeave("txtYear1", n, text); }

    static std::array<core::Long, 12> receipts() { return core::state().galngAccountReceivable; }
};

// ---- What each page shows.

TEST_F(CashFlowPages, EachPageHasItsRowsCellsAndValueLabelsForBothKindsOfBusiness)
{
    struct Case {
        PageId page;
        bool newBusiness;
        int yearProjection;
        const char* caption;
        int rowNames;
        int cells;
        int labels;    // value labels: none on the pages without a figure of an earlier page
    };
    const Case cases[] = {
        {PageId::Question15, true, 3, "Question 15 of 16", 5, 5 + 11 * 4, 12},
        {PageId::Question15, false, 2, "Question 15 of 16", 5, 5 + 3 * 4, 4},
        {PageId::Question15a, true, 3, "Question 15a of 16", 6, 12 * 6, 12},
        {PageId::Question15a, false, 5, "Question 15a of 16", 6, 7 * 6, 7},
        {PageId::Question15b, true, 3, "Question 15b of 16", 7, 12 * 7, 0},
        {PageId::Question15c, false, 1, "Question 15c of 16", 7, 3 * 7, 0},
        {PageId::Question15d, true, 3, "Question 15d of 16", 0, 12 * 2, 0},
        {PageId::Question16, false, 4, "Question 16 of 16", 3, 6 * 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::string(c.newBusiness ? ", new business" : ", existing business"));
        setPlan({.newBusiness = c.newBusiness, .yearProjection = c.yearProjection, .startMonth = 1});
        openPage(c.page);
        EXPECT_EQ(page().form().caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(count("txtYear1"), c.cells);
        EXPECT_EQ(count("lblYear"), c.labels);
        EXPECT_EQ(count("lblTitle"), c.newBusiness ? 12 : c.yearProjection + 2);
        // The focus goes to the first row name; a page whose rows have fixed names gives it to
        // no control.
        EXPECT_EQ(focused(), c.rowNames > 0 ? control("txtProduct", 0) : nullptr);
        if (c.rowNames == 0) {
            key(Qt::Key_Tab);
            EXPECT_EQ(focused(), control("txtYear1", 0)) << "Tab enters the first cell";
        }
    }
}

TEST_F(CashFlowPages, RowNamesAndQuestionsAreThoseOfTheStringTableInEachWording)
{
    setPlan({.newBusiness = true, .startMonth = 1});
    openPage(PageId::Question15);
    EXPECT_EQ(text("Label2"), QStringLiteral("What will be the Receipts of this business during Year 1?"));
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Beginning Cash Balance "));
    EXPECT_EQ(text("Label4"), QStringLiteral("Cash Sales"));
    EXPECT_EQ(text("txtProduct", 4), QStringLiteral("Other"));
    EXPECT_EQ(text("lblTitle", 0), QStringLiteral("January\r\n2025"));

    setPlan({.newBusiness = false, .startMonth = 12, .currentYear = 2024});
    openPage(PageId::Question15a);
    EXPECT_EQ(text("Label2"), QStringLiteral("What are the Disbursements of this business?  (Continued)"));
    EXPECT_EQ(text("Label4"), QStringLiteral("Advertising"));
    EXPECT_EQ(text("txtProduct", 5), QStringLiteral("Insurance"));
    EXPECT_EQ(text("lblTitle", 0), QStringLiteral("Last Year\r\nDec - 2023"));

    openPage(PageId::Question16);
    EXPECT_EQ(text("txtProduct", 1), QStringLiteral("Capital Equipment Depreciation"));
    openPage(PageId::Question15d);
    EXPECT_EQ(text("Label5"), QStringLiteral("Interest Earned"));
}

// ---- Question 15: the Beginning Cash Balance and the Accounts Receivable.

TEST_F(CashFlowPages, TheBeginningCashBalanceIsAskedInTheFirstColumnOnly)
{
    setPlan({.newBusiness = true, .startMonth = 1});
    openPage(PageId::Question15);
    // Column 1 starts with its Accounts Receivable cell, in the row of cell 1.
    EXPECT_EQ(cell(5)->pixels().top(), cell(1)->pixels().top());
    EXPECT_EQ(cell(8)->pixels().top(), cell(4)->pixels().top());
    EXPECT_EQ(cell(48)->pixels().top(), cell(4)->pixels().top());
    EXPECT_LT(cell(0)->pixels().top(), control("lblYear", 0)->pixels().top());

    // Tab runs from the last row name into the Beginning Cash Balance, then down column 0
    // and into column 1's Accounts Receivable.
    control("txtProduct", 4)->setFocus();
    settle();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), cell(0));
    for (int n = 1; n <= 5; ++n) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), cell(n));
    }
    EXPECT_EQ(scrollValue(), 0);
    // The first cell of column 3 scrolls one column on.
    cell(12)->setFocus();
    settle();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), cell(13));
    EXPECT_EQ(scrollValue(), 10);
}

TEST_F(CashFlowPages, SavingKeepsTheAccountsReceivableOfEveryColumnForQuestion12)
{
    setPlan({.newBusiness = true, .startMonth = 1});
    openPage(PageId::Question15);
    typeInto(0, QStringLiteral("5000"));     // the Beginning Cash Balance is no receipt
    typeInto(1, QStringLiteral("1200"));     // column 0, Accounts Receivable
    typeInto(2, QStringLiteral("900"));      // column 0, Owner Investment
    typeInto(5, QStringLiteral("-300"));     // column 1, Accounts Receivable
    typeInto(45, QStringLiteral("2,500"));   // column 11
    EXPECT_EQ(text("txtYear1", 5), QStringLiteral("-$300"));
    EXPECT_EQ(cell(5)->foreColor(), pages::negativeTextColour());
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question15a);
    EXPECT_EQ(receipts(), (std::array<core::Long, 12>{1200, -300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2500}));
}

TEST_F(CashFlowPages, AnExistingBusinessKeepsTheReceiptsBeyondItsLastColumn)
{
    setPlan({.newBusiness = false, .yearProjection = 2, .startMonth = 12, .currentYear = 2024});
    core::state().galngAccountReceivable.fill(777);
    openPage(PageId::Question15);
    ASSERT_EQ(count("txtYear1"), 17);
    typeInto(1, QStringLiteral("1200"));
    typeInto(13, QStringLiteral("-300"));    // column 3, the last
    press("cmdBack");
    EXPECT_EQ(receipts(), (std::array<core::Long, 12>{1200, 0, 0, -300, 777, 777, 777, 777, 777, 777, 777, 777}));
}

TEST_F(CashFlowPages, TheAnswerFileHoldsTheCaptionTheRowNamesAndThenTheCellsBeginningCashFirst)
{
    setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12, .currentYear = 2024});
    openPage(PageId::Question15);
    typeAndLeave("txtProduct", 4, QStringLiteral("Sale of old van"));
    typeInto(0, QStringLiteral("48300"));
    typeInto(12, QStringLiteral("4100"));
    press("cmdNext");
    std::vector<std::string> lines = {"[Question 15 of 16]",
                                      "[FIELD15.1]\t=Beginning Cash Balance ",
                                      "[FIELD15.2]\t=Accounts Receivable",
                                      "[FIELD15.3]\t=Owner Investment",
                                      "[FIELD15.4]\t=Loan Proceeds",
                                      "[FIELD15.5]\t=Sale of old van",
                                      "[FIELD15.6]\t=$48,300"};
    for (int n = 1; n < 13; ++n)
        lines.push_back("[FIELD15." + std::to_string(6 + n) + "]\t=" + (n == 12 ? "$4,100" : "$0"));
    EXPECT_EQ(fileOf(PageId::Question15), crlf(lines));

    // Opened again, the page shows what it saved.
    openPage(PageId::Question15);
    EXPECT_EQ(text("txtProduct", 4), QStringLiteral("Sale of old van"));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$48,300"));
    EXPECT_EQ(text("txtYear1", 12), QStringLiteral("$4,100"));
}

// ---- Value labels.

TEST_F(CashFlowPages, CashSalesAreTheSumsOfTheProductSalesPagesAndAreNeverSaved)
{
    setPlan({.newBusiness = true, .startMonth = 1});
    openPage(PageId::Question15);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(label(c), QStringLiteral("$0")) << "no sales figures: column " << c;

    core::SessionState& s = core::state();
    s.galngCashSales[0] = {1000, 234, 0, 0, 0};
    s.galngCashSales[1] = {-500, 0, 0, 0, -734};
    s.galngCashSales[11] = {2'000'000'000, 2'000'000'000, 0, 0, 0};   // beyond what a figure holds
    openPage(PageId::Question15);
    EXPECT_EQ(label(0), QStringLiteral("$1,234"));
    EXPECT_EQ(label(1), QStringLiteral("-$1,234"));
    EXPECT_EQ(label(2), QStringLiteral("$0"));
    EXPECT_EQ(label(11), QStringLiteral("$2,147,483,647"));
    press("cmdNext");
    EXPECT_EQ(fileOf(PageId::Question15).find("1,234"), std::string::npos);
}

TEST_F(CashFlowPages, AdvertisingShowsQuestion9sTotalsInALabelTheUserCannotEdit)
{
    setPlan({.newBusiness = true, .startMonth = 4});
    core::state().galngTotalAdvertising[2] = 2500;
    openPage(PageId::Question15a);
    EXPECT_EQ(label(2), QStringLiteral("$2,500"));
    EXPECT_EQ(label(3), QStringLiteral("$0"));
    // The label is no field: Tab from the Purchases cell goes to the Capital Equipment cell.
    cell(12)->setFocus();
    settle();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), cell(13));
    EXPECT_EQ(control("lblYear", 2)->kind(), platform::ControlKind::Label);
}

TEST_F(CashFlowPages, TheExampleViewShowsTheExtraExampleFiguresAndLeavingItComputesThemAgain)
{
    struct Case {
        PageId page;
        bool newBusiness;
        const char* extraFile;
    };
    const Case cases[] = {
        {PageId::Question15, true, "Template/Examples/enxsq15.txt"},
        {PageId::Question15a, false, "Template/Examples/eexsq15a.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraFile);
        setPlan({.newBusiness = c.newBusiness, .startMonth = 1});
        core::state().galngCashSales[0][0] = 40;
        core::state().galngTotalAdvertising[0] = 40;
        writeBytes(folder.file(c.extraFile), crlf({"$9,800", "$12,070", "$14,600"}));
        openPage(c.page);
        ASSERT_EQ(label(0), QStringLiteral("$40"));
        menu("mnuViewExample");
        EXPECT_TRUE(page().mbExample());
        EXPECT_EQ(label(0), QStringLiteral("$9,800"));
        EXPECT_EQ(label(2), QStringLiteral("$14,600"));
        // A column the file has no line for shows nothing rather than the user's own figure.
        EXPECT_EQ(label(3), QString());
        menu("mnuViewTemplate");
        EXPECT_EQ(label(0), QStringLiteral("$40"));
        EXPECT_EQ(label(3), QStringLiteral("$0"));
    }
}

TEST_F(CashFlowPages, EnteringTheExampleViewSavesTheReceiptsFirstAndLeavingThePageThenSavesNothing)
{
    setPlan({.newBusiness = true, .startMonth = 1});
    openPage(PageId::Question15);
    typeInto(1, QStringLiteral("1200"));
    cell(5)->setFocus();
    settle();
    menu("mnuViewExample");
    EXPECT_EQ(receipts()[0], 1200);
    EXPECT_EQ(text("txtYear1", 2), QStringLiteral("$35,000")) << "the example answers";
    press("cmdNext");
    EXPECT_EQ(receipts()[0], 1200) << "the example's figures are no receipts";
    EXPECT_NE(fileOf(PageId::Question15).find("=$1,200\r\n"), std::string::npos);
}

// ---- Questions 15d and 16.

TEST_F(CashFlowPages, Question15dSavesItsCellsOnlyAndQuestion16LeadsToTheConclusion)
{
    setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12, .currentYear = 2024});
    openPage(PageId::Question15d);
    typeInto(0, QStringLiteral("6800"));
    typeInto(5, QStringLiteral("420"));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question15e);
    EXPECT_EQ(fileOf(PageId::Question15d),
              crlf({"[Question 15d of 16]", "[FIELD15d.1]\t=$6,800", "[FIELD15d.2]\t=$0", "[FIELD15d.3]\t=$0",
                    "[FIELD15d.4]\t=$0", "[FIELD15d.5]\t=$0", "[FIELD15d.6]\t=$420"}));

    openPage(PageId::Question16);
    typeInto(0, QStringLiteral("21400"));
    press("cmdNext");
    EXPECT_EQ(pageOnScreen(), PageId::Conclusion);
    EXPECT_NE(fileOf(PageId::Question16).find("[FIELD16.1]\t=Taxes (Income)\r\n"), std::string::npos);
    EXPECT_NE(fileOf(PageId::Question16).find("[FIELD16.4]\t=$21,400\r\n"), std::string::npos);
}

TEST_F(CashFlowPages, ADisbursementBelowZeroIsRejectedAndTheCellGetsTheFocusBack)
{
    setPlan({.newBusiness = true, .startMonth = 1});
    openPage(PageId::Question15b);
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Please enter a value greater than $0 and less than $99,999,999"));
    typeInto(9, QStringLiteral("-50"));
    EXPECT_EQ(text("txtYear1", 9), QStringLiteral("$0"));
    EXPECT_EQ(focused(), cell(9));
}

} // namespace
