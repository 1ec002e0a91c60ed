// "QUORVAPP.EXE --pdf": the example plans written as PDF by the built program run as a script
// runs it, without any display, and read back with a reader's program.
#include "pdf_text.h"
#include "planner_fixture.h"

#include "tests/core/file_fixtures.h"

#include "mainapp/plan_content.h"

#include "plan/cell_text.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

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

        const mainapp::PlanContent content = mainapp::loadPlanContent(QString::fromStdString(form.string()));
        const QString lastEndingCash = QString::fromStdString(
            plan::planCellText({plan::PlanCell::Kind::Amount, content.statements.cashFlow.back().endingCash, ""}));
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromLatin1(example.businessName))) << text.toStdString();
        // The last figure on the ending cash row is the last period's.
        const QRegularExpression endingRow(QStringLiteral("Ending Cash Balance[^\\n]* (\\S+)\\n"));
        const QRegularExpressionMatch last = endingRow.match(text, text.lastIndexOf("Ending Cash Balance"));
        ASSERT_TRUE(last.hasMatch()) << text.toStdString();
        EXPECT_EQ(last.captured(1), lastEndingCash);
        // The summary written from the plan's own figures opens it (ligatures such as "fi" read as
        // their letters, as a reader's search finds them).
        ASSERT_FALSE(content.summary.isEmpty());
        const QString flowing = text.normalized(QString::NormalizationForm_KC).simplified();
        for (const QString& sentence : content.summary)
            EXPECT_TRUE(flowing.contains(sentence)) << sentence.toStdString();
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

// The PDF is never written over the answers file it is made from, however the two names reach
// the same file: the command says so naming both, writes nothing and ends with status 1.
TEST(PlanPdfCommand, TheAnswersFileIsNeverWrittenOver)
{
    const struct {
        const char* what;
        std::string pdf;       // in the test's folder
        std::string answers;   // in the test's folder
        std::function<void(const fs::path& folder)> arrange;   // after plan.QAW and sub/ are made
    } cases[] = {
        {"the same path", "plan.QAW", "plan.QAW", [](const fs::path&) {}},
        {"the same file through ./ and ../", "sub/../plan.QAW", "./plan.QAW", [](const fs::path&) {}},
        {"a symbolic link to the answers file", "plan.pdf", "plan.QAW",
         [](const fs::path& folder) { fs::create_symlink("plan.QAW", folder / "plan.pdf"); }},
        {"a hard link of the answers file", "sub/plan.pdf", "plan.QAW",
         [](const fs::path& folder) { fs::create_hard_link(folder / "plan.QAW", folder / "sub/plan.pdf"); }},
        {"the answers file named through a link to the PDF's name", "plan.QAW", "sub/answers.QAW",
         [](const fs::path& folder) { fs::create_symlink("../plan.QAW", folder / "sub/answers.QAW"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::TempFolder temporary;
        const fs::path folder = temporary.path();
        planner::writeExampleForm(folder, "e-nx", "plan.QAW");
        fs::create_directory(folder / "sub");
        c.arrange(folder);
        const auto before = testfiles::folderState(folder);
        const auto beforeSub = testfiles::folderState(folder / "sub");
        const QString pdf = QString::fromStdString((folder / c.pdf).string());
        const QString answers = QString::fromStdString((folder / c.answers).string());

        const planner::Run run = planner::runPlanner({"--pdf", pdf, answers});

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("\"" + pdf + "\" is the answers file \"" + answers + "\"")) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(testfiles::folderState(folder), before);
        EXPECT_EQ(testfiles::folderState(folder / "sub"), beforeSub);
    }
}

// A PDF that cannot be written whole leaves the previous one byte for byte and no temporary
// file; the command names the file and the reason and ends with status 1.
TEST(PlanPdfCommand, AFailedWriteLeavesThePreviousPdfAndSaysWhy)
{
    const struct {
        const char* fault;
        std::string pdf;   // in the test's folder
        rlim_t fileSizeLimit;
        std::function<void(const fs::path& folder)> arrange;
        const char* reason;
    } cases[] = {
        {"the disk fills while the PDF is written", "plan.pdf", 20000, [](const fs::path&) {}, "file too large"},
        {"the PDF's folder is a file", "notes.txt/plan.pdf", RLIM_INFINITY, [](const fs::path&) {}, "not a directory"},
        {"the PDF's folder does not exist", "gone/plan.pdf", RLIM_INFINITY, [](const fs::path&) {},
         "no such file or directory"},
        {"a folder stands at the PDF's name", "plan.pdf", RLIM_INFINITY,
         [](const fs::path& folder) {
             fs::rename(folder / "plan.pdf", folder / "old.pdf");
             fs::create_directory(folder / "plan.pdf");
         },
         "a folder of that name is there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        testfiles::TempFolder temporary;
        const fs::path folder = temporary.path();
        const QString answers = QString::fromStdString(planner::writeExampleForm(folder, "e-nx", "plan.QAW").string());
        testfiles::writeBytes(folder / "plan.pdf", "%PDF-1.4 the plan the bank has\n%%EOF\n");
        testfiles::writeBytes(folder / "notes.txt", "notes\n");
        c.arrange(folder);
        const auto before = testfiles::folderState(folder);
        const QString pdf = QString::fromStdString((folder / c.pdf).string());

        const planner::Run run = planner::runPlanner({"--pdf", pdf, answers}, planner::kBuiltPlanner, c.fileSizeLimit);

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("The file \"%1\" could not be written: %2.").arg(pdf, c.reason)))
            << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(testfiles::folderState(folder), before);
    }
}

// A link at the PDF's name is replaced by the PDF; the file it leads to is not written.
TEST(PlanPdfCommand, ALinkAtThePdfsNameIsReplacedAndWhatItLeadsToIsNotTouched)
{
    testfiles::TempFolder outside;
    testfiles::TempFolder temporary;
    const fs::path folder = temporary.path();
    const QString answers = QString::fromStdString(planner::writeExampleForm(folder, "e-nx", "plan.QAW").string());
    testfiles::writeBytes(outside / "theirs.pdf", "theirs\n");
    fs::create_symlink(outside / "theirs.pdf", folder / "plan.pdf");

    const planner::Run run = planner::runPlanner({"--pdf", QString::fromStdString((folder / "plan.pdf").string()), answers});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(fs::is_symlink(folder / "plan.pdf"));
    EXPECT_TRUE(pdfText(QString::fromStdString((folder / "plan.pdf").string())).contains("Brightside Pet Grooming"));
    EXPECT_EQ(testfiles::readBytes(outside / "theirs.pdf"), "theirs\n");
    EXPECT_EQ(testfiles::namesIn(folder.string()), (std::set<std::string>{"plan.QAW", "plan.pdf"}));
}

// Qt takes some arguments for options of its own ("-reverse"); the command reads its paths
// before Qt sees them, so a PDF of such a name is the PDF asked for, not a shifted argument.
TEST(PlanPdfCommand, APathThatLooksLikeAQtOptionIsStillThePdfsName)
{
    testfiles::TempFolder temporary;
    const fs::path folder = temporary.path();
    planner::writeExampleForm(folder, "e-nx", "plan.QAW");

    const planner::Run run = planner::runPlanner({"--pdf", "-reverse", "plan.QAW"}, planner::kBuiltPlanner,
                                                 RLIM_INFINITY, QString::fromStdString(folder.string()));

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(pdfText(QString::fromStdString((folder / "-reverse").string())).contains("Brightside Pet Grooming"));
    EXPECT_EQ(testfiles::namesIn(folder.string()), (std::set<std::string>{"-reverse", "plan.QAW"}));
}

} // namespace
