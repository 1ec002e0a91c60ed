// Question 8 and Question 8a: the customer types and their six statistics, handed on at every
// save of Question 8 and shown as Question 8a's locked row names at every load of 8a; the
// answers read back by tag and the example by order; Question 8a's example statistics and its
// cells' start texts by row.
#include "market_pages_fixture.h"
#include "pages/field_colours.h"

#include <QLabel>

using core::PageId;

namespace {

// Designed start texts of Question 8's six statistic fields; tests copy this and change only the
// entries they expect to be edited.
const std::vector<std::string> kDesignedStatistics{
    "Statistic for Customer Type #1", "Statistic for Customer Type #1", "Statistic for Customer Type #2",
    "Statistic for Customer Type #2", "Statistic for Customer Type #3", "Statistic for Customer Type #3"};

// No members of its own; every test uses the shared market-pages fixture.
class Question8 : public MarketPagesTest {};

TEST_F(Question8, SavesNineLinesAndHandsTheStatisticsOnAtEverySave)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question8);
    EXPECT_EQ(page().form().caption(), QStringLiteral("Question 8 of 16"));
    EXPECT_EQ(text("Label2"), QStringLiteral("What will be the characteristics of this business' customers?"));
    EXPECT_EQ(focused(), control("Text1", 0));
    // With no text typed, Enter only moves focus one field on.
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), control("Text1", 1)) << "Enter moves on as Tab";
    typeAndLeave("Text1", 0, QStringLiteral("Young families = 40%"));
    typeAndLeave("Text1", 3, QStringLiteral("Households with children"));
    typeAndLeave("Text1", 8, QStringLiteral("Average ticket"));
    press("cmdNext");
    EXPECT_EQ(pageOnScreen(), PageId::Question8a);
    // Text1 rows 3 to 8 are the six statistics, so row 3 lands at index 0 and row 8 at index 5;
    // row 0 is a customer type and is not handed on.
    std::vector<std::string> handed = kDesignedStatistics;
    handed[0] = "Households with children";
    handed[5] = "Average ticket";
    EXPECT_EQ(statistics(), handed);
    // FIELD8.n holds Text1 row n−1; untouched rows are saved with their designed start texts.
    EXPECT_EQ(fileOf(PageId::Question8),
              crlf({"[Question 8 of 16]", "[FIELD8.1]\t=Young families = 40%", "[FIELD8.2]\t=Type of Customer #2",
                    "[FIELD8.3]\t=Type of Customer #3", "[FIELD8.4]\t=Households with children",
                    "[FIELD8.5]\t=Statistic for Customer Type #1", "[FIELD8.6]\t=Statistic for Customer Type #2",
                    "[FIELD8.7]\t=Statistic for Customer Type #2", "[FIELD8.8]\t=Statistic for Customer Type #3",
                    "[FIELD8.9]\t=Average ticket"}));
}

TEST_F(Question8, RowLabelsAreCentredAndDarkRedLikeTheColumnHeadings)
{
    setPlan({.newBusiness = false});
    // Question 8 is reached through Question 7's Next button, so the labels are checked as that
    // navigation leaves them.
    openPage(PageId::Question7);
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question8);
    const QColor darkRed(128, 0, 0);
    for (const char* heading : {"Label3", "Label4", "Label5", "Label6"}) {
        const QList<platform::Control*> labels = page().form().array(QString::fromLatin1(heading));
        // A heading that is not a control array is checked as a single control.
        const QList<platform::Control*> shown = labels.isEmpty() ? QList<platform::Control*>{control(heading)} : labels;
        for (const platform::Control* label : shown) {
            // Names the label being checked, so a failure points to the exact control and caption.
            SCOPED_TRACE(label->widget()->objectName().toStdString() + " " + label->caption().toStdString());
            const auto* widget = qobject_cast<const QLabel*>(label->widget());
            ASSERT_NE(widget, nullptr);
            // Tested with a bitwise AND, because the alignment can also carry vertical flags.
            EXPECT_TRUE(widget->alignment() & Qt::AlignHCenter);
            EXPECT_EQ(label->foreColor(), darkRed);
        }
    }
    EXPECT_EQ(text("Label5", 2), QStringLiteral("Identifying Characteristic"));
    EXPECT_EQ(text("Label6", 2), QStringLiteral("Spending Identifier"));
}

