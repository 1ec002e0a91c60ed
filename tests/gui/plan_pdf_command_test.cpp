// "QUORVAPP.EXE --pdf": the example plans written as PDF by the built program run as a script
// runs it, without any display, and read back with a reader's program.
#include "pdf_text.h"
#include "planner_fixture.h"

#include "mainapp/plan_content.h"

#include "core/plan_cell_text.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace fs = std::filesystem;

namespace {

struct ExamplePlan {
    const char* prefix;
    const char* businessName;
};

TEST(PlanPdfCommand, TheExamplePlansHoldTheBusinessNameAndTheLastEndingCash)
{
    for (const ExamplePlan example : {ExamplePlan{"e-ex", "Harbor Street Hardware"},
                                      ExamplePlan{"e-nx", "Brightside Pet Grooming"}}) {
        SCOPED_TRACE(example.prefix);
        QTemporaryDir temporary;
        const fs::path form = planner::writeExampleForm(temporary.path().toStdString(), example.prefix, "plan.QAW");
        const QString pdf = temporary.filePath("plan for the bank.pdf");

        const planner::Run run = planner::runPlanner({"--pdf", pdf, QString::fromStdString(form.string())});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(run.out.trimmed(), pdf);

        const PlanContent content = loadPlanContent(QString::fromStdString(form.string()));
        const QString lastEndingCash = QString::fromStdString(
            core::planCellText({core::PlanCell::Kind::Amount, content.statements.cashFlow.back().endingCash, ""}));
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromLatin1(example.businessName))) << text.toStdString();
        // The last figure on the ending cash row is the last period's.
        const QRegularExpression endingRow(QStringLiteral("Ending Cash Balance[^\\n]* (\\S+)\\n"));
        const QRegularExpressionMatch last = endingRow.match(text, text.lastIndexOf("Ending Cash Balance"));
        ASSERT_TRUE(last.hasMatch()) << text.toStdString();
        EXPECT_EQ(last.captured(1), lastEndingCash);
    }
}

TEST(PlanPdfCommand, ReportsWhatItCannotReadOrWrite)
{
    QTemporaryDir temporary;
    const QString kept = temporary.filePath("kept.QAW");
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("question1=True\r\n");
    file.close();
    const QString example = QString::fromStdString(
        planner::writeExampleForm(temporary.path().toStdString(), "e-nx", "plan.QAW").string());

    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"a kept session", {"--pdf", temporary.filePath("a.pdf"), kept}, 1, "is not an answers file"},
        {"a missing file", {"--pdf", temporary.filePath("a.pdf"), temporary.filePath("none.QAW")}, 1,
         "it does not exist"},
        {"a folder that does not exist", {"--pdf", temporary.filePath("no/a.pdf"), example}, 1,
         "could not be written"},
        {"no answers file named", {"--pdf", temporary.filePath("a.pdf")}, 2,
         "Usage: QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE"},
    };
    for (const auto& c : cases) {
        const planner::Run run = planner::runPlanner(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << c.name << "\n" << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(temporary.filePath("a.pdf")));
}

} // namespace
