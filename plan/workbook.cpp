/*
 * Turns a plan's tables into the bytes of an .xlsx workbook and writes them out as one plan
 * output. workbookSheetNames picks each sheet's name first. FormulaText uses those names to prefix
 * references into other tables, and Formats makes the shared number formats once per workbook.
 * SheetWriter then fills one sheet per table and keeps only the first library error. workbookBytes
 * always closes the workbook, even after a failure, before it reports the error or reads back the
 * scratch file that libxlsxwriter wrote.
 */
#include "plan/workbook.h"

#include "core/output_files.h"
#include "core/runtime_error.h"
#include "core/temporary_file.h"
#include "core/text_file.h"
#include "plan/cell_text.h"

#include <xlsxwriter.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

namespace plan {

namespace {

// The sheet rows above a table's first row: its title, then its column headings.
constexpr int kRowsAbove = 2;
// The length limit workbookSheetNames applies to a whole sheet name, including any " (2)" suffix
// added to make it unique.
constexpr std::size_t kLongestSheetName = 31;
// Widths in characters of the label column and of a value column.
constexpr double kNarrowest = 10;
// Only the label column is capped at this width; value columns grow with their widest text.
constexpr double kWidestLabel = 60;

// Each failure in this file ends here as one RuntimeError naming the file, with `reason`
// completing the sentence.
[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason)
{
    throw core::RuntimeError(core::ErrorNumber::PathFileAccessError,
                             "The file \"" + path + "\" could not be written: " + reason + ".");
}

// "A1" names of the sheet's cells: column 0 is A, 26 is AA.
std::string cellName(int sheetRow, int sheetColumn)
{
    // Bijective base 26, built from the last letter forward: sheet column 27 gives 28, then 'B'
    // with 1 left over, then 'A', so cellName(4, 27) is "AB5".
    std::string letters;
    for (int column = sheetColumn + 1; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters + std::to_string(sheetRow + 1);
}

// The sheet cell of a table's cell: below the title and headings, right of the labels.
std::string cellName(const CellReference& cell)
{
    // Table cell (0, 0) lands on sheet row 2, column 1, which is "B3".
    return cellName(cell.row + kRowsAbove, cell.column + 1);
}

// At most 15 significant digits with no trailing zeros: 2 gives "2" and 0.5 gives "0.5". The
// 32-byte buffer holds any %.15g result.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Turns a CellFormula into formula text. The constructor reads sheets[table] for each table, so
// `sheets` needs an entry per table, in the tables' order.
class FormulaText {
public:
    FormulaText(const std::vector<PlanTable>& tables, const std::vector<std::string>& sheets)
    {
        for (std::size_t table = 0; table < tables.size(); ++table) {
            // A sheet name is quoted with each apostrophe doubled: "A'B" gives the prefix
            // "'A''B'!".
            std::string quoted = "'";
            for (const char c : sheets[table])
                quoted += c == '\'' ? std::string("''") : std::string(1, c);
            prefixes_.push_back({tables[table].fileName, quoted + "'!"});
        }
    }

    // "=SUM(B5:B9)", "=B12-B20", "=IF(N(B30)>0,(MAX(0,B28))/(B30),\"\")". A positive divisor is
    // read through N(), which takes an empty result ("", a margin without sales) as 0: compared
    // as it stands, a spreadsheet finds "" greater than any number.
    std::string of(const CellFormula& formula) const
    {
        // MAX(0, …) clamps the whole sum, not each term.
        const std::string terms =
            formula.atLeastZero ? "MAX(0," + sum(formula.terms) + ")" : sum(formula.terms);
        if (formula.divisor.empty())
            return "=" + terms;
        const std::string divisor = sum(formula.divisor);
        // Without positiveDivisor, any nonzero divisor passes, negative ones included.
        const std::string test =
            formula.positiveDivisor ? "N(" + divisor + ")>0" : divisor + "<>0";
        return "=IF(" + test + ",(" + terms + ")/(" + divisor + "),\"\")";
    }

private:
    // A cell naming a known table gets that table's sheet prefix. A cell with an empty table name,
    // or a name not found, is read as a cell on the formula's own sheet. If two tables share a
    // file name, the first one wins.
    std::string reference(const CellReference& cell) const
    {
        for (const auto& [table, prefix] : prefixes_)
            if (!cell.table.empty() && table == cell.table)
                return prefix + cellName(cell);
        return cellName(cell);
    }

    // Terms that each add one cell of a single row or column, neighbours in order: a range.
    static bool isRange(const std::vector<FormulaTerm>& terms)
    {
        // A single term is written as a plain reference, never as a one-cell range.
        if (terms.size() < 2)
            return false;
        const CellReference& first = terms.front().cell;
        // The second term sets the direction: a different row means down a column, otherwise
        // across a row. Term i must then sit i steps from the first, so B5, B6, B7 pass and B5, B7
        // do not.
        const bool down = terms[1].cell.row != first.row;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const CellReference& cell = terms[i].cell;
            const int step = static_cast<int>(i);
            if (terms[i].factor != 1 || terms[i].magnitude || cell.table != first.table
                || cell.row != first.row + (down ? step : 0)
                || cell.column != first.column + (down ? 0 : step))
                return false;
        }
        return true;
    }

    std::string sum(const std::vector<FormulaTerm>& terms) const
    {
        // An empty divisor never reaches here, because of() tests for it first.
        if (terms.empty())
            return "0";
        if (isRange(terms))
            return "SUM(" + reference(terms.front().cell) + ":" + cellName(terms.back().cell) + ")";
        std::string text;
        for (const FormulaTerm& term : terms) {
            const std::string cell =
                term.magnitude ? "ABS(" + reference(term.cell) + ")" : reference(term.cell);
            // Factor 1 is written bare and factor -1 as a minus. Any other factor is written as
            // number*cell, with "+" unless it is first or negative, since the minus comes from
            // number(). So {B12 ×1, B20 ×−1, B7 ×0.5} gives "B12-B20+0.5*B7".
            if (term.factor == 1)
                text += (text.empty() ? "" : "+") + cell;
            else if (term.factor == -1)
                text += "-" + cell;
            else
                text +=
                    (text.empty() || term.factor < 0 ? "" : "+") + number(term.factor) + "*" + cell;
        }
        return text;
    }

    // Entries in the tables' order, looked up by reference().
    std::vector<std::pair<std::string, std::string>> prefixes_; // file name, "'Sheet Name'!"
};

// The formats of the plan's cells, plain and bold (totals, title and headings).
class Formats {
public:
    // Ten formats: five kinds, each plain and bold. They are made once and shared by every sheet
    // of this workbook.
    explicit Formats(lxw_workbook* workbook)
    {
        for (int bold = 0; bold < 2; ++bold) {
            const auto make = [&](const char* numbers) {
                lxw_format* format = workbook_add_format(workbook);
                if (numbers)
                    format_set_num_format(format, numbers);
                if (bold)
                    format_set_bold(format);
                return format;
            };
            // Whole dollars, with a separate section for negatives: -1234.5 is shown as -$1,235.
            amount_[bold] = make("$#,##0;-$#,##0");
            count_[bold] = make("#,##0");
            ratio_[bold] = make("#,##0.00");
            // 0.125 is shown as 13%.
            percent_[bold] = make("0%");
            // No number format: the general format, bold when `bold` is set.
            text_[bold] = make(nullptr);
        }
    }

