// The plan document, the one layout of the plan window, the printout and the PDF: what it
// holds, and the PDF written from it as a reader's program reads it back.
#include "pdf_text.h"

#include "mainapp/plan_document.h"
#include "mainapp/plan_printing.h"

#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <utility>

namespace {

using Cell = plan::PlanCell;
using Row = plan::PlanTableRow;

// An amount cell. Its text is empty because only the value is shown.
Cell amount(double value) { return {Cell::Kind::Amount, value, ""}; }

// Content for these tests: a cash-flow table with an item, a heading and totals, a negative figure
// and a two-line note, then a ratios table whose one cell is empty. A 400×200 chart is tied to the
// cash-flow table by its CSV name and named "cash".
mainapp::PlanDocumentContent cashFlowPlan()
{
    // The note holds a line break and "<b>" so the tests can see it shown line for line as literal
    // text.
    plan::PlanTable cashFlow{"Cash Flow Statement", "cash_flow.csv", {"Jan 2025", "Feb 2025"}, {},
                             "Cash: the checking account.\nSales <b>as typed</b>."};
    cashFlow.rows = {
        {Row::Kind::Item, "Beginning Cash Balance", {amount(5000), amount(4635)}},
        {Row::Kind::Heading, "Receipts", {}},
        {Row::Kind::Item, "Cash Sales", {amount(1635), amount(2100)}},
        {Row::Kind::Total, "Net Cash Flow", {amount(-365), amount(1200)}},
        {Row::Kind::Total, "Ending Cash Balance", {amount(4635), amount(5835)}},
    };
    plan::PlanTable ratios{"Ratios", "ratios.csv", {"Year 1"}, {}, {}};
    // A default cell: the empty cell that must show blank.
    ratios.rows = {{Row::Kind::Item, "Current Ratio", {Cell{}}}};
    QImage chart(QSize(400, 200), QImage::Format_RGB32);
    chart.fill(Qt::darkBlue);
    return {QStringLiteral("Brightside Pet Grooming"), {}, {cashFlow, ratios},
            {{"cash_flow.csv", "cash", chart}},        {}, {}};
}

TEST(PlanDocument, HoldsTheTitleEveryRowInOrderTheNoteAndTheChartAfterItsTable)
{
    QTextDocument document;
    mainapp::fillPlanDocument(document, cashFlowPlan());
    const QString text = document.toPlainText();

    // A column heading has its period's date on a line of its own.
    QStringList order = {
        "Brightside Pet Grooming", "Cash Flow Statement", "Jan\n2025", "Feb\n2025",
        "Beginning Cash Balance", "$5,000", "$4,635", "Receipts", "Cash Sales", "$1,635",
        "Net Cash Flow", "-$365", "$1,200", "Ending Cash Balance", "$5,835",
        // The note under its table, a line to each of its lines, as text.
        "Cash: the checking account.\nSales <b>as typed</b>.", "Ratios", "Current Ratio"};
    // Each piece is searched for from where the last one ended, so the pieces must appear in this
    // order. A missing or misplaced piece stops the test and prints the whole text.
    qsizetype at = 0;
    for (const QString& expected : order) {
        const qsizetype found = text.indexOf(expected, at);
        ASSERT_GE(found, 0) << expected.toStdString() << " missing after position " << at << " in:\n"
                            << text.toStdString();
        // Moving past the match matters for repeated figures. "$4,635" is both February's
        // beginning balance and January's ending balance. The next search then cannot find the
        // same place again.
        at = found + expected.size();
    }
    // An empty cell is blank, never "$0".
    EXPECT_FALSE(text.mid(text.indexOf("Current Ratio")).contains("$0"));

    // In the HTML, the note follows the table's last row. The chart's image follows the note, and
    // the next table's heading comes after the chart.
    const QString html = mainapp::planDocumentHtml(cashFlowPlan());
    EXPECT_LT(html.indexOf("Ending Cash Balance"), html.indexOf("Cash: the checking account."));
    EXPECT_LT(html.indexOf("Cash: the checking account."), html.indexOf("chart:cash.png"));
    EXPECT_LT(html.indexOf("chart:cash.png"), html.indexOf("Ratios</h2>"));
    // The chart is kept as a resource of the document under "chart:cash.png", the same name the
    // HTML refers to, at its full size.
    const QImage kept = document.resource(QTextDocument::ImageResource, QUrl("chart:cash.png")).value<QImage>();
    EXPECT_EQ(kept.size(), QSize(400, 200));
}

TEST(PlanDocument, SaysWhatCouldNotBeReadBeforeTheFigures)
{
    mainapp::PlanDocumentContent content = cashFlowPlan();
    content.problems = {QStringLiteral("Question 15 of 16: [FIELD15.7] \"lots\" is not an amount and counts as 0")};
    QTextDocument document;
    mainapp::fillPlanDocument(document, content);
    const QString text = document.toPlainText();
    // The problem is given without a final full stop. The document adds one, and it must come
    // before the first table.
    const qsizetype problem = text.indexOf("[FIELD15.7] \"lots\" is not an amount and counts as 0.");
    ASSERT_GE(problem, 0) << text.toStdString();
    EXPECT_LT(problem, text.indexOf("Cash Flow Statement"));
}

// A title with "&" and angle brackets, and a label with tags, must come back unchanged in the
// plain text. They would not if they had been read as HTML.
TEST(PlanDocument, NamesAndFiguresAreTextNotMarkup)
{
    mainapp::PlanDocumentContent content = cashFlowPlan();
    content.title = QStringLiteral("Smith & <Sons>");
    content.tables[0].rows[0].label = "<b>Opening</b> cash";
    QTextDocument document;
    mainapp::fillPlanDocument(document, content);
    EXPECT_TRUE(document.toPlainText().contains("Smith & <Sons>"));
    EXPECT_TRUE(document.toPlainText().contains("<b>Opening</b> cash"));
}

TEST(PlanDocument, AFailedCheckReadsInTheWarningRedAndAPassedOneDoesNot)
{
    mainapp::PlanDocumentContent content = cashFlowPlan();
    plan::PlanTable review{"Plan Review", "plan_review.csv", {"Result", "Figures"}, {}, {}};
    const auto text = [](const char* words) { return Cell{Cell::Kind::Text, 0, words}; };
    // The row's last value marks a check as failed (true) or passed (false).
    review.rows = {{Row::Kind::Item, "Sources Equal Uses of Capital", {text("Fails"), text("Uses $500 more")}, true},
                   {Row::Kind::Item, "No Negative Cash", {text("Passed"), text("Lowest $4,635")}, false}};
    content.tables.insert(content.tables.begin(), review);
    QTextDocument document;
    mainapp::fillPlanDocument(document, content);
    // Finds the first place the words appear and returns the colour they are drawn in. An absent
    // phrase fails without stopping the test.
    const auto ink = [&document](const char* words) {
        const QTextCursor found = document.find(QString::fromLatin1(words));
        EXPECT_FALSE(found.isNull()) << words;
        return found.charFormat().foreground().color();
    };
    // Every cell of the failed row, its label included, is drawn in this red. No cell of the
    // passed row is.
    const QColor warning = QColor::fromString("#c00000");
    for (const char* words : {"Sources Equal Uses of Capital", "Fails", "Uses $500 more"})
        EXPECT_EQ(ink(words), warning) << words;
    for (const char* words : {"No Negative Cash", "Passed", "Lowest $4,635"})
        EXPECT_NE(ink(words), warning) << words;
}

TEST(PlanDocument, HeadingsStandOverTheirCellsAndAOneWordColumnStaysNarrow)
{
    mainapp::PlanDocumentContent content = cashFlowPlan();
    plan::PlanTable review{"Plan Review", "plan_review.csv", {"Result", "Figures"}, {}, {}};
    const auto text = [](const char* words) { return Cell{Cell::Kind::Text, 0, words}; };
    review.rows = {{Row::Kind::Item, "Sources Equal Uses of Capital",
                    {text("Fails"), text("Uses of capital $5,500; sources of capital $5,000; difference $500")}},
                   {Row::Kind::Item, "No Negative Cash", {text("Passed"), text("Lowest ending cash $4,635")}}};
    content.tables.insert(content.tables.begin(), review);
    QTextDocument document;
    // A fixed width of 1000 makes the positions below depend on the layout alone, not on a
    // window's size.
    document.setTextWidth(1000);
    mainapp::fillPlanDocument(document, content);
    // Where the words' first line begins and ends on the page.
    const auto span = [&document](const char* words) {
        const QTextCursor found = document.find(QString::fromLatin1(words));
        EXPECT_FALSE(found.isNull()) << words;
        const QTextBlock block = found.block();
        // Asking for the block's place lays the document out, which gives the block its lines.
        const QPointF place = document.documentLayout()->blockBoundingRect(block).topLeft();
        EXPECT_GT(block.layout()->lineCount(), 0) << words;
        // The first line's natural text box is moved by the block's top-left corner. The left and
        // right edges are then in the document's coordinates and can be compared across cells.
        const QRectF line = block.layout()->lineAt(0).naturalTextRect().translated(place);
        return std::pair(line.left(), line.right());
    };
    // Over words the heading reads from the left, as they do; over figures it ends where they end.
    EXPECT_NEAR(span("Result").first, span("Fails").first, 1);
    EXPECT_NEAR(span("Figures").first, span("Lowest ending cash").first, 1);
    EXPECT_NEAR(span("Feb").second, span("$5,835").second, 1);
    // "Passed" and "Fails" take a narrow column, leaving the room to the sentences.
    EXPECT_LT(span("Figures").first - span("Result").first, 150);
}

TEST(PlanPdf, AReaderReadsTheTitleAndTheFiguresOnTheirRows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Brightside.pdf");
    QTextDocument document;
    mainapp::fillPlanDocument(document, cashFlowPlan());
    // An empty returned string means the PDF was written. Any other string is the message the user
    // would see.
    ASSERT_EQ(mainapp::writePlanPdf(document, path, "Brightside Pet Grooming", QString(), mainapp::planPageLayout()), QString());

    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Brightside Pet Grooming")) << text.toStdString();
    // " +" accepts whatever spacing the reader puts between cells. The label and both of its
    // figures must still read on one line, in order.
    EXPECT_TRUE(text.contains(QRegularExpression("Ending Cash Balance +\\$4,635 +\\$5,835"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Net Cash Flow +-\\$365 +\\$1,200"))) << text.toStdString();
}

TEST(PlanPdf, AFolderThatDoesNotExistIsReported)
{
    QTemporaryDir folder;
    QTextDocument document;
    mainapp::fillPlanDocument(document, cashFlowPlan());

    const QString missing = folder.filePath("no such folder/plan.pdf");
    const QString message = mainapp::writePlanPdf(document, missing, "Brightside Pet Grooming", QString(), mainapp::planPageLayout());
    // The message names the file as given, with the reason in lower case and a full stop. No file
    // may be left at that path.
    EXPECT_EQ(message, "The file \"" + missing + "\" could not be written: no such file or directory.");
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(PlanDocument, NoFigureOrHeadingWordIsBrokenInANarrowWindow)
{
    plan::PlanTable table{"Income Statement", "income_statement.csv", {}, {}, {}};
    std::vector<Cell> cells;
    // Thirteen columns: twelve "September 2025" headings and "Total". Each row cell holds -13702,
    // wide enough that a narrow page tempts a break.
    for (int month = 0; month < 13; ++month) {
        table.columns.push_back(month == 12 ? "Total" : "September 2025");
        cells.push_back(amount(-13702));
    }
    table.rows = {{Row::Kind::Total, "Operating Profit", cells}};
    mainapp::PlanDocumentContent content = cashFlowPlan();
    content.tables = {table};
    QTextDocument document;
    mainapp::fillPlanDocument(document, content);
    document.setTextWidth(700);
    // Asking for the size lays the document out at width 700, so every block has its lines before
    // they are counted.
    document.documentLayout()->documentSize();
    int figures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Only blocks of a figure or a September heading are checked. Blocks such as "Total" or
        // the row label are skipped.
        if (text != "-$13,702" && !text.startsWith("September"))
            continue;
        ++figures;
        // Each of the block's lines ends where a word does.
        for (int line = 0; line < block.layout()->lineCount(); ++line) {
            const QTextLine laid = block.layout()->lineAt(line);
            const QString shown = text.mid(laid.textStart(), laid.textLength()).trimmed();
            // A figure must stay on one line. A heading may break only between its two words, as
            // "September" above "2025".
            EXPECT_TRUE(shown == text || shown == "September" || shown == "2025")
                << "\"" << text.toStdString() << "\" is broken into a line of \""
                << shown.toStdString() << "\"";
        }
    }
    // 13 figures and 12 September headings make 25. A lower count means a block was not found as a
    // whole, so its lines went unchecked.
    EXPECT_EQ(figures, 25);
}

} // namespace
