// The main planning application's command line that writes a plan's tables as CSV files:
// the built QUORVAPP.EXE, run without any display.
#include "planner_fixture.h"

#include "tests/core/file_fixtures.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace fs = std::filesystem;

namespace {

using planner::fileText;
using planner::runPlanner;

fs::path writeExampleForm(const fs::path& folder)
{
    return planner::writeExampleForm(folder, "e-ex", "Harbor Street.QAW");
}

// Runs the command as "--csv FOLDER ANSWERS_FILE". The output folder "csv out" is not made
// beforehand and holds a space. Every file expected inside it therefore shows that the command
// creates the folder and that a path with a space reaches it as one argument.
TEST(PlanCsvCommand, WritesEveryTableWithoutAWindow)
{
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    const fs::path form = writeExampleForm(folder);

    const planner::Run run = runPlanner({"--csv", QString::fromStdString((folder / "csv out").string()),
                                QString::fromStdString(form.string())});

    // Status 0 with nothing on standard error is a form read without a single warning. On failure,
    // the error text is streamed out so the reason appears in the test log.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    // Each of the fifteen tables must be named on standard output and must also exist on disk. A
    // table listed but not written fails, and so does one written but not listed.
    for (const char* name : {"business.csv", "plan_review.csv", "sales.csv", "market_segments.csv",
                             "target_markets.csv", "customers.csv", "customer_statistics.csv",
                             "advertising.csv", "capital.csv", "balance_sheet.csv", "cash_flow.csv",
                             "income_statement.csv", "break_even.csv", "ratios_by_period.csv",
                             "ratios_by_year.csv"}) {
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(fs::exists(folder / "csv out" / name)) << name;
    }
    // The CSV rows end in "\r\n". Searching for "\r\n" and then the label pins the match to the
    // start of a row. The trailing comma makes the figure a whole cell, not the start of a longer
    // number. The figures are the ones this example form gives.
    EXPECT_NE(fileText(folder / "csv out" / "cash_flow.csv").find("\r\nBeginning Cash Balance,48300,"),
              std::string::npos);
    EXPECT_NE(fileText(folder / "csv out" / "balance_sheet.csv").find("\r\nCash - Checking,55800,72970,"),
              std::string::npos);
}

// The built program is copied alone into folder/program, and its path is passed as runPlanner's
// second argument. It then runs with none of the files that sit beside it in the build.
TEST(PlanCsvCommand, WithoutTheLinkFilesTheRowsAreNamedByTheirPlaceAndTheFilesStillWritten)
{
    // The program on its own in a folder without Template: it finds no link file.
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    const fs::path form = writeExampleForm(folder);
    fs::create_directory(folder / "program");
    fs::copy_file(WIZARD_PROGRAM_DIR "/QUORVAPP.EXE", folder / "program" / "QUORVAPP.EXE");

    const planner::Run run = runPlanner({"--csv", QString::fromStdString((folder / "out").string()),
                                       QString::fromStdString(form.string())},
                                      QString::fromStdString((folder / "program" / "QUORVAPP.EXE").string()));

    // Written, with what it could not name listed: the status of a plan with problems.
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    // The tables are still written, so stderr carries warnings rather than an error. It also names
    // e-elq12.txt, the link file that was not found.
    EXPECT_TRUE(run.err.contains("warning:")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("e-elq12.txt")) << run.err.toStdString();
    // Without the link file, the row is labelled by its place, "Question 12, row 1". The label is
    // quoted because it holds a comma. The figures match the first test's balance sheet, so only
    // the label changed.
    EXPECT_NE(fileText(folder / "out" / "balance_sheet.csv").find("\r\n\"Question 12, row 1\",55800,72970,"),
              std::string::npos);
}

TEST(PlanCsvCommand, ReportsWhatItCannotReadOrWrite)
{
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    // A form whose FIELD15.6 holds "lots", which cannot be read as an amount. The command writes
    // the tables anyway and reports it.
    std::ofstream(folder / "damaged.QAW", std::ios::binary)
        << "[Question 15 of 16]\r\n[FIELD15.6]\t=lots\r\n";
    // A file that is not in the answers format, so the command refuses it.
    std::ofstream(folder / "kept.QAW", std::ios::binary) << "question1=True\r\n";
    // A plain file, later given where the output folder is expected.
    std::ofstream(folder / "a file") << "x";
    const QString out = QString::fromStdString((folder / "out").string());
    const QString damaged = QString::fromStdString((folder / "damaged.QAW").string());

    // Each case pairs its arguments with an expected status and a piece of stderr. Across these
    // cases, 3 means written with warnings, 1 means refused or failed, and 2 means the arguments
    // were not understood.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {"a damaged form is written with warnings", {"--csv", out, damaged}, 3,
         "warning: Question 15 of 16: [FIELD15.6] \"lots\" is not an amount"},
        {"a missing file", {"--csv", out, QString::fromStdString((folder / "none.QAW").string())}, 1,
         "it does not exist"},
        {"a kept session", {"--csv", out, QString::fromStdString((folder / "kept.QAW").string())}, 1,
         "is not an answers file"},
        {"a folder that is a file", {"--csv", QString::fromStdString((folder / "a file").string()), damaged}, 1,
         "a file"},
        {"no answers file named", {"--csv", out}, 2, "Usage: QUORVAPP.EXE --csv FOLDER ANSWERS_FILE"},
    };
    // Each case is a separate run. The case name heads any failure, so the failing case is known
    // without counting.
    for (const auto& c : cases) {
        const planner::Run run = runPlanner(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << "\n" << run.err.toStdString();
    }
}