    // Text and Empty both fall through to the text format.
    lxw_format* of(PlanCell::Kind kind, bool bold) const
    {
        const int b = bold ? 1 : 0;
        switch (kind) {
        case PlanCell::Kind::Amount: return amount_[b];
        case PlanCell::Kind::Count: return count_[b];
        case PlanCell::Kind::Ratio: return ratio_[b];
        case PlanCell::Kind::Percent: return percent_[b];
        case PlanCell::Kind::Text:
        case PlanCell::Kind::Empty: break;
        }
        return text_[b];
    }

    // Used for the title, the headings and every row label that is not an Item.
    lxw_format* bold() const { return text_[1]; }

private:
    lxw_format* amount_[2] = {};
    lxw_format* count_[2] = {};
    lxw_format* ratio_[2] = {};
    lxw_format* percent_[2] = {};
    lxw_format* text_[2] = {};
};

// Fills a sheet, keeping the first failure of libxlsxwriter.
class SheetWriter {
public:
    // Holds `formats` by reference, so the Formats object must outlive the writer.
    SheetWriter(lxw_worksheet* sheet, const Formats& formats) : sheet_(sheet), formats_(formats) {}

    void write(const PlanTable& table, const FormulaText& formulas)
    {
        check(worksheet_write_string(sheet_, 0, 0, table.title.c_str(), formats_.bold()));
        for (std::size_t column = 0; column < table.columns.size(); ++column)
            text(1, static_cast<int>(column) + 1, table.columns[column], formats_.bold());
        int sheetRow = kRowsAbove;
        for (const PlanTableRow& row : table.rows) {
            // Every row kind other than Item, such as totals, is written bold.
            const bool bold = row.kind != PlanTableRow::Kind::Item;
            text(sheetRow, 0, row.label, bold ? formats_.bold() : nullptr);
            // An empty cell takes the format of the row's figures, for when a formula fills it.
            PlanCell::Kind kind = PlanCell::Kind::Amount;
            for (const PlanCell& figure : row.cells)
                if (figure.kind != PlanCell::Kind::Empty) {
                    kind = figure.kind;
                    break;
                }
            for (std::size_t column = 0; column < row.cells.size(); ++column) {
                // A formula with no terms counts as none, even if it has a divisor, and the cell's
                // value is written as a plain figure.
                const CellFormula* formula =
                    column < row.formulas.size() && !row.formulas[column].terms.empty()
                    ? &row.formulas[column]
                    : nullptr;
                const PlanCell& value = row.cells[column];
                lxw_format* format =
                    formats_.of(value.kind == PlanCell::Kind::Empty ? kind : value.kind, bold);
                cell(sheetRow, static_cast<int>(column) + 1, value, formula, formulas, format);
            }
            ++sheetRow;
        }
        if (!table.note.empty()) {
            // The note starts two rows below the last table row, leaving one row empty.
            int noteRow = sheetRow + 1;
            // The test start <= size lets a trailing '\n' yield one last empty line, which text()
            // skips but which still takes a row. "a\nb" puts "a" and "b" on consecutive rows, and
            // the loop stops when start becomes size + 1.
            for (std::size_t start = 0; start <= table.note.size(); ++noteRow) {
                const std::size_t end = std::min(table.note.find('\n', start), table.note.size());
                text(noteRow, 0, table.note.substr(start, end - start), nullptr);
                start = end + 1;
            }
        }
        // Keeps the title, the headings and the label column in view while scrolling.
        worksheet_freeze_panes(sheet_, kRowsAbove, 1);
        widths(table);
    }

