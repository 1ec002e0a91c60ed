#pragma once
// Answers forms for the plan tests: a small plan whose statements the tests work out by hand,
// and the shipped example plans.
#include "core/answers_form.h"
#include "core/program_folder.h"
#include "core/text_file.h"
#include "plan/labels.h"
#include "plan/reader.h"
#include "plan/statements.h"
#include "plan/tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The answers form a session of the shipped example plan would hand over: every example page
// file of the business kind ("e-ex" existing, "e-nx" new) joined one after the other.
inline std::vector<core::AnswerBlock> examplePlanForm(const std::string& prefix)
{
    std::string bytes;
    for (const auto& file : std::filesystem::directory_iterator(WIZARD_SOURCE_DIR "/program/Template/Examples/"))
        if (file.path().filename().string().rfind(prefix, 0) == 0)
            bytes += core::readFileBytes(file.path().string());
    core::AnswersForm form = core::parseAnswersForm(bytes);
    core::sortByCaption(form.blocks);
    return form.blocks;
}

// The tables of the plan of `blocks`, named by the shipped link files and string table, which
// must name every row.
inline std::vector<plan::PlanTable> planTablesOf(const std::vector<core::AnswerBlock>& blocks)
{
    core::setProgramFolder(WIZARD_SOURCE_DIR "/program");
    const plan::Plan plan = plan::readPlan(blocks);
    const plan::PlanLabels labels = plan::loadPlanLabels(plan);
    core::setProgramFolder("");
    EXPECT_EQ(labels.problems, std::vector<std::string>{});
    return plan::planTables(plan, plan::computeStatements(plan), labels);
}

// The tables of the plan of an answers form's text.
inline std::vector<plan::PlanTable> planTablesOf(std::string_view answers)
{
    return planTablesOf(core::parseAnswersForm(answers).blocks);
}

