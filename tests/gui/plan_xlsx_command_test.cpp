// "QUORVAPP.EXE --xlsx": the plan written as a spreadsheet workbook by the built program run as
// a script runs it, without any display; what it refuses and what a failure leaves.
#include "planner_fixture.h"

#include "tests/core/file_fixtures.h"

#include <QTemporaryDir>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Converts a filesystem path to a QString through its native narrow string, so the argument given
// to the program and the path it echoes on standard output compare as the same text.
QString text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(PlanXlsxCommand, WritesTheWorkbookWithoutAWindow)
{
    // Both example forms are run, and each gets a fresh temporary folder, so a workbook left by
    // one run can never satisfy the next run's checks.
    for (const char* prefix : {"e-ex", "e-nx"}) {
        SCOPED_TRACE(prefix);
        testfiles::TempFolder temporary;
        const fs::path folder = temporary.path();
        const fs::path form = planner::writeExampleForm(folder, prefix, "plan.QAW");
        // The spaces in the name check that the path reaches the program as a single argument and
        // comes back unchanged on standard output.
        const fs::path workbook = folder / "plan for the bank.xlsx";

        // runPlanner removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM from the child's
        // environment, so a zero status here means the export never needed a window.
        const planner::Run run = planner::runPlanner({"--xlsx", text(workbook), text(form)});

        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QString());
        // Standard output carries only the written path; trimmed() drops the line ending the
        // program adds after it.
        EXPECT_EQ(run.out.trimmed(), text(workbook));
        // An xlsx workbook is a ZIP package, and ZIP files begin with "PK". This confirms that a
        // workbook was written, not that its sheets are right.
        EXPECT_EQ(testfiles::readBytes(workbook.string()).substr(0, 2), "PK");
    }
}

TEST(PlanXlsxCommand, ReportsWhatItCannotReadOrRefusesToWrite)
{
    const struct {
        const char* name;
        // The arguments are built by a function because the temporary folder they point into only
        // exists inside the loop.
        std::function<QStringList(const fs::path& folder)> arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"a damaged form is written with warnings",
         [](const fs::path& f) {
             // A damaged form still yields a workbook: status 3, with a warning that names the
             // question and the field whose value "lots" is no amount.
             return QStringList{"--xlsx", text(f / "a.xlsx"), text(f / "damaged.QAW")};
         },
         3, "warning: Question 15 of 16: [FIELD15.6] \"lots\" is not an amount"},
        {"a missing answers file",
         [](const fs::path& f) {
             // none.QAW is never created, so the answers file cannot be read and nothing may be
             // written.
             return QStringList{"--xlsx", text(f / "a.xlsx"), text(f / "none.QAW")};
         },
         1, "it does not exist"},
        {"a kept session",
         [](const fs::path& f) {
             // kept.QAW holds only "question1=True", which the program refuses as an answers file.
             return QStringList{"--xlsx", text(f / "a.xlsx"), text(f / "kept.QAW")};
         },
         1, "is not an answers file"},
        {"a folder that does not exist",
         [](const fs::path& f) {
             // The subfolder "no" is never created, so the workbook cannot be opened for writing.
             return QStringList{"--xlsx", text(f / "no/a.xlsx"), text(f / "plan.QAW")};
         },
         1, "could not be written"},
        {"a folder that is a file",
         [](const fs::path& f) {
             // kept.QAW is a regular file, so a path that goes through it as a folder fails with
             // the system's "not a directory" reason.
             return QStringList{"--xlsx", text(f / "kept.QAW/a.xlsx"), text(f / "plan.QAW")};
         },
         1, "could not be written: not a directory."},
        {"the answers file itself",
         [](const fs::path& f) {
             // Output and input are the same path; the refusal must come before anything opens the
             // answers file for writing.
             return QStringList{"--xlsx", text(f / "plan.QAW"), text(f / "plan.QAW")};
         },
         1, "is the answers file"},
        {"a symbolic link to the answers file",
         [](const fs::path& f) {
             // link.xlsx is the symlink made in the loop and leads to plan.QAW, so the program
             // must resolve links before comparing, and give the same refusal.
             return QStringList{"--xlsx", text(f / "link.xlsx"), text(f / "plan.QAW")};
         },
         1, "is the answers file"},
        {"no answers file named",
         [](const fs::path& f) {
             // Without the answers file the command line is not understood: status 2 and the
             // --xlsx usage line.
             return QStringList{"--xlsx", text(f / "a.xlsx")};
         },
         2, "Usage: QUORVAPP.EXE --xlsx FILE ANSWERS_FILE"},
    };
    // Each case gets a fresh folder, so a case that wrongly wrote something cannot shift the
    // baseline of the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testfiles::TempFolder temporary;
        const fs::path folder = temporary.path();
        planner::writeExampleForm(folder, "e-ex", "plan.QAW");
        testfiles::writeBytes(folder / "damaged.QAW",
                              "[Question 15 of 16]\r\n[FIELD15.6]\t=lots\r\n");
        testfiles::writeBytes(folder / "kept.QAW", "question1=True\r\n");
        // The target is relative, so the link resolves inside the temporary folder wherever that
        // folder lies.
        fs::create_symlink("plan.QAW", folder / "link.xlsx");
        // The snapshot is taken after every fixture file and the link exist, so any change the run
        // makes shows up against it.
        const auto before = testfiles::folderState(folder);

        const planner::Run run = planner::runPlanner(c.arguments(folder));

        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // Status 3 writes the workbook, so the folder changes by design; only the failing statuses
        // 1 and 2 must leave standard output empty and the folder untouched.
        if (c.exitCode != 3) {
            EXPECT_EQ(run.out, QString());
            EXPECT_EQ(testfiles::folderState(folder), before);
        }
    }
}