    lxw_error error() const { return error_; }

private:
    void check(lxw_error error)
    {
        // Later calls still run, but their errors are dropped, so error() reports the first
        // failure only.
        if (error_ == LXW_NO_ERROR)
            error_ = error;
    }

    void text(int row, int column, const std::string& value, lxw_format* format)
    {
        // Empty strings are left as blank cells rather than written.
        if (!value.empty())
            check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row),
                                         static_cast<lxw_col_t>(column), value.c_str(), format));
    }

    void cell(int row, int column, const PlanCell& value, const CellFormula* formula,
              const FormulaText& formulas, lxw_format* format)
    {
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(column);
        // A formula is written with the plan's figure as its cached result, shown until the
        // spreadsheet recalculates. An Empty value caches "", matching the "" that the formula's
        // IF gives.
        if (formula) {
            const std::string text = formulas.of(*formula);
            // A quotient the figures do not allow is the empty text its formula gives.
            if (value.kind == PlanCell::Kind::Empty)
                check(worksheet_write_formula_str(sheet_, r, c, text.c_str(), format, ""));
            else
                check(worksheet_write_formula_num(sheet_, r, c, text.c_str(), format, value.value));
            return;
        }
        switch (value.kind) {
        case PlanCell::Kind::Amount:
        case PlanCell::Kind::Count:
        case PlanCell::Kind::Ratio:
        case PlanCell::Kind::Percent:
            check(worksheet_write_number(sheet_, r, c, value.value, format));
            break;
        // Text goes through text(), so empty text stays blank.
        case PlanCell::Kind::Text: text(row, column, value.text, format); break;
        case PlanCell::Kind::Empty: break;
        }
    }

    // Wide enough for the longest label and for each column's heading and figures as the plan
    // shows them.
    void widths(const PlanTable& table)
    {
        // Labels take their length plus 2, between 10 and 60 characters. A value column takes the
        // widest of 10, its heading plus 2 and its figures' shown text plus 3: the heading "Year
        // 1" gives 10, and "$1,234,567" gives 13. Cells beyond the headings' count do not affect
        // any width.
        double labels = kNarrowest;
        std::vector<double> columns;
        for (const std::string& heading : table.columns)
            columns.push_back(std::max(kNarrowest, static_cast<double>(heading.size()) + 2));
        for (const PlanTableRow& row : table.rows) {
            labels =
                std::max(labels, std::min(kWidestLabel, static_cast<double>(row.label.size()) + 2));
            for (std::size_t column = 0; column < row.cells.size() && column < columns.size();
                 ++column)
                columns[column] =
                    std::max(columns[column],
                             static_cast<double>(planCellText(row.cells[column]).size()) + 3);
        }
        check(worksheet_set_column(sheet_, 0, 0, labels, nullptr));
        for (std::size_t column = 0; column < columns.size(); ++column)
            check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column + 1),
                                       static_cast<lxw_col_t>(column + 1), columns[column],
                                       nullptr));
    }

    lxw_worksheet* sheet_;
    const Formats& formats_;
    lxw_error error_ = LXW_NO_ERROR;
};

