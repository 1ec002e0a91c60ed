// The plan window as the owner meets it after Finish: the plan of the example answers with
// its statements, the File menu's exports driven by keys, and the answers files it cannot read.
#include "modal_answer.h"
#include "pdf_text.h"
#include "planner_fixture.h"

#include "mainapp/plan_window.h"

#include "plan/cell_text.h"

#include "tests/core/file_fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace fs = std::filesystem;

namespace {

// Fixture for the window tests. Each test gets its own temporary folder, folder_, and the example
// answers file is written there, so anything an export writes lands beside that file and is
// removed with the folder.
class PlanWindowTest : public ::testing::Test {
protected:
    // Writes the example form for the given prefix as "Harbor Street.QAW" in folder_ and returns
    // its path. The name is the same on every call, and the window title and the suggested
    // workbook name depend on it.
    QString examplePlan(const std::string& prefix = "e-ex")
    {
        return QString::fromStdString(
            planner::writeExampleForm(folder_.path().toStdString(), prefix, "Harbor Street.QAW").string());
    }

    // Returns the plain text of the window's text browser, so tests check words and their order
    // rather than layout.
    QString shownText(mainapp::PlanWindow& window)
    {
        return window.findChild<QTextBrowser*>()->toPlainText();
    }

    // Opens the File menu with its access key and picks an entry with the entry's access key.
    void pickFromFileMenu(mainapp::PlanWindow& window, char entryKey)
    {
        // The key clicks go to the focused widget, as a real key press does, so the window must be
        // active first; with nothing focused, Alt+F is sent to the window itself.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_F, Qt::AltModifier);
        // The menu opens as a popup. Waiting for it to become the active popup makes sure the
        // entry's key reaches the open File menu and not the window.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), entryKey);
    }