TEST_F(Question8, AnswersComeBackByTagTheExampleByOrder)
{
    setPlan({.newBusiness = false});
    // Tags appear out of order, with one unknown tag; loading matches by tag, ignores the unknown
    // one and leaves unlisted rows with their designed text, as the three checks show.
    writeBytes(pageFile(PageId::Question8),
               crlf({"[Question 8 of 16]", "[FIELD8.9]\t=Yearly spending", "[FIELD8.1]\t=Builders",
                     "[UNKNOWN]\t=ignored"}));
    openPage(PageId::Question8);
    EXPECT_EQ(text("Text1", 0), QStringLiteral("Builders"));
    EXPECT_EQ(text("Text1", 8), QStringLiteral("Yearly spending"));
    EXPECT_EQ(text("Text1", 1), QStringLiteral("Type of Customer #2"));

    // The example is applied by position, replacing every row regardless of the loaded tags.
    clickExample();
    EXPECT_EQ(text("Text1", 0), QStringLiteral("Homeowners doing their own repairs"));
    EXPECT_EQ(text("Text1", 8), QStringLiteral("Repair spending per building"));
    EXPECT_TRUE(control("Text1", 4)->locked());
    EXPECT_EQ(control("Text1", 4)->backColor(), pages::exampleBackgroundColour());
    clickExample();
    EXPECT_EQ(text("Text1", 0), QStringLiteral("Builders"));
    EXPECT_FALSE(control("Text1", 4)->locked());
    EXPECT_EQ(control("Text1", 4)->foreColor(), pages::answerTextColour());
    press("cmdNext");
    // After the example round trip only row 8 differs from the designed statistics, so the user's
    // answers, not the example's, are handed on.
    std::vector<std::string> handed = kDesignedStatistics;
    handed[5] = "Yearly spending";
    EXPECT_EQ(statistics(), handed) << "the user's statistics after the round trip, not the example's";
}

TEST_F(Question8, LeavingInTheExampleViewKeepsTheStatisticsSavedOnTheWayIn)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question8);
    typeAndLeave("Text1", 4, QStringLiteral("Visits a year"));
    clickExample();
    std::vector<std::string> saved = kDesignedStatistics;
    saved[1] = "Visits a year";
    EXPECT_EQ(statistics(), saved);
    // The file is captured after entering the example view, so the checks below show that Next in
    // that view rewrites neither the file nor the statistics.
    const std::string file = fileOf(PageId::Question8);
    press("cmdNext");
    EXPECT_EQ(statistics(), saved);
    EXPECT_EQ(fileOf(PageId::Question8), file);
    ASSERT_EQ(pageOnScreen(), PageId::Question8a);
    // Question 8a's row names must equal the statistics saved before the example was shown.
    EXPECT_EQ(texts("txtProduct"), saved);
}

TEST_F(Question8, AMissingExampleFileLeavesTheFieldsAsTheyWere)
{
    setPlan({.newBusiness = true});
    // The example file is removed before the page opens, so clicking Example finds nothing to
    // load.
    std::filesystem::remove(folder.file("Template/Examples/e-nxq8.txt"));
    openPage(PageId::Question8);
    typeAndLeave("Text1", 2, QStringLiteral("Breeders"));
    clickExample();
    EXPECT_TRUE(page().mbExample());
    // The typed text survives, and entering example view with no file raises no fatal report.
    EXPECT_EQ(text("Text1", 2), QStringLiteral("Breeders"));
    EXPECT_TRUE(folder.fatalReports().isEmpty());
}

// ---- Question 8a.

