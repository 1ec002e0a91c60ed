// Focus, keys and activation of pages: what the fields' focus handlers and the pages' key
// handling rely on.
#include "platform/control.h"
#include "platform/page.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Control;
using platform::Page;

namespace {

// The window is the application's active window (and its focus widget has the focus).
bool becomesActive(QWidget* window)
{
    // Activation is asynchronous, so this polls until Qt reports the window active and returns
    // false if that never happens.
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

class PageFocus : public testing::Test {
protected:
    // The page is shown and made active before every test, so key and focus events reach its
    // controls.
    void SetUp() override
    {
        page->show();
        ASSERT_TRUE(becomesActive(page.get()));
    }

    // The index picks a member of a control array; -1 looks up a control that is not one. A miss
    // fails the test without stopping it and returns nullptr.
    Control* control(const char* name, int index = -1) const
    {
        Control* found = page->find(QString::fromUtf8(name), index);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString focusedName() const
    {
        // Maps Qt's focus widget back to its Control. Array members print as name(index), e.g.
        // "optType(1)", and no control prints as "(none)".
        const Control* focused = page->controlOf(QApplication::focusWidget());
        if (!focused)
            return QStringLiteral("(none)");
        return focused->index() < 0 ? focused->name()
                                    : QStringLiteral("%1(%2)").arg(focused->name()).arg(focused->index());
    }

    // Built as a member initializer, so the page exists before SetUp shows it.
    std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
};

TEST_F(PageFocus, FieldLosesTheFocusOnTabButNotWhenAModalDialogOpens)
{
    Control* name = control("txtName");
    name->setFocus();
    // The spies are made after setFocus, so the initial focus is not counted.
    QSignalSpy lost(name, &Control::lostFocus);
    QSignalSpy got(name, &Control::gotFocus);

    {
        // The dialog is parented to the page and modal, and its button takes the focus away from
        // the field.
        QDialog dialog(page.get());   // a message box: a modal dialog with a button that takes the focus
        new QPushButton(QStringLiteral("OK"), &dialog);
        dialog.setModal(true);
        dialog.show();
        ASSERT_TRUE(becomesActive(&dialog));
        // The field loses Qt's focus, yet lostFocus must not fire, since the user has not left the
        // field.
        EXPECT_FALSE(name->widget()->hasFocus());
        EXPECT_EQ(lost.count(), 0);
    }
    // Leaving the block destroys the dialog; focus returns to the same field without a new
    // gotFocus.
    ASSERT_TRUE(becomesActive(page.get()));
    EXPECT_TRUE(name->widget()->hasFocus());
    EXPECT_EQ(got.count(), 0) << "coming back from the dialog is no new focus";

    Control* retail = control("optType", 1);
    QSignalSpy retailGot(retail, &Control::gotFocus);
    // A real Tab does leave the field: lostFocus fires once, and the retail option, next in tab
    // order, gets gotFocus.
    QTest::keyClick(name->widget(), Qt::Key_Tab);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(retailGot.count(), 1);
    EXPECT_TRUE(retail->hasFocus());
}

TEST_F(PageFocus, ClosingThePageReportsNoLostFocus)
{
    Control* name = control("txtName");
    name->setFocus();
    QSignalSpy lost(name, &Control::lostFocus);
    QSignalSpy closing(page.get(), &Page::aboutToClose);
    // Closing emits aboutToClose once; destroying the page afterwards must not report the field as
    // having lost the focus.
    page->close();
    page.reset();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(lost.count(), 0);
}

TEST_F(PageFocus, FieldLeftForAnotherWindowLosesTheFocusWhenAnotherFieldTakesIt)
{
    Control* name = control("txtName");
    Control* amount = control("Text1", 0);
    name->setFocus();
    QStringList events;
    QObject::connect(name, &Control::lostFocus, [&] { events.append(QStringLiteral("txtName lost")); });
    QObject::connect(name, &Control::gotFocus, [&] { events.append(QStringLiteral("txtName got")); });
    QObject::connect(amount, &Control::gotFocus, [&] { events.append(QStringLiteral("Text1 got")); });

    QLineEdit elsewhere;
    elsewhere.show();
    ASSERT_TRUE(becomesActive(&elsewhere));
    // Another window takes the focus; the page holds back lostFocus for now.
    elsewhere.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(becomesActive(page.get()));
    // Coming back to the page gives no event at all, not even a gotFocus for the field.
    EXPECT_TRUE(events.isEmpty()) << events.join(QStringLiteral(", ")).toStdString();

    // Only when another field of the page takes the focus is the held-back loss reported, and it
    // comes before the new field's gotFocus.
    QTest::mouseClick(amount->widget(), Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{"txtName lost", "Text1 got"}));
}

TEST_F(PageFocus, KeyFilterSeesTabAndBacktabBeforeTheControlAndMaySwallowThem)
{
    QList<std::pair<int, Qt::KeyboardModifiers>> presses;
    int releases = 0;
    bool swallowTab = false;
    // Returning true swallows the key before the control sees it.
    page->setKeyFilter([&](QKeyEvent* event) {
        // Shift's own press and release are skipped, so Shift+Tab counts as one press.
        if (event->key() == Qt::Key_Shift)
            return false;
        if (event->type() == QEvent::KeyRelease) {
            ++releases;
            return false;
        }
        presses.append({event->key(), event->modifiers()});
        return swallowTab && event->key() == Qt::Key_Tab;
    });
    Control* name = control("txtName");
    name->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("optType(1)"));
    // Shift+Tab reaches widgets as Key_Backtab with Shift still in the modifiers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);   // Shift+Tab
    EXPECT_EQ(focusedName(), QStringLiteral("txtName"));
    swallowTab = true;
    // The swallowed Tab never reaches the control, so the focus stays on txtName.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("txtName"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);   // ignored by nobody: seen once

    ASSERT_EQ(presses.size(), 4);
    EXPECT_EQ(presses[0].first, Qt::Key_Tab);
    EXPECT_EQ(presses[1].first, Qt::Key_Backtab);
    EXPECT_TRUE(presses[1].second & Qt::ShiftModifier);
    EXPECT_EQ(presses[2].first, Qt::Key_Tab);
    EXPECT_EQ(presses[3].first, Qt::Key_A);
    // One release for each of the four clicks, the swallowed Tab's included.
    EXPECT_EQ(releases, 4);
    EXPECT_EQ(name->caption(), QStringLiteral("a")) << "Tab selected the whole text, which the key replaced";
}

TEST_F(PageFocus, KeysOnAControlThatIgnoresThemAreSeenOnce)
{
    int presses = 0;
    // Counts presses only, and swallows none.
    page->setKeyFilter([&](QKeyEvent* event) {
        presses += event->type() == QEvent::KeyPress;
        return false;
    });
    control("cmdNext")->setFocus();
    // The filter must see the key once, not again as it travels up through each parent widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);   // a button ignores it; it travels up
    EXPECT_EQ(presses, 1);
}

// An access key that no enabled button answers (Back is disabled here) is never typed into the
// focused box, where it would replace the selected answer; the page's key handling still sees it.
TEST_F(PageFocus, AccessKeysWithoutAnEnabledButtonAreNotTyped)
{
    int presses = 0;
    page->setKeyFilter([&](QKeyEvent* event) {
        // Alt and Shift presses are left out of the count, so each combination counts once.
        presses += event->type() == QEvent::KeyPress && event->key() != Qt::Key_Alt && event->key() != Qt::Key_Shift;
        return false;
    });
    Control* name = control("txtName");
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Alt+B, a disabled button's access key", Qt::Key_B, Qt::AltModifier},
        {"Alt+Z, no button's access key", Qt::Key_Z, Qt::AltModifier},
        {"Alt+Shift+B", Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+7", Qt::Key_7, Qt::AltModifier},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        name->setFocus();
        // With the whole text selected, any character typed through would replace "Acme" and show
        // up in the caption.
        name->selectAll();
        QTest::keyClick(name->widget(), k.key, k.modifiers);
        EXPECT_EQ(name->caption(), QStringLiteral("Acme"));
    }
    // The filter saw all four combinations, even though none of them reached the text.
    EXPECT_EQ(presses, 4);
    QTest::keyClick(name->widget(), Qt::Key_X);
    EXPECT_EQ(name->caption(), QStringLiteral("x")) << "plain typing still replaces the selection";
}

TEST_F(PageFocus, TabOrderSkipsWhatCannotTakeTheFocusAndFollowsTabIndex)
{
    control("txtName")->setFocus();
    // Hiding Text1(1) takes it out of the tab order.
    control("Text1", 1)->setVisible(false);
    QStringList visited;
    // Ten steps visit the nine controls that can take the focus, then wrap round to the first of
    // them after txtName.
    for (int i = 0; i < 10; ++i) {
        page->focusNext();
        visited.append(focusedName());
    }
    // optType(0) is not the selected option of its group, Text1(1) is hidden, txtInstructions
    // is no tab stop, cmdBack disabled.
    EXPECT_EQ(visited, (QStringList{"optType(1)", "optNew(0)", "cboYears", "Text1(0)", "txtCell(0)",
                                    "ListView1", "cmdNext", "cmdCancel", "txtName", "optType(1)"}));

    // focusNext(true) goes backwards: from optType(1) back to txtName, then round to cmdCancel at
    // the end.
    page->focusNext(true);
    EXPECT_EQ(focusedName(), QStringLiteral("txtName"));
    page->focusNext(true);
    EXPECT_EQ(focusedName(), QStringLiteral("cmdCancel"));

    // Tab index 0 moves cmdNext to the front of the order, and the others follow it in their own
    // order.
    control("cmdNext")->setTabIndex(0);
    EXPECT_EQ(control("cmdNext")->tabIndex(), 0);
    page->focusNext();   // from cmdCancel, the last, round to the first
    EXPECT_EQ(focusedName(), QStringLiteral("cmdNext"));
    page->focusNext();
    EXPECT_EQ(focusedName(), QStringLiteral("txtName"));
}

TEST_F(PageFocus, ArrowKeysMoveTheSelectionWithinAnOptionGroup)
{
    Control* service = control("optType", 0);
    Control* retail = control("optType", 1);
    QSignalSpy serviceClicks(service, &Control::clicked);
    retail->setFocus();
    // Right on the last option of the group wraps round to the first, which becomes selected and
    // focused and fires one click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);   // past the last: the first
    EXPECT_TRUE(service->value());
    EXPECT_FALSE(retail->value());
    EXPECT_TRUE(service->hasFocus());
    EXPECT_EQ(serviceClicks.count(), 1);
    EXPECT_TRUE(control("optNew", 0)->value()) << "the other group keeps its selection";
}

TEST_F(PageFocus, EnterPressesTheDefaultButtonEscTheCancelButtonAndAccessKeysTheirButton)
{
    QSignalSpy next(control("cmdNext"), &Control::clicked);
    QSignalSpy cancel(control("cmdCancel"), &Control::clicked);
    QSignalSpy back(control("cmdBack"), &Control::clicked);

    control("txtName")->setFocus();
    // Return in a text box presses the default button, cmdNext.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(next.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);

    control("cmdCancel")->setFocus();
    // The keypad Enter on a focused button presses that button, not the default one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(cancel.count(), 2) << "Enter presses the focused button";
    EXPECT_EQ(next.count(), 1);

    control("txtName")->setFocus();
    // Spy made after setFocus, so only the loss that the access key causes counts.
    QSignalSpy nameLost(control("txtName"), &Control::lostFocus);
    // pressAccessKey returns true only when an enabled button answers the key; here lower-case 'n'
    // presses cmdNext.
    EXPECT_TRUE(page->pressAccessKey(QLatin1Char('n')));
    EXPECT_EQ(next.count(), 2);
    EXPECT_EQ(nameLost.count(), 1) << "the button takes the focus, as a click gives it";
    EXPECT_TRUE(control("cmdNext")->hasFocus());
    EXPECT_FALSE(page->pressAccessKey(QLatin1Char('B'))) << "Back is disabled";
    EXPECT_FALSE(page->pressAccessKey(QLatin1Char('Z')));
    EXPECT_EQ(back.count(), 0);
}

TEST_F(PageFocus, ActivatedOnceWhenThePageBecomesActiveNotAfterAMessageBox)
{
    std::unique_ptr<Page> other = Page::fromDesign(QStringLiteral("testControls"));
    // The spy on the fixture's page starts after SetUp activated it, so the single count checked
    // at the end comes from reactivating it.
    QSignalSpy firstActivated(page.get(), &Page::activated);
    QSignalSpy otherActivated(other.get(), &Page::activated);
    other->show();
    ASSERT_TRUE(becomesActive(other.get()));
    EXPECT_EQ(otherActivated.count(), 1);
    {
        QDialog dialog(other.get());
        dialog.setModal(true);
        dialog.show();
        // A modal dialog over the other page takes the activation from it for a while.
        ASSERT_TRUE(becomesActive(&dialog));
    }
    ASSERT_TRUE(becomesActive(other.get()));
    // Returning from the dialog does not count as a new activation.
    EXPECT_EQ(otherActivated.count(), 1);

    ASSERT_TRUE(becomesActive(page.get()));
    EXPECT_EQ(firstActivated.count(), 1);
}

TEST(PageInFrame, TakingThePageOffTheScreenReportsNoLostFocus)
{
    QMainWindow frame;
    // The QMdiArea and the line edit are owned by the frame, which deletes them.
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.setMenuWidget(new QLineEdit(&frame));   // something else of the frame that takes the focus
    frame.resize(1024, 768);
    frame.show();
    ASSERT_TRUE(becomesActive(&frame));
    std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    // The page goes into an MDI subwindow, as in the application's frame.
    area->addSubWindow(page.get());
    page->show();
    Control* name = page->find(QStringLiteral("txtName"));
    name->setFocus();
    ASSERT_TRUE(name->widget()->hasFocus());
    QSignalSpy lost(name, &Control::lostFocus);

    page->hide();   // the frame takes a closing page off the screen before it goes
    // Hiding takes the focus from the field, yet no lostFocus fires.
    EXPECT_FALSE(name->widget()->hasFocus());
    EXPECT_EQ(lost.count(), 0);
}

TEST(PageInFrame, SubWindowShowsTheWholeDesignAndTheCaption)
{
    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(1024, 768);
    frame.show();
    ASSERT_TRUE(becomesActive(&frame));

    std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    QSignalSpy activated(page.get(), &Page::activated);
    QPointer<QMdiSubWindow> window = area->addSubWindow(page.get());
    // adjustSize fits the subwindow around the page, so the whole design shows.
    window->adjustSize();
    page->show();
    area->setActiveSubWindow(window);
    // Lets the show and the activation take effect before the checks.
    QApplication::processEvents();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Test Controls"));
    // The page keeps the design's size, rather than being shrunk by the subwindow around it.
    EXPECT_EQ(page->size(), QSize(574, 385));
    EXPECT_GT(window->height(), page->height()) << "the title bar comes on top of the design";
    // The page reports one activation when its subwindow becomes active.
    EXPECT_EQ(activated.count(), 1);

    // Changing the page's caption retitles the subwindow.
    page->setCaption(QStringLiteral("Question 2 of 16"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Question 2 of 16"));
}

TEST(PageAccessibility, ControlsAreNamedAsASightedUserReadsThem)
{
    std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    // A button's accessible name is its visible text, so a sighted user and a screen reader hear
    // the same words.
    EXPECT_EQ(page->find(QStringLiteral("cmdNext"))->widget()->accessibleName(), QStringLiteral("Next >"));
    EXPECT_EQ(page->find(QStringLiteral("optType"), 1)->widget()->accessibleName(), QStringLiteral("Retail"));
    EXPECT_EQ(page->find(QStringLiteral("sspCompleted"))->widget()->accessibleName(),
              QStringLiteral("Question in Progress/Complete"));
    Control* name = page->find(QStringLiteral("txtName"));
    // A text box takes its accessible name from the label that describes it.
    EXPECT_EQ(name->widget()->accessibleName(), QStringLiteral("Business name:"));

    // A label shows its caption as written: so does the name of the field it describes.
    page->find(QStringLiteral("lblName"))->setCaption(QStringLiteral("Furniture & Fixtures"));
    // The field's accessible name follows its label's new caption, with the "&" kept.
    EXPECT_EQ(name->widget()->accessibleName(), QStringLiteral("Furniture & Fixtures"));
    EXPECT_EQ(qobject_cast<QLabel*>(page->find(QStringLiteral("lblName"))->widget())->text(),
              QStringLiteral("Furniture & Fixtures"));
    page->find(QStringLiteral("cmdNext"))->setCaption(QStringLiteral("&Finish"));
    // On a button, "&" marks the access key and is left out of the name.
    EXPECT_EQ(page->find(QStringLiteral("cmdNext"))->widget()->accessibleName(), QStringLiteral("Finish"));
    EXPECT_EQ(page->find(QStringLiteral("txtInstructions"))->widget()->accessibleName(), QStringLiteral("Instructions:"));
}

} // namespace
