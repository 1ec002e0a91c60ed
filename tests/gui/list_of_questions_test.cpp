// The List of Questions inside the frame: both lists in catalogue order, the product pages not
// in use left out, Go to only for completed questions, double-click, Cancel and Esc.
#include "question_pages_fixture.h"

#include <QListWidget>

using core::PageId;

namespace {

// Fixture helpers drive the List of Questions page through its controls' design names, reading
// each list through the QListWidget behind its control.
class ListOfQuestions : public QuestionPagesTest {
protected:
    // Opens the list from a question page with its List of Questions button.
    void openFrom(PageId question)
    {
        // Closing whatever page is on screen first lets a test call openFrom several times in a
        // row, each time starting from the question just opened; the assertion stops the test if
        // the button did not bring up the list.
        if (wizard().pageOnScreen())
            wizard().closePage(page());
        open(question);
        press("cmdListofQ");
        ASSERT_EQ(pageOnScreen(), PageId::ListOfQuestions);
    }

    QListWidget* list(const char* name) const { return qobject_cast<QListWidget*>(control(name)->widget()); }

    // Texts are collected in row order, so comparing them with an expected QStringList also checks
    // the order of the items.
    QStringList items(const char* name) const
    {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row)
            texts << list(name)->item(row)->text();
        return texts;
    }

    void click(const char* name, const QString& item)
    {
        QListWidget* widget = list(name);
        // The click needs exactly one item with that exact text; on failure the assertion prints
        // the item. The point is the item's centre in viewport coordinates, and settle lets the
        // page react before the caller checks it.
        const QList<QListWidgetItem*> found = widget->findItems(item, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item.toStdString();
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(found.front()).center());
        settle();
    }

    void doubleClick(const char* name, const QString& item)
    {
        QListWidget* widget = list(name);
        const QPoint at = widget->visualItemRect(widget->findItems(item, Qt::MatchExactly).front()).center();
        // A double-click is a click followed by a second press that the system reports as double.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
        settle();
    }

    // Go to's state is read from the page's cmdGoto control, not from the selection in either
    // list.
    bool gotoEnabled() const { return control("cmdGoto")->enabled(); }
};

// The catalogue's names, without the product pages that `products` leaves out.
QStringList namesInUse(int products)
{
    // Walks the catalogue in its own order and keeps only entries that productPageInUse admits for
    // this product count; the short name is a string_view, so it is converted with its explicit
    // data and size.
    QStringList names;
    for (const core::CatalogueEntry& entry : core::pageCatalogue())
        if (core::productPageInUse(entry.page, static_cast<core::Integer>(products)))
            names << QString::fromUtf8(entry.shortName.data(), static_cast<qsizetype>(entry.shortName.size()));
    return names;
}

// One parameter set: the product count put into the session, and the names that must appear in
// neither list.
struct ContentsCase {
    int products;
    QStringList absent;
};

class ListContents : public ListOfQuestions, public ::testing::WithParamInterface<ContentsCase> {};

// Questions are marked complete in the order 16, 3, 4d, 12a, so a list built in marking order
// would fail against the catalogue-ordered expectation. With 2 products, Question 4d is flagged
// complete but not in use, so it appears in neither list.
TEST_P(ListContents, SplitTheQuestionsInUseByTheirCompletionFlagsInCatalogueOrder)
{
    const ContentsCase& c = GetParam();
    for (PageId done : {PageId::Question16, PageId::Question3, PageId::Question4d, PageId::Question12a})
        setComplete(done, true);
    // The count is set before the list opens, since it decides which product pages are listed.
    core::state().gintNbProduct = static_cast<core::Integer>(c.products);
    // Opened from Question 10, which Auto check marks complete as it closes.
    openFrom(PageId::Question10);

    QStringList completed;
    QStringList open;
    for (const QString& name : namesInUse(c.products)) {
        const bool isComplete = name == "Question 3" || name == "Question 10" || name == "Question 12a"
            || name == "Question 16" || name == "Question 4d";
        (isComplete ? completed : open) << name;
    }
    EXPECT_EQ(items("ListView1"), completed);
    EXPECT_EQ(items("ListView2"), open);
    for (const QString& name : c.absent) {
        EXPECT_FALSE(completed.contains(name));
        EXPECT_FALSE(items("ListView2").contains(name)) << name.toStdString();
    }
    // Every completed item carries an icon and no open item does.
    for (int row = 0; row < list("ListView1")->count(); ++row)
        EXPECT_FALSE(list("ListView1")->item(row)->icon().isNull()) << row;
    for (int row = 0; row < list("ListView2")->count(); ++row)
        EXPECT_TRUE(list("ListView2")->item(row)->icon().isNull()) << row;
    // Nothing is selected yet, so Go to starts disabled.
    EXPECT_FALSE(gotoEnabled());
}

