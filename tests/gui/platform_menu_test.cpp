// The frame's menu bar built from a design.
#include "core/runtime_error.h"
#include "platform/control.h"
#include "platform/menu_form.h"
#include "tests/support/qt_printers.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

using platform::Control;
using platform::MenuForm;

namespace {

// Fixture that builds the "testMenu" design onto a fresh main window's menu bar before each test,
// so every test starts from the designed captions and enabled and visible states.
class MenuBar : public testing::Test {
protected:
    QMainWindow frame;
    // Declared after frame, so the window and its menu bar already exist when the design is loaded
    // onto them.
    std::unique_ptr<MenuForm> menus = MenuForm::fromDesign(QStringLiteral("testMenu"), frame.menuBar());
    // Looks an item up by its design name; a missing name is recorded as a test failure and the
    // null result is returned to the caller.
    Control* item(const char* name) const
    {
        Control* found = menus->find(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(MenuBar, TopLevelItemsAreMenusAndNestedItemsTheirActionsInDesignOrder)
{
    const QList<QAction*> bar = frame.menuBar()->actions();
    // Exactly two entries are expected on the bar: the File menu first, then the action of the
    // item named mnuView.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1], item("mnuView")->action());
    ASSERT_NE(item("mnuView")->menu(), nullptr);
    EXPECT_EQ(item("mnuViewBack")->menu(), nullptr);

    const QList<QAction*> view = item("mnuView")->menu()->actions();
    // The View menu holds five entries; Back comes first, a separator second and the submenu of
    // mnuViewMore third.
    ASSERT_EQ(view.size(), 5);
    EXPECT_EQ(view[0]->text(), QStringLiteral("&Back"));
    EXPECT_TRUE(view[1]->isSeparator());
    // An item that holds items must have its own menu, shared with the action that sits in its
    // parent's list.
    EXPECT_EQ(view[2]->menu(), item("mnuViewMore")->menu()) << "an item holding items opens a menu";
    EXPECT_EQ(item("mnuViewMoreItem")->container(), item("mnuViewMore"));
    EXPECT_FALSE(item("mnuViewBack")->enabled());
    EXPECT_FALSE(item("mnuHidden")->visible());
    EXPECT_TRUE(item("mnuFileExit")->visible());
    // The form lists nine controls, nested items included.
    EXPECT_EQ(menus->controls().size(), 9);
}

TEST_F(MenuBar, CheckMarkChangesOnlyWhenTheProgramSetsIt)
{
    Control* automatic = item("mnuPrefAuto");
    EXPECT_TRUE(automatic->value());
    QSignalSpy clicks(automatic, &Control::clicked);
    // Triggering the action as the user would reports one click but does not change the value: the
    // check mark is left to the handler.
    automatic->action()->trigger();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(automatic->value()) << "the handler decides";
    EXPECT_TRUE(automatic->action()->isChecked());
    // Only setValue moves the check mark; triggering afterwards leaves it cleared while a second
    // click is still reported.
    automatic->setValue(false);
    EXPECT_FALSE(automatic->action()->isChecked());
    automatic->action()->trigger();
    EXPECT_FALSE(automatic->value());
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(MenuBar, CaptionsEnablingAndOpeningReachTheMenu)
{
    Control* back = item("mnuViewBack");
    back->setCaption(QStringLiteral("< &Back"));
    back->setEnabled(true);
    EXPECT_EQ(back->action()->text(), QStringLiteral("< &Back"));
    EXPECT_EQ(back->caption(), QStringLiteral("< &Back"));
    EXPECT_TRUE(back->action()->isEnabled());

    QSignalSpy opening(item("mnuView"), &Control::aboutToShow);
    // The Qt menu's aboutToShow must be passed on exactly once as the item's own aboutToShow
    // signal.
    emit item("mnuView")->menu()->aboutToShow();
    EXPECT_EQ(opening.count(), 1);

    // A caption set on the menu form becomes the main window's title.
    menus->setCaption(QStringLiteral("Quorvex - Wizard"));
    EXPECT_EQ(menus->caption(), QStringLiteral("Quorvex - Wizard"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Quorvex - Wizard"));
}

TEST(MenuBarDesign, HoldsMenuItemsOnly)
{
    QMainWindow frame;
    // The controls design holds items that are not menu items, so loading it as a menu bar must
    // throw a RuntimeError.
    EXPECT_THROW(MenuForm::fromDesign(QStringLiteral("testControls"), frame.menuBar()), core::RuntimeError);
}

} // namespace
