// The plan window as the owner meets it after Finish: the plan of the example answers with
// its statements, the File menu's exports driven by keys, and the answers files it cannot read.
#include "modal_answer.h"
#include "pdf_text.h"
#include "planner_fixture.h"

#include "mainapp/plan_window.h"

#include "core/plan_cell_text.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace fs = std::filesystem;

namespace {

class PlanWindowTest : public ::testing::Test {
protected:
    QString examplePlan(const std::string& prefix = "e-ex")
    {
        return QString::fromStdString(
            planner::writeExampleForm(folder_.path().toStdString(), prefix, "Harbor Street.QAW").string());
    }

    QString shownText(PlanWindow& window)
    {
        return window.findChild<QTextBrowser*>()->toPlainText();
    }

    // Opens the File menu with its access key and picks an entry with the entry's access key.
    void pickFromFileMenu(PlanWindow& window, char entryKey)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), entryKey);
    }

    // Types a name into the file dialog's name box (the dialog opens beside the answers file)
    // and presses Enter.
    static void typeName(QWidget* dialog, const QString& name)
    {
        QLineEdit* box = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTemporaryDir folder_;
};

TEST_F(PlanWindowTest, ShowsTheStatementsOfTheExamplePlanInReadingOrder)
{
    PlanWindow window(examplePlan());
    window.show();
    ASSERT_EQ(window.content().error, QString());
    EXPECT_TRUE(window.content().plan.problems.empty());
    const QString text = shownText(window);
    qsizetype at = 0;
    for (const char* part : {"Harbor Street Hardware", "Sales", "Capital", "Balance Sheet", "Cash Flow",
                             "Ending Cash Balance"}) {
        const qsizetype found = text.indexOf(QString::fromLatin1(part), at);
        EXPECT_GE(found, 0) << part << " missing after " << at;
        at = std::max(at, found);
    }
    const double lastEndingCash = window.content().statements.cashFlow.back().endingCash;
    const QString ending = QString::fromStdString(core::planCellText({core::PlanCell::Kind::Amount, lastEndingCash, ""}));
    EXPECT_TRUE(text.contains(ending)) << ending.toStdString();
    EXPECT_TRUE(window.windowTitle().startsWith("Harbor Street.QAW - "));
    QTest::qWait(50);
    EXPECT_EQ(window.findChild<QTextBrowser*>()->verticalScrollBar()->value(), 0) << "the plan opens at its title";
}

TEST_F(PlanWindowTest, CtrlTwoShowsTheChartsAndCtrlOneThePlanAgain)
{
    PlanWindow window(examplePlan());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* tabs = qobject_cast<QTabWidget*>(window.centralWidget());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->currentIndex(), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Charts");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget())
                || tabs->currentWidget() == QApplication::focusWidget());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Business Plan");
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QTextBrowser*>());
}

TEST_F(PlanWindowTest, ExportsThePdfChosenWithTheKeyboard)
{
    PlanWindow window(examplePlan());
    window.show();
    const QString pdf = folder_.filePath("For the bank.pdf");
    answerNextModal([](QWidget* dialog) { typeName(dialog, "For the bank.pdf"); });
    pickFromFileMenu(window, 'p');

    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(pdfText(pdf).contains("Harbor Street Hardware"));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("For the bank.pdf"));
}

TEST_F(PlanWindowTest, ExportsEveryStatementAsCsvIntoTheChosenFolder)
{
    PlanWindow window(examplePlan());
    window.show();
    const QString out = folder_.filePath("statements");
    ASSERT_TRUE(QDir(folder_.path()).mkdir("statements"));
    answerNextModal([](QWidget* dialog) { typeName(dialog, "statements"); });
    pickFromFileMenu(window, 'c');

    ASSERT_FALSE(window.content().tables.empty());
    for (const core::PlanTable& table : window.content().tables)
        EXPECT_TRUE(QFileInfo::exists(out + "/" + QString::fromStdString(table.fileName))) << table.fileName;
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("statements"));
}

TEST_F(PlanWindowTest, ACancelledExportWritesNothing)
{
    PlanWindow window(examplePlan());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool asked = false;
    answerNextModal([&asked](QWidget* dialog) {
        asked = true;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"Harbor Street.QAW"});
}

TEST_F(PlanWindowTest, ADamagedFormShowsWhatItCouldReadAndSaysWhatItCouldNot)
{
    const QString path = folder_.filePath("damaged.QAW");
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[Question 1 of 16]\r\n[FIELD1.1]\t=Retail\r\n[FIELD1.2]\t=New Business\r\n"
                  "[FIELD1.5]\t=Corner Cafe\r\n[Question 15 of 16]\r\n[FIELD15.6]\t=lots\r\n[FIELD15.99x]\t=5\r\n");
    damaged.close();

    PlanWindow window(path);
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
        ASSERT_TRUE(variant.open(QIODevice::WriteOnly | QIODevice::Truncate));
        variant.write(c.bytes);
        variant.close();

        PlanWindow window(path);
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
    const qsizetype amount = bytes.indexOf(amountKey) + amountKey.size();
    bytes.replace(amount, bytes.indexOf('\r', amount) - amount, QByteArray(1 << 20, '9'));
    bytes += "[Question 1 of 16]\r\n[FIELD1.5]\t=" + QByteArray(5 << 20, 'N') + "\r\n";
    for (int key = 0; key < 109000; ++key)
        bytes += "[EXTRA" + QByteArray::number(key) + "]=x\r\n";
    const QString path = folder_.filePath("damaged.QAW");
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    damaged.close();

    PlanWindow window(path);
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
    QFile kept(folder_.filePath("kept.QAW"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("question1=True\r\n");
    kept.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanWindow window(c.path);
        EXPECT_TRUE(window.content().error.contains(c.path));
        EXPECT_TRUE(shownText(window).contains(QString::fromLatin1(c.message))) << shownText(window).toStdString();
        for (QAction* action : window.menuBar()->findChild<QMenu*>()->actions()) {
            if (action->text().startsWith("Export") || action->text().contains("rint")) {
                EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
            }
        }
    }
}

} // namespace