// A small existing business with one projection year (three periods and three balance-sheet
// years: last year, this year, projection 1), its statements worked out by
// hand in plan_statements_test.cpp.
inline constexpr std::string_view kBakery =
    "[Question 1 of 16]\n"
    "[FIELD1.1]=Retail\n"
    "[FIELD1.2]=Existing Business\n"
    "[FIELD1.5]=Test Bakery\n"
    "[FIELD1.6]=2024\n"
    "[Question 2 of 16]\n"
    "[FIELD2.1]=May 1, 2024\n"
    "[Question 3 of 16]\n"
    "[FIELD3.1]=1\n"
    "[FIELD3.2]=2\n"
    "[FIELD3.3]=1\n"
    "[FIELD3.4]=2\n"
    "[FIELD3.5]=1\n"
    "[Question 4 of 16]\n"
    "[FIELD4.1]\t=Bread\n"
    "[FIELD4.2]\t=Cakes\n"
    "[FIELD4.3]\t=$1,000\n[FIELD4.4]\t=$200\n[FIELD4.5]\t=$500\n[FIELD4.6]\t=$100\n"
    "[FIELD4.7]\t=$1,200\n[FIELD4.8]\t=$300\n[FIELD4.9]\t=$600\n[FIELD4.10]\t=$0\n"
    "[FIELD4.11]\t=$1,500\n[FIELD4.12]\t=$400\n[FIELD4.13]\t=$700\n[FIELD4.14]\t=$100\n"
    // Markets by year: two segments (the second left unnamed), one target market, one
    // customer type with its counts and amounts.
    "[Question 5 of 16]\n"
    "[FIELD5.1]\t=Walk-in\n"
    "[FIELD5.2]\t=\n"
    "[FIELD5.7]\t=$1,200\n[FIELD5.8]\t=$600\n"
    "[FIELD5.13]\t=$1,400\n[FIELD5.14]\t=$700\n"
    "[FIELD5.19]\t=$1,800\n[FIELD5.20]\t=$900\n"
    "[Question 6 of 16]\n"
    "[FIELD6.1]\t=Families\n"
    "[FIELD6.7]\t=40%\n[FIELD6.13]\t=45%\n"
    "[Question 7 of 16]\n"
    "[FIELD7.1]\t=30%\n"
    "[Question 8 of 16]\n"
    "[FIELD8.1]\t=Households\n"
    "[FIELD8.4]\t=Homes within a mile\n"
    "[FIELD8.5]\t=Spending per visit\n"
    "[Question 8a of 16]\n"
    "[FIELD8a.1]\t=120\n[FIELD8a.2]\t=$15\n[FIELD8a.7]\t=150\n[FIELD8a.8]\t=$18\n"
    "[Question 9 of 16]\n"
    "[FIELD9.1]\t=Radio\n"
    "[FIELD9.7]\t=$100\n[FIELD9.13]\t=$150\n[FIELD9.19]\t=$200\n"
    "[Question 10 of 16]\n"
    "[FIELD10.1]\t=Bank loan\n[FIELD10.4]\t=$2,000\n"
    "[Question 11 of 16]\n"
    "[FIELD11.1]\t=Oven\n[FIELD11.8]\t=$1,500\n"
    // Current assets: cash and a certificate of deposit; receivable and inventory computed.
    "[Question 12 of 16]\n"
    "[FIELD12.1]\t=Certificate of Deposit\n"
    "[FIELD12.5]\t=$1,635\n[FIELD12.6]\t=$1,000\n"
    "[FIELD12.10]\t=$2,405\n[FIELD12.11]\t=$1,000\n"
    "[FIELD12.15]\t=$2,915\n[FIELD12.16]\t=$1,000\n"
    // Fixed assets; one depreciation typed with a minus sign.
    "[Question 12a of 16]\n"
    "[FIELD12a.7]\t=$2,000\n[FIELD12a.8]\t=-$200\n[FIELD12a.9]\t=$1,500\n[FIELD12a.10]\t=$100\n"
    "[FIELD12a.13]\t=$400\n[FIELD12a.14]\t=$1,500\n[FIELD12a.15]\t=$250\n"
    "[FIELD12a.18]\t=$600\n[FIELD12a.19]\t=$3,000\n[FIELD12a.20]\t=$400\n"
    "[Question 12b of 16]\n"
    "[Question 12c of 16]\n"
    "[FIELD12c.5]\t=$400\n[FIELD12c.6]\t=$40\n"
    "[FIELD12c.9]\t=$400\n[FIELD12c.10]\t=$80\n"
    "[FIELD12c.13]\t=$400\n[FIELD12c.14]\t=$120\n"
    "[Question 13 of 16]\n"
    "[FIELD13.7]\t=$845\n[FIELD13.11]\t=$2,000\n"
    "[FIELD13.13]\t=$1,125\n[FIELD13.17]\t=$2,000\n"
    "[FIELD13.19]\t=$1,000\n[FIELD13.23]\t=$2,000\n"
    "[Question 14 of 16]\n"
    "[FIELD14.4]\t=$3,000\n[FIELD14.6]\t=$1,000\n"
    "[FIELD14.7]\t=$3,000\n[FIELD14.9]\t=$1,000\n"
    "[FIELD14.10]\t=$3,000\n[FIELD14.12]\t=$2,000\n"
    // Receipts: beginning cash, then receivable collected, owner investment, loan, other.
    "[Question 15 of 16]\n"
    "[FIELD15.6]\t=$2,000\n"
    "[FIELD15.7]\t=$250\n[FIELD15.8]\t=$1,000\n[FIELD15.9]\t=$0\n[FIELD15.10]\t=$50\n"
    "[FIELD15.11]\t=$300\n[FIELD15.12]\t=$0\n[FIELD15.13]\t=$500\n[FIELD15.14]\t=$0\n"
    "[FIELD15.15]\t=$350\n"
    // Disbursements: purchases and capital equipment, rent, wages.
    "[Question 15a of 16]\n"
    "[FIELD15a.7]\t=$800\n[FIELD15a.8]\t=$1,500\n[FIELD15a.13]\t=$900\n[FIELD15a.19]\t=$1,000\n"
    "[Question 15b of 16]\n"
    "[FIELD15b.10]\t=$300\n[FIELD15b.17]\t=$300\n[FIELD15b.24]\t=$300\n"
    "[Question 15c of 16]\n"
    "[FIELD15c.11]\t=$400\n[FIELD15c.18]\t=$400\n[FIELD15c.25]\t=$450\n"
    // Interest paid and earned.
    "[Question 15d of 16]\n"
    "[FIELD15d.1]\t=$20\n[FIELD15d.2]\t=$5\n[FIELD15d.3]\t=$25\n[FIELD15d.4]\t=$5\n"
    "[FIELD15d.5]\t=$30\n[FIELD15d.6]\t=$10\n"
    // Beginning inventory, then the end inventory of each period.
    "[Question 15e of 16]\n"
    "[FIELD15e.1]\t=$500\n[FIELD15e.2]\t=$600\n[FIELD15e.3]\t=$550\n[FIELD15e.4]\t=$700\n"
    // Income taxes; depreciation is not paid out.
    "[Question 16 of 16]\n"
    "[FIELD16.4]\t=$50\n[FIELD16.5]\t=$100\n[FIELD16.7]\t=$60\n[FIELD16.10]\t=$70\n"
    "[FIELD16.12]\t=$30\n";

