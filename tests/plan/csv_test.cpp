/*
 * Checks the CSV export of the plan's tables: how one table becomes text, what the bakery plan's
 * files hold line by line, and how writePlanCsvFiles puts the files into a folder. The fixture
 * form kBakery goes through parsing, reading, the statements and planTables, with labels loaded
 * from the source tree's program folder. The writing tests arrange folders with earlier files,
 * links, FIFOs, a size limit and the answers file itself, then compare the folder's state before
 * and after to show that a refused or failed write changes nothing.
 */
#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/string_numbers.h"
#include "core/text_file.h"
#include "plan/csv.h"
#include "plan/reader.h"
#include "tests/core/file_fixtures.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

using namespace core;
using namespace plan;
namespace fs = std::filesystem;

namespace {

// Labels are loaded while the program folder points at the source tree's program directory, and
// the folder is set back to empty before the tables are built, so no later test runs with it set.
std::vector<PlanTable> bakeryTables()
{
    setProgramFolder(WIZARD_SOURCE_DIR "/program");
    const Plan plan = readPlan(parseAnswersForm(kBakery).blocks);
    const PlanLabels labels = loadPlanLabels(plan);
    setProgramFolder("");
    return planTables(plan, computeStatements(plan), labels);
}

// Returns the text of the file with that name; a missing file is recorded as a failure and yields
// empty text, so the caller's comparison fails too instead of the test stopping.
std::string fileText(const std::vector<CsvFile>& files, const std::string& name)
{
    for (const CsvFile& file : files)
        if (file.name == name)
            return file.text;
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST(PlanCsv, ATableIsWrittenCellByCell)
{
    using Cell = PlanCell::Kind;
    // Column captions with a comma and with quotes, a heading row without cells, a row with an
    // empty cell, and a total whose name and last cell need quoting, one of them holding a CR LF.
    const PlanTable table{"Test", "test.csv", {"Jan, Feb", "Year \"2\""},
                          {{PlanTableRow::Kind::Heading, "Receipts", {}},
                           {PlanTableRow::Kind::Item, "Cash", {{Cell::Amount, 1635, {}}, {Cell::Amount, -365.5, {}}}},
                           {PlanTableRow::Kind::Item, "Ratio", {{Cell::Ratio, 1.15471, {}}, {}}},
                           {PlanTableRow::Kind::Item, "Margin", {{Cell::Percent, 0.6111111, {}}, {Cell::Count, 120, {}}}},
                           {PlanTableRow::Kind::Total, "Café, \"best\"", {{Cell::Text, 0, "Yes"}, {Cell::Text, 0, "a\r\nb"}}}},
                          "Amounts in dollars.\nMargin: profit, \"gross\""};

    const CsvFile file = planCsvFile(table);

    EXPECT_EQ(file.name, "test.csv");
    // The first line starts with an empty cell above the row names; a heading has no commas after
    // its name; amounts keep their cents (-365.5) with no $ or separators; the ratio is rounded to
    // 1.15 and the percent written as 61.11 with no % sign; quoted fields double their quotes, and
    // the CR LF inside one stays within the quotes.
    EXPECT_EQ(file.text, ",\"Jan, Feb\",\"Year \"\"2\"\"\"\r\n"
                         "Receipts\r\n"
                         "Cash,1635,-365.5\r\n"
                         "Ratio,1.15,\r\n"
                         "Margin,61.11,120\r\n"
                         "\"Café, \"\"best\"\"\",Yes,\"a\r\nb\"\r\n"
                         // The note under the rows, a line to each of its lines.
                         "\r\n"
                         "Amounts in dollars.\r\n"
                         "\"Margin: profit, \"\"gross\"\"\"\r\n");
}

TEST(PlanCsv, TheTargetMarketsOfThePlan)
{
    // The counts sit under the period captions and the share of the targeted population in its own
    // column, all without separators or %.
    EXPECT_EQ(fileText(planCsvFiles(bakeryTables()), "target_markets.csv"),
              ",Last Year (Jan - 2023),Projection (Jan - 2025),% of Targeted Population\r\n"
              "Families,40,45,30\r\n");
}

TEST(PlanCsv, EachTableHoldsItsRowsAndTotals)
{
    // Figures that tie together: Net Cash Flow -365 is receipts 2,805 less disbursements 3,170,
    // ending cash 1,635 is 2,000 less 365, and the projection's Total Assets 9,045 against 8,000
    // gives Balances No.
    const std::vector<CsvFile> files = planCsvFiles(bakeryTables());
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"sales.csv", ",Last Year (Jan - 2023),This Year (Jan - 2024),Projection (Jan - 2025)"},
        {"sales.csv", "Bread"},
        {"sales.csv", "Cash Sales,1000,1200,1500"},
        {"sales.csv", "Sales on Account,100,0,100"},
        {"sales.csv", "Total Sales,1800,2100,2700"},
        {"cash_flow.csv", "Beginning Cash Balance,2000,1635,2405"},
        {"cash_flow.csv", "Owner investment,1000,0,0"},
        {"cash_flow.csv", "Total Receipts,2805,2605,2560"},
        {"cash_flow.csv", "Rent,300,300,300"},
        {"cash_flow.csv", "\"Taxes (federal, sales, state)\",0,0,0"},
        {"cash_flow.csv", "Advertising,100,150,200"},
        {"cash_flow.csv", "Total Disbursements,3170,1835,2050"},
        {"cash_flow.csv", "Net Cash Flow,-365,770,510"},
        {"cash_flow.csv", "Ending Cash Balance,1635,2405,2915"},
        {"balance_sheet.csv", "Accounts Receivable,50,0,150"},
        {"balance_sheet.csv", "Certificate of Deposit,1000,1000,1000"},
        {"balance_sheet.csv", "Total Current Assets,3285,3955,4765"},
        {"balance_sheet.csv", "Total Fixed Assets (Net),3200,2850,4000"},
        {"balance_sheet.csv", "Total Assets,6845,7125,9045"},
        {"balance_sheet.csv", "Total Liabilities and Equity,6845,7125,8000"},
        {"balance_sheet.csv", "Balances,Yes,Yes,No"},
        {"income_statement.csv", ",Last Year (Jan - 2023),This Year (Jan - 2024),Projection (Jan - 2025)"},
        {"income_statement.csv", "Cost of Goods Sold,700,950,850"},
        {"income_statement.csv", "Gross Margin,61.11,54.76,68.52"},
        {"income_statement.csv", "Net Profit,135,220,780"},
        {"income_statement.csv", "Net Interest: interest paid - interest earned (Question 15d)."},
        {"break_even.csv", ",Last Year (Jan - 2023),This Year (Jan - 2024),Projection (Jan - 2025)"},
        {"break_even.csv", "Fixed Costs,915,870,1000"},
        {"break_even.csv", "Break-Even Sales,1497.27,1588.7,1459.46"},
        {"break_even.csv", "Monthly Break-Even Sales,124.77,132.39,121.62"},
        {"plan_review.csv", ",Result,Figures,What to Look At"},
        {"plan_review.csv", "Sources Equal Uses of Capital,Fails,\"Sources of capital $2,000; uses of capital $1,500;"
                            " difference $500\",\"The sources (Question 10) are $500 more than the uses: list what the"
                            " rest pays for in Question 11, or ask for less in Question 10.\""},
        {"plan_review.csv", "Sales on Account Are Collected,Passed,\"Sales on account $1,100; accounts receivable"
                            " collected $900\","},
        {"ratios_by_period.csv", "Gross Margin,61.11,54.76,68.52"},
        {"ratios_by_year.csv", "Current Ratio,1.15,1.27,1.59"},
        {"customer_statistics.csv", "Homes within a mile,120,150"},
    };
    for (const auto& c : cases) {
        // A leading CR LF lets the first line match too; searching for the line between two CR LFs
        // makes it match a whole line, never part of a longer one.
        const std::string text = "\r\n" + fileText(files, c.file);
        EXPECT_NE(text.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos)
            << c.file << ": " << c.line << "\n" << text;
    }
}

