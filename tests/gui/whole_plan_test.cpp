// The whole plan: figures typed on one page reach the pages that show them. The cash sales of
// Question 4 are Question 15's Cash Sales and Question 9's totals Question 15a's Advertising;
// Question 12 computes its Accounts Receivable from Question 4's sales on account less the
// receipts typed on Question 15, and shows the end inventory typed on Question 15e. All of it
// survives keeping the session for later and opening it again in a new run, and Finish then
// joins all 30 pages into the answers form, which the plan engine reads without a problem and
// with every typed figure in the row and period it was typed in.
#include "core/answers_form.h"
#include "core/page_catalogue.h"
#include "plan/problem_text.h"
#include "plan/reader.h"
#include "tests/support/scripted_dialogs.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using core::PageId;
using platform::MessageAnswer;

namespace {

struct Business {
    bool newBusiness;
    int type;                 // optType: 0 Service .. 3 Retail
    std::string title;        // the session file in My Plans
    std::string name;
    std::string year;
    int years;                // of projection
    int month;                // first month, or the month the fiscal year ends
};

// What the user types on Questions 4, 15 and 15e, and what the later pages must show for it.
struct Figures {
    int lastColumn;
    QString cashFirst, accountFirst, cashSecond;        // Question 4, column 0
    QString cashLast, accountLast;                      // Question 4, the last column
    QString receiptsFirst, receiptsLast;                // Question 15's Accounts Receivable
    QString endInventoryFirst, endInventoryLast;        // Question 15e, typed as shown
    QString cashSalesFirst, cashSalesLast;              // Question 15's Cash Sales labels
    QString advertisingFirst, advertisingLast;          // Question 9, the first medium
    QString advertisingShownFirst, advertisingShownLast;
    QString receivableFirst, receivableLast;            // Question 12's Accounts Receivable, and
    QString receivableBeforeReceipts;                   // before Question 15 has been saved
};

class WholePlan : public WizardFixture {
protected:
    std::string sessionFile() const { return sessionPath(business.title); }

