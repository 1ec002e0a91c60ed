/*
 * Checks the CSV export of plan tables: planCsvFile renders one table, planCsvFiles renders them
 * all, and writePlanCsvFiles writes them into a folder. bakeryTables builds real tables from the
 * kBakery answers form: it reads the plan, loads its labels from the program folder, computes the
 * statements, and assembles the tables. The checks compare whole files or single CRLF-ended lines.
 */
#include "core/plan_csv.h"
#include "core/plan_reader.h"
#include "core/program_folder.h"
#include "core/string_numbers.h"
#include "core/text_file.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;
namespace fs = std::filesystem;

namespace {

std::vector<PlanTable> bakeryTables()
{
    // loadPlanLabels reads from the program folder, so the folder is set just before the call and
    // cleared right after, leaving no folder set for other checks.
    setProgramFolder(WIZARD_SOURCE_DIR "/program");
    const Plan plan = readPlan(parseAnswersForm(kBakery).blocks);
    const PlanLabels labels = loadPlanLabels(plan);
    setProgramFolder("");
    return planTables(plan, computeStatements(plan), labels);
}

std::string fileText(const std::vector<CsvFile>& files, const std::string& name)
{
    for (const CsvFile& file : files)
        if (file.name == name)
            return file.text;
    // A missing file fails the check without stopping it, and its text counts as empty.
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST(PlanCsv, ATableIsWrittenCellByCell)
{
    using Cell = PlanCell::Kind;
    // Expected rendering: the header row starts with an empty label cell. Fields with commas,
    // quotes or line breaks are quoted, with inner quotes doubled. Ratios print to two decimals
    // (1.15471 gives 1.15) and percents are multiplied by 100 to two decimals (0.6111111 gives
    // 61.11). An empty cell prints nothing, and a heading prints only its label. Every line ends
    // in CRLF.
    const PlanTable table{"Test", "test.csv", {"Jan, Feb", "Year \"2\""},
                          {{PlanTableRow::Kind::Heading, "Receipts", {}},
                           {PlanTableRow::Kind::Item, "Cash", {{Cell::Amount, 1635, {}}, {Cell::Amount, -365.5, {}}}},
                           {PlanTableRow::Kind::Item, "Ratio", {{Cell::Ratio, 1.15471, {}}, {}}},
                           {PlanTableRow::Kind::Item, "Margin", {{Cell::Percent, 0.6111111, {}}, {Cell::Count, 120, {}}}},
                           {PlanTableRow::Kind::Total, "Café, \"best\"", {{Cell::Text, 0, "Yes"}, {Cell::Text, 0, "a\r\nb"}}}}};

    const CsvFile file = planCsvFile(table);

    EXPECT_EQ(file.name, "test.csv");
    EXPECT_EQ(file.text, ",\"Jan, Feb\",\"Year \"\"2\"\"\"\r\n"
                         "Receipts\r\n"
                         "Cash,1635,-365.5\r\n"
                         "Ratio,1.15,\r\n"
                         "Margin,61.11,120\r\n"
                         "\"Café, \"\"best\"\"\",Yes,\"a\r\nb\"\r\n");
}

TEST(PlanCsv, TheTargetMarketsOfThePlan)
{
    EXPECT_EQ(fileText(planCsvFiles(bakeryTables()), "target_markets.csv"),
              ",Last Year (Jan - 2023),Projection (Jan - 2025),% of Targeted Population\r\n"
              "Families,40,45,30\r\n");
}

TEST(PlanCsv, EachTableHoldsItsRowsAndTotals)
{
    const std::vector<CsvFile> files = planCsvFiles(bakeryTables());
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"sales.csv", ",Last Year (Jan - 2023),This Year (Jan - 2024),Projection (Jan - 2025),Total"},
        {"sales.csv", "Bread"},
        {"sales.csv", "Cash Sales,1000,1200,1500,3700"},
        {"sales.csv", "Sales on Account,100,0,100,200"},
        {"sales.csv", "Total Sales,1800,2100,2700,6600"},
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
        {"balance_sheet.csv", "Total Fixed Assets (net),3200,2850,4000"},
        {"balance_sheet.csv", "Total Assets,6845,7125,9045"},
        {"balance_sheet.csv", "Total Liabilities and Equity,6845,7125,8000"},
        {"balance_sheet.csv", "Balances,Yes,Yes,No"},
        {"ratios_by_period.csv", "Gross Margin,61.11,54.76,68.52"},
        {"ratios_by_year.csv", "Current Ratio,1.15,1.27,1.59"},
        {"customer_statistics.csv", "Homes within a mile,120,150"},
    };
    for (const auto& c : cases) {
        // Adding a leading CRLF lets the search for CRLF + line + CRLF match only whole lines, the
        // first line included.
        const std::string text = "\r\n" + fileText(files, c.file);
        EXPECT_NE(text.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos)
            << c.file << ": " << c.line << "\n" << text;
    }
}

TEST(PlanCsv, CapitalListsSourcesAndUsesInTheirPlacesWithTheirTotals)
{
    // The fields are given as raw answers: two named sources with their amounts, and one cost of
    // use.
    const Plan plan = readPlan(parseAnswersForm("[Question 10 of 16]\n"
                                                "[FIELD10.1]=Loan, \"bank\"\n"
                                                "[FIELD10.2]=Savings\n"
                                                "[FIELD10.4]=$5,000\n"
                                                "[FIELD10.5]=$1,000\n"
                                                "[Question 11 of 16]\n"
                                                "[FIELD11.9]=$750\n").blocks);
    // Labels are set directly, so no program folder is needed.
    PlanLabels labels;
    labels.texts = {{strings::plan::kSourcesOfCapital, "Sources of Capital"},
                    {strings::plan::kTotalCapital, "Total Amount of required Capital"},
                    {strings::plan::kUsesOfCapital, "Use of Capital"},
                    {strings::plan::kTotalCostOfUses, "Total Cost of Uses"}};
    labels.rows["11"] = {"Cost of capital use 1", "Cost of capital use 2"};

    // Each source name takes the amount of the same position. The single answered use appears on
    // the second use row, the unanswered row shows 0, and each group ends with its total.
    EXPECT_EQ(fileText(planCsvFiles(planTables(plan, computeStatements(plan), labels)), "capital.csv"),
              ",Amount\r\n"
              "Sources of Capital\r\n"
              "\"Loan, \"\"bank\"\"\",5000\r\n"
              "Savings,1000\r\n"
              "Total Amount of required Capital,6000\r\n"
              "Use of Capital\r\n"
              "Cost of capital use 1,0\r\n"
              "Cost of capital use 2,750\r\n"
              "Total Cost of Uses,750\r\n");
}

TEST(PlanCsv, WritesEveryTableIntoANewFolder)
{
    const fs::path folder = fs::path(testing::TempDir()) / "plan csv" / "Test Bakery";
    // The parent folder is removed before and after, so writePlanCsvFiles must create both missing
    // folders, whose names contain spaces.
    fs::remove_all(folder.parent_path());
    const std::vector<PlanTable> tables = bakeryTables();

    const std::vector<std::string> written = writePlanCsvFiles(tables, folder.string());

    const std::vector<CsvFile> files = planCsvFiles(tables);
    // Paths come back in the same order as planCsvFiles. Each file's bytes must equal the rendered
    // text exactly, CRLF included.
    ASSERT_EQ(written.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(written[i], (folder / files[i].name).string());
        EXPECT_EQ(readFileBytes(written[i]), files[i].text);
    }
    fs::remove_all(folder.parent_path());
}

} // namespace
