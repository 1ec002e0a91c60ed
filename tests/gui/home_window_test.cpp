// The home window as the owner meets it: the newest finished plans of the plans folder to open
// with Enter or a double-click, "Open a plan..." starting in that folder, and a .QAW file dropped
// on the window; every plan opens in its own plan window.
#include "modal_answer.h"
#include "planner_fixture.h"

#include "mainapp/answers_file.h"
#include "mainapp/home_window.h"
#include "mainapp/plan_window.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// One moment taken once for the whole run. `written` back-dates files from it and `dated` builds
// the expected dates from it, so a file's modification time and the date the list should show
// agree even when the run crosses a second or midnight.
const QDateTime kNow = QDateTime::currentDateTime();

// Each test gets a fresh QTemporaryDir as the plans folder, so no test sees another's plans and
// the folder goes when the fixture does.
class HomeWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Closes every visible plan window the home window opened, so that `openPlans` in the next
        // test starts empty.
        for (mainapp::PlanWindow* window : planWindows())
            window->close();
        // Runs the deletions that were deferred with deleteLater, so windows scheduled for
        // deletion on closing are gone before the next test looks at the top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A finished plan (the example new business's answers) written `age` seconds ago.
    QString finishedPlan(const QString& name, qint64 age)
    {
        // The example form is written under the plans folder. The returned path is where it
        // landed, and `written` then back-dates that same file.
        const auto path =
            planner::writeExampleForm(plans_.path().toStdString(), "e-nx", name.toStdString());
        return written(QString::fromStdString(path.string()), age);
    }

    // A file of `text` written `age` seconds ago.
    QString file(const QString& name, const QByteArray& text, qint64 age)
    {
        QFile out(plans_.filePath(name));
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();
        // `out.fileName()` is the full path in the plans folder, which `written` needs to reopen
        // the file.
        return written(out.fileName(), age);
    }

    static QString written(const QString& path, qint64 age)
    {
        QFile touched(path);
        // Setting a file time needs an open handle, so the file is opened again only for that, and
        // ReadWrite leaves its bytes as they are.
        EXPECT_TRUE(touched.open(QIODevice::ReadWrite));
        // The home window orders plans by this time. For example, an age of 3600 makes the file
        // look written an hour before kNow.
        EXPECT_TRUE(touched.setFileTime(kNow.addSecs(-age), QFileDevice::FileModificationTime));
        return path;
    }

    static std::vector<mainapp::PlanWindow*> planWindows()
    {
        std::vector<mainapp::PlanWindow*> windows;
        // Only visible windows count. A plan window that was closed but not yet deleted, as in the
        // double-click test, stays a top-level widget and must not be seen as open.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<mainapp::PlanWindow*>(widget);
                window && window->isVisible())
                windows.push_back(window);
        return windows;
    }

    // The answers files of the plan windows open now.
    static QStringList openPlans()
    {
        QStringList files;
        // Reports the answers file each window loaded, so a test can check which plan opened and
        // that each plan opened only once.
        for (const mainapp::PlanWindow* window : planWindows())
            files << window->content().answersFile;
        return files;
    }

    static QStringList listed(const mainapp::HomeWindow& home)
    {
        QStringList texts;
        // No list widget yields an empty list, which is what a folder with no finished plans
        // gives.
        if (const auto* list = home.findChild<QListWidget*>())
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
        return texts;
    }

    static void showActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        // Key clicks, access keys and drops need the window active. A failed wait stops only this
        // helper, not the calling test, because a fatal assertion returns just from the function
        // it is in.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Drags `paths` over the window and drops them there, as a file manager does. Whether the
    // window took the drag comes back.
    static bool dropFiles(QWidget& window, const QStringList& paths)
    {
        // The mime data lives on the stack for both events, which only point to it.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint centre = window.rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // A refused drag-enter means no drop is sent, just as a real drag the window declines
        // never drops.
        if (!enter.isAccepted())
            return false;
        // The drop goes to the same centre point with the same copy action, as a file manager
        // would send it after the enter.
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        return drop.isAccepted();
    }

    QTemporaryDir plans_;
};