    // Types a name into the file dialog's name box (the dialog opens beside the answers file)
    // and presses Enter.
    static void typeName(QWidget* dialog, const QString& name)
    {
        // In Qt's own file dialog, the name box has the object name "fileNameEdit". An ASSERT
        // inside this void helper leaves the helper only, not the calling test.
        QLineEdit* box = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Ctrl+A selects any suggested name, so the typed name replaces it instead of being added
        // to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Answers the message boxes that open one after another (the file dialog's question whether
    // to replace a file, the window's own message), pressing keys[i] in the i-th; their texts
    // come back in the list.
    static std::shared_ptr<QStringList> answerMessageBoxes(QList<Qt::Key> keys)
    {
        // The list is shared with the timer's lambda, so texts gathered later, while the menu's
        // dialogs run, are seen by the test after this returns.
        auto texts = std::make_shared<QStringList>();
        // With no keys, no timer starts, and a caller waiting for zero messages is satisfied at
        // once.
        if (keys.isEmpty())
            return texts;
        // The timer has no parent and outlives this call. It polls every 20 ms for the active
        // modal widget and deletes itself after the last key.
        auto* timer = new QTimer;
        timer->setInterval(20);
        // Holds the box answered last, so the same box is not answered twice while it is still
        // visible. QPointer turns null once that box is deleted.
        auto answered = std::make_shared<QPointer<QMessageBox>>();
        QObject::connect(timer, &QTimer::timeout, [=]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Does nothing while the modal widget is not a message box (the file dialog, for one),
            // while the box is hidden, or while it is the box already answered.
            if (!box || !box->isVisible() || box == *answered)
                return;
            *answered = box;
            texts->append(box->text());
            // Keys are used in order, one per box. For example, {Y, Return} answers the "replace
            // it?" question with Y and the window's own message with Return. If fewer boxes appear
            // than there are keys, the timer goes on polling.
            QTest::keyClick(box, keys.takeFirst());
            if (keys.isEmpty()) {
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
        return texts;
    }

    // Removed together with its contents when the fixture is destroyed after each test.
    QTemporaryDir folder_;
};

TEST_F(PlanWindowTest, ShowsTheStatementsOfTheExamplePlanInReadingOrder)
{
    mainapp::PlanWindow window(examplePlan());
    window.show();
    ASSERT_EQ(window.content().error, QString());
    EXPECT_TRUE(window.content().plan.problems.empty());
    const QString text = shownText(window);
    // Each part must be found at or after the place where the previous one was found, which checks
    // reading order.
    qsizetype at = 0;
    for (const char* part : {"Harbor Street Hardware", "Plan Review", "Sales", "Capital", "Balance Sheet",
                             "Cash Flow", "Ending Cash Balance", "Income Statement", "Net Profit",
                             "Break-Even Analysis", "Break-Even Sales"}) {
        const qsizetype found = text.indexOf(QString::fromLatin1(part), at);
        EXPECT_GE(found, 0) << part << " missing after " << at;
        // std::max keeps the search position where it was when a part is missing (indexOf gives
        // -1). A missing part then fails alone instead of sending the search back to the start.
        at = std::max(at, found);
    }
    const double lastEndingCash = window.content().statements.cashFlow.back().endingCash;
    // The amount is formatted by the same planCellText the plan uses, so the check does not depend
    // on number format. back() needs the cash flow to hold at least one period.
    const QString ending = QString::fromStdString(plan::planCellText({plan::PlanCell::Kind::Amount, lastEndingCash, ""}));
    EXPECT_TRUE(text.contains(ending)) << ending.toStdString();
    EXPECT_TRUE(window.windowTitle().startsWith("Harbor Street.QAW - "));
    // The short wait lets any deferred scrolling happen before the test checks that the view still
    // starts at its title.
    QTest::qWait(50);
    EXPECT_EQ(window.findChild<QTextBrowser*>()->verticalScrollBar()->value(), 0) << "the plan opens at its title";
}

TEST_F(PlanWindowTest, CtrlTwoShowsTheChartsAndCtrlOneThePlanAgain)
{
    mainapp::PlanWindow window(examplePlan());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* tabs = qobject_cast<QTabWidget*>(window.centralWidget());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->currentIndex(), 0);

    // The shortcut is sent to whatever has focus inside the plan view, so it must work from there.
    // Afterwards, focus must be on the Charts page or inside it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Charts");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget())
                || tabs->currentWidget() == QApplication::focusWidget());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Business Plan");
    // Going back with Ctrl+1 also returns focus to the plan's text browser, where the reader left
    // off.
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QTextBrowser*>());
}

TEST_F(PlanWindowTest, ExportsThePdfChosenWithTheKeyboard)
{
    mainapp::PlanWindow window(examplePlan());
    window.show();
    const QString pdf = folder_.filePath("For the bank.pdf");
    // The file dialog opened by the pick runs modally, so its answer is arranged before
    // pickFromFileMenu. A bare name lands in folder_ because the dialog opens beside the answers
    // file.
    answerNextModal([](QWidget* dialog) { typeName(dialog, "For the bank.pdf"); });
    pickFromFileMenu(window, 'p');

    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(pdfText(pdf).contains("Harbor Street Hardware"));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("For the bank.pdf"));
}

TEST_F(PlanWindowTest, ExportsEveryStatementAsCsvIntoTheChosenFolder)
{
    mainapp::PlanWindow window(examplePlan());
    window.show();
    const QString out = folder_.filePath("statements");
    // The dialog picks an existing folder, so the folder is made before the export.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("statements"));
    answerNextModal([](QWidget* dialog) { typeName(dialog, "statements"); });
    pickFromFileMenu(window, 'c');

    // A non-empty table list makes sure the loop below checks at least one CSV file.
    ASSERT_FALSE(window.content().tables.empty());
    for (const plan::PlanTable& table : window.content().tables)
        EXPECT_TRUE(QFileInfo::exists(out + "/" + QString::fromStdString(table.fileName))) << table.fileName;
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("statements"));
}