TEST_F(Question8, Question8aFollowsAChangedQuestion8AndKeepsItsCellsByPosition)
{
    // With this plan the page shows 18 cells, even indices plain counts and odd ones dollar
    // amounts, as the start texts below show.
    setPlan({.newBusiness = false, .yearProjection = 2, .startMonth = 12, .currentYear = 2024});
    openPage(PageId::Question8);
    typeAndLeave("Text1", 3, QStringLiteral("Households"));
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question8a);
    EXPECT_EQ(page().form().caption(), QStringLiteral("Question 8a of 16"));
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Households"));
    EXPECT_EQ(focused(), cell(0));
    EXPECT_EQ(texts("txtYear1"), (std::vector<std::string>{"0", "$0", "0", "$0", "0", "$0", "0", "$0", "0", "$0",
                                                           "0", "$0", "0", "$0", "0", "$0", "0", "$0"}));
    // Row names are locked and shown with the example background even outside the example view.
    for (const platform::Control* name : page().form().array(QStringLiteral("txtProduct"))) {
        EXPECT_TRUE(name->locked());
        EXPECT_EQ(name->backColor(), pages::exampleBackgroundColour());
    }
    typeAndLeave("txtYear1", 0, QStringLiteral("9800"));
    // An odd cell gets a dollar sign when it is read back, so 425 returns as $425.
    typeAndLeave("txtYear1", 7, QStringLiteral("425"));
    press("cmdBack");
    ASSERT_EQ(pageOnScreen(), PageId::Question8);
    // Renaming the statistic changes 8a's first row name, while the cells typed earlier stay at
    // their positions.
    typeAndLeave("Text1", 3, QStringLiteral("Owner-occupied homes"));
    press("cmdNext");
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Owner-occupied homes"));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("9800"));
    EXPECT_EQ(text("txtYear1", 7), QStringLiteral("$425"));
    press("cmdNext");
    EXPECT_EQ(pageOnScreen(), PageId::Question9);
    // Eighteen saved lines, one per cell.
    EXPECT_EQ(answerLinesOf(PageId::Question8a).size(), 18u) << "the cells only, no row names";
}

TEST_F(Question8, Question8aExampleShowsTheExamplesStatisticsAndGivesTheNamesBack)
{
    setPlan({.newBusiness = true, .yearProjection = 2});
    // The statistics are set directly, so 8a's row names are known without visiting Question 8.
    core::state().gasStatistic = {"A", "B", "C", "D", "E", "F"};
    openPage(PageId::Question8a);
    typeAndLeave("txtYear1", 1, QStringLiteral("85"));
    clickExample();
    EXPECT_EQ(texts("txtProduct"),
              (std::vector<std::string>{"Dog households within 5 miles", "Grooming spend per dog household",
                                        "Cat households within 5 miles", "Grooming spend per cat household",
                                        "Kennels and vets within 10 miles", "Contract grooming per clinic"}));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("14600"));
    EXPECT_EQ(text("txtYear1", 1), QStringLiteral("$168"));
    EXPECT_TRUE(cell(1)->locked());
    press("cmdNext");
    // Pressing Next in the example view must leave the handed-on statistics as they were.
    EXPECT_EQ(statistics(), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));

    openPage(PageId::Question8a);
    clickExample();
    // Two clicks enter and leave the example view after a fresh load, so the saved 85 comes back
    // as $85 and the cell unlocks.
    clickExample();
    EXPECT_EQ(texts("txtProduct"), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(text("txtYear1", 1), QStringLiteral("$85"));
    EXPECT_FALSE(cell(1)->locked());
    EXPECT_TRUE(control("txtProduct", 1)->locked()) << "the names stay locked";
}

TEST_F(Question8, Question8aShortOrLongAnswerFilesAndAMissingExtraExampleFile)
{
    setPlan({.newBusiness = true, .yearProjection = 1});
    core::state().gasStatistic = {"A", "B", "C", "D", "E", "F"};
    writeBytes(pageFile(PageId::Question8a),
               crlf({"[Question 8a of 16]", "[FIELD8a.1]\t=100", "[FIELD8a.2]\t=$20", "[FIELD8a.3]\t=300"}));
    setPlan({.newBusiness = true, .yearProjection = 2});
    openPage(PageId::Question8a);
    ASSERT_EQ(cellCount(), 12);
    EXPECT_EQ(texts("txtYear1"), (std::vector<std::string>{"100", "$20", "300", "$0", "0", "$0", "0", "$0", "0", "$0",
                                                           "0", "$0"}));
    press("cmdNext");

    setPlan({.newBusiness = true, .yearProjection = 1});
    // Without this example file, the example still shows the first statistic 14600 but keeps the
    // names A to F, and no fatal report is raised.
    std::filesystem::remove(folder.file("Template/Examples/enxsq8a.txt"));
    openPage(PageId::Question8a);
    EXPECT_EQ(text("txtYear1", 2), QStringLiteral("300"));
    clickExample();
    EXPECT_EQ(texts("txtProduct"), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("14600"));
    EXPECT_TRUE(folder.fatalReports().isEmpty());
}

} // namespace