QString dated(const QString& name, qint64 age)
{
    // The expected row text is the name without its extension, an em dash, and the long date of
    // the file's time. For example, "Newest" aged 3600 shows the date of one hour before kNow.
    return name + QStringLiteral(" \u2014 ") + kNow.addSecs(-age).toString("MMMM d, yyyy");
}

TEST_F(HomeWindowTest, ListsTheFinishedPlansNewestFirstWithTheirDates)
{
    finishedPlan("Old Shop.QAW", 3 * 86400);
    // The lower-case ".qaw" is still listed, and the order comes from the file times, not the
    // names or the order of writing.
    finishedPlan("Newest.qaw", 3600);
    finishedPlan("Middle.QAW", 86400);
    // Neither this kept session nor the .txt file may appear among the listed plans.
    file("In progress.QAW", "[Question 1 of 16]question1=1\r\n", 60); // a kept session
    file("Notes.txt", "[Question 1 of 16]\r\n", 30);
    mainapp::HomeWindow home(QString(), plans_.path());

    EXPECT_EQ(
        listed(home),
        (QStringList{dated("Newest", 3600), dated("Middle", 86400), dated("Old Shop", 3 * 86400)}));
    const auto* list = home.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), "Recent plans");
    // The newest row starts current, so Enter at once opens the newest plan.
    EXPECT_EQ(list->currentRow(), 0);
    // Three plans are under the number listed, so no "N more plans" label is shown.
    for (const QLabel* label : home.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains("more")) << label->text().toStdString();
    QPushButton* open = nullptr;
    // The button is found by its caption, & access-key marker included, and its accessible name
    // leaves that marker out.
    for (QPushButton* button : home.findChildren<QPushButton*>())
        if (button->text() == "&Open a plan...")
            open = button;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->accessibleName(), "Open a plan");
}

TEST_F(HomeWindowTest, AnEmptyFolderSaysThereAreNoPlansYet)
{
    mainapp::HomeWindow home(QString(), plans_.path());
    // An empty folder gets no list at all, only the label.
    EXPECT_EQ(home.findChild<QListWidget*>(), nullptr);
    bool said = false;
    for (const QLabel* label : home.findChildren<QLabel*>())
        said = said || label->text().startsWith("No finished plans in ");
    EXPECT_TRUE(said);
}