    // Clicks an option button, as the user picks a business type, a wording or a month.
    void choose(const char* options, int index)
    {
        QTest::mouseClick(control(options, index)->widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(control(options, index)->value()) << options << " " << index;
    }

    // Types into a box that takes the focus first, then leaves it with Tab.
    void type(const char* box, int index, const QString& typed)
    {
        platform::Control* field = control(box, index);
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Picks the last entry of a list box from the keyboard (End), then leaves it with Tab.
    void pickLast(const char* box)
    {
        platform::Control* list = control(box);
        list->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(control(box)->listIndex(), control(box)->listCount() - 1) << box;
    }

    void next(PageId expected)
    {
        press("cmdNext");
        ASSERT_EQ(pageOnScreen(), expected);
    }

    // Closes the page on screen, which saves it, and opens another.
    void goTo(PageId target)
    {
        if (wizard().pageOnScreen())
            wizard().closePage(*wizard().pageOnScreen());
        open(target);
        ASSERT_EQ(pageOnScreen(), target);
    }

    void nextUntil(PageId target)
    {
        for (int pages = 0; pageOnScreen() != target && pages <= core::kQuestionCount; ++pages)
            press("cmdNext");
        ASSERT_EQ(pageOnScreen(), target);
    }

    // Introduction and Questions 1 to 3a, ten products so that every page of the plan is in use.
    void startThePlan()
    {
        ScriptedDialogs dialogs;   // the file dialog only
        open(PageId::Introduction);
        next(PageId::Question1);
        choose("optType", business.type);
        choose("optNewBusiness", business.newBusiness ? 1 : 0);
        dialogs.expectFileOpen(newSessionChoice(business.title));
        press("cmdBrowse");
        type("txtBusinessName", -1, QString::fromStdString(business.name));
        type("txtCurrentYear", -1, QString::fromStdString(business.year));
        next(PageId::Question2);
        next(PageId::Question3);
        choose("optYear", business.years - 1);
        pickLast("Combo1");  // ten products
        next(PageId::Question3a);
        choose("optMonth", business.month - 1);
        next(PageId::Question4);
    }

    void typeTheFigures()
    {
        const int last = figures.lastColumn;
        type("txtProduct", 0, QString::fromStdString(kProductName));
        type("txtYear1", 0, figures.cashFirst);
        type("txtYear1", 1, figures.accountFirst);
        type("txtYear1", 2, figures.cashSecond);
        type("txtYear1", 4 * last, figures.cashLast);
        type("txtYear1", 4 * last + 1, figures.accountLast);
        nextUntil(PageId::Question9);
        type("txtYear1", 0, figures.advertisingFirst);
        type("txtYear1", 6 * last, figures.advertisingLast);
        nextUntil(PageId::Question12);
        // Question 15 comes later: all sales on account are still owed, no stock is counted.
        EXPECT_EQ(text("txtYear1", 1), figures.receivableBeforeReceipts);
        EXPECT_EQ(text("txtYear1", 2), QStringLiteral("$0"));
        // The first named row in the first year, Cash - Checking in the second.
        type("txtProduct", 0, QString::fromStdString(kAssetName));
        type("txtYear1", kFirstNamedAssetRow, QStringLiteral("2500"));
        type("txtYear1", kBalanceSheetRows, QStringLiteral("1800"));
        nextUntil(PageId::Question15);
        type("txtYear1", 1, figures.receiptsFirst);
        type("txtYear1", 4 * last + 1, figures.receiptsLast);
        nextUntil(PageId::Question15e);
        type("txtYear1", 1, figures.endInventoryFirst);
        type("txtYear1", last + 1, figures.endInventoryLast);
        next(PageId::Question16);
    }

    // What Questions 12, 15, 15a and 15e show of the figures, and what they handed to the session.
    void checkTheCarriedFigures()
    {
        const int last = figures.lastColumn;
        const core::SessionState& s = core::state();
        EXPECT_EQ(s.galngCashSales[0][0], 1500);
        EXPECT_EQ(s.galngAccountReceivable[0], 400);
        EXPECT_EQ(s.galngAccountReceivable[static_cast<std::size_t>(last)], 300);
        if (business.newBusiness) {
            EXPECT_EQ(s.gsInventory, figures.endInventoryLast.toStdString());
        } else {
            EXPECT_EQ(s.gasEndofInventory[0], figures.endInventoryFirst.toStdString());
            EXPECT_EQ(s.gasEndofInventory[static_cast<std::size_t>(last)], figures.endInventoryLast.toStdString());
        }
        goTo(PageId::Question15);
        EXPECT_EQ(text("lblYear", 0), figures.cashSalesFirst);
        EXPECT_EQ(text("lblYear", last), figures.cashSalesLast);
        EXPECT_EQ(text("txtYear1", 1), QStringLiteral("$400"));
        goTo(PageId::Question15a);
        EXPECT_EQ(text("lblYear", 0), figures.advertisingShownFirst);
        EXPECT_EQ(text("lblYear", last), figures.advertisingShownLast);
        goTo(PageId::Question12);
        EXPECT_EQ(text("txtYear1", 1), figures.receivableFirst);
        EXPECT_EQ(text("txtYear1", 2), business.newBusiness ? figures.endInventoryLast : figures.endInventoryFirst);
        if (!business.newBusiness) {
            EXPECT_EQ(text("txtYear1", 7 * last + 1), figures.receivableLast);
            EXPECT_EQ(text("txtYear1", 7 * last + 2), figures.endInventoryLast);
        }
        goTo(PageId::Question15e);
        EXPECT_EQ(text("lblYear", 0), figures.endInventoryFirst) << "the next column's beginning inventory";
        EXPECT_EQ(text("txtYear1", last + 1), figures.endInventoryLast);
    }

    void keepForLaterAndReopen()
    {
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Do you want to work on the current Q and A session later ?"),
                                  MessageAnswer::Yes);
            menu("mnuFileMainMenu");
        }
        restart();
        ScriptedDialogs dialogs;   // the file dialog only
        open(PageId::Introduction);
        next(PageId::Question1);
        dialogs.expectFileOpen(newSessionChoice(business.title));
        press("cmdBrowse");
        ASSERT_EQ(text("txtBusinessName").toStdString(), business.name);
    }