TEST_F(PlanWindowTest, ExportsTheSpreadsheetNamedAfterTheAnswersFileWithTheKeyboard)
{
    mainapp::PlanWindow window(examplePlan());
    window.show();
    const QString workbook = folder_.filePath("Harbor Street.xlsx");
    QString suggested;
    // Pressing Enter without typing accepts the suggested name, which must be the answers file's
    // base name with ".xlsx".
    answerNextModal([&suggested](QWidget* dialog) {
        auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(box, nullptr);
        suggested = box->text();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    });
    pickFromFileMenu(window, 's');

    EXPECT_EQ(suggested, "Harbor Street.xlsx");
    ASSERT_TRUE(QFileInfo::exists(workbook));
    // An xlsx workbook is a zip archive, and a zip archive starts with "PK".
    EXPECT_EQ(testfiles::readBytes(workbook.toStdString()).substr(0, 2), "PK");
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "The plan was saved as " + QDir::toNativeSeparators(workbook) + ".");
}

// The File menu's exports never write over the answers file the window shows: the window says
// so, naming both, and the answers file stays as it was.
TEST_F(PlanWindowTest, AnExportNeverWritesOverTheAnswersFile)
{
    // Each case picks a File menu entry, types a name into the file dialog, and then presses keys
    // in the message boxes that follow. The last of those boxes must name the output and the
    // answers file.
    const struct {
        const char* what;
        char entryKey;
        const char* typed;                 // into the file dialog
        QList<Qt::Key> messageBoxKeys;     // pressed in the message boxes that follow
        std::string output;                // the output the message names
    } cases[] = {
        {"a PDF given the answers file's name (replace it? Yes)", 'p', "Harbor Street.QAW", {Qt::Key_Y, Qt::Key_Return},
         "Harbor Street.QAW"},
        {"a workbook given the answers file's name (replace it? Yes)", 's', "Harbor Street.QAW",
         {Qt::Key_Y, Qt::Key_Return}, "Harbor Street.QAW"},
        {"CSV files into a folder where a table's name is a hard link of the answers file", 'c', "statements",
         {Qt::Key_Return}, "statements/cash_flow.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString answers = examplePlan();
        const fs::path folder = folder_.path().toStdString();
        // Each case starts with "statements" holding only cash_flow.csv, a hard link of the
        // answers file written just before. That link is the way in for the CSV case; the other
        // cases must leave it untouched as well.
        fs::remove_all(folder / "statements");
        fs::create_directory(folder / "statements");
        fs::create_hard_link(answers.toStdString(), folder / "statements/cash_flow.csv");
        // Both states are taken after the link is made, so any write, including one through the
        // hard link, shows up as a difference.
        const auto before = testfiles::folderState(folder);
        const auto beforeStatements = testfiles::folderState(folder / "statements");
        mainapp::PlanWindow window(answers);
        window.show();

        // The box answerer starts before the menu pick, because the dialogs that follow block
        // until they are answered.
        const std::shared_ptr<QStringList> messages = answerMessageBoxes(c.messageBoxKeys);
        answerNextModal([&c](QWidget* dialog) { typeName(dialog, QString::fromLatin1(c.typed)); });
        pickFromFileMenu(window, c.entryKey);
        // Waits until every key has been pressed, then gives the window time to finish before the
        // folders are compared.
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages->size() == c.messageBoxKeys.size(); }));
        QTest::qWait(200);

        const QString output = QString::fromStdString((folder / c.output).string());
        // The last message is the window's own; the ones before it are dialog questions.
        EXPECT_TRUE(messages->constLast().contains("\"" + output + "\" is the answers file \"" + answers + "\""))
            << messages->join("\n---\n").toStdString();
        EXPECT_EQ(testfiles::folderState(folder), before);
        EXPECT_EQ(testfiles::folderState(folder / "statements"), beforeStatements);
    }
}