// 2 products leave out Questions 4a to 4d, 4 leave out 4b to 4d, 10 leave out none; each case is
// named after its count, such as "2Products".
INSTANTIATE_TEST_SUITE_P(Counts, ListContents,
                         ::testing::Values(ContentsCase{2, {"Question 4a", "Question 4b", "Question 4c", "Question 4d"}},
                                           ContentsCase{4, {"Question 4b", "Question 4c", "Question 4d"}},
                                           ContentsCase{10, {}}),
                         [](const auto& info) { return std::to_string(info.param.products) + "Products"; });

// Selecting an open question after a completed one disables Go to again; Go to then shows Question
// 5 and records it as the current page.
TEST_F(ListOfQuestions, GoToOnlyForACompletedQuestion)
{
    setComplete(PageId::Question5, true);
    openFrom(PageId::Question10);
    click("ListView2", QStringLiteral("Question 11"));
    EXPECT_FALSE(gotoEnabled());
    click("ListView1", QStringLiteral("Question 5"));
    EXPECT_TRUE(gotoEnabled());
    click("ListView2", QStringLiteral("Question 12"));
    EXPECT_FALSE(gotoEnabled());
    click("ListView1", QStringLiteral("Question 5"));
    EXPECT_TRUE(gotoEnabled());
    press("cmdGoto");
    EXPECT_EQ(pageOnScreen(), PageId::Question5);
    EXPECT_EQ(core::state().gfrmCurrent, PageId::Question5);
}

// A double-click on an open question leaves the list on screen; one on a completed question opens
// that page.
TEST_F(ListOfQuestions, DoubleClickOnACompletedQuestionGoesThere)
{
    setComplete(PageId::Question12, true);
    openFrom(PageId::Question10);
    doubleClick("ListView2", QStringLiteral("Question 13"));
    EXPECT_EQ(pageOnScreen(), PageId::ListOfQuestions);
    doubleClick("ListView1", QStringLiteral("Question 12"));
    EXPECT_EQ(pageOnScreen(), PageId::Question12);
}

// Question 15a, whose item once led to Question 15b for a new business, and its neighbours open
// themselves in both wordings.
TEST_F(ListOfQuestions, GoToOpensThePagePickedInBothWordings)
{
    // Each of the six combinations reopens the list, and the item is found by the catalogue's
    // short name of the page picked.
    for (const bool newBusiness : {false, true}) {
        for (const PageId picked : {PageId::Question15, PageId::Question15a, PageId::Question15b}) {
            core::state().gbNewBusiness = core::toBoolean(newBusiness);
            setComplete(picked, true);
            openFrom(PageId::Question10);
            const std::string_view shortName = core::catalogueEntry(picked).shortName;
            const QString name = QString::fromUtf8(shortName.data(), static_cast<qsizetype>(shortName.size()));
            click("ListView1", name);
            press("cmdGoto");
            EXPECT_EQ(pageOnScreen(), picked) << name.toStdString() << (newBusiness ? " new business" : "");
        }
    }
}

// The second openFrom closes the list opened from Question 16, so the return after Cancel or Esc
// must follow the page it was last opened from. The final part checks that text typed in Question
// 10 survives a trip through the list.
TEST_F(ListOfQuestions, CancelAndEscReturnToThePageItWasOpenedFromWithItsSavedAnswers)
{
    for (const bool escape : {false, true}) {
        openFrom(PageId::Question16);
        openFrom(PageId::Question10);
        const auto& s = core::state();
        EXPECT_EQ(s.gfrmCurrent, PageId::Question10);
        EXPECT_EQ(s.gintCurrentQuestion, core::catalogueIndex(PageId::Question10));
        if (escape)
            key(Qt::Key_Escape);
        else
            press("cmdCancel");
        EXPECT_EQ(pageOnScreen(), PageId::Question10) << escape;
    }
    typeAndLeave("Text1", 0, QStringLiteral("Credit union"));
    press("cmdListofQ");
    press("cmdCancel");
    EXPECT_EQ(text("Text1", 0), QStringLiteral("Credit union"));
}

// Question 2 is still listed as open, yet is flagged complete once the list shows.
TEST_F(ListOfQuestions, OpenedFromQuestion2ItIsFilledBeforeQuestion2IsMarkedComplete)
{
    openFrom(PageId::Question2);
    EXPECT_TRUE(items("ListView2").contains(QStringLiteral("Question 2")));
    EXPECT_TRUE(complete(PageId::Question2));
    press("cmdCancel");
    EXPECT_EQ(pageOnScreen(), PageId::Question2);
}

// The menus are refreshed explicitly before their items are checked.
TEST_F(ListOfQuestions, OffersNoViewOrPreferenceCommands)
{
    openFrom(PageId::Question10);
    wizard().refreshViewMenu();
    wizard().refreshPreferenceMenu();
    for (const char* item : {"mnuViewBack", "mnuViewNext", "mnuViewExample", "mnuViewTemplate", "mnuViewList",
                             "mnuPrefComplete", "mnuPrefProgress"})
        EXPECT_FALSE(wizard().menuItem(QString::fromLatin1(item))->action()->isEnabled()) << item;
}

} // namespace