    void finish()
    {
        nextUntil(PageId::Conclusion);
        {
            ScriptedDialogs dialogs;   // no message
            press("cmdNext");
        }
        const std::string form = readBytes(sessionFile());
        std::vector<std::string> captions;
        for (std::size_t at = 0; (at = form.find("[Question ", at)) != std::string::npos; ++at)
            if (at == 0 || form.compare(at - 2, 2, "\r\n") == 0)
                captions.push_back(form.substr(at, form.find("\r\n", at) - at));
        std::vector<std::string> expected;
        for (int index = 1; index <= core::kQuestionCount; ++index)
            expected.push_back("[" + std::string(core::catalogueEntry(core::questionAt(index)).shortName) + " of 16]");
        std::sort(captions.begin(), captions.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(captions, expected) << "one block a page";
        EXPECT_EQ(folder.launches(2).last(), QStringLiteral("-q|") + QString::fromStdString(sessionFile()));
        checkThePlanOf(form);
    }

    // The main planning application's reading of the answers form: no problem, and the typed
    // figures in the rows and periods they were typed in.
    void checkThePlanOf(const std::string& form)
    {
        const plan::Plan plan = plan::readPlan(core::parseAnswersForm(form));
        for (const std::string& problem : plan::describePlanProblems(plan, plan::kProblemsKeptOfEachKind))
            ADD_FAILURE() << problem;
        EXPECT_TRUE(plan.problems.empty());
        EXPECT_TRUE(plan.problemsNotKept.empty());
        EXPECT_EQ(plan.business.name, business.name);
        EXPECT_EQ(plan.business.productCount, 10);

        const int last = figures.lastColumn;
        ASSERT_EQ(plan.periods, last + 1);
        ASSERT_EQ(plan.sales.size(), 10u);
        const plan::ProductSales& first = plan.sales[0];
        EXPECT_EQ(first.name, kProductName);
        EXPECT_EQ(first.cash[0], figure(figures.cashFirst));
        EXPECT_EQ(first.onAccount[0], figure(figures.accountFirst));
        EXPECT_EQ(first.cash[static_cast<std::size_t>(last)], figure(figures.cashLast));
        EXPECT_EQ(first.onAccount[static_cast<std::size_t>(last)], figure(figures.accountLast));
        EXPECT_EQ(plan.sales[1].cash[0], figure(figures.cashSecond));
        EXPECT_EQ(plan.sales[1].onAccount[0], 0);

        ASSERT_FALSE(plan.advertising.empty());
        EXPECT_EQ(plan.advertising[0].amounts[0], figure(figures.advertisingFirst));
        EXPECT_EQ(plan.advertising[0].amounts[static_cast<std::size_t>(last)], figure(figures.advertisingLast));

        const plan::PlanRow& collected = plan.cashFlow.receipts.at(0);
        EXPECT_EQ(collected.amounts[0], figure(figures.receiptsFirst));
        EXPECT_EQ(collected.amounts[static_cast<std::size_t>(last)], figure(figures.receiptsLast));
        EXPECT_TRUE(plan.cashFlow.hasInventory);
        EXPECT_EQ(plan.cashFlow.endInventory.amounts[0], figure(figures.endInventoryFirst));
        EXPECT_EQ(plan.cashFlow.endInventory.amounts[static_cast<std::size_t>(last)],
                  figure(figures.endInventoryLast));

        const std::vector<plan::PlanRow>& assets = plan.balanceSheet.currentAssets;
        ASSERT_EQ(assets.size(), static_cast<std::size_t>(kBalanceSheetRows));
        ASSERT_GE(plan.years, 2);
        const plan::PlanRow& named = assets[static_cast<std::size_t>(kFirstNamedAssetRow)];
        EXPECT_EQ(named.name, kAssetName);
        EXPECT_EQ(named.amounts[0], 2500);
        EXPECT_EQ(named.amounts[1], 0);
        EXPECT_EQ(assets[0].amounts[0], 0);
        EXPECT_EQ(assets[0].amounts[1], 1800);
    }

    // A figure as the user typed it or a page shows it: "$16,800" is 16800.
    static double figure(const QString& typed)
    {
        QString digits = typed;
        digits.remove(QLatin1Char('$')).remove(QLatin1Char(','));
        return digits.toDouble();
    }

    static constexpr const char* kProductName = "Full Groom";
    static constexpr const char* kAssetName = "Savings Account";
    static constexpr int kBalanceSheetRows = 7;       // Question 12: a column's cells, top to bottom
    static constexpr int kFirstNamedAssetRow = 3;     // below Cash, Accounts Receivable and Inventory

    void walk()
    {
        startThePlan();
        typeTheFigures();
        checkTheCarriedFigures();
        keepForLaterAndReopen();
        checkTheCarriedFigures();
        finish();
    }

    Business business;
    Figures figures;
};

struct PlanCase {
    const char* name;
    Business business;
    Figures figures;
};

class WholePlanOf : public WholePlan, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(WholePlanOf, FiguresReachTheLaterPagesAndSurviveANewRun)
{
    business = GetParam().business;
    figures = GetParam().figures;
    walk();
}

INSTANTIATE_TEST_SUITE_P(
    Businesses, WholePlanOf,
    ::testing::Values(
        PlanCase{"NewBusiness",
                 {true, 0, "Brightside.QAW", "Brightside Pet Grooming", "2025", 3, 3},
                 {11,
                  "1200", "500", "300", "900", "700",
                  "400", "300",
                  "$16,800", "$15,400",
                  "$1,500", "$900",
                  "250", "90", "$250", "$90",
                  "$500", "", "$1,200"}},   // Year 1: $1,200 on account less $700 received
        PlanCase{"ExistingBusiness",
                 {false, 3, "Harbor.QAW", "Harbor Street Hardware", "2024", 2, 12},
                 {3,
                  "1200", "500", "300", "900", "700",
                  "400", "300",
                  "$291,500", "$333,500",
                  "$1,500", "$900",
                  "26100", "30000", "$26,100", "$30,000",
                  "$100", "$400", "$500"}}),   // each year's sales on account less its receipts
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
