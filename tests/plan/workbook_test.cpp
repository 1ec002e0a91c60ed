// The plan's workbook, read back as a spreadsheet program reads it (workbook_cells.py, with
// python3-openpyxl): its totals are formulas whose values are the figures worked out by hand.
#include "core/runtime_error.h"
#include "core/text_file.h"
#include "plan/workbook.h"
#include "tests/core/file_fixtures.h"
#include "tests/plan/plan_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

using namespace core;
using namespace plan;
using testfiles::writeBytes;
namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::path(testing::TempDir()) / "plan workbook" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

struct SheetCell {
    std::string content; // a formula "=..." or the value
    std::string cached;  // the value shown before the spreadsheet works anything out
    std::string format;  // the number format
};

// A workbook as openpyxl reads it.
struct ReadBack {
    std::map<std::string, std::string> frozen; // by sheet: the first cell outside the frozen panes
    std::map<std::string, std::map<std::pair<int, int>, SheetCell>>
        cells; // by sheet, row and column

    // The row of a sheet whose first cell is `label`; 0 when there is none.
    int row(const std::string& sheet, const std::string& label) const
    {
        for (const auto& [place, cell] : cells.at(sheet))
            if (place.second == 1 && cell.content == label)
                return place.first;
        return 0;
    }
};

ReadBack readBack(const fs::path& workbook)
{
    const fs::path listing = workbook.parent_path() / "cells.txt";
    const std::string command = WIZARD_PYTHON3 " \"" WIZARD_SOURCE_DIR
                                               "/tests/plan/workbook_cells.py\" \""
        + workbook.string() + "\" > \"" + listing.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    ReadBack result;
    std::istringstream lines(readFileBytes(listing.string()));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 3 && fields[1] == "frozen")
            result.frozen[fields[0]] = fields[2];
        else if (fields.size() >= 5)
            result.cells[fields[0]][{std::stoi(fields[1]), std::stoi(fields[2])}] = {
                fields[3], fields[4], fields.size() > 5 ? fields[5] : ""};
    }
    return result;
}

TEST(PlanWorkbook, TotalsAreLiveFormulasHoldingTheHandWorkedFigures)
{
    const fs::path folder = freshFolder("stall");
    const fs::path path = folder / "Flower Stall.xlsx";
    writePlanWorkbook(planTablesOf(kFlowerStall), path.string(), "");
    const ReadBack book = readBack(path);

    // The income statement worked out by hand in income_statement_test.cpp: four months of
    // figures, eight at zero, then the year (column N).
    const struct {
        const char* label;
        std::vector<double> figures; // the first four months, then the year
        const char* firstFormula;    // in the first month's column
    } rows[] = {
        {"Cost of Goods Sold", {500, 550, 400, 350, 1800}, "=B4+B5-B6"},
        {"Gross Profit", {700, 850, 500, -350, 1700}, "=B3-B7"},
        {"Operating Profit", {-235, -55, -355, -400, -1045}, "=B8-B10"},
        {"Profit Before Tax", {-265, -95, -390, -400, -1150}, "=B11-B12"},
        {"Net Profit", {-285, -120, -380, -400, -1185}, "=B13-B14"},
    };
    const std::string statement = "Income Statement";
    ASSERT_EQ(book.frozen.at(statement), "B3");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const int row = book.row(statement, r.label);
        ASSERT_GT(row, 0);
        const auto& cells = book.cells.at(statement);
        EXPECT_EQ(cells.at({row, 2}).content, r.firstFormula);
        for (int month = 0; month < 12; ++month) {
            const SheetCell& cell = cells.at({row, 2 + month});
            EXPECT_EQ(cell.content.front(), '=') << month;
            EXPECT_EQ(std::stod(cell.cached),
                      month < 4 ? r.figures[static_cast<std::size_t>(month)] : 0)
                << month;
            EXPECT_NE(cell.format.find('$'), std::string::npos) << cell.format;
        }
        EXPECT_EQ(std::stod(cells.at({row, 14}).cached), r.figures.back());
    }
    // Sales come from the sales forecast; the margin is a quotient, empty without sales.
    const auto& income = book.cells.at(statement);
    const int sales = book.row(statement, "Sales");
    EXPECT_EQ(income.at({sales, 2}).content.rfind("='Sales Forecast'!B", 0), 0u)
        << income.at({sales, 2}).content;
    EXPECT_EQ(income.at({sales, 14}).content, "=SUM(B3:M3)");
    const int margin = book.row(statement, "Gross Margin");
    EXPECT_EQ(income.at({margin, 2}).content, "=IF(B3<>0,(B8)/(B3),\"\")");
    EXPECT_DOUBLE_EQ(std::stod(income.at({margin, 2}).cached), 700.0 / 1200);
    EXPECT_EQ(income.at({margin, 2}).format, "0%");
    EXPECT_EQ(income.at({margin, 6}).content.rfind("=IF(", 0), 0u);

    // The cash flow's year: receipts summed over the months, the last month's ending cash, and
    // each month beginning with the cash the month before ended with.
    const std::string cash = "Cash Flow Statement";
    ASSERT_EQ(book.frozen.at(cash), "B3");
    const auto& flow = book.cells.at(cash);
    const int receipts = book.row(cash, "Total Receipts");
    const int ending = book.row(cash, "Ending Cash Balance");
    ASSERT_GT(receipts, 0);
    ASSERT_GT(ending, 0);
    EXPECT_EQ(flow.at({receipts, 14}).content.rfind("=SUM(N", 0), 0u)
        << flow.at({receipts, 14}).content;
    EXPECT_EQ(std::stod(flow.at({receipts, 14}).cached), 3015);
    EXPECT_EQ(flow.at({ending, 14}).content, "=M" + std::to_string(ending));
    EXPECT_EQ(std::stod(flow.at({ending, 14}).cached), -5340);
    EXPECT_EQ(flow.at({3, 3}).content, "=B" + std::to_string(ending));
    // The headings: the title, then the months over the figures.
    EXPECT_EQ(flow.at({1, 1}).content, cash);
    EXPECT_EQ(flow.at({2, 14}).content, "Total");

    // The break-even of the year: fixed costs of 2,745 + 105 over a margin of 1,700 / 3,500,
    // both read from the income statement's Total column.
    const std::string breakEven = "Break-Even Analysis";
    const auto& even = book.cells.at(breakEven);
    const int fixedCosts = book.row(breakEven, "Fixed Costs");
    const int level = book.row(breakEven, "Break-Even Sales");
    const int monthly = book.row(breakEven, "Monthly Break-Even Sales");
    ASSERT_GT(fixedCosts * level * monthly, 0);
    EXPECT_EQ(even.at({book.row(breakEven, "Sales"), 2}).content, "='Income Statement'!N3");
    EXPECT_EQ(std::stod(even.at({fixedCosts, 2}).cached), 2850);
    const std::string marginCell = "B" + std::to_string(book.row(breakEven, "Gross Margin"));
    const std::string fixedCell = "B" + std::to_string(fixedCosts);
    EXPECT_EQ(even.at({level, 2}).content,
              "=IF(N(" + marginCell + ")>0,(MAX(0," + fixedCell + "))/(" + marginCell + "),\"\")");
    EXPECT_NEAR(std::stod(even.at({level, 2}).cached), 2850 * 3500.0 / 1700, 1e-6);
    EXPECT_NEAR(std::stod(even.at({monthly, 2}).cached), 2850 * 3500.0 / 1700 / 12, 1e-6);
    EXPECT_NE(even.at({level, 2}).format.find('$'), std::string::npos);
}