// The file libxlsxwriter writes the workbook to before its bytes go to the output: beside the
// target, removed when done.
class ScratchFile {
public:
    // createTemporaryBeside fills path_. The descriptor is closed at once because libxlsxwriter
    // opens the file again by its path.
    explicit ScratchFile(const std::string& target)
    {
        const int fd = core::createTemporaryBeside(target, path_);
        if (fd < 0)
            throw core::errorFromErrno(errno);
        ::close(fd);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    // The file is unlinked on every exit after construction, exceptions included. Copying is
    // deleted so that only one object unlinks it.
    ~ScratchFile() { ::unlink(path_.c_str()); }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The workbook's bytes, made through a scratch file beside `target`.
std::string workbookBytes(const std::vector<PlanTable>& tables, const std::string& target)
{
    // Declared first so it is destroyed last, after readFileBytes has read it.
    const ScratchFile scratch(target);
    lxw_workbook* workbook = workbook_new(scratch.path().c_str());
    if (!workbook)
        cannotWrite(target, "the workbook could not be made");
    // One list of names serves both the sheets and the formula prefixes, so cross-sheet references
    // match the sheets' real names.
    const std::vector<std::string> sheets = workbookSheetNames(tables);
    const FormulaText formulas(tables, sheets);
    const Formats formats(workbook);
    lxw_error error = LXW_NO_ERROR;
    // Stops at the first sheet that fails; the sheets already added are still closed below.
    for (std::size_t table = 0; table < tables.size() && error == LXW_NO_ERROR; ++table) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheets[table].c_str());
        if (!sheet) {
            // A sheet that could not be added is reported with the library's memory-failure
            // message.
            error = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        SheetWriter writer(sheet, formats);
        writer.write(tables[table], formulas);
        error = writer.error();
    }
    // Always called, because closing is what writes the file. Its error counts only if nothing
    // failed earlier.
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR) {
        // The library's sentence, as the end of ours: "error creating output xlsx file".
        std::string reason = lxw_strerror(error);
        // Trailing periods are dropped, the text is cut at the first ". " and the first letter is
        // lowercased: "Abc def. Ghi." becomes "abc def".
        while (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        if (const std::size_t stop = reason.find(". "); stop != std::string::npos)
            reason.erase(stop);
        if (!reason.empty())
            reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        cannotWrite(target, reason);
    }
    // The scratch file holds the whole workbook only after workbook_close has returned.
    return core::readFileBytes(scratch.path());
}

} // namespace

std::vector<std::string> workbookSheetNames(const std::vector<PlanTable>& tables)
{
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    std::vector<std::string> names;
    std::vector<std::string> taken; // lower case: sheet names are unique whatever their case
    for (const PlanTable& table : tables) {
        std::string base;
        for (const char c : table.title)
            base += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : ' ';
        while (!base.empty() && base.front() == '\'')
            base.erase(base.begin());
        if (base.empty())
            base = "Sheet";
        std::string name = base.substr(0, kLongestSheetName);
        // Tries " (2)", " (3)" and so on until no earlier name matches ignoring case. Two tables
        // titled "Cash Flow" give "Cash Flow" and "Cash Flow (2)".
        for (int copy = 2; std::find(taken.begin(), taken.end(), lower(name)) != taken.end();
             ++copy) {
            const std::string suffix = " (" + std::to_string(copy) + ")";
            // The base is cut so that base and suffix together fit: with " (2)", at most 27
            // characters of the base remain.
            name = base.substr(0, kLongestSheetName - suffix.size()) + suffix;
        }
        taken.push_back(lower(name));
        names.push_back(name);
    }
    return names;
}

void writePlanWorkbook(const std::vector<PlanTable>& tables, const std::string& path,
                       const std::string& answersFile)
{
    // Checked first, so refusing the answers file makes no scratch file and touches nothing.
    core::refuseTheAnswersFile(path, answersFile);
    std::vector<core::OutputFile> output;
    output.emplace_back(path);
    // The scratch file is already removed when workbookBytes returns, before the output is
    // finished and put in place.
    output.back().write(workbookBytes(tables, path));
    output.back().finish();
    core::putInPlace(output);
}

} // namespace plan