TEST_F(HomeWindowTest, EnterAndADoubleClickOpenTheChosenPlan)
{
    const QString newest = finishedPlan("Newest.QAW", 60);
    const QString older = finishedPlan("Older.QAW", 120);
    mainapp::HomeWindow home(QString(), plans_.path());
    showActive(home);

    auto* list = home.findChild<QListWidget*>();
    // The focus starts on the last push button the window has as a child. Alt+R from there must
    // move the focus to the list.
    QPushButton* start = home.findChildren<QPushButton*>().constLast();
    start->setFocus();
    QTest::keyClick(start, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // Down moves from row 0 (Newest, 60 s old) to row 1 (Older, 120 s old), so Enter must open the
    // older plan.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(openPlans(), QStringList{older});
    ASSERT_EQ(planWindows().size(), 1u);
    EXPECT_TRUE(planWindows().front()->windowTitle().startsWith("Older.QAW - "));
    EXPECT_EQ(planWindows().front()->content().error, QString());

    // Closing makes that window invisible, so only the plan opened next is counted.
    planWindows().front()->close();
    const QPoint first = list->visualItemRect(list->item(0)).center();
    // A single click comes first, as a real double-click begins with one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(openPlans(), QStringList{newest});
}

TEST_F(HomeWindowTest, AFolderOfThousandsListsTheNewestTenAndCountsTheRest)
{
    constexpr int kPlans = 2500;
    // Ages of 60 × (plan + 1) seconds make "Plan 0000" the newest and "Plan 2499" the oldest.
    for (int plan = 0; plan < kPlans; ++plan)
        file(QStringLiteral("Plan %1.QAW").arg(plan, 4, 10, QLatin1Char('0')),
             "[Question 1 of 16]\r\n", 60 * (plan + 1));
    mainapp::HomeWindow home(QString(), plans_.path());

    QStringList newest;
    for (int plan = 0; plan < 10; ++plan)
        newest << dated(QStringLiteral("Plan %1").arg(plan, 4, 10, QLatin1Char('0')),
                        60 * (plan + 1));
    EXPECT_EQ(listed(home), newest);
    QStringList texts;
    for (const QLabel* label : home.findChildren<QLabel*>())
        texts << label->text();
    // 2500 files less the 10 listed leaves 2490 for the label to count.
    EXPECT_TRUE(texts.contains("2490 more plans in the folder: Open a plan... finds them."))
        << texts.join('\n').toStdString();
}

TEST_F(HomeWindowTest, OpenAPlanStartsInThePlansFolderAndOpensTheChosenFile)
{
    const QString plan = finishedPlan("Harbor Street.QAW", 60);
    mainapp::HomeWindow home(QString(), plans_.path());
    showActive(home);

    QString startedIn;
    // Takes the next modal dialog, which must be the file dialog. It records the folder the dialog
    // started in, then types the plan's name and accepts it with Return.
    answerNextModal([&startedIn](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        startedIn = files->directory().absolutePath();
        // "fileNameEdit" is the object name of the file name box in Qt's own dialog, so this needs
        // the non-native dialog.
        QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, "Harbor Street.QAW");
        QTest::keyClick(name, Qt::Key_Return);
    });
    // Alt+O goes to whichever widget has the focus, as a typed key would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // An access key presses its button as a click does, a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&startedIn] { return !startedIn.isEmpty(); }));

    // Both sides go through QDir::absolutePath so that they are compared in the same form.
    EXPECT_EQ(startedIn, QDir(plans_.path()).absolutePath());
    EXPECT_EQ(openPlans(), QStringList{plan});
}

TEST_F(HomeWindowTest, AQawDroppedOnTheWindowOpensAndOtherFilesAreRefused)
{
    const QString plan = finishedPlan("Dropped.qaw", 60);
    const QString notes = file("Notes.txt", "[Question 1 of 16]\r\n", 60);
    mainapp::HomeWindow home(QString(), plans_.path());
    showActive(home);

    // A drag of only a .txt file is refused at drag-enter.
    EXPECT_FALSE(dropFiles(home, {notes}));
    // A drag that holds a .qaw among other files is accepted, and only the plan among them opens.
    EXPECT_TRUE(dropFiles(home, {notes, plan}));
    // The plan opens once the drop has finished.
    EXPECT_TRUE(openPlans().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return !openPlans().isEmpty(); }));
    EXPECT_EQ(openPlans(), QStringList{plan});
}

TEST_F(HomeWindowTest, APlanThatCannotBeReadSaysWhyAsTheCommandLineDoes)
{
    const QString broken = file("Broken.QAW", "not an answers form\r\n", 60);
    mainapp::HomeWindow home(QString(), plans_.path());
    showActive(home);

    QString said;
    // The error message box is answered with Return once its text is recorded.
    answerNextModal([&said](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        said = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The drop is accepted because of the extension alone. The reading fails only afterwards.
    ASSERT_TRUE(dropFiles(home, {broken}));
    ASSERT_TRUE(QTest::qWaitFor([&said] { return !said.isEmpty(); }));
    // The expected message is read from the same loader the command line uses, so the test holds
    // whatever that text is.
    const QString error = mainapp::loadAnswersFile(broken).error;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(said, error);
    // The plan window still opens for the unreadable file, carrying it as its answers file.
    EXPECT_EQ(openPlans(), QStringList{broken});
}

} // namespace
