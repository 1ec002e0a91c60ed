// Message boxes and the file-open dialog: the real Qt dialogs behind them, and the scripted
// stand-in the GUI tests answer them with.
#include "platform/dialogs.h"
#include "tests/support/application_title.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Shows the real dialogs while it lives (the test main scripts "nothing" for the whole run).
class RealDialogs {
public:
    // Saves the installed provider and installs none, so the platform functions show real Qt
    // dialogs. The destructor puts the saved one back, so instances must end in reverse order of
    // creation.
    RealDialogs() : previous_(platform::dialogProvider()) { platform::setDialogProvider(nullptr); }
    ~RealDialogs() { platform::setDialogProvider(previous_); }

private:
    platform::DialogProvider* previous_;
};

// Runs `act` on the modal dialog of type T once it is up.
template <typename T>
void whenShown(std::function<void(T*)> act)
{
    // The zero-delay timer runs inside the event loop of the modal dialog, which the caller opens
    // next and which blocks until the dialog closes.
    QTimer::singleShot(0, [act] {
        T* dialog = nullptr;
        // qWaitFor keeps processing events until the active modal widget is a T, or gives up with
        // false.
        const bool shown = QTest::qWaitFor([&dialog] {
            dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        // A failed ASSERT here only leaves the lambda, not the test.
        ASSERT_TRUE(shown);
        // act must close the dialog, or the caller waiting on it never returns.
        act(dialog);
    });
}

TEST(MessageBox, ShowsTitleTextIconAndButtonsAndAnswersTheButtonPressed)
{
    RealDialogs real;
    ApplicationTitle title(QStringLiteral("Wizard"));
    // defaultButton is a position among the buttons shown: 1 with Yes No gives No, 1 with OK
    // Cancel gives Cancel, and 0 with Yes No Cancel gives Yes.
    const struct {
        const char* name;
        MessageButtons buttons;
        int defaultButton;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::StandardButton press;   // NoButton: Esc
        MessageAnswer answer;
    } cases[] = {
        {"OK", MessageButtons::Ok, 0, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {"OK closed with Esc", MessageButtons::Ok, 0, QMessageBox::Ok, QMessageBox::NoButton, MessageAnswer::Ok},
        {"Yes No, No by default", MessageButtons::YesNo, 1, QMessageBox::No, QMessageBox::Yes, MessageAnswer::Yes},
        {"Yes No Cancel, Esc", MessageButtons::YesNoCancel, 0, QMessageBox::Yes, QMessageBox::NoButton, MessageAnswer::Cancel},
        {"OK Cancel", MessageButtons::OkCancel, 1, QMessageBox::Cancel, QMessageBox::Ok, MessageAnswer::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is queued before messageBox is called, because messageBox does not return
        // until the box is closed.
        whenShown<QMessageBox>([&c](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Wizard"));
            // The CR LF passed in reaches the box as a single "\n".
            EXPECT_EQ(box->text(), QStringLiteral("First line\nSecond line"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.expectedDefault);
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.press)->click();
        });
        // Esc answers Ok when OK is the only button and Cancel when Cancel is offered, as the
        // table's Esc cases expect.
        EXPECT_EQ(platform::messageBox(QStringLiteral("First line\r\nSecond line"), MessageIcon::Question, c.buttons,
                                       c.defaultButton),
                  c.answer);
    }
}

// CR CR LF separates paragraphs (the other-products message): an empty line between them.
TEST(MessageBox, ACarriageReturnOnItsOwnAlsoBreaksTheLine)
{
    RealDialogs real;
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->text(), QStringLiteral("First paragraph.\n\nSecond paragraph.\nThird line"));
        box->button(QMessageBox::Ok)->click();
    });
    // "\r\r\n" must become two newlines, giving the empty line, and a lone "\r" one newline; the
    // explicit title is given only because the call needs one.
    platform::messageBox(QStringLiteral("First paragraph.\r\r\nSecond paragraph.\rThird line"), MessageIcon::Information,
                         MessageButtons::Ok, 0, QStringLiteral("Tellmark Products"));
}

TEST(MessageBox, TitleIsTheApplicationTitleUnlessOneIsGiven)
{
    // Each expectMessage returns the scripted object, so the three expectations chain and are
    // consumed in order.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("one")).expectMessage(QStringLiteral("two")).expectMessage(QStringLiteral("three"));
    {
        ApplicationTitle title(QStringLiteral("Wizard"));
        platform::messageBox(QStringLiteral("one"));
    }
    ApplicationTitle title(QStringLiteral("Quorvex 8.0"));
    platform::messageBox(QStringLiteral("two"));
    // An explicit title overrides the application title, and the icon is recorded with the
    // message.
    platform::messageBox(QStringLiteral("three"), MessageIcon::Critical, MessageButtons::Ok, 0, QStringLiteral("Error"));
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Wizard"));
    EXPECT_EQ(dialogs.messages()[1].title, QStringLiteral("Quorvex 8.0"));
    EXPECT_EQ(dialogs.messages()[2].title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.messages()[2].icon, MessageIcon::Critical);
}

TEST(FileOpenDialog, OffersTheFilterAndFolderAndReturnsATypedNewName)
{
    RealDialogs real;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A name typed without an extension receives the filter's; one with an extension keeps it.
    const struct {
        const char* typed;
        const char* title;
    } names[] = {{"Acme", "Acme.QAW"}, {"Acme Bakery", "Acme Bakery.QAW"}, {"Acme.QAW", "Acme.QAW"}, {"Acme.plan", "Acme.plan"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.typed);
        whenShown<QFileDialog>([&folder, &n](QFileDialog* dialog) {
            // canonicalPath resolves links in the temporary directory's path, which the dialog may
            // report in another form.
            EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
            EXPECT_EQ(dialog->nameFilters().size(), 1);
            EXPECT_TRUE(dialog->nameFilters().value(0).startsWith(QStringLiteral("Q&A Wizard Files")));
            EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
            // selectFile puts the name into the dialog as if typed; the file does not exist, and
            // the AnyFile mode allows a new name.
            dialog->selectFile(QString::fromUtf8(n.typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        // The filter uses the "description|pattern" form, and the folder is given with a trailing
        // slash.
        const std::optional<platform::FileChoice> choice = platform::chooseFileToOpen(
            {QStringLiteral("Q&A Wizard Files (*.QAW)|*.QAW"), folder.path() + QLatin1Char('/')});
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->fileTitle, QString::fromUtf8(n.title));
        EXPECT_EQ(QFileInfo(choice->fullPath).fileName(), QString::fromUtf8(n.title));
        EXPECT_EQ(QFileInfo(choice->fullPath).dir().canonicalPath(), QDir(folder.path()).canonicalPath());
    }

    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // The folder is given here without a slash; a rejected dialog answers with an empty optional.
    EXPECT_FALSE(platform::chooseFileToOpen({QStringLiteral("Q&A Wizard Files (*.QAW)|*.QAW"), folder.path()}));
}

TEST(FileOpenDialog, ListsSessionFilesWhateverTheCaseOfTheirExtension)
{
    RealDialogs real;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Opening each QFile for writing creates the empty file; the QFile is discarded at once.
    for (const char* name : {"Acme.QAW", "lower.qaw", "notes.txt"})
        QFile(folder.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    QStringList listed;
    whenShown<QFileDialog>([&listed](QFileDialog* dialog) {
        // "listView" is the object name of the list inside Qt's own widget-based file dialog; the
        // ASSERT stops the lambda if that list is not there.
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // The dialog's model fills asynchronously, so this waits until at least the two expected
        // rows are listed.
        const bool filled = QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 2; });
        EXPECT_TRUE(filled);
        QTest::qWait(50);   // the folder's last entries
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        dialog->reject();
    });
    platform::chooseFileToOpen({QStringLiteral("Q&A Wizard Files (*.QAW)|*.QAW"), folder.path()});
    listed.sort();
    // The lower-case .qaw file is listed and notes.txt is not: the filter matches the extension
    // whatever its case.
    EXPECT_EQ(listed, (QStringList{"Acme.QAW", "lower.qaw"}));
}

TEST(ScriptedDialogs, AnswersInOrderMatchingWholeTextsOrParts)
{
    ScriptedDialogs dialogs;
    // Expectations are answered in order. A message expectation matches when its text is a part of
    // the shown text.
    dialogs.expectMessage(QStringLiteral("work on the current Q and A session later"), MessageAnswer::No)
        .expectFileOpen(platform::FileChoice{QStringLiteral("Acme.QAW"), QStringLiteral("/plans/Acme.QAW")})
        .expectFileOpen(std::nullopt)
        .expectMessage(QStringLiteral("Done"));
    EXPECT_EQ(platform::messageBox(QStringLiteral("Do you want to work on the current Q and A session later ?"),
                                   MessageIcon::Question, MessageButtons::YesNoCancel, 2),
              MessageAnswer::No);
    const auto chosen = platform::chooseFileToOpen({QStringLiteral("F (*.QAW)|*.QAW"), QStringLiteral("/plans/")});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->fullPath, QStringLiteral("/plans/Acme.QAW"));
    // An empty request still consumes the next file-open expectation, which answers nothing.
    EXPECT_FALSE(platform::chooseFileToOpen({}).has_value());
    // Only the "Done" message is left pending at this point.
    EXPECT_EQ(dialogs.pending(), 1u);
    platform::messageBox(QStringLiteral("Done"));

    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(dialogs.messages()[0].defaultButton, 2);
    // Every file-open request is recorded, the empty one included.
    ASSERT_EQ(dialogs.fileOpenRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileOpenRequests()[0].initialFolder, QStringLiteral("/plans/"));
}

TEST(ScriptedDialogs, UnexpectedMessageFailsTheTestShowingItsTextAndGetsAHarmlessAnswer)
{
    // With nothing scripted, a message gets the answer that commits to nothing: Cancel where
    // offered, otherwise No, and Ok for a lone OK.
    const struct {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        // Starts as Yes, which no case expects, so each check proves the call's answer was
        // assigned.
        MessageAnswer answer = MessageAnswer::Yes;
        EXPECT_NONFATAL_FAILURE(answer = platform::messageBox(QStringLiteral("Please enter a value greater than 0"),
                                                              MessageIcon::Exclamation, c.buttons),
                                "Please enter a value greater than 0");
        EXPECT_EQ(answer, c.answer);
    }

    ScriptedDialogs dialogs;
    // The expectation's text is not a part of the next message's text, so that message fails the
    // test, yet the expectation stays pending for the message after it.
    dialogs.expectMessage(QStringLiteral("Some files or data cannot be found."));
    EXPECT_NONFATAL_FAILURE(platform::messageBox(QStringLiteral("Maybe these files have been deleted or moved.")),
                            "expected the message \"Some files or data cannot be found.\"");
    EXPECT_EQ(dialogs.pending(), 1u) << "a different text leaves the expectation for the next message";
    platform::messageBox(QStringLiteral("Some files or data cannot be found."));
    // With nothing scripted, a file-open request fails the test too.
    EXPECT_NONFATAL_FAILURE(platform::chooseFileToOpen({}), "Unexpected file-open dialog");
}

TEST(ScriptedDialogs, ExpectationsLeftUnusedFailTheTest)
{
    // The braces end the object inside the macro, so its destructor's report of unused
    // expectations is the failure that the macro captures.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("never shown"));
        },
        "Expected message never shown: \"never shown\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectFileOpen(std::nullopt);
        },
        "Expected file-open dialog never shown");
}

// Each ScriptedDialogs installs itself on creation and restores the provider it replaced on
// destruction, so nested ones unwind in order.
TEST(ScriptedDialogs, PutsBackThePreviousStandInWhenItGoes)
{
    platform::DialogProvider* before = platform::dialogProvider();
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            EXPECT_EQ(platform::dialogProvider(), &inner);
        }
        EXPECT_EQ(platform::dialogProvider(), &outer);
    }
    EXPECT_EQ(platform::dialogProvider(), before);
}

} // namespace
