// Help > "&Help Topics...": the user guide help/quorv8.hlp of the program folder, shown in the
// wizard's own help window; a missing guide shows nothing and reports nothing.
#include "shell/help_window.h"
#include "tests/support/scripted_dialogs.h"
#include "wizard_fixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <filesystem>
#include <functional>

using shell::HelpWindow;

namespace fs = std::filesystem;

namespace {

// Each test starts on the Introduction page of a fresh wizard.
class HelpTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        open(core::PageId::Introduction);
    }

    HelpWindow* helpWindow() const
    {
        // Only a direct child of the wizard is looked for, and it counts only while it is visible,
        // so a closed window that still exists reads as none.
        auto* window = wizard().findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        return window && window->isVisible() ? window : nullptr;
    }

    // This is null while no help window shows, so callers open help first.
    QTextBrowser* browser() const { return helpWindow() ? helpWindow()->browser() : nullptr; }

    void openHelp()
    {
        // A failed ASSERT in this void helper returns only from the helper; the test then goes on,
        // and its later checks fail in turn.
        menu("mnuBPHelp");
        HelpWindow* window = helpWindow();
        ASSERT_NE(window, nullptr);
        // qWaitFor polls with Qt's default timeout, so a slow window manager has time to activate
        // the window.
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }

    // The place on the screen of the first link to `href`, in the browser's viewport.
    QPoint linkPosition(const QString& href) const
    {
        // Every fragment of every block is walked, and the first fragment whose anchor href
        // matches wins.
        QTextDocument* document = browser()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != href)
                    continue;
                QTextCursor cursor(document);
                // The cursor goes to the middle of the fragment so that the click lands inside the
                // link and not on its edge.
                cursor.setPosition(fragment.position() + fragment.length() / 2);
                // cursorRect is in viewport coordinates, which matches the click sent to the
                // browser's viewport.
                return browser()->cursorRect(cursor).center();
            }
        // After the failure a null point is returned, and the caller still clicks there.
        ADD_FAILURE() << "no link to " << href.toStdString();
        return {};
    }

    // This is the guide inside the fixture's program folder; the case-insensitive test removes it
    // and puts an upper-case copy in its place.
    fs::path guide() const { return folder.file("help") / "quorv8.hlp"; }

    ScriptedDialogs dialogs;   // nothing expected: any message fails the test
};

TEST_F(HelpTest, HelpTopicsShowsTheGuideFromTheProgramFolderWithoutBlockingTheFrame)
{
    ASSERT_TRUE(fs::exists(guide()));
    openHelp();
    HelpWindow* window = helpWindow();
    // The window is top-level with the wizard as parent, and nothing is modal, so the frame stays
    // usable; View > Next below proves it.
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_EQ(window->parentWidget(), &wizard());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The source is compared as the local-file URL of the guide's path.
    EXPECT_EQ(browser()->source(), QUrl::fromLocalFile(QString::fromStdString(guide().string())));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvex 8.0 Wizard Help"));
    EXPECT_EQ(QApplication::focusWidget(), browser());
    const QString text = browser()->toPlainText();
    for (const char* topic : {"Starting a plan", "Question 1: type of business and session file",
                              "Moving between pages and boxes with the keyboard", "Typing amounts and percentages",
                              "Example answers", "The completion mark", "The List of Questions",
                              "Keeping a session to finish later", "Finish: what happens to your files"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(topic))) << topic;
    // A guide shown as plain text would have its tags in its text.
    EXPECT_FALSE(text.contains(QStringLiteral("<h1"))) << "shown as HTML, not as its source";

    // The frame goes on working: View > Next opens Question 1 with the guide still open.
    menu("mnuViewNext");
    EXPECT_EQ(pageOnScreen(), core::PageId::Question1);
    EXPECT_EQ(helpWindow(), window);
}

TEST_F(HelpTest, TheGuideComesFromTheFileInTheProgramFolderMatchedWithoutRegardToCase)
{
    fs::remove(guide());
    // The title and body differ from the real guide, so matching them proves that the upper-case
    // file was the one loaded.
    writeBytes(folder.file("help") / "QUORV8.HLP",
               "<html><head><title>Test guide</title></head><body><h1>Only this</h1></body></html>");
    openHelp();
    EXPECT_EQ(helpWindow()->windowTitle(), QStringLiteral("Test guide"));
    EXPECT_EQ(browser()->toPlainText(), QStringLiteral("Only this"));
}

