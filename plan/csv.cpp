/*
 * Turns plan tables into CSV text and writes the files into one folder together. planCsvFile
 * builds quoted fields and plain numbers line by line, and planCsvFiles does so for each table.
 * writePlanCsvFiles checks the folder and every file path against the answers file and makes the
 * folder. It then writes and finishes every file before putInPlace moves them in, removing a
 * folder it made itself when writing fails.
 */
#include "plan/csv.h"

#include "core/output_files.h"
#include "core/runtime_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace plan {

namespace {

// Quotes a field only when it holds a comma, quote, CR or LF, doubling each inner quote: a"b
// becomes "a""b".
std::string field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A number with at most two decimals, trailing zeros dropped: 1635, -365, 1.15.
std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result = text;
    // Trailing zeros go, then a bare point: "1.50" gives "1.5" and "1635.00" gives "1635"; "-0.00"
    // ends as "-0" and becomes "0".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.')
        result.pop_back();
    return result == "-0" ? "0" : result;
}

std::string cellText(const PlanCell& cell)
{
    switch (cell.kind) {
    case PlanCell::Kind::Empty: return {};
    case PlanCell::Kind::Text: return cell.text;
    // The value is a fraction, so 0.25 is written as 25.
    case PlanCell::Kind::Percent: return number(cell.value * 100);
    case PlanCell::Kind::Amount:
    case PlanCell::Kind::Count:
    case PlanCell::Kind::Ratio: return number(cell.value);
    }
    return {};
}

void line(std::string& text, const std::string& first, const std::vector<std::string>& rest)
{
    text += field(first);
    for (const std::string& cell : rest)
        text += "," + field(cell);
    text += "\r\n";
}

} // namespace

CsvFile planCsvFile(const PlanTable& table)
{
    std::string text;
    // The heading line starts with an empty cell above the row labels.
    line(text, "", table.columns);
    for (const PlanTableRow& row : table.rows) {
        std::vector<std::string> cells;
        for (const PlanCell& cell : row.cells)
            cells.push_back(cellText(cell));
        line(text, row.label, cells);
    }
    if (!table.note.empty()) {
        text += "\r\n";
        // Each '\n'-separated piece of the note becomes a one-cell line; start may equal the size,
        // so a note ending in '\n' gives a final empty line.
        for (std::size_t start = 0; start <= table.note.size();) {
            const std::size_t end = std::min(table.note.find('\n', start), table.note.size());
            line(text, table.note.substr(start, end - start), {});
            start = end + 1;
        }
    }
    return {table.fileName, text};
}

std::vector<CsvFile> planCsvFiles(const std::vector<PlanTable>& tables)
{
    std::vector<CsvFile> files;
    for (const PlanTable& table : tables)
        files.push_back(planCsvFile(table));
    return files;
}

std::vector<std::string> writePlanCsvFiles(const std::vector<PlanTable>& tables,
                                           const std::string& folder, const std::string& answersFile)
{
    core::refuseTheAnswersFile(folder, answersFile);
    struct stat st {};
    // A path that exists but is not a directory is refused before anything is created.
    const bool there = ::stat(folder.c_str(), &st) == 0;
    if (there && !S_ISDIR(st.st_mode))
        throw core::RuntimeError(core::ErrorNumber::PathNotFound, "The output folder \"" + folder + "\" is not a folder.");
    // Lets a failed write remove only a folder this call created; rmdir leaves a non-empty folder
    // in place.
    const bool madeHere = !there;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw core::RuntimeError(core::ErrorNumber::PathNotFound,
                           "The folder \"" + folder + "\" cannot be made: " + error.message());
    const std::vector<CsvFile> files = planCsvFiles(tables);
    std::vector<std::string> paths;
    for (const CsvFile& file : files) {
        paths.push_back((std::filesystem::path(folder) / file.name).string());
        // Each full file path is also checked against the answers file before any writing starts.
        core::refuseTheAnswersFile(paths.back(), answersFile);
    }
    // Every file is written and on the disk before the first one takes its place, so a failure
    // on the way leaves the folder as it was.
    try {
        std::vector<core::OutputFile> outputs;
        for (std::size_t i = 0; i < files.size(); ++i) {
            outputs.emplace_back(paths[i]);
            outputs.back().write(files[i].text);
            outputs.back().finish();
        }
        core::putInPlace(outputs);
    } catch (const core::RuntimeError&) {
        // The folder made here is removed, then the error goes on to the caller.
        if (madeHere)
            ::rmdir(folder.c_str());
        throw;
    }
    return paths;
}

} // namespace plan
