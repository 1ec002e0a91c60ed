// The plan on paper as a reader's program reads the PDF back, page by page: the cover, the
// contents whose page numbers lead to the pages the parts really start on, headings kept with
// what they head, and column headings never broken inside a word.
#include "pdf_text.h"
#include "planner_fixture.h"

#include "mainapp/plan_content.h"
#include "mainapp/plan_document.h"
#include "mainapp/plan_printing.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The footer is matched after the line's spaces are reduced to one, so the anchors cover the whole
// line.
const QRegularExpression kPageFooter(QStringLiteral("^Page \\d+ of \\d+$"));

// The PDF's pages, each as its lines of text with their spaces as one, the ligatures of the
// fonts read as their letters, without empty lines and the page number at the foot.
std::vector<QStringList> pdfPages(const QString& path)
{
    std::vector<QStringList> pages;
    // Pages come from splitting the read text at form feeds. The two ligature characters are
    // turned back into "fi" and "fl" so words compare with plain strings.
    for (const QString& page : pdfText(path).split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (const QString text =
                    line.simplified().replace(QChar(0xfb01), "fi").replace(QChar(0xfb02), "fl");
                !text.isEmpty() && !kPageFooter.match(text).hasMatch())
                lines << text;
        pages.push_back(lines);
    }
    // Empty pieces at the end are dropped, such as one after a final form feed. They would
    // otherwise count as pages.
    while (!pages.empty() && pages.back().isEmpty())
        pages.pop_back();
    return pages;
}

// The smallest plan with a cover: a title, the given submission lines and a one-row table. It
// yields a cover, the contents and the table on page 3.
mainapp::PlanDocumentContent coverOnly(const QStringList& submission)
{
    mainapp::PlanDocumentContent content;
    content.title = QStringLiteral("Brightside Pet Grooming");
    content.submission = submission;
    plan::PlanTable table{"Sales Forecast", "sales.csv", {"March 2025"}, {}, {}};
    table.rows = {
        {plan::PlanTableRow::Kind::Item, "Cash Sales", {{plan::PlanCell::Kind::Amount, 6200, ""}}}};
    content.tables = {table};
    return content;
}

// Lays the content out for paper, writes it to plan.pdf in the folder and reads the pages back.
// Calling it again in the same folder writes over the earlier PDF.
std::vector<QStringList> writtenPages(const mainapp::PlanDocumentContent& content,
                                      const QTemporaryDir& folder)
{
    QTextDocument document;
    mainapp::fillPlanDocument(document, content, mainapp::PlanMedium::Paper);
    const QString path = folder.filePath("plan.pdf");
    EXPECT_EQ(
        mainapp::writePlanPdf(document, path, content.title, QString(), mainapp::planPageLayout()),
        QString());
    return pdfPages(path);
}

