/*
 * Tests the wizard's main frame: loading under the system locale, menu texts and start states, how
 * the View and Preference menus follow the page on screen, mouse and keyboard access, the welcome
 * text, leaving the wizard, the fatal error report for missing files, and the window icon. The
 * fixture declares the program folder before the frame, so the folder is built first and destroyed
 * last. ScriptedDialogs captures message boxes, expectMessage naming the text each one should
 * show, while the folder counts program ends and launches. Tests load the frame, show a page, and
 * call the menu refresh functions themselves before reading menu states.
 */
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/control.h"
#include "shell/main_frame.h"
#include "shell/start_up_texts.h"
#include "test_program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTest>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

using core::PageId;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

// The frame of a wizard started in the test's own program folder, under an English locale.
class MainFrameTest : public ::testing::Test {
protected:
    // LC_ALL and LC_MESSAGES take precedence over LANG, so clearing them makes LANG's English the
    // locale; a test that wants another language sets LC_ALL after this, before load.
    void SetUp() override
    {
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "en_US.UTF-8");
    }

    platform::Control* item(const char* name) { return frame.menuItem(QString::fromLatin1(name)); }
    bool enabled(const char* name) { return item(name)->action()->isEnabled(); }
    // None stands for no page on screen, so a comparison does not dereference a null page.
    PageId pageOnScreen() { return frame.pageOnScreen() ? frame.pageOnScreen()->id() : PageId::None; }

    // Loads the frame and shows the Introduction page; ASSERT stops the calling test if either
    // step fails.
    void startAtIntroduction()
    {
        ASSERT_TRUE(frame.load());
        frame.show();
        frame.showPage(PageId::Introduction);
        ASSERT_EQ(pageOnScreen(), PageId::Introduction);
    }

    TestProgramFolder folder;
    shell::MDIWizard frame;
};

TEST_F(MainFrameTest, MenusTakeTheirTextsAndStartStates)
{
    ASSERT_TRUE(frame.load());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Quorvex 8.0 - Wizard"));
    EXPECT_EQ(platform::applicationTitle(), QStringLiteral("Quorvex 8.0"));
    const struct {
        const char* name;
        const char* text;
        bool enabled;
        bool visible;
    } menus[] = {
        {"mnuFiles", "&File", true, true},
        {"mnuFileMainMenu", "&Main menu...", true, true},
        {"mnuFilesExit", "&Exit", true, true},
        {"mnuView", "&View", true, true},
        {"mnuViewBack", "&Back", false, true},
        {"mnuViewNext", "&Next", false, true},
        {"mnuViewExample", "&Example", false, true},
        {"mnuViewTemplate", "&Template", false, true},
        {"mnuViewList", "&List of Questions...", false, true},
        {"mnuPref", "&Preference", true, true},
        {"mnuPrefComplete", "Question &Complete", false, true},
        {"mnuPrefProgress", "Question in &Progress", false, true},
        {"mnuPrefAuto", "&Auto check questions", true, true},
        {"mnuHelp", "&Help", true, true},
        {"mnuBPHelp", "&Help Topics...", true, true},
        {"mnuHelpOther", "&Other Products", true, true},
        {"sep6", "-", true, false},
        {"mnuHelpProductInfo", "&Product Info.", true, false},
        {"mnuHelpAbout", "&About Quorvex Suite...", true, true},
    };
    // The separator's caption is not compared, only its visibility.
    for (const auto& m : menus) {
        platform::Control* menu = item(m.name);
        ASSERT_NE(menu, nullptr) << m.name;
        if (std::string(m.text) != "-") {
            EXPECT_EQ(menu->caption(), QString::fromUtf8(m.text)) << m.name;
        }
        EXPECT_EQ(menu->action()->isVisible(), m.visible) << m.name;
        if (m.visible) {  // a hidden action also reports itself disabled
            EXPECT_EQ(menu->action()->isEnabled(), m.enabled) << m.name;
        }
    }
    // Auto check starts on, both in the menu's check mark and in the frame's flag.
    EXPECT_TRUE(item("mnuPrefAuto")->action()->isChecked());
    EXPECT_TRUE(frame.autoCheckQuestions());
}

// A German LC_ALL makes load fail with one critical "Wizard" message, no page shown and no launch
// recorded.
TEST_F(MainFrameTest, AnotherSystemLanguageShowsTheRegionalSettingsMessageAndNoPage)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    ScriptedDialogs dialogs;
    dialogs.expectMessage(shell::regionalSettingsMessage());
    EXPECT_FALSE(frame.load());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Wizard"));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(pageOnScreen(), PageId::None);
    EXPECT_TRUE(folder.launches(0).isEmpty());
}

