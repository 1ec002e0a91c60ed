// The exit statuses a script reads from QUORVAPP.EXE, and the help that gives them: the built
// program run without any display.
#include "planner_fixture.h"

#include "tests/core/file_fixtures.h"

namespace fs = std::filesystem;

namespace {

// One table covers every exit status for each export switch, plus an unknown switch and --help, so
// a script can tell the outcomes apart by the status alone.
TEST(PlannerExitStatus, TellsACleanPlanFromOneWithProblemsFromNothingWrittenFromBadArguments)
{
    testfiles::TempFolder temporary;
    const fs::path folder = temporary.path();
    const QString clean = QString::fromStdString(planner::writeExampleForm(folder, "e-nx", "clean.QAW").string());
    // The second question's amount field holds "lots", which gives a warning, so this form exports
    // with status 3 rather than 0.
    testfiles::writeBytes(folder / "damaged.QAW", "[Question 1 of 16]\r\n[FIELD1.5]\t=Corner Cafe\r\n"
                                                  "[Question 15 of 16]\r\n[FIELD15.6]\t=lots\r\n");
    const QString damaged = QString::fromStdString((folder / "damaged.QAW").string());
    const QString missing = QString::fromStdString((folder / "missing.QAW").string());
    const QString pdf = QString::fromStdString((folder / "plan.pdf").string());
    // --csv takes a folder rather than a file, so this path names the output folder.
    const QString csv = QString::fromStdString((folder / "csv").string());
    const QString xlsx = QString::fromStdString((folder / "plan.xlsx").string());

    const struct {
        const char* what;
        QStringList arguments;
        int exitCode;
        const char* onStandardError;   // a part of it; nullptr for nothing at all
    } cases[] = {
        {"a clean plan as PDF", {"--pdf", pdf, clean}, 0, nullptr},
        {"a clean plan as CSV", {"--csv", csv, clean}, 0, nullptr},
        {"a plan with problems as PDF", {"--pdf", pdf, damaged}, 3, "warning: "},
        {"a plan with problems as CSV", {"--csv", csv, damaged}, 3, "warning: "},
        {"a clean plan as a workbook", {"--xlsx", xlsx, clean}, 0, nullptr},
        {"a plan with problems as a workbook", {"--xlsx", xlsx, damaged}, 3, "warning: "},
        {"an answers file that cannot be read, as a workbook", {"--xlsx", xlsx, missing}, 1, "it does not exist"},
        {"--xlsx with one argument too many", {"--xlsx", xlsx, clean, clean}, 2,
         "Usage: QUORVAPP.EXE --xlsx FILE ANSWERS_FILE"},
        {"an answers file that cannot be read, as PDF", {"--pdf", pdf, missing}, 1, "it does not exist"},
        {"an answers file that cannot be read, as CSV", {"--csv", csv, missing}, 1, "it does not exist"},
        {"--pdf without the answers file", {"--pdf", pdf}, 2, "Usage: QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE"},
        {"--csv with one argument too many", {"--csv", csv, clean, clean}, 2, "Usage: QUORVAPP.EXE --csv FOLDER ANSWERS_FILE"},
        {"a switch it does not know", {"-x", clean}, 2, "Usage: QUORVAPP.EXE -q ANSWERS_FILE"},
        {"--help", {"--help"}, 0, nullptr},
    };
    // All cases share one folder, and later exports overwrite earlier output. That does not
    // matter, since only the status and standard error are checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const planner::Run run = planner::runPlanner(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // A nullptr entry demands an empty standard error, so a clean run that still prints a
        // warning fails.
        if (c.onStandardError)
            EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.onStandardError))) << run.err.toStdString();
        else
            EXPECT_EQ(run.err, QString());
    }
}

// The help text is checked piece by piece: each fragment must appear somewhere in standard output.
TEST(PlannerExitStatus, HelpGivesTheUsageAndEveryStatus)
{
    const planner::Run run = planner::runPlanner({"--help"});

    // ASSERT, because the text is not worth checking if help did not end with status 0.
    ASSERT_EQ(run.exitCode, 0);
    // The fragments carry their own newlines so they match whole lines. The status-1 fragment
    // stops at the colon because its reason follows on the same line.
    for (const char* line : {"Usage: QUORVAPP.EXE -q ANSWERS_FILE | QUORVAPP.EXE -ns [SESSION_FILE] | QUORVAPP.EXE PLAN_FILE\n",
                             "       QUORVAPP.EXE --csv FOLDER ANSWERS_FILE | QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE\n",
                             "       QUORVAPP.EXE --xlsx FILE ANSWERS_FILE\n",
                             "\nExit status of --pdf, --csv and --xlsx:\n",
                             "\n  0  the plan was written; the answers file was read without a problem\n",
                             "\n  3  the plan was written; what the answers file could not give is listed on standard error\n",
                             "\n  1  nothing was written: ", "\n  2  the command line was not understood\n"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(line))) << line << "\n" << run.out.toStdString();
}

} // namespace