// Printed to a file, the plan is written as its PDF export is: whole, in the file named in the
// print dialog, and never over the answers file, which the window then names with the file.
TEST_F(PlanWindowTest, PrintingToAFileWritesThePdfButNeverOverTheAnswersFile)
{
    const struct {
        const char* what;
        const char* fileName;
        QList<Qt::Key> messageBoxKeys;   // pressed in the message boxes that follow
    } cases[] = {
        {"a new file", "Printed.pdf", {}},
        {"the answers file (overwrite it? Yes)", "Harbor Street.QAW", {Qt::Key_Y, Qt::Key_Return}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString answers = examplePlan();
        const QString target = folder_.filePath(QString::fromLatin1(c.fileName));
        // The print target for the first case. It is removed before the state is taken, so in that
        // case it is the only new file.
        const QString pdf = folder_.filePath("Printed.pdf");
        QFile::remove(pdf);
        const auto before = testfiles::folderState(folder_.path().toStdString());
        mainapp::PlanWindow window(answers);
        window.show();

        const std::shared_ptr<QStringList> messages = answerMessageBoxes(c.messageBoxKeys);
        answerNextModal([&target](QWidget* dialog) {
            // "printers" is the printer box in Qt's print dialog. End selects its last entry,
            // which must be printing to a file.
            auto* printers = dialog->findChild<QComboBox*>("printers");
            ASSERT_NE(printers, nullptr);
            printers->setFocus();
            QTest::keyClick(printers, Qt::Key_End);
            ASSERT_TRUE(printers->currentText().contains("File")) << printers->currentText().toStdString();
            auto* name = dialog->findChild<QLineEdit*>("filename");
            ASSERT_NE(name, nullptr);
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, target);
            QTest::keyClick(name, Qt::Key_Return);
        });
        pickFromFileMenu(window, 'r');
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages->size() == c.messageBoxKeys.size(); }));
        QTest::qWait(200);

        if (c.messageBoxKeys.isEmpty()) {
            EXPECT_TRUE(pdfText(pdf).contains("Harbor Street Hardware"));
            auto after = testfiles::folderState(folder_.path().toStdString());
            // erase returns 1 only if Printed.pdf was written. After it is removed, the folder
            // must match its state before printing.
            EXPECT_EQ(after.erase("Printed.pdf"), 1u);
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(messages->constLast().contains("\"" + target + "\" is the answers file \"" + answers + "\""))
                << messages->join("\n---\n").toStdString();
            EXPECT_EQ(testfiles::folderState(folder_.path().toStdString()), before);
        }
    }
}

TEST_F(PlanWindowTest, ACancelledExportWritesNothing)
{
    mainapp::PlanWindow window(examplePlan());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool asked = false;
    answerNextModal([&asked](QWidget* dialog) {
        asked = true;
        // Escape goes to the focused widget inside the dialog, or to the dialog itself when
        // nothing is focused, and cancels it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
    });
    // Ctrl+E opens an export's file dialog, which is answered above by cancelling it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    // After the cancel, the answers file must still be the only file in folder_.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"Harbor Street.QAW"});
}

TEST_F(PlanWindowTest, ADamagedFormShowsWhatItCouldReadAndSaysWhatItCouldNot)
{
    const QString path = folder_.filePath("damaged.QAW");
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The form has some readable fields and a non-number where an amount is expected. The window
    // still shows the plan built from what it read, and lists what it could not read.
    damaged.write("[Question 1 of 16]\r\n[FIELD1.1]\t=Retail\r\n[FIELD1.2]\t=New Business\r\n"
                  "[FIELD1.5]\t=Corner Cafe\r\n[Question 15 of 16]\r\n[FIELD15.6]\t=lots\r\n[FIELD15.99x]\t=5\r\n");
    damaged.close();

    mainapp::PlanWindow window(path);
    window.show();
    const QString text = shownText(window);
    EXPECT_TRUE(text.contains("Corner Cafe"));
    EXPECT_TRUE(text.contains("Not everything in the answers file could be read"));
    EXPECT_TRUE(text.contains("\"lots\" is not an amount")) << text.toStdString();
    EXPECT_TRUE(text.contains("Cash Flow"));
}