TEST(PlanWorkbook, SheetNamesAreShortUniqueAndAllowed)
{
    const auto table = [](std::string title) {
        PlanTable result;
        result.title = std::move(title);
        return result;
    };
    EXPECT_EQ(workbookSheetNames({table("Cash Flow Statement"), table("Sales: by [month]/year?"),
                                  table("A title far longer than any sheet name may be"),
                                  table("A title far longer than any sheet name may be, again"),
                                  table("cash flow statement"), table("")}),
              (std::vector<std::string>{"Cash Flow Statement", "Sales  by  month  year ",
                                        "A title far longer than any she",
                                        "A title far longer than any (2)",
                                        "cash flow statement (2)", "Sheet"}));
}

TEST(PlanWorkbook, ReplacesWholeOrLeavesTheEarlierFile)
{
    const std::vector<PlanTable> tables = planTablesOf(kBakery);
    const fs::path folder = freshFolder("atomic");
    const fs::path path = folder / "plan.xlsx";
    writeBytes(path.string(), "an earlier workbook");

    // A label no spreadsheet cell can hold fails the workbook: the earlier file stays.
    std::vector<PlanTable> unwritable = tables;
    unwritable.front().rows.front().label = std::string(40000, 'x');
    EXPECT_THROW(writePlanWorkbook(unwritable, path.string(), ""), RuntimeError);
    EXPECT_EQ(readFileBytes(path.string()), "an earlier workbook");

    // The answers file is never written over, whatever name reaches it.
    const fs::path answers = folder / "answers.txt";
    writeBytes(answers.string(), "[Question 1 of 16]\n");
    fs::create_symlink(answers, folder / "link.xlsx");
    for (const fs::path& target : {answers, folder / "link.xlsx"}) {
        EXPECT_THROW(writePlanWorkbook(tables, target.string(), answers.string()), RuntimeError)
            << target;
        EXPECT_EQ(readFileBytes(answers.string()), "[Question 1 of 16]\n");
    }

    // A symbolic link at the path gives way to the workbook; the file it led to is untouched.
    const fs::path other = folder / "other.txt";
    writeBytes(other.string(), "someone else's");
    fs::create_symlink(other, folder / "planted.xlsx");
    writePlanWorkbook(tables, (folder / "planted.xlsx").string(), answers.string());
    EXPECT_FALSE(fs::is_symlink(folder / "planted.xlsx"));
    EXPECT_EQ(readFileBytes((folder / "planted.xlsx").string()).substr(0, 2), "PK");
    EXPECT_EQ(readFileBytes(other.string()), "someone else's");

    // A missing folder: nothing is made, and the message names the file.
    try {
        writePlanWorkbook(tables, (folder / "missing" / "plan.xlsx").string(), "");
        ADD_FAILURE() << "written into a missing folder";
    } catch (const RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("plan.xlsx"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(folder / "missing"));
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

} // namespace