// The submission holds eight lines in a fixed order. An empty line leaves its line off the cover,
// and "Submitted to" appears only with an addressee. City, state and code join as "city, state
// code", and a city alone stands alone. With no lines, only the title and "Business Plan" remain.
TEST(PlanPaper, TheCoverNamesTheBusinessTheDateAndWhoSubmitsItToWhom)
{
    struct Case {
        const char* what;
        QStringList submission;
        QStringList cover; // the cover's lines, in order
    };
    const Case cases[] = {
        {"every line given",
         {"September 8, 2025", "Small Business Development Center", "Daniel Ortiz",
          "2210 Maple Avenue", "Peoria", "Illinois", "62704", "(217) 555-0187"},
         {"Brightside Pet Grooming", "Business Plan", "September 8, 2025", "Submitted to",
          "Small Business Development Center", "Submitted by", "Daniel Ortiz", "2210 Maple Avenue",
          "Peoria, Illinois 62704", "(217) 555-0187"}},
        {"no addressee, a city without state",
         {"", "", "Daniel Ortiz", "", "Peoria", "", "", ""},
         {"Brightside Pet Grooming", "Business Plan", "Submitted by", "Daniel Ortiz", "Peoria"}},
        {"Question 2 missing", {}, {"Brightside Pet Grooming", "Business Plan"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QTemporaryDir folder;
        const std::vector<QStringList> pages = writtenPages(coverOnly(test.submission), folder);
        // At least a cover, the contents and the table's page. The contents list the table at page
        // 3, and page 3 opens with its heading.
        ASSERT_GE(pages.size(), 3u);
        EXPECT_EQ(pages[0], test.cover);
        EXPECT_EQ(pages[1], (QStringList{"Contents", "Sales Forecast 3"}));
        EXPECT_EQ(pages[2].first(), "Sales Forecast");
    }
}

TEST(PlanPaper, TheSummaryFollowsTheContentsAndIsLeftOutWhenItHasNoSentences)
{
    QTemporaryDir folder;
    mainapp::PlanDocumentContent content = coverOnly({});
    content.summary = {QStringLiteral("Brightside Pet Grooming is a new service business."),
                       QStringLiteral("Its first year's sales are $219,820.")};
    std::vector<QStringList> pages = writtenPages(content, folder);
    ASSERT_GE(pages.size(), 3u);
    // A short summary shares page 3 with the table. Both are listed at 3, and the summary's
    // sentences come before the table's heading.
    EXPECT_EQ(pages[1], (QStringList{"Contents", "Summary 3", "Sales Forecast 3"}));
    EXPECT_EQ(pages[2].mid(0, 4),
              (QStringList{"Summary", content.summary[0], content.summary[1], "Sales Forecast"}));

    // With no sentences, no "Summary" heading or contents line appears on any page.
    content.summary.clear();
    pages = writtenPages(content, folder);
    for (const QStringList& page : pages)
        EXPECT_FALSE(page.contains("Summary")) << page.join('\n').toStdString();
}

// The example plans as QUORVAPP.EXE writes them, summary and all.
class ExamplePlanOnPaper : public ::testing::TestWithParam<const char*> {
protected:
    // Each example form goes from answers file through loaded content to the paper layout and the
    // PDF. An error at any step stops the test before its checks. Four pages is the least a cover,
    // the contents and the parts can fill.
    void SetUp() override
    {
        const std::string form =
            planner::writeExampleForm(folder_.path().toStdString(), GetParam(), "plan.QAW")
                .string();
        content_ = mainapp::loadPlanContent(QString::fromStdString(form));
        ASSERT_EQ(content_.error, QString());
        document_ = mainapp::planDocumentContent(content_, 1);
        QTextDocument paper;
        mainapp::fillPlanDocument(paper, document_, mainapp::PlanMedium::Paper);
        const QString pdf = folder_.filePath("plan.pdf");
        ASSERT_EQ(mainapp::writePlanPdf(paper, pdf, document_.title, QString(),
                                        mainapp::planPageLayout()),
                  QString());
        pages_ = pdfPages(pdf);
        ASSERT_GE(pages_.size(), 4u);
    }

    // The folder is a member so that the form and the PDF last for the whole test and are removed
    // with the fixture.
    QTemporaryDir folder_;
    mainapp::PlanContent content_;
    mainapp::PlanDocumentContent document_;
    std::vector<QStringList> pages_;
};

TEST_P(ExamplePlanOnPaper, EachPageTheContentsGiveCarriesItsPartsHeading)
{
    // The parts in contents order: the summary first, then every table in document order.
    QStringList titles{"Summary"};
    for (const plan::PlanTable& table : document_.tables)
        titles << QString::fromStdString(table.title);
    const QStringList& contents = pages_[1];
    // One line for each part, plus the "Contents" heading.
    ASSERT_EQ(contents.size(), titles.size() + 1) << contents.join('\n').toStdString();
    EXPECT_EQ(contents[0], "Contents");
    // Splits an entry into its title and its trailing page number, with any run of spaces between.
    const QRegularExpression entry(QStringLiteral("^(.*\\S)\\s+(\\d+)$"));
    // Starts at 3 because the cover and the contents take pages 1 and 2. Page numbers may repeat
    // but never go back.
    int previous = 3;
    for (qsizetype part = 0; part < titles.size(); ++part) {
        const QRegularExpressionMatch match = entry.match(contents[part + 1]);
        ASSERT_TRUE(match.hasMatch()) << contents[part + 1].toStdString();
        EXPECT_EQ(match.captured(1), titles[part]);
        const int page = match.captured(2).toInt();
        EXPECT_GE(page, previous) << titles[part].toStdString();
        ASSERT_LE(page, static_cast<int>(pages_.size()));
        // Page numbers count from 1, so page N is pages_[N - 1].
        EXPECT_TRUE(pages_[static_cast<std::size_t>(page - 1)].contains(titles[part]))
            << titles[part].toStdString() << " is not on page " << page << ":\n"
            << pages_[static_cast<std::size_t>(page - 1)].join('\n').toStdString();
        previous = page;
    }
}

TEST_P(ExamplePlanOnPaper, NoHeadingIsLeftAloneAtAPagesFoot)
{
    QSet<QString> headings{"Summary"};
    for (const plan::PlanTable& table : document_.tables)
        headings << QString::fromStdString(table.title);
    // The body starts at index 2, which is page 3. Footers were already stripped, so the last line
    // is content. A heading there would be parted from what it heads.
    for (std::size_t page = 2; page < pages_.size(); ++page)
        EXPECT_FALSE(headings.contains(pages_[page].last()))
            << "page " << page + 1 << " ends with its heading "
            << pages_[page].last().toStdString();
}

TEST_P(ExamplePlanOnPaper, NoColumnHeadingIsBrokenInsideAWord)
{
    // Every word of every column heading. For example, "September 2025" gives "September" and
    // "2025".
    QSet<QString> words;
    for (const plan::PlanTable& table : document_.tables)
        for (const std::string& heading : table.columns)
            for (const QString& word :
                 QString::fromStdString(heading).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                words << word;
    QSet<QString> readAnywhere;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        QSet<QString> read;
        for (const QString& line : pages_[page])
            for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                read << word;
        readAnywhere += read;
        // A word broken in two ("Septembe" over "r") reads as both its pieces on its page.
        for (const QString& word : words)
            for (qsizetype cut = 1; cut < word.size(); ++cut)
                EXPECT_FALSE(read.contains(word.left(cut)) && read.contains(word.mid(cut)))
                    << "page " << page + 1 << " reads \"" << word.toStdString() << "\" as \""
                    << word.left(cut).toStdString() << "\" and \"" << word.mid(cut).toStdString()
                    << "\"";
    }
    // Each heading word must also be read whole on some page. Without this, a word lost entirely
    // would pass the check above.
    for (const QString& word : words)
        EXPECT_TRUE(readAnywhere.contains(word)) << word.toStdString() << " is not read whole";
}

INSTANTIATE_TEST_SUITE_P(ExamplePlans, ExamplePlanOnPaper, ::testing::Values("e-nx", "e-ex"),
                         [](const auto& info) {
                             // The test names show which example plan ran instead of a number.
                             return std::string(info.param) == "e-nx" ? "NewBusiness"
                                                                      : "ExistingBusiness";
                         });

} // namespace
