#include "core/plan_csv.h"
#include "core/plan_reader.h"
#include "core/text_file.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;
namespace fs = std::filesystem;

namespace {

std::vector<CsvFile> bakeryFiles()
{
    const Plan plan = readPlan(parseAnswersForm(kBakery).blocks);
    return planCsvFiles(plan, computeStatements(plan));
}

std::string fileText(const std::vector<CsvFile>& files, const std::string& name)
{
    for (const CsvFile& file : files)
        if (file.name == name)
            return file.text;
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST(PlanCsv, EachStatementHoldsItsRowsAndTotals)
{
    const std::vector<CsvFile> files = bakeryFiles();
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"sales.csv", ",Last Year,This Year,Projection 1,Total"},
        {"sales.csv", "Bread (cash),1000,1200,1500,3700"},
        {"sales.csv", "Cakes (on account),100,0,100,200"},
        {"sales.csv", "Total sales,1800,2100,2700,6600"},
        {"cash_flow.csv", ",Last Year,This Year,Projection 1"},
        {"cash_flow.csv", "Beginning Cash Balance,2000,1635,2405"},
        {"cash_flow.csv", "Owner Investment,1000,0,0"},
        {"cash_flow.csv", "Total Receipts,2805,2605,2560"},
        {"cash_flow.csv", "Rent,300,300,300"},
        {"cash_flow.csv", "\"Taxes (Fed., Sales, State)\",0,0,0"},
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
        {"ratios.csv", "Gross Margin (%),61.11,54.76,68.52"},
        {"ratios.csv", "Current Ratio,1.15,1.27,1.59"},
    };
    for (const auto& c : cases) {
        const std::string text = "\r\n" + fileText(files, c.file);
        EXPECT_NE(text.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos)
            << c.file << ": " << c.line << "\n" << text;
    }
}

TEST(PlanCsv, CapitalListsSourcesAndUsesWithTheirTotals)
{
    const Plan plan = readPlan(parseAnswersForm("[Question 10 of 16]\n"
                                                "[FIELD10.1]=Loan, \"bank\"\n"
                                                "[FIELD10.2]=Savings\n"
                                                "[FIELD10.4]=$5,000.50\n"
                                                "[FIELD10.5]=$1,000\n"
                                                "[Question 11 of 16]\n"
                                                "[FIELD11.8]=$750\n").blocks);

    EXPECT_EQ(fileText(planCsvFiles(plan, computeStatements(plan)), "capital.csv"),
              ",Amount\r\n"
              "Sources of Capital\r\n"
              "\"Loan, \"\"bank\"\"\",5000.5\r\n"
              "Savings,1000\r\n"
              "Total Sources,6000.5\r\n"
              "Uses of Capital\r\n"
              "Capital Use,750\r\n"
              "Total Uses,750\r\n");
}

TEST(PlanCsv, WritesEveryStatementIntoANewFolder)
{
    const fs::path folder = fs::path(testing::TempDir()) / "plan csv" / "Test Bakery";
    fs::remove_all(folder.parent_path());
    const Plan plan = readPlan(parseAnswersForm(kBakery).blocks);
    const PlanStatements statements = computeStatements(plan);

    const std::vector<std::string> written = writePlanCsvFiles(plan, statements, folder.string());

    const std::vector<CsvFile> files = planCsvFiles(plan, statements);
    ASSERT_EQ(written.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(written[i], (folder / files[i].name).string());
        EXPECT_EQ(readFileBytes(written[i]), files[i].text);
    }
    fs::remove_all(folder.parent_path());
}

} // namespace
