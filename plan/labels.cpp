/*
 * Gathers the names a plan's tables show. Column headings come from core::columnHeading, flattened
 * to one line; texts come from the string table in the plan's wording; row labels come from each
 * page's link file. Loader does all the reading in its constructor and in load, filling one
 * PlanLabels that load then moves out. A link file that cannot be read is recorded among the
 * problems, its rows stay blank, and PlanLabels::row gives plain labels for them. The new-business
 * wording is chosen by adding a fixed offset to each string number and by the link-file path,
 * while texts stay keyed by the existing-business number.
 */
#include "plan/labels.h"

#include "core/link_file.h"
#include "core/period_columns.h"
#include "core/runtime_error.h"
#include "core/string_numbers.h"
#include "core/string_table.h"
#include "plan/grid_pages.h"

#include <algorithm>
#include <optional>

namespace plan {

namespace {

using namespace core::strings::plan;

// Each number is loaded with the wording offset but stored under the number itself, so
// PlanLabels::text takes existing-business numbers whatever the plan's wording.
constexpr int kPlanTexts[] = {
    kExistingBusiness, kNewBusiness,
    kCashSales, kSalesOnAccount, kTotalSegmentSales, kTargetedPopulation, kTargetedPopulation2,
    kIdentifyingCharacteristic, kSpendingIdentifier, kSubmissionName, kSubmissionName + 1,
    kSubmissionName + 2, kSubmissionName + 3, kSubmissionName + 4, kSubmissionName + 5,
    kSourcesOfCapital, kTotalCapital, kUsesOfCapital, kTotalCostOfUses, kCurrentAssets,
    kAccountsReceivable, kInventory, kFixedAssets, kOtherAssets, kCurrentLiabilities,
    kEquityItems, kReceipts, kBeginningCash, kCashSalesReceipt, kDisbursements, kAdvertising,
};

// Rows a page labels from its string block and never saves in one wording: Question 12
// computes receivable and inventory for every year of an existing business.
struct StringLabelledRow {
    std::string_view stem;
    int row;
    int number;
};
// These rows are filled from the string table only when the link file left them blank.
constexpr StringLabelledRow kStringLabelledRows[] = {
    {"12", 1, kAccountsReceivable},
    {"12", 2, kInventory},
};

// Pages without a grid whose fields the plan names one by one.
constexpr std::string_view kFieldPages[] = {"7", "8"};

// Strips every trailing blank and colon, so "Total Capital: " becomes "Total Capital"; a text made
// only of those becomes empty.
std::string withoutTrailing(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
        text.pop_back();
    return text;
}

// "Month 1, accounts receivable collected" gives "Accounts receivable collected": the field
// without its period, starting with a capital as a row label does.
std::string rowLabel(const std::string& field)
{
    // Only the first ", " splits; a field without one is taken whole.
    const auto comma = field.find(", ");
    std::string label = comma == std::string::npos ? field : field.substr(comma + 2);
    // Only an ASCII lower-case first letter is raised; any other first character stays as it is.
    if (!label.empty() && label.front() >= 'a' && label.front() <= 'z')
        label.front() = static_cast<char>(label.front() - 'a' + 'A');
    return label;
}

// A grid heading on one line: "January\r\n2024" gives "January 2024", "Last Year\r\nDec -
// 2023" gives "Last Year (Dec - 2023)"; without a first year only the period name.
std::string oneLine(const std::string& heading, bool yearKnown)
{
    const auto lineEnd = heading.find("\r\n");
    if (lineEnd == std::string::npos)
        return heading;
    const std::string period = heading.substr(0, lineEnd);
    const std::string date = heading.substr(lineEnd + 2);
    if (!yearKnown)
        return period;
    // An all-digit date is a plain year and follows the period; any other date, such as a month
    // and year, goes in brackets.
    if (std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return period + " " + date;
    return period + " (" + date + ")";
}

std::vector<std::string> headings(const Plan& plan, core::ColumnLayout layout, int count)
{
    const BusinessFacts& business = plan.business;
    const core::HeadingDates dates{business.isNew, business.startMonth, business.firstYear};
    std::vector<std::string> result;
    for (int column = 0; column < count; ++column)
        result.push_back(oneLine(core::columnHeading(layout, dates, column), business.firstYear != 0));
    return result;
}

class Loader {
public:
    explicit Loader(const Plan& plan)
        : newBusiness_(plan.business.isNew), customType_(plan.business.type == "Custom")
    {
        labels_.periods = periodHeadings(plan);
        labels_.years = yearHeadings(plan);
        labels_.marketYears = headings(plan, core::ColumnLayout::ShortYearEnd, plan.marketYears);
        // New-business texts sit a fixed distance after their existing-business counterparts.
        const int offset = newBusiness_ ? core::strings::kNewBusinessWording : 0;
        for (const int number : kPlanTexts)
            labels_.texts[number] = withoutTrailing(core::loadString(number + offset));
        // Month names have one wording, so they are loaded without the offset.
        for (int month = 1; month <= 12; ++month)
            labels_.texts[core::strings::kMonthNameBase + month] = core::loadString(core::strings::kMonthNameBase + month);
    }

    PlanLabels load()
    {
        for (const GridPage& page : gridPages())
            readGridPage(page);
        for (const std::string_view stem : kFieldPages)
            if (const auto fields = definitions(stem))
                for (const core::FieldDefinition& field : *fields)
                    labels_.rows[std::string(stem)].push_back(field.label);
        // Moving the labels out leaves this Loader empty; loadPlanLabels builds a fresh Loader for
        // each call.
        return std::move(labels_);
    }

private:
    std::optional<std::vector<core::FieldDefinition>> definitions(std::string_view stem)
    {
        const std::string path = core::linkFilePath("q" + std::string(stem), newBusiness_);
        try {
            // Only core::RuntimeError is caught. Its message becomes a problem and the page is
            // skipped, leaving its rows blank.
            return core::readLinkFile(path, customType_);
        } catch (const core::RuntimeError& error) {
            labels_.problems.push_back(error.what());
            return std::nullopt;
        }
    }

    void readGridPage(const GridPage& page)
    {
        const auto fields = definitions(page.stem);
        if (!fields)
            return;
        std::vector<std::string>& rows = labels_.rows[std::string(page.stem)];
        // Every grid page gets exactly page.rows entries, blank until a field names them.
        rows.resize(static_cast<std::size_t>(page.rows));
        const auto places = cellPlaces(page, newBusiness_);
        // Fields before page.names are skipped, and each later field maps through places to a row.
        // The loop stops when either the fields or the places run out.
        for (std::size_t line = static_cast<std::size_t>(page.names);
             line < fields->size() && line - page.names < places.size(); ++line) {
            std::string& label = rows[static_cast<std::size_t>(places[line - page.names].first)];
            // The first field that reaches a row names it; later fields of the same row, its other
            // periods, leave the label alone.
            if (label.empty())
                label = rowLabel((*fields)[line].label);
        }
        for (const StringLabelledRow& row : kStringLabelledRows)
            if (row.stem == page.stem && rows[static_cast<std::size_t>(row.row)].empty())
                rows[static_cast<std::size_t>(row.row)] = labels_.text(row.number);
        // Rows still blank are reported one by one, numbered from 1.
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].empty())
                labels_.problems.push_back(core::linkFilePath("q" + std::string(page.stem), newBusiness_)
                                           + ": no field names row " + std::to_string(row + 1));
    }

    bool newBusiness_;
    bool customType_;
    PlanLabels labels_;
};

} // namespace

std::string PlanLabels::row(std::string_view stem, int row) const
{
    const auto page = rows.find(stem);
    if (page != rows.end() && row >= 0 && row < static_cast<int>(page->second.size())
        && !page->second[static_cast<std::size_t>(row)].empty())
        return page->second[static_cast<std::size_t>(row)];
    // The shown row counts from 1, so row 1 of "12" gives "Question 12, row 2". The same text
    // serves a missing page, an out-of-range row and a blank label.
    return "Question " + std::string(stem) + ", row " + std::to_string(row + 1);
}

std::string PlanLabels::text(int number) const
{
    const auto found = texts.find(number);
    return found == texts.end() ? std::string() : found->second;
}

std::vector<std::string> periodHeadings(const Plan& plan)
{
    return headings(plan, core::ColumnLayout::Monthly, plan.periods);
}

std::vector<std::string> yearHeadings(const Plan& plan)
{
    return headings(plan, core::ColumnLayout::YearEnd, plan.years);
}

PlanLabels loadPlanLabels(const Plan& plan)
{
    return Loader(plan).load();
}

} // namespace plan
