#include "plan/labels.h"
#include "core/program_folder.h"
#include "core/string_numbers.h"
#include "tests/core/file_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;
using namespace plan;
namespace fs = std::filesystem;

namespace {

// Points the program at a folder for the test and back at its default afterwards.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& folder) { setProgramFolder(folder); }
    ~ProgramFolder() { setProgramFolder(""); }
};

Plan planOf(bool isNew, int firstYear, int startMonth, int periods, int years, int marketYears)
{
    Plan plan;
    plan.business.type = "Retail";
    plan.business.isNew = isNew;
    plan.business.firstYear = firstYear;
    plan.business.startMonth = startMonth;
    plan.periods = periods;
    plan.years = years;
    plan.marketYears = marketYears;
    return plan;
}

TEST(PlanLabels, TheShippedLinkFilesNameTheRowsInBothWordings)
{
    const ProgramFolder program(WIZARD_SOURCE_DIR "/program");
    const struct {
        bool isNew;
        const char* stem;
        int row;
        const char* label;
    } cases[] = {
        {true, "12", 0, "Cash - Checking"},
        {false, "12", 0, "Cash - Checking"},
        // A new business types receivable from its second year on; an existing business
        // never does, and the row takes the page's own label.
        {true, "12", 1, "Accounts Receivable"},
        {false, "12", 2, "Inventory"},
        {true, "12", 3, "Certificate of Deposit/Other Investment Accts"},
        // Labels that start lower case in the link file start with a capital.
        {true, "15", 1, "Accounts receivable collected"},
        {false, "15b", 6, "Taxes (federal, sales, state)"},
        {true, "15d", 1, "Interest earned"},
        {true, "15e", 1, "End of month inventory"},
        {false, "15e", 1, "End of period inventory"},
        {false, "12a", 0, "Leasehold Improvements"},
        {true, "5", 1, "Market segment #2 sales"},
        {false, "8a", 1, "Customer statistic #2 (amount)"},
        {true, "8", 3, "Customer type #1 identifying characteristic"},
        // Pages of one column name their fields without a period.
        {true, "10", 2, "Amount of capital source 3"},
    };
    for (const auto& c : cases) {
        const PlanLabels labels = loadPlanLabels(planOf(c.isNew, 2025, 1, 0, 0, 0));
        EXPECT_EQ(labels.row(c.stem, c.row), c.label) << (c.isNew ? "new " : "existing ") << c.stem;
        EXPECT_EQ(labels.problems, std::vector<std::string>{});
    }
}

TEST(PlanLabels, StringTableTextsComeInThePlansWording)
{
    const ProgramFolder program(WIZARD_SOURCE_DIR "/program");
    using namespace strings::plan;
    const PlanLabels existing = loadPlanLabels(planOf(false, 2025, 1, 0, 0, 0));
    const PlanLabels isNew = loadPlanLabels(planOf(true, 2025, 1, 0, 0, 0));

    EXPECT_EQ(existing.text(kTotalSegmentSales), "Total Sales");
    EXPECT_EQ(isNew.text(kTotalSegmentSales), "Total Projected Sales");
    // Trailing blanks and colons of the page texts are not part of a label.
    EXPECT_EQ(isNew.text(kCashSales), "Cash Sales");
    EXPECT_EQ(existing.text(kBeginningCash), "Beginning Cash Balance");
    EXPECT_EQ(isNew.text(kNewBusiness), "New Business");
}

TEST(PlanLabels, ColumnHeadingsNameTheMonthsAndYearsTheWizardShows)
{
    const ProgramFolder program(WIZARD_SOURCE_DIR "/program");
    // A new business starting in March 2025, two projection years.
    const PlanLabels isNew = loadPlanLabels(planOf(true, 2025, 3, 12, 2, 2));
    ASSERT_EQ(isNew.periods.size(), 12u);
    EXPECT_EQ(isNew.periods[0], "March 2025");
    EXPECT_EQ(isNew.periods[9], "December 2025");
    EXPECT_EQ(isNew.periods[10], "January 2026");
    EXPECT_EQ(isNew.years, (std::vector<std::string>{"Year 1 (Feb - 2026)", "Year 2 (Feb - 2027)"}));
    EXPECT_EQ(isNew.marketYears, isNew.years);

    // An existing business whose fiscal year ends in June, one projection year.
    const PlanLabels existing = loadPlanLabels(planOf(false, 2024, 6, 3, 3, 2));
    const std::vector<std::string> years = {"Last Year (Jun - 2023)", "This Year (Jun - 2024)",
                                            "Projection (Jun - 2025)"};
    EXPECT_EQ(existing.periods, years);
    EXPECT_EQ(existing.years, years);
    EXPECT_EQ(existing.marketYears,
              (std::vector<std::string>{"Last Year (Jun - 2023)", "Projection (Jun - 2025)"}));

    // Without the first year the headings name the period only.
    EXPECT_EQ(loadPlanLabels(planOf(true, 0, 3, 2, 0, 0)).periods,
              (std::vector<std::string>{"March", "April"}));
}

TEST(PlanLabels, AMissingOrDamagedLinkFileGivesPlainLabelsAndIsRecorded)
{
    const testfiles::TempFolder folder;
    fs::create_directories(folder / "Template/Link");
    fs::copy_file(WIZARD_SOURCE_DIR "/program/Template/Link/e-nlq12.txt", folder / "Template/Link/e-nlq12.txt");
    testfiles::writeBytes(folder / "Template/Link/e-nlq15.txt", "no tabs on this line\r\n");
    const ProgramFolder program(folder.path());

    const PlanLabels labels = loadPlanLabels(planOf(true, 2025, 1, 12, 1, 1));

    EXPECT_EQ(labels.row("12", 0), "Cash - Checking");
    EXPECT_EQ(labels.row("15", 1), "Question 15, row 2");
    EXPECT_EQ(labels.row("15d", 0), "Question 15d, row 1");
    EXPECT_EQ(labels.periods.size(), 12u);
    const auto recorded = [&labels](const std::string& file) {
        for (const std::string& problem : labels.problems)
            if (problem.find(file) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(recorded("e-nlq15.txt"));
    EXPECT_TRUE(recorded("e-nlq15d.txt"));
    EXPECT_FALSE(recorded("e-nlq12.txt"));
}

} // namespace