// The CSV files are never written over the answers file they are made from, however the names
// reach it: the command says so naming both, writes nothing and ends with status 1.
TEST(PlanCsvCommand, TheAnswersFileIsNeverWrittenOver)
{
    // The first three cases can be caught by comparing paths once "." and ".." are resolved. The
    // symbolic link and the hard link reach the same file under a different name, so only a check
    // on the file itself refuses them.
    const struct {
        const char* what;
        std::string folder;    // the output folder, in the test's folder
        std::string answers;   // in the test's folder
        std::string refused;   // the output the message names, in the test's folder
        std::function<void(const fs::path& folder)> arrange;   // after plan.QAW and out/ are made
    } cases[] = {
        {"the folder is the answers file", "plan.QAW", "plan.QAW", "plan.QAW", [](const fs::path&) {}},
        {"the answers file holds a table's name in the folder", "out", "out/sales.csv", "out/sales.csv",
         [](const fs::path& folder) { fs::rename(folder / "plan.QAW", folder / "out/sales.csv"); }},
        {"the same through ./ and ../", "out/../out/.", "./out/sales.csv", "out/../out/./sales.csv",
         [](const fs::path& folder) { fs::rename(folder / "plan.QAW", folder / "out/sales.csv"); }},
        {"a table's name is a symbolic link to the answers file", "out", "plan.QAW", "out/cash_flow.csv",
         [](const fs::path& folder) { fs::create_symlink("../plan.QAW", folder / "out/cash_flow.csv"); }},
        {"a table's name is a hard link of the answers file", "out", "plan.QAW", "out/capital.csv",
         [](const fs::path& folder) { fs::create_hard_link(folder / "plan.QAW", folder / "out/capital.csv"); }},
    };
    // A fresh folder for each case keeps one case's renames and links out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::TempFolder temporary;
        const fs::path folder = temporary.path();
        writeExampleForm(folder);
        fs::rename(folder / "Harbor Street.QAW", folder / "plan.QAW");
        fs::create_directory(folder / "out");
        c.arrange(folder);
        // Both snapshots are taken after arrange. The comparison at the end then shows only what
        // the run itself did: no CSV written, no temporary file left, no link replaced.
        const auto before = testfiles::folderState(folder);
        const auto beforeOut = testfiles::folderState(folder / "out");
        const QString answers = QString::fromStdString((folder / c.answers).string());

        const planner::Run run = runPlanner({"--csv", QString::fromStdString((folder / c.folder).string()), answers});

        EXPECT_EQ(run.exitCode, 1);
        const QString refused = QString::fromStdString((folder / c.refused).string());
        // The refused output is named as the folder joined to the table's file name, spelled as
        // given. In the third case that is "out/../out/./sales.csv". The answers file is named
        // exactly as passed.
        EXPECT_TRUE(run.err.contains("\"" + refused + "\" is the answers file \"" + answers + "\"")) << run.err.toStdString();
        // Nothing on stdout means no table was reported as written before the refusal.
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(testfiles::folderState(folder), before);
        EXPECT_EQ(testfiles::folderState(folder / "out"), beforeOut);
    }
}

// A disk that fills on the way leaves every earlier CSV file byte for byte and no temporary
// file (before, seven of the twelve were replaced); the command names the file and the reason.
TEST(PlanCsvCommand, AFailedWriteLeavesTheFolderAsItWasAndSaysWhy)
{
    testfiles::TempFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path form = writeExampleForm(folder);
    fs::create_directory(folder / "out");
    for (const char* name : {"business.csv", "sales.csv", "capital.csv", "cash_flow.csv", "ratios_by_year.csv"})
        testfiles::writeBytes(folder / "out" / name, std::string("earlier ") + name + "\r\n");
    const auto before = testfiles::folderState(folder / "out");

    const planner::Run run = runPlanner({"--csv", QString::fromStdString((folder / "out").string()),
                                         QString::fromStdString(form.string())},
                                        planner::kBuiltPlanner, 1000);

    EXPECT_EQ(run.exitCode, 1);
    // The message must name one CSV file inside out and the reason. Any lowercase name with
    // underscores is accepted, so the test does not depend on which table the failure strikes.
    EXPECT_TRUE(run.err.contains(QRegularExpression("The file \"" + QRegularExpression::escape(QString::fromStdString(
                                                        (folder / "out").string()))
                                                    + "/[a-z_]+\\.csv\" could not be written: file too large\\.")))
        << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    // The whole folder is unchanged. The earlier files keep their bytes, no new table appears, and
    // no temporary file is left.
    EXPECT_EQ(testfiles::folderState(folder / "out"), before);
}

} // namespace