TEST(PlanCsv, CapitalListsSourcesAndUsesInTheirPlacesWithTheirTotals)
{
    // Amounts typed as $5,000 and $1,000 are expected as 5000 and 1000 with a total of 6000; a
    // source name with a comma and quotes is quoted with its quotes doubled.
    const Plan plan = readPlan(parseAnswersForm("[Question 10 of 16]\n"
                                                "[FIELD10.1]=Loan, \"bank\"\n"
                                                "[FIELD10.2]=Savings\n"
                                                "[FIELD10.4]=$5,000\n"
                                                "[FIELD10.5]=$1,000\n"
                                                "[Question 11 of 16]\n"
                                                "[FIELD11.9]=$750\n").blocks);
    // Labels are built by hand rather than loaded, so the captions and the two use rows of
    // Question 11 are exactly these.
    PlanLabels labels;
    labels.texts = {{strings::plan::kSourcesOfCapital, "Sources of Capital"},
                    {strings::plan::kTotalCapital, "Total Amount of required Capital"},
                    {strings::plan::kUsesOfCapital, "Use of Capital"},
                    {strings::plan::kTotalCostOfUses, "Total Cost of Uses"}};
    labels.rows["11"] = {"Cost of capital use 1", "Cost of capital use 2"};

    // The $750 of FIELD11.9 is expected in the second use row, the first use shows 0, and the
    // total's caption comes out as Total Amount of Required Capital.
    EXPECT_EQ(fileText(planCsvFiles(planTables(plan, computeStatements(plan), labels)), "capital.csv"),
              ",Amount\r\n"
              "Sources of Capital\r\n"
              "\"Loan, \"\"bank\"\"\",5000\r\n"
              "Savings,1000\r\n"
              "Total Amount of Required Capital,6000\r\n"
              "Use of Capital\r\n"
              "Cost of capital use 1,0\r\n"
              "Cost of capital use 2,750\r\n"
              "Total Cost of Uses,750\r\n");
}

