// Pages built from design files: the parser's checks and the controls it creates.
#include "core/runtime_error.h"
#include "platform/control.h"
#include "platform/design.h"
#include "platform/design_values.h"
#include "platform/page.h"
#include "tests/support/qt_printers.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using platform::Control;
using platform::ControlKind;
using platform::Page;

namespace {

// Each case gives parseDesign one design text that must be refused. The case passes only when a
// core::RuntimeError is thrown whose description quotes the file name and the line the parser
// stopped at.
TEST(DesignParser, RejectsMalformedLinesNamingTheLine)
{
    const struct {
        const char* name;
        const char* design;
        int line;
    } cases[] = {
        {"no form line", "Label\tl\t-\t0,0,1,1\tx\n", 1},
        {"form line without size", "form\tf\tcap\n", 1},
        {"unknown kind", "form\tf\tc\t10\t10\n# comment\nLable\tl\t-\t0,0,1,1\tx\n", 3},
        {"bad geometry", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,1\tx\n", 2},
        {"negative width", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,-1,1\tx\n", 2},
        {"geometry on an image list", "form\tf\tc\t10\t10\nImageList\ti\t-\t0,0,1,1\n", 2},
        {"container defined later", "form\tf\tc\t10\t10\nLabel\tl\tfra\t0,0,1,1\tx\nFrame\tfra\t-\t0,0,9,9\t\n", 2},
        {"container that holds nothing", "form\tf\tc\t10\t10\nLabel\ta\t-\t0,0,1,1\tx\nLabel\tb\ta\t0,0,1,1\tx\n", 3},
        {"name given twice", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,1,1\tx\nTextBox\tL\t-\t0,0,1,1\tx\n", 3},
        {"array and single control of one name", "form\tf\tc\t10\t10\nLabel\tl(0)\t-\t0,0,1,1\tx\nLabel\tl\t-\t0,0,1,1\tx\n", 3},
        {"unknown property", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,1,1\tx\tautosise\n", 2},
        {"flag with a value", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,1,1\tx\tlocked=1\n", 2},
        {"bad colour", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,1,1\tx\tfore=#12345\n", 2},
        {"bad maximum length", "form\tf\tc\t10\t10\nTextBox\tt\t-\t0,0,1,1\tx\tmaxlength=-1\n", 2},
        {"too many columns", "form\tf\tc\t10\t10\nLabel\tl\t-\t0,0,1,1\tx\ttag=a\textra\n", 2},
    };
    for (const auto& c : cases) {
        // Adds the case name to every failure reported in this iteration.
        SCOPED_TRACE(c.name);
        try {
            // The file name passed here is the one the error description must quote.
            platform::parseDesign(c.design, QStringLiteral("t.design"));
            // Reached only when parsing returned. ADD_FAILURE records the failure but lets the
            // loop go on to the next case, where FAIL would end the test.
            ADD_FAILURE() << "accepted";
        } catch (const core::RuntimeError& error) {
            // The description only has to contain the "t.design, line N:" prefix. On a mismatch
            // the whole description is streamed so the actual message shows.
            EXPECT_NE(error.description().find("t.design, line " + std::to_string(c.line) + ":"), std::string::npos)
                << error.description();
        }
    }
}

// One design that uses backslash escapes, an index in the name column, properties split by
// semicolons, a bare flag, a control with no text column and CR LF line ends.
TEST(DesignParser, ReadsEscapesEmptyColumnsAndCrLfLines)
{
    // Every line ends in CR LF, so the parser must drop the CR before splitting columns. Otherwise
    // the last column of each line would keep it.
    const platform::Design design = platform::parseDesign(
        "form\tf\tA\\tB\t8610\t5775\r\n"
        "Label\tl(2)\t-\t-15,30,100,200\tone\\ntwo \\\\ three\ttooltip=a\\\\b;tag=[X];wrap\r\n"
        "FileDialog\tdlg\t-\t-\r\n",
        QStringLiteral("t.design"));
    // The C++ literal "A\\tB" is the design text A\tB, and the parser turns that escape into a
    // real tab.
    EXPECT_EQ(design.caption, QStringLiteral("A\tB"));
    // The form line sets the caption and size but is not itself a control, so three lines give two
    // controls.
    ASSERT_EQ(design.controls.size(), 2);
    const platform::DesignControl& label = design.controls[0];
    EXPECT_EQ(label.name, QStringLiteral("l"));
    // "l(2)" is split into the name l and the array index 2.
    EXPECT_EQ(label.index, 2);
    // A negative left edge is accepted; only a negative width is refused, as in the negative-width
    // case above.
    EXPECT_EQ(label.geometry, QRect(-15, 30, 100, 200));
    // The \n escape becomes CR LF, and the design's double backslash becomes a single backslash.
    EXPECT_EQ(label.text, QStringLiteral("one\r\ntwo \\ three"));
    EXPECT_EQ(label.property(platform::DesignProperty::ToolTip), QStringLiteral("a\\b"));
    // The tag value keeps its square brackets unchanged.
    EXPECT_EQ(label.property(platform::DesignProperty::Tag), QStringLiteral("[X]"));
    EXPECT_TRUE(label.has(platform::DesignProperty::Wrap));
    // A flag given without "=" is present, but its value reads as an empty string.
    EXPECT_EQ(label.property(platform::DesignProperty::Wrap), QString());
    EXPECT_FALSE(label.has(platform::DesignProperty::Hidden));
    // A property the line never names also reads as an empty string.
    EXPECT_EQ(label.property(platform::DesignProperty::Images), QString());
    EXPECT_EQ(design.controls[1].text, QString());
    // A "-" in the geometry column leaves the geometry empty instead of a zero rectangle.
    EXPECT_FALSE(design.controls[1].geometry.has_value());
}

// A design name with no design behind it must throw with the FileNotFound error number rather than
// return an empty page.
TEST(DesignLoader, MissingDesignIsFileNotFound)
{
    try {
        Page::fromDesign(QStringLiteral("noSuchPage"));
        FAIL() << "built a page without a design";
    } catch (const core::RuntimeError& error) {
        EXPECT_EQ(error.number(), core::ErrorNumber::FileNotFound);
    }
}

// Loads the testControls design and checks every control it creates against a table kept in design
// order.
TEST(DesignLoader, BuildsControlsInDesignOrderWithTheirDesignedState)
{
    const std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    EXPECT_EQ(page->caption(), QStringLiteral("Test Controls"));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Test Controls"));
    EXPECT_EQ(page->size(), QSize(574, 385));   // the client area is the design size

    // Index -1 marks a control that is not an array element. An empty container name means the
    // page itself. A null QRect skips the geometry check.
    const struct {
        const char* name;
        int index;
        ControlKind kind;
        const char* container;
        const char* tag;
        const char* caption;
        // Twips, except fraCol's row, which is written as 97 by 50 pixels times 15. That matches
        // the pixel rectangle checked in the element test below.
        QRect twips;
    } expected[] = {
        {"SSPanel1", -1, ControlKind::Panel, "", "", "", QRect(135, 75, 8325, 5205)},
        {"lblName", -1, ControlKind::Label, "SSPanel1", "", "Business name:", QRect()},
        {"txtName", -1, ControlKind::TextBox, "SSPanel1", "[FIELD1.5]", "Acme", QRect(2400, 60, 3000, 285)},
        {"optType", 0, ControlKind::OptionButton, "SSPanel1", "[FIELD1.1]", "Service", QRect(150, 600, 1500, 255)},
        {"optType", 1, ControlKind::OptionButton, "SSPanel1", "[FIELD1.1]", "Retail", QRect(1800, 600, 1500, 255)},
        {"Frame1", -1, ControlKind::Frame, "SSPanel1", "", "", QRect(150, 1005, 4005, 600)},
        {"optNew", 0, ControlKind::OptionButton, "Frame1", "[FIELD1.2]", "Existing", QRect(0, 0, 1905, 255)},
        {"optNew", 1, ControlKind::OptionButton, "Frame1", "[FIELD1.2]", "New", QRect(2040, 0, 1905, 255)},
        {"cboYears", -1, ControlKind::ComboBox, "SSPanel1", "[FIELD3.1]", "", QRect(150, 1695, 1500, 315)},
        {"Text1", 0, ControlKind::TextBox, "SSPanel1", "", "$0", QRect(150, 2205, 1365, 285)},
        {"Text1", 1, ControlKind::TextBox, "SSPanel1", "", "$0", QRect(1605, 2205, 1365, 285)},
        {"pic", -1, ControlKind::PictureBox, "SSPanel1", "", "", QRect(150, 2700, 4500, 900)},
        {"fraCol", 0, ControlKind::Frame, "pic", "", "", QRect(0, 0, 97 * 15, 50 * 15)},   // pixels
        {"txtCell", 0, ControlKind::TextBox, "fraCol", "", "$0", QRect(0, 0, 1365, 285)},
        {"HScroll1", -1, ControlKind::HScrollBar, "SSPanel1", "", "", QRect(150, 3645, 4365, 255)},
        {"Label1", -1, ControlKind::Label, "SSPanel1", "", "Instructions:", QRect()},
        {"txtInstructions", -1, ControlKind::TextBox, "SSPanel1", "", "", QRect(180, 4185, 7995, 870)},
        {"ImageList1", -1, ControlKind::ImageList, "", "", "", QRect()},
        {"ListView1", -1, ControlKind::ListView, "SSPanel1", "", "", QRect(4995, 600, 3000, 1995)},
        {"sspCompleted", -1, ControlKind::Panel, "", "", "", QRect(225, 5295, 540, 405)},
        {"cmdBack", -1, ControlKind::CommandButton, "", "", "< &Back", QRect(6135, 5355, 1095, 330)},
        {"cmdNext", -1, ControlKind::CommandButton, "", "", "&Next >", QRect(7230, 5355, 1095, 330)},
        {"cmdCancel", -1, ControlKind::CommandButton, "", "", "&Cancel", QRect(4905, 5355, 1095, 330)},
        {"CommonDialog1", -1, ControlKind::FileDialog, "", "", "", QRect()},
    };
    // controls() returns controls in design order, so row i of the table must match controls[i].
    const QList<Control*> controls = page->controls();
    // An equal count also proves that no control was created beyond the table.
    ASSERT_EQ(controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        const Control* control = controls[int(i)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(control->name(), QString::fromUtf8(e.name));
        EXPECT_EQ(control->index(), e.index);
        EXPECT_EQ(control->kind(), e.kind);
        // A control with no container is compared as an empty container name.
        EXPECT_EQ(control->container() ? control->container()->name() : QString(), QString::fromUtf8(e.container));
        EXPECT_EQ(control->tag(), QString::fromUtf8(e.tag));
        EXPECT_EQ(control->caption(), QString::fromUtf8(e.caption));
        if (!e.twips.isNull()) {
            EXPECT_EQ(control->twips(), e.twips);
        }
        // Checked only when both the control and its container have a widget. A child's widget
        // must be parented to its container's widget.
        if (control->container() && control->widget()) {
            EXPECT_EQ(control->widget()->parentWidget(), control->container()->widget());
        }
        EXPECT_EQ(page->find(e.name, e.index), control);
        // Lookup ignores case: the upper-cased name finds the same control.
        EXPECT_EQ(page->find(QString::fromUtf8(e.name).toUpper(), e.index), control) << "names ignore case";
        // The same lookup through the platform::Form base must agree with Page's.
        EXPECT_EQ(static_cast<const platform::Form&>(*page).find(e.name, e.index), control);
    }
    // Without an index, a name that belongs to an array finds nothing.
    EXPECT_EQ(page->find(QStringLiteral("optType")), nullptr) << "an array needs its index";
    // With an index, a name that belongs to a single control finds nothing.
    EXPECT_EQ(page->find(QStringLiteral("txtName"), 0), nullptr);
}

TEST(DesignLoader, AppliesDesignedFlagsColoursAndFonts)
{
    const std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    Control* name = page->find(QStringLiteral("txtName"));
    EXPECT_EQ(name->foreColor(), QColor(0, 0, 192));
    EXPECT_EQ(name->maxLength(), 6);
    EXPECT_FALSE(name->locked());
    Control* instructions = page->find(QStringLiteral("txtInstructions"));
    EXPECT_TRUE(instructions->locked());
    EXPECT_FALSE(instructions->tabStop());
    // Locked maps to the widget's read-only state; the multi-line box is a QPlainTextEdit.
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(instructions->widget())->isReadOnly());
    // The designed back colour resolves through platform::systemColour.
    EXPECT_EQ(instructions->backColor(), platform::systemColour(platform::SystemColour::ButtonFace));
    EXPECT_FALSE(page->find(QStringLiteral("cmdBack"))->enabled());
    EXPECT_TRUE(page->find(QStringLiteral("cmdNext"))->isDefault());
    EXPECT_TRUE(page->find(QStringLiteral("cmdCancel"))->isCancel());
    EXPECT_EQ(page->find(QStringLiteral("sspCompleted"))->toolTip(), QStringLiteral("Question in Progress/Complete"));
    // In the optType array only element 1 is designed as selected.
    EXPECT_TRUE(page->find(QStringLiteral("optType"), 1)->value());
    EXPECT_FALSE(page->find(QStringLiteral("optType"), 0)->value());
    Control* label = page->find(QStringLiteral("Label1"));
    EXPECT_TRUE(label->widget()->font().bold());
    // The point size is a double, so it is compared with EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(label->widget()->font().pointSizeF(), 8.25);
    EXPECT_EQ(label->foreColor(), QColor(128, 128, 128));
    // An autosized label fits its text.
    EXPECT_EQ(label->widget()->size(), label->widget()->sizeHint());
    Control* years = page->find(QStringLiteral("cboYears"));
    // Five list entries with none selected (index -1). Zero-based item 4 is the fifth entry.
    EXPECT_EQ(years->listCount(), 5);
    EXPECT_EQ(years->listIndex(), -1);
    EXPECT_EQ(years->listItemText(4), QStringLiteral("5"));
    EXPECT_FALSE(qobject_cast<QComboBox*>(years->widget())->isEditable());
    // Only the horizontal bits are compared, so any vertical alignment flag does not matter.
    EXPECT_EQ(qobject_cast<QLineEdit*>(page->find(QStringLiteral("Text1"), 0)->widget())->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    // pic measures its children in pixels, which is why fraCol's geometry is given in pixels.
    EXPECT_TRUE(page->find(QStringLiteral("pic"))->childrenInPixels());
}

// The new element looks like the first one as it is now, not as its design line describes it.
TEST(DesignLoader, LoadElementCopiesTheFirstElementHiddenUntaggedAndLastInTabOrder)
{
    const std::unique_ptr<Page> page = Page::fromDesign(QStringLiteral("testControls"));
    Control* first = page->find(QStringLiteral("txtCell"), 0);
    // txtCell(0) is changed after loading, so loadElement can only match these values by copying
    // the element's current state.
    first->setTag(QStringLiteral("[A]\t"));
    first->setForeColor(QColor(255, 0, 0));
    first->setBackColor(QColor(1, 2, 3));
    first->setToolTip(QStringLiteral("Sales in the first month"));
    QFont bold = first->widget()->font();
    bold.setBold(true);
    first->widget()->setFont(bold);
    first->setMaxLength(9);
    first->setLocked(true);
    first->setEnabled(false);
    first->setTabStop(false);
    // The tab index of the last control in design order, read before any element is added.
    const int lastTabIndex = page->find(QStringLiteral("CommonDialog1"))->tabIndex();

    // No container is given, so fraCol(1) goes into fraCol(0)'s container, pic.
    Control* column = page->loadElement(QStringLiteral("fraCol"), 1);
    // Moves the new column 100 pixels right. setPixels works in pixels because pic's children are
    // measured in pixels.
    column->setPixels(column->pixels().translated(100, 0));
    // The container argument puts the cell in the new column instead of fraCol(0).
    Control* cell = page->loadElement(QStringLiteral("txtCell"), 1, column);

    EXPECT_EQ(column->kind(), ControlKind::Frame);
    EXPECT_EQ(column->container(), page->find(QStringLiteral("pic")));
    // The 97 by 50 size comes from fraCol(0), and the left edge comes from the translation.
    EXPECT_EQ(column->pixels(), QRect(100, 0, 97, 50));
    EXPECT_EQ(cell->kind(), ControlKind::TextBox);
    EXPECT_EQ(cell->index(), 1);
    EXPECT_EQ(cell->container(), column);
    EXPECT_EQ(cell->widget()->parentWidget(), column->widget());
    // Both cells sit at the same place, each relative to its own column.
    EXPECT_EQ(cell->twips(), first->twips());
    EXPECT_EQ(cell->caption(), QStringLiteral("$0"));
    EXPECT_EQ(cell->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(cell->backColor(), QColor(1, 2, 3));
    // Copied colours reach the widget through its palette, so the whole palette must match.
    EXPECT_EQ(cell->widget()->palette(), first->widget()->palette());
    EXPECT_EQ(cell->widget()->toolTip(), QStringLiteral("Sales in the first month"));
    EXPECT_EQ(cell->maxLength(), 9);
    EXPECT_TRUE(cell->locked());
    EXPECT_FALSE(cell->enabled());
    EXPECT_FALSE(cell->tabStop());
    EXPECT_TRUE(cell->widget()->font().bold());
    EXPECT_EQ(cell->widget()->font(), first->widget()->font());
    EXPECT_EQ(qobject_cast<QLineEdit*>(cell->widget())->alignment(), qobject_cast<QLineEdit*>(first->widget())->alignment());
    // The tag is not copied, including the trailing tab set above.
    EXPECT_EQ(cell->tag(), QString());
    // New elements start hidden while the first one stays visible.
    EXPECT_FALSE(cell->visible());
    EXPECT_TRUE(first->visible());
    // fraCol(1) takes the tab index after the last one, and the cell takes the one after that, so
    // the cell's is lastTabIndex + 2.
    EXPECT_EQ(cell->tabIndex(), lastTabIndex + 2);
    // Loaded elements are appended after every designed control.
    EXPECT_EQ(page->controls().constLast(), cell);
    // The array lists its elements in index order.
    EXPECT_EQ(page->array(QStringLiteral("txtCell")), (QList<Control*>{first, cell}));

    // Loading an index that is already taken throws, whatever case the name is written in.
    EXPECT_THROW(page->loadElement(QStringLiteral("txtCell"), 1), core::RuntimeError);
    EXPECT_THROW(page->loadElement(QStringLiteral("TXTCELL"), 1), core::RuntimeError) << "names ignore case";
    // An element loaded under an upper-case name is found under a lower-case one.
    Control* third = page->loadElement(QStringLiteral("TXTCELL"), 2, column);
    EXPECT_EQ(page->find(QStringLiteral("txtcell"), 2), third);
    // txtName is a single control, not an array, so no element can be loaded for it.
    EXPECT_THROW(page->loadElement(QStringLiteral("txtName"), 1), core::RuntimeError);
}

} // namespace