TEST_F(HelpTest, AClickedLinkLeadsToItsTopicAndBackReturns)
{
    openHelp();
    QPushButton* back = helpWindow()->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    ASSERT_NE(back, nullptr);
    // Before any link is followed there is no history, so Back is disabled, and the guide starts
    // at its top.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);

    QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {}, linkPosition(QStringLiteral("#keyboard")));
    // processEvents lets the anchor navigation and its scroll run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(browser()->source().fragment(), QStringLiteral("keyboard"));
    EXPECT_GT(browser()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(back->isEnabled());

    // Back returns to the source without a fragment and to the top of the guide.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(browser()->source().fragment(), QString());
    EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpTest, KeyboardFollowsLinksGoesBackAndEscCloses)
{
    openHelp();
    // The keys go to the help window's QWindow, so they reach whatever has the focus inside it.
    QWindow* window = helpWindow()->windowHandle();
    // Tab selects the first link of the contents, Enter follows it.
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    QCoreApplication::processEvents();
    // With this guide, the first link Tab selects in the contents leads to the overview topic.
    EXPECT_EQ(browser()->source().fragment(), QStringLiteral("overview"));
    // Alt+Left goes back, Alt+Right forward again.
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser()->source().fragment(), QString());
    QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(browser()->source().fragment(), QStringLiteral("overview"));
    // Alt+C: the contents (an access key clicks its button once its pressed look has shown).
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    // The result is polled for up to a second instead of being checked at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return browser()->source().fragment().isEmpty(); }, 1000));
    EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // Once Esc hides the window, helpWindow reads as null, whether or not the object still exists.
    EXPECT_EQ(helpWindow(), nullptr);

    // Opened again, it shows the guide from its beginning.
    openHelp();
    // After it is reopened, the guide starts without the fragment it was last on.
    EXPECT_EQ(browser()->source().fragment(), QString());
    EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpTest, TheWindowIsADialogWithItsTitleAndEachLinkIsHeardAsTheFocusReachesIt)
{
    openHelp();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(helpWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Quorvex 8.0 Wizard Help"));
    QAccessibleInterface* guide = QAccessible::queryAccessibleInterface(browser());
    EXPECT_EQ(guide->text(QAccessible::Name), QStringLiteral("User guide"));

    // Tab and Shift+Tab move from link to link: the browser takes the name of the link the
    // focus is on, and a screen reader announces the change of name.
    QWindow* shown = helpWindow()->windowHandle();
    // After each key press, the text of the selected link and the browser's accessible name are
    // recorded together.
    std::vector<std::pair<QString, QString>> heard;   // the link selected, the browser's name
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(shown, key);
        heard.emplace_back(browser()->textCursor().selectedText(), guide->text(QAccessible::Name));
    }
    const QString first = heard[0].first;
    const QString second = heard[1].first;
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // The two links must differ; otherwise Backtab landing on the first link could not be told
    // apart from staying put.
    ASSERT_NE(first, second);
    const std::vector<std::pair<QString, QString>> expected{
        {first, first + ", link"}, {second, second + ", link"}, {first, first + ", link"}};
    EXPECT_EQ(heard, expected);
    // Moving between links never takes the focus out of the browser.
    EXPECT_EQ(QApplication::focusWidget(), browser()) << "the focus moved between links inside the browser";
}

TEST_F(HelpTest, EveryLinkOfTheGuideLeadsToOneOfItsTopics)
{
    openHelp();
    QTextDocument* document = browser()->document();
    QSet<QString> anchors;
    QStringList links;
    // A single pass over the document collects both the anchor names that links can target and
    // every href.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                anchors.insert(name);
            if (!format.anchorHref().isEmpty())
                links.append(format.anchorHref());
        }
    // At least twenty links must be found, so a guide emptied of its links fails here.
    EXPECT_GE(links.size(), 20);
    for (const QString& link : links) {
        // Only links within the guide are accepted; the first link that does not start with # ends
        // the test.
        ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << link.toStdString();
        // mid(1) drops the leading # before the link is looked up among the anchor names.
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
}

// A missing guide: nothing shown, no message, no fatal error report.
TEST_F(HelpTest, AMissingHelpFileShowsNothingAndReportsNothing)
{
    // Each case makes the guide unreachable in a different way.
    const struct {
        const char* name;
        std::function<void(const fs::path& help)> remove;
    } cases[] = {
        {"file missing", [](const fs::path& help) { fs::remove(help / "quorv8.hlp"); }},
        {"help folder missing", [](const fs::path& help) { fs::remove_all(help); }},
        {"a folder in the file's place", [](const fs::path& help) {
             fs::remove(help / "quorv8.hlp");
             // A directory is put where the file should be.
             fs::create_directories(help / "quorv8.hlp");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each remover gets the help folder of the program folder.
        c.remove(folder.file("help"));
        menu("mnuBPHelp");
        EXPECT_EQ(helpWindow(), nullptr);
        // findChild searches recursively by default, so this shows that no hidden help window was
        // created either.
        EXPECT_EQ(wizard().findChild<HelpWindow*>(), nullptr);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(folder.fatalReports().isEmpty());
        // No program end was requested, and the wizard stays on the Introduction.
        EXPECT_EQ(folder.programEnds(), 0);
        EXPECT_EQ(pageOnScreen(), core::PageId::Introduction);
        // The help folder is recreated empty, so each later case starts from a folder without the
        // guide.
        fs::remove_all(folder.file("help"));
        fs::create_directories(folder.file("help"));
    }
}

TEST(HelpGuide, TheBuildCopiesTheGuideIntoTheProgramFolder)
{
    // Both folders come from build-time macros, and the copy is judged by its size matching the
    // source's size.
    const fs::path built = fs::path(WIZARD_PROGRAM_DIR) / "help" / "quorv8.hlp";
    const fs::path source = fs::path(WIZARD_SOURCE_DIR) / "program" / "help" / "quorv8.hlp";
    ASSERT_TRUE(fs::exists(built));
    EXPECT_EQ(fs::file_size(built), fs::file_size(source));
}

} // namespace