TEST(PlanCsv, WritesEveryTableIntoANewFolder)
{
    // The parent is removed first, so the write has to make both the parent and the folder itself.
    const fs::path folder = fs::path(testing::TempDir()) / "plan csv" / "Test Bakery";
    fs::remove_all(folder.parent_path());
    const std::vector<PlanTable> tables = bakeryTables();

    const std::vector<std::string> written = writePlanCsvFiles(tables, folder.string(), "");

    const std::vector<CsvFile> files = planCsvFiles(tables);
    // The returned paths follow the order of planCsvFiles, one per file, each holding exactly that
    // file's text.
    ASSERT_EQ(written.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(written[i], (folder / files[i].name).string());
        EXPECT_EQ(readFileBytes(written[i]), files[i].text);
    }
    fs::remove_all(folder.parent_path());
}

// Every file is written before the first one takes its place, and one that cannot take its
// place puts back those that already did: whatever fails, the folder holds exactly what it
// held (the earlier files, a planted link, a file of its own permissions), and the message
// names the file and the reason.
TEST(PlanCsv, AFailureOnTheWayLeavesTheFolderAsItWas)
{
    const std::vector<PlanTable> tables = bakeryTables();
    const std::vector<CsvFile> files = planCsvFiles(tables);
    // The second case places its folder at the last file's name, which this assertion pins to
    // ratios_by_year.csv.
    ASSERT_EQ(files.front().name, "business.csv");
    ASSERT_EQ(files.back().name, "ratios_by_year.csv");
    const struct {
        const char* fault;
        std::function<void(const std::string& folder)> arrange;
        std::size_t fileLimit;   // bytes a file may grow to; 0 for no limit
        std::string named;       // the file the message names
        std::string reason;
    } cases[] = {
        {"the disk fills while the largest file is written", [](const std::string&) {}, 1500, "", "file too large"},
        {"a folder stands at the last file's name, after every other file took its place",
         [](const std::string& folder) {
             fs::remove(folder + "/ratios_by_year.csv");
             fs::create_directory(folder + "/ratios_by_year.csv");
         },
         0, "ratios_by_year.csv", "a folder of that name is there"},
        {"a folder stands at a middle file's name",
         [](const std::string& folder) {
             fs::remove(folder + "/capital.csv");
             fs::create_directory(folder + "/capital.csv");
         },
         0, "capital.csv", "a folder of that name is there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        testfiles::TempFolder outside;
        testfiles::TempFolder folder;
        // Each name first holds its own earlier text, so putting back the wrong file or leaving a
        // new one shows in the folder's state.
        for (const CsvFile& file : files)
            testfiles::writeBytes(folder / file.name, "earlier " + file.name + "\r\n");
        ::chmod((folder / "sales.csv").c_str(), 0640);
        testfiles::writeBytes(outside / "theirs.txt", "theirs\n");
        // cash_flow.csv becomes a link to a file outside the folder; afterwards the link must
        // still be there and the outside file unwritten.
        fs::remove(folder / "cash_flow.csv");
        fs::create_symlink(outside / "theirs.txt", folder / "cash_flow.csv");
        // The case's own fault is arranged after the common setup, and the state is taken with it
        // in place.
        c.arrange(folder.path());
        const auto before = testfiles::folderState(folder.path());

        std::string message;
        try {
            // The limit object exists only for the case that sets one and only inside the try
            // block, around the write.
            std::optional<testfiles::FileSizeLimit> limit;
            if (c.fileLimit != 0)
                limit.emplace(c.fileLimit);
            writePlanCsvFiles(tables, folder.path(), "");
            // Reached only when the write returned without throwing.
            ADD_FAILURE() << "no failure reported";
        } catch (const RuntimeError& error) {
            message = error.description();
        }

        EXPECT_EQ(testfiles::folderState(folder.path()), before);
        EXPECT_EQ(testfiles::readBytes(outside / "theirs.txt"), "theirs\n");
        // Quoted with the folder's path when the case names a file; for the size case nothing is
        // named and only the reason is matched.
        const std::string named = c.named.empty() ? "" : "\"" + folder / c.named + "\"";
        EXPECT_NE(message.find("The file \"" + folder.path() + "/"), std::string::npos) << message;
        EXPECT_NE(message.find(named + " could not be written: " + c.reason + "."), std::string::npos) << message;
    }
}

// A CSV file's name that holds a symbolic link, planted or left, gets the CSV file in the
// link's place; the file the link leads to is not written, nor made when it is missing.
TEST(PlanCsv, ALinkAtAFilesNameIsReplacedAndWhatItLeadsToIsNotTouched)
{
    const std::vector<PlanTable> tables = bakeryTables();
    const std::string sales = fileText(planCsvFiles(tables), "sales.csv");
    const struct {
        const char* what;
        bool targetExists;
    } cases[] = {
        {"a link to a file outside the folder", true},
        {"a link to a file that does not exist", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::TempFolder outside;
        testfiles::TempFolder folder;
        if (c.targetExists)
            testfiles::writeBytes(outside / "profile", "theirs\n");
        // The link sits at sales.csv; its target lies outside the folder and, in the second case,
        // is missing.
        fs::create_symlink(outside / "profile", folder / "sales.csv");

        writePlanCsvFiles(tables, folder.path(), "");

        // The link itself is replaced by a file that is no link and holds the CSV text, rather
        // than being followed.
        EXPECT_FALSE(fs::is_symlink(folder / "sales.csv"));
        EXPECT_EQ(testfiles::readBytes(folder / "sales.csv"), sales);
        if (c.targetExists)
            EXPECT_EQ(testfiles::readBytes(outside / "profile"), "theirs\n");
        else
            EXPECT_FALSE(fs::exists(outside / "profile"));
        // The outside folder holds the target only when it existed before, so the write created
        // nothing there.
        EXPECT_EQ(testfiles::namesIn(outside.path()).size(), c.targetExists ? 1u : 0u);
        EXPECT_EQ(testfiles::namesIn(folder.path()).size(), tables.size()) << "no temporary or earlier file left";
    }
}

TEST(PlanCsv, AnOutputFolderThatIsNotAFolderIsRefusedByItsName)
{
    const struct {
        const char* what;
        std::function<void(const testfiles::TempFolder& folder)> arrange;
    } cases[] = {
        {"a file", [](const testfiles::TempFolder& folder) { testfiles::writeBytes(folder / "out", "mine\n"); }},
        {"a link to a file",
         [](const testfiles::TempFolder& folder) {
             testfiles::writeBytes(folder / "mine.txt", "mine\n");
             fs::create_symlink(folder / "mine.txt", folder / "out");
         }},
        {"a FIFO", [](const testfiles::TempFolder& folder) { ::mkfifo((folder / "out").c_str(), 0644); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::TempFolder folder;
        c.arrange(folder);
        const auto before = testfiles::folderState(folder.path());
        try {
            // A link leading to a file is refused here even though a link at a CSV file's name is
            // replaced: the output folder must itself be a folder.
            writePlanCsvFiles(bakeryTables(), folder / "out", "");
            ADD_FAILURE() << "not refused";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.description(), "The output folder \"" + folder / "out" + "\" is not a folder.");
        }
        // Nothing is made beside out or in its place, and out itself keeps what it was.
        EXPECT_EQ(testfiles::folderState(folder.path()), before);
    }
}

// The answers file is never written over, however the folder or a file in it reaches it; the
// message names both, and nothing is written.
TEST(PlanCsv, TheAnswersFileIsNeverAnOutput)
{
    const struct {
        const char* what;
        std::string folder;    // the output folder, in the test's folder
        std::string answers;   // the answers file as given, in the test's folder
        std::function<void(const testfiles::TempFolder& folder)> arrange;   // after plan.QAW and out/ are made
    } cases[] = {
        {"the folder named is the answers file", "plan.QAW", "plan.QAW", [](const testfiles::TempFolder&) {}},
        {"the answers file has a table's name in the folder", "out", "out/sales.csv",
         [](const testfiles::TempFolder& folder) { fs::rename(folder / "plan.QAW", folder / "out/sales.csv"); }},
        {"the same, reached through ./ and ../", "out/../out", "./out/./sales.csv",
         [](const testfiles::TempFolder& folder) { fs::rename(folder / "plan.QAW", folder / "out/sales.csv"); }},
        {"a table's name is a link to the answers file", "out", "plan.QAW",
         [](const testfiles::TempFolder& folder) { fs::create_symlink("../plan.QAW", folder / "out/cash_flow.csv"); }},
        {"a table's name is a hard link of the answers file", "out", "plan.QAW",
         [](const testfiles::TempFolder& folder) { fs::create_hard_link(folder / "plan.QAW", folder / "out/capital.csv"); }},
    };
    // The last two cases give the answers file by its own path, so only the file a table's name
    // leads to ties them together; a hard link is not a link at all, and its path differs from the
    // answers path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::TempFolder folder;
        // The answers file holds the bakery form, so any write over it would change the state
        // compared below.
        testfiles::writeBytes(folder / "plan.QAW", std::string(kBakery));
        fs::create_directory(folder / "out");
        c.arrange(folder);
        // Both the output folder and the folder holding plan.QAW are captured, so neither a file
        // in out nor the answers file at the top may change.
        const auto before = testfiles::folderState(folder / "out");
        const auto beforeTop = testfiles::folderState(folder.path());
        try {
            // In the first case plan.QAW is a file, yet the expected refusal is the one naming the
            // answers file, not the one for a folder that is not a folder.
            writePlanCsvFiles(bakeryTables(), folder / c.folder, folder / c.answers);
            ADD_FAILURE() << "not refused";
        } catch (const RuntimeError& error) {
            // The answers file is named as it was given, ./ and ../ included, not in a resolved
            // form.
            EXPECT_NE(error.description().find("is the answers file \"" + folder / c.answers + "\""), std::string::npos)
                << error.description();
        }
        EXPECT_EQ(testfiles::folderState(folder / "out"), before);
        EXPECT_EQ(testfiles::folderState(folder.path()), beforeTop);
    }
}

} // namespace