TEST_F(MainFrameTest, ViewAndPreferenceMenusFollowThePageOnScreen)
{
    // At the Introduction only Next is enabled in the View menu, and neither Preference item is.
    startAtIntroduction();
    frame.refreshViewMenu();
    frame.refreshPreferenceMenu();
    EXPECT_TRUE(enabled("mnuViewNext"));
    EXPECT_FALSE(enabled("mnuViewBack"));
    EXPECT_FALSE(enabled("mnuViewList"));
    // The Introduction page's own Back and List of Questions buttons give their captions.
    EXPECT_EQ(item("mnuViewBack")->caption(), QStringLiteral("< &Back"));
    EXPECT_EQ(item("mnuViewList")->caption(), QStringLiteral("&List of Questions"));
    EXPECT_FALSE(enabled("mnuViewExample"));
    EXPECT_FALSE(enabled("mnuViewTemplate"));
    EXPECT_FALSE(enabled("mnuPrefComplete"));
    EXPECT_FALSE(enabled("mnuPrefProgress"));

    // View > Next presses the Introduction page's Next: Question 1 opens.
    item("mnuViewNext")->action()->trigger();
    // processEvents lets the triggered Next finish opening Question 1 before the page is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(pageOnScreen(), PageId::Question1);
    EXPECT_EQ(core::state().gfrmCurrent, PageId::Question1);
    // Question 1 is index 1, which is also the slot of gabQuestionComplete toggled below.
    EXPECT_EQ(core::state().gintCurrentQuestion, 1);

    frame.refreshViewMenu();
    EXPECT_FALSE(enabled("mnuViewBack"));
    EXPECT_EQ(item("mnuViewBack")->caption(), QStringLiteral("< &Back"));
    EXPECT_TRUE(enabled("mnuViewNext"));
    EXPECT_EQ(item("mnuViewNext")->caption(), QStringLiteral("&Next >"));
    EXPECT_TRUE(enabled("mnuViewList"));
    EXPECT_EQ(item("mnuViewList")->caption(), QStringLiteral("&List Of Questions"));
    EXPECT_TRUE(enabled("mnuViewExample"));
    EXPECT_FALSE(enabled("mnuViewTemplate"));

    // Question &Complete toggles the page's flag; the menu then offers Question in &Progress.
    frame.refreshPreferenceMenu();
    EXPECT_TRUE(enabled("mnuPrefComplete"));
    EXPECT_FALSE(enabled("mnuPrefProgress"));
    item("mnuPrefComplete")->action()->trigger();
    EXPECT_EQ(core::state().gabQuestionComplete[1], core::kTrue);
    frame.refreshPreferenceMenu();
    EXPECT_FALSE(enabled("mnuPrefComplete"));
    EXPECT_TRUE(enabled("mnuPrefProgress"));
    item("mnuPrefProgress")->action()->trigger();
    EXPECT_EQ(core::state().gabQuestionComplete[1], core::kFalse);
}

// A plain right click and a Shift left click show nothing; a right click with each of Shift, Ctrl
// and Alt shows the build message, three in all, titled with the application title.
TEST_F(MainFrameTest, BuildInformationOnlyOnARightClickWithAModifier)
{
    startAtIntroduction();
    QWidget* background = frame.findChild<QMdiArea*>()->viewport();
    ScriptedDialogs dialogs;
    QTest::mouseClick(background, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(background, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_TRUE(dialogs.messages().empty());

    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        dialogs.expectMessage(QStringLiteral("Programme : Wizard 8.0 (802)"));
        QTest::mouseClick(background, Qt::RightButton, modifier, QPoint(5, 5));
    }
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Quorvex 8.0"));
}

// A missing data file during a load ends the wizard through the fatal error report, which
// returns to the main planning application with "-ns" and no session.
TEST_F(MainFrameTest, MissingStartUpFilesEndTheWizardThroughTheFatalErrorReport)
{
    const struct {
        const char* missing;
        PageId page;
        const char* label;
    } cases[] = {
        {"Template/Images/start.bmp", PageId::Introduction, "splahFormLoad"},
        {"Template/Instructions/Welcome.txt", PageId::Introduction, "splahFormLoad"},
        {"Template/Instructions/e-eiq1.txt", PageId::Question1, "gsInstruction"},
    };
    // The frame is loaded once; each case then shows its page with one file renamed aside.
    ASSERT_TRUE(frame.load());
    int reports = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        const std::filesystem::path file = folder.file(c.missing);
        const std::filesystem::path aside = file.string() + ".aside";
        std::filesystem::rename(file, aside);
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("An error has occured in ''%1''\r\nDescription : File not found").arg(QString::fromLatin1(c.label)));
            frame.showPage(c.page);
            // reports counts every report so far, since the folder's program ends and launches
            // build up across the loop; after the first case, one end and one launch, after the
            // third, three.
            ++reports;
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
            // Error Number 53 is the code the report gives for a file not found.
            EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("Error Number : 53\r\n")));
        }
        EXPECT_EQ(folder.programEnds(), reports);
        const QStringList launches = folder.launches(reports);
        ASSERT_EQ(launches.size(), reports);
        EXPECT_EQ(launches.last(), QStringLiteral("-ns")) << "the session path is empty: no argument after the switch";
        // The file is put back and the page closed so the next case starts with every other file
        // present and its page loaded afresh.
        std::filesystem::rename(aside, file);
        if (frame.pageOnScreen())
            frame.closePage(*frame.pageOnScreen());
        QCoreApplication::processEvents();
    }
}