// A small new café with two projection years (twelve months, balance-sheet years Year 1 and
// Year 2) whose figures agree from page to page: every review check passes. Trade happens in
// the first three months; the later months hold only the inventory. Its break-even, review
// and summary are worked out by hand in break_even_test.cpp, plan_review_test.cpp and
// plan_summary_test.cpp.
inline constexpr std::string_view kCornerCafe =
    "[Question 1 of 16]\n"
    "[FIELD1.1]=Retail\n"
    "[FIELD1.2]=New Business\n"
    "[FIELD1.5]=Corner Cafe\n"
    "[FIELD1.6]=2025\n"
    "[Question 2 of 16]\n"
    "[FIELD2.1]=March 1, 2025\n"
    "[Question 3 of 16]\n"
    "[FIELD3.1]=2\n"
    "[FIELD3.2]=1\n"
    "[FIELD3.3]=1\n"
    "[FIELD3.4]=0\n"
    "[FIELD3.5]=0\n"
    "[Question 3a of 16]\n"
    "[FIELD3a.x]=1\n"
    // Cash sales and sales on account, January to March: sales 2,400, 2,400, 3,200.
    "[Question 4 of 16]\n"
    "[FIELD4.1]\t=Coffee\n"
    "[FIELD4.3]\t=$2,000\n[FIELD4.4]\t=$400\n[FIELD4.7]\t=$2,400\n[FIELD4.8]\t=$0\n"
    "[FIELD4.11]\t=$2,600\n[FIELD4.12]\t=$600\n"
    "[Question 5 of 16]\n"
    "[Question 6 of 16]\n"
    "[Question 7 of 16]\n"
    "[Question 8 of 16]\n"
    "[FIELD8.1]\t=Commuters\n"
    "[Question 8a of 16]\n"
    "[FIELD8a.1]\t=200\n"
    "[Question 9 of 16]\n"
    "[FIELD9.1]\t=Radio\n"
    "[FIELD9.7]\t=$100\n[FIELD9.13]\t=$100\n[FIELD9.19]\t=$100\n"
    // Capital: 5,000 found, 5,000 spent.
    "[Question 10 of 16]\n"
    "[FIELD10.1]\t=Bank loan\n[FIELD10.2]\t=Owner\n[FIELD10.4]\t=$4,000\n[FIELD10.5]\t=$1,000\n"
    "[Question 11 of 16]\n"
    "[FIELD11.1]\t=Coffee machine\n[FIELD11.2]\t=Working capital\n[FIELD11.8]\t=$3,000\n[FIELD11.9]\t=$2,000\n"
    // Year 1: cash 7,550 (receivable 300 and inventory 1,500 computed); Year 2 typed whole.
    "[Question 12 of 16]\n"
    "[FIELD12.5]\t=$7,550\n"
    "[FIELD12.10]\t=$8,000\n[FIELD12.11]\t=$400\n[FIELD12.12]\t=$1,600\n"
    // The machine and its depreciation.
    "[Question 12a of 16]\n"
    "[FIELD12a.9]\t=$3,000\n[FIELD12a.10]\t=$150\n"
    "[FIELD12a.14]\t=$3,000\n[FIELD12a.15]\t=$450\n"
    "[Question 12b of 16]\n"
    "[FIELD12b.7]\t=$500\n[FIELD12b.8]\t=$50\n[FIELD12b.13]\t=$500\n[FIELD12b.14]\t=$100\n"
    "[Question 12c of 16]\n"
    "[FIELD12c.5]\t=$400\n[FIELD12c.9]\t=$400\n"
    // Assets 13,050 and 13,350; liabilities 4,050 and 2,850; equity 9,000 and 10,500.
    "[Question 13 of 16]\n"
    "[FIELD13.7]\t=$250\n[FIELD13.8]\t=$3,800\n[FIELD13.13]\t=$250\n[FIELD13.14]\t=$2,600\n"
    "[Question 14 of 16]\n"
    "[FIELD14.4]\t=$8,150\n[FIELD14.5]\t=$850\n[FIELD14.7]\t=$8,150\n[FIELD14.8]\t=$2,350\n"
    // Beginning cash; receivable collected, owner investment, loan proceeds, other by month.
    "[Question 15 of 16]\n"
    "[FIELD15.6]\t=$5,000\n"
    "[FIELD15.7]\t=$0\n[FIELD15.8]\t=$1,000\n[FIELD15.9]\t=$4,000\n"
    "[FIELD15.11]\t=$400\n"
    "[FIELD15.15]\t=$300\n"
    // Purchases, capital equipment, and an expense on the fourth row.
    "[Question 15a of 16]\n"
    "[FIELD15a.7]\t=$1,000\n[FIELD15a.8]\t=$3,000\n[FIELD15a.10]\t=$200\n"
    "[FIELD15a.13]\t=$800\n"
    "[FIELD15a.19]\t=$1,200\n"
    // Rent.
    "[Question 15b of 16]\n"
    "[FIELD15b.8]\t=$500\n[FIELD15b.15]\t=$500\n[FIELD15b.22]\t=$500\n"
    // Wages and the loan payment (principal).
    "[Question 15c of 16]\n"
    "[FIELD15c.8]\t=$600\n[FIELD15c.15]\t=$600\n[FIELD15c.21]\t=$100\n[FIELD15c.22]\t=$600\n"
    "[FIELD15c.28]\t=$100\n"
    // Interest paid in February and March, earned in March.
    "[Question 15d of 16]\n"
    "[FIELD15d.3]\t=$30\n[FIELD15d.5]\t=$30\n[FIELD15d.6]\t=$10\n"
    // Beginning inventory, then the end inventory of each month.
    "[Question 15e of 16]\n"
    "[FIELD15e.1]\t=$1,500\n[FIELD15e.2]\t=$1,500\n[FIELD15e.3]\t=$1,300\n[FIELD15e.4]\t=$1,500\n"
    "[FIELD15e.5]\t=$1,500\n[FIELD15e.6]\t=$1,500\n[FIELD15e.7]\t=$1,500\n[FIELD15e.8]\t=$1,500\n"
    "[FIELD15e.9]\t=$1,500\n[FIELD15e.10]\t=$1,500\n[FIELD15e.11]\t=$1,500\n[FIELD15e.12]\t=$1,500\n"
    "[FIELD15e.13]\t=$1,500\n"
    // Income taxes and both depreciations in March.
    "[Question 16 of 16]\n"
    "[FIELD16.10]\t=$100\n[FIELD16.11]\t=$150\n[FIELD16.12]\t=$50\n";

