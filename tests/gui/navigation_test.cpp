// Moving between pages: the sequence Next and Back walk for every product count, the page
// references each page sets, the order in which a button closes its page and opens the
// target, and the View menu's Back, Next and List of Questions.
#include "question_pages_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>
#include <set>

using core::PageId;

namespace {

// Base for the navigation tests. It walks pages with a button and writes the Question 1 answer
// file that walks going back will read.
class Navigation : public QuestionPagesTest {
protected:
    // Opens `from`, then presses a button until a page outside `through` is on screen; the
    // pages on screen, in order.
    std::vector<PageId> walk(const char* button, PageId from, const std::vector<PageId>& through)
    {
        // The starting page is the first entry, so a walk runs from `from` to the first page
        // outside `through`, both included.
        std::vector<PageId> seen{from};
        open(from);
        do {
            press(button);
            seen.push_back(pageOnScreen());
        } while (std::find(through.begin(), through.end(), pageOnScreen()) != through.end() && seen.size() < 40);
        return seen;
    }

    // An answer file for Question 1, so that going back to it finds the session's answers.
    void writeQuestion1Answers()
    {
        // Five Question 1 fields, including a session file path, written before any walk that can
        // reach Question 1.
        core::writeAnswerFile(pageFile(PageId::Question1), "Question 1 of 16",
                              {{"[FIELD1.1]", "Retail"}, {"[FIELD1.2]", "Existing Business"},
                               {"[FIELD1.4]", sessionPath("Acme.QAW")}, {"[FIELD1.5]", "Acme Tools"},
                               {"[FIELD1.6]", "2024"}});
    }
};

// The five product pages; walks stop at the first page outside this list.
const std::vector<PageId> kProductPages{PageId::Question4, PageId::Question4a, PageId::Question4b,
                                        PageId::Question4c, PageId::Question4d};

struct ProductCase {
    int products;
    std::vector<PageId> forward;   // from Question 4 to Question 5
};

class ProductSkips : public Navigation, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(ProductSkips, NextAndBackTakeOnlyTheProductPagesInUse)
{
    const ProductCase& c = GetParam();
    // The product count is set directly in the session state, without any page asking for it.
    core::state().gintNbProduct = static_cast<core::Integer>(c.products);
    EXPECT_EQ(walk("cmdNext", PageId::Question4, kProductPages), c.forward);
    // Back from Question 5 goes down to Question 3a.
    std::vector<PageId> backward(c.forward.rbegin(), c.forward.rend());
    backward.push_back(PageId::Question3a);
    EXPECT_EQ(walk("cmdBack", PageId::Question5, kProductPages), backward);
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

// One or two products use Question 4 alone, three or four add 4a, and nine or ten use all five
// product pages.
INSTANTIATE_TEST_SUITE_P(
    Counts, ProductSkips,
    ::testing::Values(
        ProductCase{1, {PageId::Question4, PageId::Question5}}, ProductCase{2, {PageId::Question4, PageId::Question5}},
        ProductCase{3, {PageId::Question4, PageId::Question4a, PageId::Question5}},
        ProductCase{4, {PageId::Question4, PageId::Question4a, PageId::Question5}},
        ProductCase{9, {PageId::Question4, PageId::Question4a, PageId::Question4b, PageId::Question4c,
                        PageId::Question4d, PageId::Question5}},
        ProductCase{10, {PageId::Question4, PageId::Question4a, PageId::Question4b, PageId::Question4c,
                         PageId::Question4d, PageId::Question5}}),
    [](const auto& info) { return std::to_string(info.param.products) + "Products"; });

TEST_F(Navigation, NextWalksTheCatalogueToTheConclusionAndBackReturnsEachPageSettingItsReferences)
{
    writeQuestion1Answers();
    std::vector<PageId> questions;
    for (const core::CatalogueEntry& entry : core::pageCatalogue())
        questions.push_back(entry.page);
    // The catalogue without its first entry, Question 1, since the walk opens at Question 2.
    const std::vector<PageId> fromQuestion2(questions.begin() + 1, questions.end());

    std::vector<PageId> expected = fromQuestion2;
    expected.push_back(PageId::Conclusion);
    open(PageId::Question2);
    std::vector<PageId> forward{PageId::Question2};
    // Before each Next, the session must name the page on screen as current and its catalogue
    // index as the question number. It must also name the following page as next and, from the
    // third page on, the page before as previous.
    for (std::size_t k = 1; k < expected.size(); ++k) {
        const core::SessionState& s = core::state();
        const PageId here = pageOnScreen();
        EXPECT_EQ(s.gfrmCurrent, here);
        EXPECT_EQ(s.gintCurrentQuestion, core::catalogueIndex(here));
        EXPECT_EQ(s.gfrmNext, expected[k]) << "Next of " << core::catalogueIndex(here);
        // On Question 2 the previous page is Question 1, which is not in expected. The check
        // therefore starts at k = 2, where the page on screen is expected[1] and its previous page
        // is expected[0].
        if (k >= 2) {
            EXPECT_EQ(s.gfrmPrevious, expected[k - 2]) << "Back of " << core::catalogueIndex(here);
        }
        press("cmdNext");
        forward.push_back(pageOnScreen());
    }
    EXPECT_EQ(forward, expected);

    // The Conclusion page leads back to Question 16, and Back walks down to Question 1.
    std::vector<PageId> backward{PageId::Conclusion};
    // Back from the Conclusion must pass through every catalogue page in reverse; 40 caps the
    // loop.
    while (pageOnScreen() != PageId::Question1 && backward.size() < 40) {
        press("cmdBack");
        backward.push_back(pageOnScreen());
    }
    std::vector<PageId> expectedBack{PageId::Conclusion};
    expectedBack.insert(expectedBack.end(), questions.rbegin(), questions.rend());
    EXPECT_EQ(backward, expectedBack);
    // Back on Question 1, the session's next page is Question 2.
    EXPECT_EQ(core::state().gfrmNext, PageId::Question2);
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

TEST_F(Navigation, EveryQuestionPageCarriesItsOwnListOfQuestionsCaption)
{
    // Questions 1 to 4d take the string table's "&List Of Questions"; every later page spells
    // it "&List of Questions", in both wordings.
    const std::set<PageId> fromStringTable{PageId::Question1,  PageId::Question2,  PageId::Question3,
                                           PageId::Question3a, PageId::Question4,  PageId::Question4a,
                                           PageId::Question4b, PageId::Question4c, PageId::Question4d};
    writeQuestion1Answers();
    // Ten products put every product page on the walk, which runs once for each business type.
    core::state().gintNbProduct = 10;
    for (const bool newBusiness : {false, true}) {
        core::state().gbNewBusiness = core::toBoolean(newBusiness);
        // Question 1's caption is read on its own and the page is closed; the walk then opens at
        // Question 2 and reads a caption before each Next.
        open(PageId::Question1);
        std::map<PageId, QString> captions{{PageId::Question1, text("cmdListofQ")}};
        wizard().closePage(page());
        open(PageId::Question2);
        while (pageOnScreen() != PageId::Conclusion && captions.size() < 40) {
            captions[pageOnScreen()] = text("cmdListofQ");
            press("cmdNext");
        }
        // One caption per catalogue page shows that the walk met each page.
        ASSERT_EQ(captions.size(), core::pageCatalogue().size());
        for (const auto& [question, caption] : captions)
            EXPECT_EQ(caption, fromStringTable.count(question) ? QStringLiteral("&List Of Questions")
                                                               : QStringLiteral("&List of Questions"))
                << core::catalogueEntry(question).shortName << (newBusiness ? ", new business" : "");
        wizard().closePage(page());
    }
}

TEST_F(Navigation, APageThatKeepsTheFocusItselfAnswersAccessKeysAndTab)
{
    // On each of these pages the form itself keeps the focus. Alt+N and Alt+B must still go to
    // core::nextPage and core::previousPage.
    for (const PageId id : {PageId::Question12, PageId::Question15d, PageId::Question15e}) {
        SCOPED_TRACE(core::catalogueEntry(id).shortName);
        for (const Qt::Key letter : {Qt::Key_N, Qt::Key_B}) {
            open(id);
            settle();
            ASSERT_EQ(QApplication::focusWidget(), &page().form()) << "no control has the focus";
            QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
            settle();
            EXPECT_EQ(pageOnScreen(), letter == Qt::Key_N ? core::nextPage(id, core::state().gintNbProduct)
                                                          : core::previousPage(id, core::state().gintNbProduct));
            wizard().closePage(page());
        }
        open(id);
        settle();
        // Tab from the form must land on index 0 of the name boxes or the grid.
        key(Qt::Key_Tab);
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->index(), 0);
        EXPECT_TRUE(focused()->name() == QLatin1String("txtProduct") || focused()->name() == QLatin1String("txtYear1"))
            << "Tab enters the first box, not " << focused()->name().toStdString();
        wizard().closePage(page());
    }
}

// Runs `look` once, when a page other than `leaving` first comes on screen.
class TargetOpening : public QObject {
public:
    // Watches the area's activations from construction onward. `leaving` is held by reference, so
    // it must outlive this object.
    TargetOpening(QMdiArea* area, const platform::Page& leaving, std::function<void()> look)
    {
        // Connected with this object as context, so the handler is dropped when the object is
        // destroyed.
        connect(area, &QMdiArea::subWindowActivated, this, [this, &leaving, look](QMdiSubWindow* window) {
            // A null window means the area has no active window, and the leaving page's own window
            // is skipped, so `look` runs only for another page, and only once.
            if (seen || !window || window->widget() == &leaving)
                return;
            seen = true;
            look();
        });
    }