// Alt+N presses Next wherever the focus is in the frame: inside the page, on the area around
// it (where the menu bar can leave it), or nowhere at all.
TEST_F(MainFrameTest, PageAccessKeysWorkWhereverTheFocusIs)
{
    // Key events go to the active window, so the test waits until the frame is active before
    // pressing keys.
    startAtIntroduction();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const struct {
        const char* what;
        std::function<void()> placeFocus;
    } cases[] = {
        {"on the page's Next button", [this] { frame.pageOnScreen()->form().find(QStringLiteral("cmdNext"))->setFocus(); }},
        {"on the area around the page", [this] { frame.findChild<QMdiArea*>()->setFocus(); }},
        {"nowhere", [] {
             if (QWidget* focused = QApplication::focusWidget())
                 focused->clearFocus();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the Introduction, since the previous case left Question 1 on
        // screen.
        frame.showPage(PageId::Introduction);
        ASSERT_EQ(pageOnScreen(), PageId::Introduction);
        c.placeFocus();
        // With no focus widget the key goes to the frame itself.
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &frame;
        QTest::keyClick(receiver, Qt::Key_N, Qt::AltModifier);
        // A button's own access key clicks it after its pressed look has shown.
        EXPECT_TRUE(QTest::qWaitFor([this] { return pageOnScreen() == PageId::Question1; }, 1000));
        EXPECT_EQ(pageOnScreen(), PageId::Question1);
        // Question 1's Back is disabled: Alt+B leaves the page where it is.
        QTest::keyClick(&frame, Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(pageOnScreen(), PageId::Question1);
    }
}

// The welcome text, longer than its box, opens at its top with the scroll bar beside it, its
// lines as wide as the box shows them; Page Down scrolls it to its end.
TEST_F(MainFrameTest, WelcomeTextOpensAtItsTopBesideItsScrollBar)
{
    // processEvents lets the page lay out its text box before its scroll bar and line widths are
    // read.
    startAtIntroduction();
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QTextBrowser*>(frame.pageOnScreen()->form().find(QStringLiteral("rhtWelcome"))->widget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("Welcome to the Business Plan")));
    QScrollBar* bar = box->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible()) << "the text is longer than the box";
    EXPECT_EQ(bar->value(), 0);
    const QTextLine firstLine = box->document()->firstBlock().layout()->lineAt(0);
    ASSERT_TRUE(firstLine.isValid());
    // The first line's width equals the viewport's width less the document margin on each side, so
    // the text wraps at the box's visible width.
    EXPECT_EQ(firstLine.width(), box->viewport()->width() - 2 * box->document()->documentMargin());

    QTest::keyClick(box, Qt::Key_PageDown);
    // One Page Down reaches the scroll bar's maximum.
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Main menu before any session asks nothing, leaves gbExit false and starts one launch with just
// "-ns".
TEST_F(MainFrameTest, LeavingBeforeAnySessionAsksNothing)
{
    startAtIntroduction();
    {
        ScriptedDialogs dialogs;  // no message may show
        item("mnuFileMainMenu")->action()->trigger();
    }
    EXPECT_EQ(core::state().gbExit, core::kFalse);
    EXPECT_EQ(folder.launches(1), QStringList{QStringLiteral("-ns")});
}

TEST_F(MainFrameTest, FileExitLeavesWithoutStartingTheMainPlanningApplication)
{
    startAtIntroduction();
    {
        ScriptedDialogs dialogs;
        item("mnuFilesExit")->action()->trigger();
    }
    // Exit sets gbExit, hides the frame and records no launch.
    EXPECT_EQ(core::state().gbExit, core::kTrue);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(folder.launches(0).isEmpty());
}

// The frame's icon shows the pictures of the program folder it starts in, also when an earlier
// frame of the same run started in another one.
TEST(MainFrameIcon, ComesFromTheProgramFolderTheFrameStartsIn)
{
    // Builds a frame and reads the centre pixel of its 32 by 32 icon.
    const auto iconCentre = [] {
        shell::MDIWizard frame;
        return frame.windowIcon().pixmap(QSize(32, 32)).toImage().pixelColor(16, 16);
    };
    QColor first;
    {
        TestProgramFolder folder;
        first = iconCentre();
    }
    // The red picture is saved into the second folder before the second frame is built, so its
    // icon must come from this folder rather than the first.
    TestProgramFolder other;
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(other.file("Template/Images/wizard-32.png").string())));
    // The first folder's icon must not already be red, or the last check would prove nothing.
    EXPECT_NE(first, QColor(Qt::red));
    EXPECT_EQ(iconCentre(), QColor(Qt::red));
}

} // namespace