TEST_F(PlanWindowTest, TheVariantsTheWizardReadsShowThePlanWithoutProblems)
{
    QFile example(examplePlan());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    // The example file's bytes, with CRLF line ends. Each case writes them again with a byte order
    // mark, with LF, or with CR.
    const QByteArray crLf = example.readAll();
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + crLf},
        {"LF line ends", QByteArray(crLf).replace("\r\n", "\n")},
        {"CR line ends", QByteArray(crLf).replace("\r\n", "\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder_.filePath("variant.QAW");
        QFile variant(path);
        // Truncate matters because one path is reused. Without it, the shorter LF variant would
        // keep the tail of the longer variant written before it.
        ASSERT_TRUE(variant.open(QIODevice::WriteOnly | QIODevice::Truncate));
        variant.write(c.bytes);
        variant.close();

        mainapp::PlanWindow window(path);
        EXPECT_EQ(window.content().error, QString());
        EXPECT_TRUE(window.content().plan.problems.empty()) << window.content().problems.join("\n").toStdString();
        EXPECT_TRUE(shownText(window).contains("Harbor Street Hardware"));
    }
}

TEST_F(PlanWindowTest, AHugelyDamagedFormShowsItsProblemsInAFewLines)
{
    QFile example(examplePlan());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray bytes = example.readAll();
    const QByteArray amountKey = "[FIELD15.7]\t=";
    // Points just past the key, at the start of the amount's value.
    const qsizetype amount = bytes.indexOf(amountKey) + amountKey.size();
    // Replaces the value, up to its CR, with 1 << 20 = 1,048,576 nines. The message must cut it
    // and give that count.
    bytes.replace(amount, bytes.indexOf('\r', amount) - amount, QByteArray(1 << 20, '9'));
    // A second [FIELD1.5] of 5 << 20 = 5,242,880 letters N, which is both a duplicate and a value
    // too long to show whole.
    bytes += "[Question 1 of 16]\r\n[FIELD1.5]\t=" + QByteArray(5 << 20, 'N') + "\r\n";
    // 109,000 unknown keys. The expected "and 108,990 more" means ten are named and the rest are
    // only counted.
    for (int key = 0; key < 109000; ++key)
        bytes += "[EXTRA" + QByteArray::number(key) + "]=x\r\n";
    const QString path = folder_.filePath("damaged.QAW");
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    damaged.close();

    mainapp::PlanWindow window(path);
    const QString text = shownText(window);
    EXPECT_TRUE(text.contains("and 108,990 more unknown keys")) << text.left(4000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\u2026 (cut: 1,048,576 characters)\" is not an amount")));
    EXPECT_TRUE(text.contains(QStringLiteral("NNN\u2026 (cut: 5,242,880 characters)")));
    EXPECT_TRUE(text.contains("[FIELD1.5] is given more than once"));
    // The plan of a few pages, whatever the damage: neither the keys nor the long values are
    // shown whole.
    EXPECT_LT(text.size(), 100000);
}

TEST_F(PlanWindowTest, AFileThatIsNoAnswersFormIsNamedAndNothingCanBeExported)
{
    const struct {
        const char* what;
        QString path;
        const char* message;
    } cases[] = {
        {"missing", folder_.filePath("gone.QAW"), "could not be opened: it does not exist"},
        {"kept session", folder_.filePath("kept.QAW"), "is not an answers file"},
    };
    // The kept-session file is written once before the loop. The missing case's file is never
    // made.
    QFile kept(folder_.filePath("kept.QAW"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("question1=True\r\n");
    kept.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mainapp::PlanWindow window(c.path);
        EXPECT_TRUE(window.content().error.contains(c.path));
        EXPECT_TRUE(shownText(window).contains(QString::fromLatin1(c.message))) << shownText(window).toStdString();
        // The first menu found under the menu bar is taken as the File menu. "rint" matches its
        // print entry whatever the case of its first letter, and every export and print entry must
        // be disabled.
        for (QAction* action : window.menuBar()->findChild<QMenu*>()->actions()) {
            if (action->text().startsWith("Export") || action->text().contains("rint")) {
                EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
            }
        }
    }
}

} // namespace