// plan.xlsx starts as a symlink to another file. The export must replace the link with a regular
// file rather than write through it.
TEST(PlanXlsxCommand, ReplacesASymbolicLinkAndLeavesTheFileItLedTo)
{
    testfiles::TempFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path form = planner::writeExampleForm(folder, "e-nx", "plan.QAW");
    testfiles::writeBytes(folder / "someone else's.xlsx", "not ours");
    fs::create_symlink("someone else's.xlsx", folder / "plan.xlsx");

    const planner::Run run =
        planner::runPlanner({"--xlsx", text(folder / "plan.xlsx"), text(form)});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(fs::is_symlink(folder / "plan.xlsx"));
    EXPECT_EQ(testfiles::readBytes((folder / "plan.xlsx").string()).substr(0, 2), "PK");
    // The file the link led to keeps its exact bytes.
    EXPECT_EQ(testfiles::readBytes((folder / "someone else's.xlsx").string()), "not ours");
}

// A disk that fills on the way leaves the earlier workbook byte for byte and no temporary file;
// the command names the file and the reason.
TEST(PlanXlsxCommand, AFailedWriteLeavesTheEarlierWorkbookAndSaysWhy)
{
    testfiles::TempFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path form = planner::writeExampleForm(folder, "e-ex", "plan.QAW");
    testfiles::writeBytes(folder / "plan.xlsx", "an earlier workbook");
    const auto before = testfiles::folderState(folder);

    // kBuiltPlanner is passed only to reach the third parameter. The 1000-byte limit makes any
    // write past that size fail as on a full disk, so the new workbook must outgrow it while the
    // 19-byte earlier one fits.
    const planner::Run run = planner::runPlanner({"--xlsx", text(folder / "plan.xlsx"), text(form)},
                                                 planner::kBuiltPlanner, 1000);

    EXPECT_EQ(run.exitCode, 1);
    // Only the prefix, with the quoted path and the colon, is fixed; the reason after it comes
    // from the system.
    EXPECT_TRUE(
        run.err.contains("The file \"" + text(folder / "plan.xlsx") + "\" could not be written: "))
        << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    // The same snapshot proves both points at once: the old workbook kept its bytes, and no
    // temporary file was left beside it.
    EXPECT_EQ(testfiles::folderState(folder), before);
}

} // namespace
