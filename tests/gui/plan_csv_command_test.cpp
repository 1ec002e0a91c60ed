// The main planning application's command line that writes a plan's tables as CSV files:
// the built QUORVAPP.EXE, run without any display.
#include "planner_fixture.h"

#include <QTemporaryDir>

namespace fs = std::filesystem;

namespace {

using planner::fileText;
using planner::runPlanner;

fs::path writeExampleForm(const fs::path& folder)
{
    return planner::writeExampleForm(folder, "e-ex", "Harbor Street.QAW");
}

TEST(PlanCsvCommand, WritesEveryTableWithoutAWindow)
{
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    const fs::path form = writeExampleForm(folder);

    const planner::Run run = runPlanner({"--csv", QString::fromStdString((folder / "csv out").string()),
                                QString::fromStdString(form.string())});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    for (const char* name : {"business.csv", "sales.csv", "market_segments.csv", "target_markets.csv",
                             "customers.csv", "customer_statistics.csv", "advertising.csv",
                             "capital.csv", "balance_sheet.csv", "cash_flow.csv",
                             "ratios_by_period.csv", "ratios_by_year.csv"}) {
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(fs::exists(folder / "csv out" / name)) << name;
    }
    EXPECT_NE(fileText(folder / "csv out" / "cash_flow.csv").find("\r\nBeginning Cash Balance,48300,"),
              std::string::npos);
    EXPECT_NE(fileText(folder / "csv out" / "balance_sheet.csv").find("\r\nCash - Checking,55800,72970,"),
              std::string::npos);
}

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

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("warning:")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("e-elq12.txt")) << run.err.toStdString();
    EXPECT_NE(fileText(folder / "out" / "balance_sheet.csv").find("\r\n\"Question 12, row 1\",55800,72970,"),
              std::string::npos);
}

TEST(PlanCsvCommand, ReportsWhatItCannotReadOrWrite)
{
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    std::ofstream(folder / "damaged.QAW", std::ios::binary)
        << "[Question 15 of 16]\r\n[FIELD15.6]\t=lots\r\n";
    std::ofstream(folder / "kept.QAW", std::ios::binary) << "question1=True\r\n";
    std::ofstream(folder / "a file") << "x";
    const QString out = QString::fromStdString((folder / "out").string());
    const QString damaged = QString::fromStdString((folder / "damaged.QAW").string());

    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {"a damaged form is written with warnings", {"--csv", out, damaged}, 0,
         "warning: Question 15 of 16: [FIELD15.6] \"lots\" is not an amount"},
        {"a missing file", {"--csv", out, QString::fromStdString((folder / "none.QAW").string())}, 1,
         "it does not exist"},
        {"a kept session", {"--csv", out, QString::fromStdString((folder / "kept.QAW").string())}, 1,
         "is not an answers file"},
        {"a folder that is a file", {"--csv", QString::fromStdString((folder / "a file").string()), damaged}, 1,
         "a file"},
        {"no answers file named", {"--csv", out}, 2, "Usage: QUORVAPP.EXE --csv FOLDER ANSWERS_FILE"},
    };
    for (const auto& c : cases) {
        const planner::Run run = runPlanner(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << "\n" << run.err.toStdString();
    }
}

} // namespace