    bool seen = false;
};

struct OrderCase {
    const char* name;
    PageId page;
    const char* button;
    PageId target;
    // True when the button opens the target before closing its own page, so the target finds the
    // old file.
    bool opensTargetFirst;
};

class ClosingOrder : public Navigation, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ClosingOrder, DecidesWhatTheNextPageFindsOnDisk)
{
    const OrderCase& c = GetParam();
    writeQuestion1Answers();
    open(c.page);
    ASSERT_EQ(pageOnScreen(), c.page);
    // Question 1 is given a business name before it is left.
    if (c.page == PageId::Question1)
        control("txtBusinessName")->setText(QStringLiteral("Acme Tools"));
    // A stale answer file that any save replaces.
    const std::string stale = crlf({"[stale]"});
    writeBytes(pageFile(c.page), stale);
    setComplete(c.page, false);

    bool savedWhenTargetOpened = false;
    bool completeWhenTargetOpened = false;
    // Records, at the moment the target first becomes active, whether the page had already saved
    // and marked itself complete.
    TargetOpening opening(wizard().findChild<QMdiArea*>(), page().form(), [&] {
        savedWhenTargetOpened = readBytes(pageFile(c.page)) != stale;
        completeWhenTargetOpened = complete(c.page);
    });
    press(c.button);
    ASSERT_EQ(pageOnScreen(), c.target);
    ASSERT_TRUE(opening.seen);
    // When the target opens first it sees the stale file and the incomplete flag; when the page
    // closes first the target sees both updated.
    EXPECT_EQ(savedWhenTargetOpened, !c.opensTargetFirst);
    EXPECT_EQ(completeWhenTargetOpened, !c.opensTargetFirst);
    // Either way the page has closed by now: saved and complete.
    EXPECT_NE(readBytes(pageFile(c.page)), stale);
    EXPECT_TRUE(complete(c.page));
}

// Next on Question 1 and all three Question 2 buttons open the target first; Question 1's List and
// every other button close first.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ClosingOrder,
    ::testing::Values(OrderCase{"Q1Next", PageId::Question1, "cmdNext", PageId::Question2, true},
                      OrderCase{"Q1List", PageId::Question1, "cmdListofQ", PageId::ListOfQuestions, false},
                      OrderCase{"Q2Back", PageId::Question2, "cmdBack", PageId::Question1, true},
                      OrderCase{"Q2Next", PageId::Question2, "cmdNext", PageId::Question3, true},
                      OrderCase{"Q2List", PageId::Question2, "cmdListofQ", PageId::ListOfQuestions, true},
                      OrderCase{"Q3Back", PageId::Question3, "cmdBack", PageId::Question2, false},
                      OrderCase{"Q3aNext", PageId::Question3a, "cmdNext", PageId::Question4, false},
                      OrderCase{"Q4Next", PageId::Question4, "cmdNext", PageId::Question4a, false},
                      OrderCase{"Q5Back", PageId::Question5, "cmdBack", PageId::Question4d, false},
                      OrderCase{"Q10Back", PageId::Question10, "cmdBack", PageId::Question9, false},
                      OrderCase{"Q10Next", PageId::Question10, "cmdNext", PageId::Question11, false},
                      OrderCase{"Q10List", PageId::Question10, "cmdListofQ", PageId::ListOfQuestions, false},
                      OrderCase{"Q15dNext", PageId::Question15d, "cmdNext", PageId::Question15e, false},
                      OrderCase{"Q16Next", PageId::Question16, "cmdNext", PageId::Conclusion, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whichever order a button closes its page and opens the next (Next on Question 1 and the
// buttons of Question 2 open first, the others close first), the area holds one sub-window
// showing the whole page on screen, active, under the
// title the page took from the string table while it loaded (not its design's string number),
// already there when the window is activated (a page may show a message as it is activated).
TEST_F(Navigation, EachPageSitsAloneInTheAreaUnderItsOwnTitle)
{
    writeQuestion1Answers();
    open(PageId::Question1);
    auto* area = wizard().findChild<QMdiArea*>();
    QString titleOnActivation;
    // Records the title a sub-window carries at the moment the area activates it, before any
    // paint.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [&titleOnActivation](QMdiSubWindow* window) {
        if (window)
            titleOnActivation = window->windowTitle();
    });
    const struct {
        PageId page;
        const char* title;
    } steps[] = {{PageId::Question2, "Question 2 of 16"},   {PageId::Question3, "Question 3 of 16"},
                 {PageId::Question3a, "Question 3a of 16"},
                 {PageId::Question4, "Question 4 of 16"}, {PageId::Question4a, "Question 4a of 16"}};
    for (const auto& expected : steps) {
        // Alt+N, sent to whatever has the focus, moves to the next page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        ASSERT_EQ(pageOnScreen(), expected.page);
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        // The page just closed must be gone from the area, leaving one sub-window.
        ASSERT_EQ(windows.size(), 1) << expected.title;
        EXPECT_EQ(titleOnActivation, QString::fromLatin1(expected.title)) << "when the window was activated";
        EXPECT_EQ(windows.front()->windowTitle(), QString::fromLatin1(expected.title)) << "before the first paint";
        // Pending events run before the geometry checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(windows.front()->widget(), &page().form());
        // The window's rect must hold the whole form rather than clip it.
        EXPECT_TRUE(windows.front()->rect().contains(page().form().geometry()))
            << expected.title << ": the window " << windows.front()->width() << "x" << windows.front()->height()
            << " shows the whole page of " << page().form().width() << "x" << page().form().height();
        EXPECT_EQ(area->activeSubWindow(), windows.front());
        EXPECT_TRUE(windows.front()->isVisible());
        EXPECT_EQ(windows.front()->windowTitle(), QString::fromLatin1(expected.title));
        EXPECT_EQ(page().form().caption(), QString::fromLatin1(expected.title));
    }
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

TEST_F(Navigation, ViewMenuPressesThePagesButtons)
{
    // From Question 10, Next goes to Question 11, Back returns to Question 10, and List of
    // Questions leaves for the list.
    open(PageId::Question10);
    const struct {
        const char* item;
        PageId target;
    } steps[] = {{"mnuViewNext", PageId::Question11}, {"mnuViewBack", PageId::Question10},
                 {"mnuViewList", PageId::ListOfQuestions}};
    for (const auto& step : steps) {
        // The menu's enabled states are refreshed before each check, since the page on screen has
        // changed.
        wizard().refreshViewMenu();
        ASSERT_TRUE(wizard().menuItem(QString::fromLatin1(step.item))->action()->isEnabled()) << step.item;
        menu(step.item);
        EXPECT_EQ(pageOnScreen(), step.target) << step.item;
    }
}

TEST_F(Navigation, ViewMenuSeparatorsAreLinesWithoutText)
{
    // Both separators must be plain lines with no text.
    for (const char* separator : {"sep1", "sep4"}) {
        const QAction* action = wizard().menuItem(QString::fromLatin1(separator))->action();
        EXPECT_TRUE(action->isSeparator()) << separator;
        EXPECT_TRUE(action->text().isEmpty()) << separator;
    }
}

} // namespace