// A new flower stall, one product, figures in its first four months only, its income statement
// worked out by hand in income_statement_test.cpp. The owner named the loan payment row
// "Purchases": rows count by their place on the page, never by their name.
inline constexpr std::string_view kFlowerStall =
    "[Question 1 of 16]\n"
    "[FIELD1.1]=Retail\n"
    "[FIELD1.2]=New Business\n"
    "[FIELD1.6]=2025\n"
    "[Question 3 of 16]\n"
    "[FIELD3.1]=1\n"
    "[FIELD3.2]=1\n"
    "[FIELD3.3]=1\n"
    "[Question 3a of 16]\n"
    "[FIELD3a.x]=1\n"
    // Cash sales and sales on account of each month.
    "[Question 4 of 16]\n"
    "[FIELD4.1]\t=Roses\n"
    "[FIELD4.3]\t=$1,000\n[FIELD4.4]\t=$200\n[FIELD4.7]\t=$1,100\n[FIELD4.8]\t=$300\n[FIELD4.11]\t=$900\n"
    "[Question 9 of 16]\n"
    "[FIELD9.1]\t=Radio\n"
    "[FIELD9.7]\t=$50\n[FIELD9.13]\t=$50\n[FIELD9.25]\t=$20\n"
    // Purchases, capital equipment, leasehold improvements, insurance.
    "[Question 15a of 16]\n"
    "[FIELD15a.7]\t=$600\n[FIELD15a.8]\t=$2,000\n[FIELD15a.9]\t=$1,500\n[FIELD15a.12]\t=$100\n"
    "[FIELD15a.13]\t=$500\n[FIELD15a.18]\t=$100\n"
    "[FIELD15a.19]\t=$300\n[FIELD15a.24]\t=$100\n"
    // Rent, and taxes (federal, sales, state) in the first month.
    "[Question 15b of 16]\n"
    "[FIELD15b.10]\t=$400\n[FIELD15b.14]\t=$30\n[FIELD15b.17]\t=$400\n[FIELD15b.24]\t=$400\n"
    // Wages and the loan payment (principal).
    "[Question 15c of 16]\n"
    "[FIELD15c.7]\t=Purchases\n"
    "[FIELD15c.11]\t=$300\n[FIELD15c.14]\t=$250\n"
    "[FIELD15c.18]\t=$300\n[FIELD15c.21]\t=$250\n"
    "[FIELD15c.25]\t=$300\n[FIELD15c.28]\t=$250\n"
    // Interest paid and earned.
    "[Question 15d of 16]\n"
    "[FIELD15d.1]\t=$40\n[FIELD15d.2]\t=$10\n[FIELD15d.3]\t=$40\n[FIELD15d.5]\t=$40\n[FIELD15d.6]\t=$5\n"
    // Beginning inventory, then the end inventory of each month: none left after the third.
    "[Question 15e of 16]\n"
    "[FIELD15e.1]\t=$400\n[FIELD15e.2]\t=$500\n[FIELD15e.3]\t=$450\n[FIELD15e.4]\t=$350\n"
    // Income taxes (a credit in the third month) and both depreciations.
    "[Question 16 of 16]\n"
    "[FIELD16.4]\t=$20\n[FIELD16.5]\t=$30\n[FIELD16.6]\t=$25\n"
    "[FIELD16.7]\t=$25\n[FIELD16.8]\t=$30\n[FIELD16.9]\t=$25\n"
    "[FIELD16.10]\t=-$10\n[FIELD16.11]\t=$30\n[FIELD16.12]\t=$25\n"
    "[FIELD16.14]\t=$30\n";
