// The plan window's contents: a link to each table, followed with the keyboard as a reader does
// (Tab to the link, Enter), which brings the table's heading to the top of the view.
#include "planner_fixture.h"

#include "mainapp/plan_window.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

TEST(PlanWindowContents, TabAndEnterOnALinkBringTheTableToTheTop)
{
    QTemporaryDir folder;
    const auto form =
        planner::writeExampleForm(folder.path().toStdString(), "e-ex", "Harbor Street.QAW");
    mainapp::PlanWindow window(QString::fromStdString(form.string()));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* view = window.findChild<QTextBrowser*>();
    ASSERT_EQ(QApplication::focusWidget(), view);
    ASSERT_EQ(view->verticalScrollBar()->value(), 0);

    // Tab goes from link to link; the chosen one is selected.
    for (int press = 0; press < 40 && view->textCursor().selectedText() != "Income Statement";
         ++press)
        QTest::keyClick(view, Qt::Key_Tab);
    ASSERT_EQ(view->textCursor().selectedText(), "Income Statement");
    QTest::keyClick(view, Qt::Key_Return);

    QTextBlock heading;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        if (block.text() == "Income Statement" && block.blockFormat().headingLevel() == 2)
            heading = block;
    ASSERT_TRUE(heading.isValid());
    const double top = view->document()->documentLayout()->blockBoundingRect(heading).top();
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_NEAR(view->verticalScrollBar()->value(), top, 30);
}

} // namespace
