// Controls as the pages use them: option groups, combo and list selection, typed-length limits,
// captions of every kind, pictures and mouse events of panels.
#include "core/runtime_error.h"
#include "platform/control.h"
#include "platform/page.h"
#include "tests/support/qt_printers.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using platform::Control;
using platform::Page;

namespace {

// Fixture that loads a fresh "testControls" page for each test; control() finds a control by name
// and, for control arrays, by index, with the default -1 used for names that are not arrays.
class PlatformControls : public testing::Test {
protected:
    std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    Control* control(const char* name, int index = -1) const
    {
        Control* found = page->find(QString::fromUtf8(name), index);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(PlatformControls, OptionButtonsAreExclusivePerContainerAndReportEverySelection)
{
    // optType and optNew are two option groups in different containers, and indexes 0 and 1 pick
    // the members of each group.
    Control* service = control("optType", 0);
    Control* retail = control("optType", 1);
    Control* existing = control("optNew", 0);
    Control* fresh = control("optNew", 1);
    QSignalSpy serviceClicks(service, &Control::clicked);
    QSignalSpy retailClicks(retail, &Control::clicked);
    QSignalSpy existingClicks(existing, &Control::clicked);

    // Selecting an option from the program reports a click on the newly selected option only, and
    // clears the other member of the same group.
    service->setValue(true);   // by the program, as a restore does
    EXPECT_TRUE(service->value());
    EXPECT_FALSE(retail->value());
    EXPECT_TRUE(existing->value()) << "another container's group is left alone";
    EXPECT_EQ(serviceClicks.count(), 1);
    EXPECT_EQ(retailClicks.count(), 0);

    service->setValue(true);   // already selected: nothing changes
    EXPECT_EQ(serviceClicks.count(), 1);

    // Selecting in the optNew group clears existing and leaves the optType selection as it was.
    fresh->setValue(true);
    EXPECT_FALSE(existing->value());
    EXPECT_TRUE(service->value());

    // Clearing the selected option from the program leaves the whole group unselected and raises
    // no click on the other member.
    fresh->setValue(false);    // no option of the group selected
    EXPECT_FALSE(fresh->value());
    EXPECT_FALSE(existing->value());
    EXPECT_EQ(existingClicks.count(), 0);
}

TEST_F(PlatformControls, ClickingTheSelectedOptionKeepsItSelected)
{
    page->show();
    Control* retail = control("optType", 1);
    Control* service = control("optType", 0);
    QSignalSpy retailClicks(retail, &Control::clicked);
    QSignalSpy serviceClicks(service, &Control::clicked);

    // retail is the selected option at this point, so clicking it again keeps it selected and
    // reports no click.
    QTest::mouseClick(retail->widget(), Qt::LeftButton);
    EXPECT_TRUE(retail->value());
    EXPECT_EQ(retailClicks.count(), 0);

    // Clicking the unselected option moves the selection and reports exactly one click.
    QTest::mouseClick(service->widget(), Qt::LeftButton);
    EXPECT_TRUE(service->value());
    EXPECT_FALSE(retail->value());
    EXPECT_EQ(serviceClicks.count(), 1);
}

TEST_F(PlatformControls, ComboSelectionReportsEveryPositionSetAndRejectsPositionsOutsideTheList)
{
    Control* years = control("cboYears");
    QSignalSpy clicks(years, &Control::clicked);
    // Every setListIndex call reports a click, including a repeat of the current position.
    years->setListIndex(2);
    years->setListIndex(2);   // the same position again still runs the handler
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(years->listIndex(), 2);
    EXPECT_EQ(years->caption(), QStringLiteral("3"));
    // -1 clears the selection and still counts as a position set, so a third click is reported.
    years->setListIndex(-1);
    EXPECT_EQ(years->listIndex(), -1);
    EXPECT_EQ(clicks.count(), 3);

    // Positions below -1 or past the end of the list must throw SubscriptOutOfRange without
    // reporting a click.
    for (int outside : {-2, 5, 99}) {
        SCOPED_TRACE(outside);
        try {
            years->setListIndex(outside);
            ADD_FAILURE() << "accepted";
        } catch (const core::RuntimeError& error) {
            EXPECT_EQ(error.number(), core::ErrorNumber::SubscriptOutOfRange);
        }
    }
    // The rejected positions leave both the click count and the cleared selection as they were.
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(years->listIndex(), -1);
}

TEST_F(PlatformControls, UserSelectingTheSelectedComboPositionRunsTheHandler)
{
    page->show();
    Control* years = control("cboYears");
    years->setListIndex(0);
    QSignalSpy clicks(years, &Control::clicked);
    // Focus goes to the combo so that the Down key reaches it; moving from position 0 to 1 by key
    // is reported as one click.
    years->setFocus();
    QTest::keyClick(years->widget(), Qt::Key_Down);
    EXPECT_EQ(years->listIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(PlatformControls, MaximumLengthLimitsTypingButNotTextSetByTheProgram)
{
    page->show();
    Control* name = control("txtName");   // maxlength=6
    name->setCaption(QString());
    // Typing eight characters into a box limited to six keeps only the first six.
    QTest::keyClicks(name->widget(), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(name->caption(), QStringLiteral("ABCDEF"));

    name->setCaption(QStringLiteral("$1,000,000"));   // a formatted amount longer than typed
    EXPECT_EQ(name->caption(), QStringLiteral("$1,000,000"));

    // A limit of 0 removes the typing limit, so all eight characters are kept.
    name->setMaxLength(0);
    name->setCaption(QString());
    QTest::keyClicks(name->widget(), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(name->caption(), QStringLiteral("ABCDEFGH"));
}

TEST_F(PlatformControls, MultiLineTextKeepsCrLfAndItsTypedLimit)
{
    page->show();
    Control* instructions = control("txtInstructions");
    // The trailing CR LF leaves an empty third block, which is why three blocks are expected.
    instructions->setCaption(QStringLiteral("First line\r\nSecond line\r\n"));
    EXPECT_EQ(instructions->caption(), QStringLiteral("First line\r\nSecond line\r\n"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(instructions->widget())->document()->blockCount(), 3);

    // The box is unlocked first so that typed keys reach it.
    instructions->setLocked(false);
    instructions->setMaxLength(4);
    // Text set by the program that is longer than the limit is kept whole, as in the single-line
    // box.
    instructions->setCaption(QStringLiteral("longer than four"));
    EXPECT_EQ(instructions->caption(), QStringLiteral("longer than four"));
    instructions->setCaption(QStringLiteral("ab"));
    instructions->setFocus();
    QTest::keyClicks(instructions->widget(), QStringLiteral("cdef"));
    // After "ab", only two of the four typed characters fit under the limit of 4.
    EXPECT_EQ(instructions->caption().size(), 4);
}

// A box given its text before the page is first shown (as every page's instructions are)
// wraps and scrolls exactly as when it is given the text on screen: lines as wide as the box,
// the scroll bar's range counting every line, the text at its top.
TEST_F(PlatformControls, MultiLineTextSetBeforeShowWrapsAndScrollsAsOnScreen)
{
    Control* instructions = control("txtInstructions");
    auto* box = qobject_cast<QPlainTextEdit*>(instructions->widget());
    const QString paragraph = QStringLiteral("A paragraph long enough to wrap over several lines of the box, so that the "
                                             "number of lines depends on the width the text is laid out at.");
    const QString text = paragraph + QStringLiteral("\r\n") + paragraph + QStringLiteral("\r\n") + paragraph;
    // The text is set while the page is still hidden, before the box has its size on screen.
    instructions->setCaption(text);
    page->show();
    // Lets the layout and resize events caused by showing the page run before anything is
    // measured.
    QCoreApplication::processEvents();
    // Counts the laid-out lines of all blocks. The count depends on the wrap width, so equal
    // counts before and after the text is set again show that the hidden-time layout used the real
    // width.
    const auto lines = [box] {
        int count = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            box->document()->documentLayout()->blockBoundingRect(block);   // lays the block out
            count += block.layout()->lineCount();
        }
        return count;
    };
    const QTextLine firstLine = box->document()->firstBlock().layout()->lineAt(0);
    ASSERT_TRUE(firstLine.isValid());
    // A line's width is the viewport width less the document margin on each side.
    EXPECT_EQ(firstLine.width(), box->viewport()->width() - 2 * box->document()->documentMargin())
        << "lines as wide as the box";
    const int linesBeforeShow = lines();
    const int rangeBeforeShow = box->verticalScrollBar()->maximum();
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_GT(rangeBeforeShow, 0) << "the text is longer than the box";

    // Setting the same text again while the box is on screen gives the reference layout that the
    // earlier numbers are compared against.
    instructions->setCaption(text);
    QCoreApplication::processEvents();
    EXPECT_EQ(lines(), linesBeforeShow);
    EXPECT_EQ(box->verticalScrollBar()->maximum(), rangeBeforeShow);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(PlatformControls, TextChangesAreReportedWhoeverMakesThem)
{
    page->show();
    Control* cell = control("Text1", 0);
    QSignalSpy changes(cell, &Control::changed);
    // A caption set by the program and a typed key each report one change, for two in all.
    cell->setCaption(QStringLiteral("$5"));
    QTest::keyClick(cell->widget(), Qt::Key_1);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(PlatformControls, CaptionsOfEveryRetitledKind)
{
    const struct {
        const char* name;
        int index;
    } retitled[] = {{"lblName", -1}, {"txtName", -1}, {"optType", 0}, {"cmdNext", -1}, {"SSPanel1", -1}};
    for (const auto& r : retitled) {
        SCOPED_TRACE(r.name);
        Control* c = control(r.name, r.index);
        // The caption must come back exactly as set, ampersand included.
        c->setCaption(QStringLiteral("New & text"));
        EXPECT_EQ(c->caption(), QStringLiteral("New & text"));
    }
    Control* panel = control("sspCompleted");
    // The tool tip is kept on the control and also passed on to its widget.
    panel->setToolTip(QStringLiteral("Question in Progress/Complete"));
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Question in Progress/Complete"));
    EXPECT_EQ(panel->widget()->toolTip(), QStringLiteral("Question in Progress/Complete"));
}

// A colour given to a control is its own in the active and inactive groups (disabled text
// keeps the style's grey), whether or not the control already showed that colour, and stays
// when its container's palette changes afterwards.
TEST_F(PlatformControls, ColoursSetAgainStayTheControlsOwn)
{
    Control* name = control("txtName");   // designed with its own text colour
    Control* next = control("cmdNext");   // no designed colour: it shows the inherited one
    const QColor designed(0, 0, 192);
    // Reads the colour cmdNext currently inherits, so it can be set explicitly to that same value.
    const QColor inherited = next->widget()->palette().color(QPalette::Active, QPalette::ButtonText);
    // Recorded before any change, to check at the end that the disabled text colour is left as the
    // style had it.
    const QColor disabledText = name->widget()->palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_EQ(name->foreColor(), designed);

    // A colour equal to the one already shown must still become the control's own. These calls
    // cover a designed colour, an inherited one and a repeated one.
    name->setForeColor(designed);
    next->setForeColor(inherited);
    name->setForeColor(Qt::red);
    name->setForeColor(Qt::red);

    // Gives the container and the page green text in the active and inactive groups; controls with
    // their own colours must not take it up.
    QPalette container = control("SSPanel1")->widget()->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) {
        container.setColor(QPalette::Active, role, Qt::green);
        container.setColor(QPalette::Inactive, role, Qt::green);
    }
    control("SSPanel1")->widget()->setPalette(container);
    page->setPalette(container);

    const struct {
        Control* control;
        QPalette::ColorRole role;
        QColor colour;
    } cases[] = {{name, QPalette::Text, Qt::red}, {next, QPalette::ButtonText, inherited}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->name().toStdString());
        const QPalette palette = c.control->widget()->palette();
        EXPECT_EQ(palette.color(QPalette::Active, c.role), c.colour);
        EXPECT_EQ(palette.color(QPalette::Inactive, c.role), c.colour);
    }
    // The disabled text colour still matches the value recorded before any colour was set.
    EXPECT_EQ(name->widget()->palette().color(QPalette::Disabled, QPalette::Text), disabledText);
}

TEST_F(PlatformControls, VisibleIsTheControlsOwnStateWhetherOrNotThePageIsShown)
{
    Control* name = control("txtName");
    Control* next = control("cmdNext");
    EXPECT_TRUE(name->visible()) << "as designed, before the page is shown";

    // Hiding the control before the page is shown is kept as the control's own state, so showing
    // the page does not make it visible.
    next->setVisible(false);
    EXPECT_FALSE(next->visible());
    page->show();
    EXPECT_TRUE(name->visible());
    EXPECT_FALSE(next->visible());
    EXPECT_FALSE(next->widget()->isVisible());

    page->hide();
    EXPECT_TRUE(name->visible()) << "a hidden page leaves its controls' state alone";
    // Made visible while the page is hidden; the widget appears once the page is shown again.
    next->setVisible(true);
    EXPECT_TRUE(next->visible());
    page->show();
    EXPECT_TRUE(next->widget()->isVisible());
}

TEST_F(PlatformControls, AutosizedLabelFollowsItsCaption)
{
    Control* label = control("lblName");
    const int before = label->widget()->width();
    // An autosized label grows to fit a longer caption and takes exactly its size hint.
    label->setCaption(QStringLiteral("A much longer caption than the designed one"));
    EXPECT_GT(label->widget()->width(), before);
    EXPECT_EQ(label->widget()->size(), label->widget()->sizeHint());
}

TEST_F(PlatformControls, PanelReportsMouseButtonsAndShowsItsPressedLook)
{
    page->show();
    Control* panel = control("sspCompleted");
    QList<platform::MouseArgs> downs;
    QList<platform::MouseArgs> ups;
    // Keeps every event's arguments, so the fields can be checked event by event.
    QObject::connect(panel, &Control::mouseDown, [&](platform::MouseArgs args) { downs.append(args); });
    QObject::connect(panel, &Control::mouseUp, [&](platform::MouseArgs args) { ups.append(args); });

    // A right-button press and release with Shift and Control at pixel (2, 3), then a left click
    // with Alt at (1, 1).
    QTest::mousePress(panel->widget(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(2, 3));
    QTest::mouseRelease(panel->widget(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(2, 3));
    QTest::mouseClick(panel->widget(), Qt::LeftButton, Qt::AltModifier, QPoint(1, 1));
    ASSERT_EQ(downs.size(), 2);
    ASSERT_EQ(ups.size(), 2);
    // The button is reported as 2 for right and 1 for left, Shift with Control as 3 and Alt as 4.
    // Positions are in twips: 2 and 3 pixels times 15 give 30 and 45.
    EXPECT_EQ(downs[0].button, 2);
    EXPECT_EQ(downs[0].shift, 3);
    EXPECT_EQ(downs[0].x, 30);
    EXPECT_EQ(downs[0].y, 45);
    EXPECT_EQ(ups[1].button, 1);
    EXPECT_EQ(ups[1].shift, 4);

    // The pressed state shows as a sunken frame, and clearing it brings back the raised frame.
    panel->setPressed(true);
    EXPECT_TRUE(panel->pressed());
    EXPECT_EQ(static_cast<QFrame*>(panel->widget())->frameShadow(), QFrame::Sunken);
    panel->setPressed(false);
    EXPECT_EQ(static_cast<QFrame*>(panel->widget())->frameShadow(), QFrame::Raised);

    QPixmap picture(36, 27);
    picture.fill(Qt::green);
    // The picture is kept at its own size of 36 by 27.
    panel->setPicture(picture);
    EXPECT_EQ(panel->picture().size(), QSize(36, 27));
}

TEST_F(PlatformControls, ClickOnALabelIsNotAClickOnItsPanel)
{
    page->show();
    Control* content = control("SSPanel1");
    QSignalSpy downs(content, &Control::mouseDown);
    // Label1 sits on SSPanel1; a click on the label must not be reported as mouseDown on the
    // panel.
    QTest::mouseClick(control("Label1")->widget(), Qt::LeftButton);
    EXPECT_EQ(downs.count(), 0);
    QTest::mouseClick(content->widget(), Qt::LeftButton, {}, QPoint(545, 250));   // no child there
    // A click on the panel's own surface is reported exactly once.
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(PlatformControls, ListViewItemsCarryImagesAndData)
{
    page->show();
    QPixmap tick(16, 16);
    tick.fill(Qt::darkGreen);
    // The image list keeps the picture under the key "Complete", which the list items refer to.
    control("ImageList1")->addImage(QStringLiteral("Complete"), tick);
    Control* list = control("ListView1");
    // Each item takes its text, an image key (empty for none) and a number that listItemData
    // returns.
    list->addListItem(QStringLiteral("Question 1"), QStringLiteral("Complete"), 1);
    list->addListItem(QStringLiteral("Question 3a"), QString(), 4);
    EXPECT_EQ(list->listCount(), 2);
    EXPECT_EQ(list->listItemText(1), QStringLiteral("Question 3a"));
    EXPECT_EQ(list->listItemData(1), 4);
    auto* widget = qobject_cast<QListWidget*>(list->widget());
    EXPECT_FALSE(widget->item(0)->icon().isNull());
    // The second item was given no image key, so it has no icon.
    EXPECT_TRUE(widget->item(1)->icon().isNull());

    QSignalSpy clicks(list, &Control::clicked);
    QSignalSpy doubleClicks(list, &Control::doubleClicked);
    // The centre of the second item's rectangle: clicking there selects it and reports one click,
    // and a double click there reports one double click.
    const QPoint second = widget->visualItemRect(widget->item(1)).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list->listIndex(), 1);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(doubleClicks.count(), 1);
    // The list has only two items, so asking for the data of index 2 throws.
    EXPECT_THROW(list->listItemData(2), core::RuntimeError);
}

TEST_F(PlatformControls, ScrollBarReportsValueChangesAndTheThumbWhileDragged)
{
    Control* bar = control("HScroll1");
    bar->setScrollRange(0, 90);
    QSignalSpy changes(bar, &Control::changed);
    QSignalSpy scrolls(bar, &Control::scrolled);
    bar->setScrollValue(10);
    // 200 lies past the maximum and is clamped to 90; each of the two values set by the program
    // reports one change.
    bar->setScrollValue(200);
    EXPECT_EQ(bar->scrollValue(), 90);
    EXPECT_EQ(bar->scrollMaximum(), 90);
    EXPECT_EQ(changes.count(), 2);

    auto* scrollBar = static_cast<QScrollBar*>(bar->widget());
    // While the thumb is held down, each position reports scrolled and updates scrollValue, but no
    // change is reported.
    scrollBar->setSliderDown(true);   // the user drags the thumb
    scrollBar->setSliderPosition(40);
    scrollBar->setSliderPosition(30);
    EXPECT_EQ(scrolls.count(), 2);
    EXPECT_EQ(bar->scrollValue(), 30);
    EXPECT_EQ(changes.count(), 2);
    // Releasing the thumb reports a single change for the whole drag, at the position where it
    // stopped.
    scrollBar->setSliderDown(false);   // and lets it go
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(bar->scrollValue(), 30);
}

} // namespace
