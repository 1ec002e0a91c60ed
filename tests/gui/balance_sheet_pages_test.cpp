// Questions 12 to 14, the balance sheet: each page's rows and cells on the year-end grid,
// Question 12's computed Accounts Receivable and Inventory (locked, filled from a kept
// session's figures, never saved), Question 12's own restore and extra example, the keyboard
// through the pages, and values and files that do not fit.
#include "core/saved_session_form.h"
#include "core/session_files.h"
#include "pages/balance_sheet_cells.h"
#include "pages/field_colours.h"
#include "pages/page_families.h"
#include "question_pages_fixture.h"

#include <algorithm>
#include <optional>
#include <set>

using core::PageId;
namespace fs = std::filesystem;

namespace {

// Expected when a cell gets text that is no number, as "lots" in the bad-input cases; the cell
// then shows $0.
const QString kEnterCorrectValue = QStringLiteral("Enter a correct value");
const QString kQuestion1AnswersMissing = QStringLiteral("The saved answers to Question 1 of this plan could not be found");

const PageId kBalanceSheetPages[] = {PageId::Question12,  PageId::Question12a, PageId::Question12b,
                                     PageId::Question12c, PageId::Question13,  PageId::Question14};

// Builds on QuestionPagesTest with the steps these pages need: reopening a kept plan through
// Browse, typing into the txtYear1 grid, reading which cells are locked, pressing access keys, and
// splitting a saved answer file into lines.
class BalanceSheetPages : public QuestionPagesTest {
protected:
    // Chooses a kept session on Question 1 with Browse, as the user reopens a plan: its
    // saved-session form and its Question 1 answers are files on disk.
    void browseKeptSession(const core::SessionState& saved, bool newBusiness)
    {
        fs::create_directories(plans() / "Keptb");
        writeBytes(plans() / "Keptb" / "Kept-q1.txt",
                   crlf({"[Question 1 of 16]", "[FIELD1.1]=Retail",
                         newBusiness ? "[FIELD1.2]=New Business" : "[FIELD1.2]=Existing Business",
                         "[FIELD1.5]=Kept Plan", "[FIELD1.6]=2025"}));
        // The session form is the saved state's lines with CRLF ends, as the page files are
        // written.
        writeBytes(sessionPath("Kept.QAW"), crlf(core::savedSessionLines(saved)));
        ScriptedDialogs dialogs;   // opening a kept session asks nothing
        // Before a session has started, opening Question 1 shows exactly one message, so it is
        // scripted; once a session is on hand nothing is expected.
        if (!core::sessionStarted())
            dialogs.expectMessage(kQuestion1AnswersMissing);   // Question 1 of the session on hand
        openPage(PageId::Question1);
        // The file-open answer must be scripted before the press, since Browse asks for the file
        // as soon as it runs.
        dialogs.expectFileOpen(newSessionChoice("Kept.QAW"));
        press("cmdBrowse");
        // Confirms that Browse took the kept session and that its business kind matches the
        // Question 1 file, so the figures read later come from this state.
        ASSERT_EQ(core::state().gsSessionFile, sessionPath("Kept.QAW"));
        ASSERT_EQ(core::isTrue(core::state().gbNewBusiness), newBusiness);
    }

    // Leaving the cell is what runs its check and dollar formatting, so typed text is judged only
    // here; for example, 1234.56 comes back as $1,235.
    void typeInto(int n, const QString& text) { typeAndLeave("txtYear1", n, text); }

    // Gives the indexes of the txtYear1 cells whose locked flag is set; on Question 12 these are
    // the computed Accounts Receivable and Inventory cells.
    std::set<int> lockedCells() const
    {
        std::set<int> locked;
        for (const platform::Control* c : page().form().array(QStringLiteral("txtYear1")))
            if (c->locked())
                locked.insert(c->index());
        return locked;
    }

    // Presses a button by its access key, as Alt+letter does wherever the focus is.
    void accessKey(Qt::Key letter)
    {
        // Question 12 loads with no focused control, so the key falls back to the form itself to
        // still reach the page.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &page().form();
        QTest::keyClick(target, letter, Qt::AltModifier);
        settle();
    }

    // Splits the saved file at each CRLF; text after the last CRLF is dropped, so "a\r\nb\r\n"
    // gives {"a", "b"} and a file without a final CRLF loses its last line.
    std::vector<std::string> linesOf(PageId id) const
    {
        std::vector<std::string> lines;
        const std::string bytes = fileOf(id);
        for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }
};

// A session state as a kept plan carries it: the plan's dimensions and the carried figures at
// their initial values.
core::SessionState keptState(int yearProjection)
{
    // Sets the dimensions a kept plan needs and gives both inventory texts a start value, so each
    // case changes only the figures it checks.
    core::SessionState s;
    s.gintYearProjection = static_cast<core::Integer>(yearProjection);
    s.gintNbProduct = 4;
    s.gintDifAdvertising = 1;
    s.gintNbSegment = 1;
    s.gintNbDifMarket = 1;
    s.gintStartMonth = 12;
    s.gsInventory = "$0";
    s.gasEndofInventory.fill("0");
    return s;
}

// ---- Rows and cells.

TEST_F(BalanceSheetPages, EveryPageShowsItsTextsAndACellInEachRowOfEachColumn)
{
    struct Texts {
        PageId page;
        const char* caption;
        const char* newQuestion;
        const char* heading;
        const char* firstRow;   // the first row's label or name box
    };
    const Texts texts[] = {
        {PageId::Question12, "Question 12 of 16", "What will be the ''Current Assets'' of this business?",
         "Current Assets", "Cash - Checking"},
        {PageId::Question12a, "Question 12a of 16", "What will be the ''Fixed Assets'' of this business?",
         "Fixed Assets", "Leasehold Improvements"},
        {PageId::Question12b, "Question 12b of 16",
         "What will be the ''Fixed Assets'' of this business? (continued)", "Fixed Assets", "Other Fixed Asset"},
        {PageId::Question12c, "Question 12c of 16", "Will this business have any ''Other Assets''?", "Other Assets",
         "Organization Costs"},
        {PageId::Question13, "Question 13 of 16", "What will be the ''Current Liabilities'' of this business?",
         "Current Liabilities", "Accounts Payable"},
        {PageId::Question14, "Question 14 of 16", "What will be the Equity Items of this business?", "Equity Items",
         "Additional Paid-in Capital"},
    };
    // Two new-business plans, one year and five, then an existing five-year plan starting in
    // December 2024, so column counts and headings differ.
    for (const Plan plan : {Plan{.newBusiness = true, .yearProjection = 1}, Plan{.newBusiness = true, .yearProjection = 5},
                            Plan{.newBusiness = false, .yearProjection = 5, .startMonth = 12, .currentYear = 2024}}) {
        setPlan(plan);
        // An existing business has two columns more than its projection years: five years give
        // seven columns, while a new five-year plan gives five.
        const int columns = plan.newBusiness ? plan.yearProjection : plan.yearProjection + 2;
        for (const Texts& t : texts) {
            const pages::BalanceSheetSettings& settings = pages::balanceSheetSettings(t.page);
            SCOPED_TRACE(std::string(t.caption) + (plan.newBusiness ? ", new, " : ", existing, ")
                         + std::to_string(plan.yearProjection) + " years");
            openPage(t.page);
            EXPECT_EQ(page().form().caption(), QString::fromLatin1(t.caption));
            // The question wording is checked only for a new business.
            if (plan.newBusiness) {
                EXPECT_EQ(text("Label2"), QString::fromLatin1(t.newQuestion));
            }
            EXPECT_EQ(text("Label3"), QString::fromLatin1(t.heading));
            // A page with fewer row name boxes than rows starts with a fixed label in Label4;
            // otherwise its first row name is in txtProduct 0, as "Cash - Checking" on Question
            // 12.
            EXPECT_EQ(settings.rowNameBoxes < settings.rows ? text("Label4") : text("txtProduct", 0),
                      QString::fromLatin1(t.firstRow));
            // A new business's last column is "Year N" ending in February of 2025 + N, so five
            // columns give "Year 5\r\nFeb - 2030"; the existing plan's last column is the December
            // 2029 projection.
            EXPECT_EQ(text("lblTitle", columns - 1),
                      plan.newBusiness ? QStringLiteral("Year %1\r\nFeb - %2").arg(columns).arg(2025 + columns)
                                       : QStringLiteral("Projection\r\nDec - 2029"));
            // The first column's cells plus each later column's; for Question 12a with three
            // columns that is 6 + 2 × 5 = 16.
            ASSERT_EQ(cellCount(), pages::cellsInColumn(settings, 0) + (columns - 1) * pages::cellsInColumn(settings, 1));
            // Every cell stands in the row and column the rule gives it.
            std::set<int> placed;
            // cell(r) is the first column's cell of row r, because balanceSheetCell gives r for
            // column 0, so its top marks the height of row r.
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < settings.rows; ++r) {
                    const std::optional<int> n = pages::balanceSheetCell(settings, c, r);
                    if (!n)
                        continue;
                    EXPECT_EQ(cell(*n)->container(), control("fraColYear", c)) << "cell " << *n;
                    EXPECT_EQ(cell(*n)->twips().top(), cell(r)->twips().top()) << "cell " << *n;
                    EXPECT_EQ(text("txtYear1", *n), QStringLiteral("$0"));
                    placed.insert(*n);
                }
            // Each (column, row) pair gave a different cell and together they cover every cell, so
            // none is doubled or left without a row.
            EXPECT_EQ(int(placed.size()), cellCount()) << "no cell without a row";
            // The horizontal scroll bar shows only when the grid has more than three columns.
            EXPECT_EQ(control("HScroll1")->visible(), columns > 3);
        }
    }
}

TEST_F(BalanceSheetPages, Question12aHasNoLeaseholdCellAfterTheFirstColumnAndSavesFiveCellsForEach)
{
    // An existing one-year plan has three columns, giving Question 12a 6 + 5 + 5 = 16 cells.
    setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12, .currentYear = 2024});
    openPage(PageId::Question12a);
    ASSERT_EQ(cellCount(), 16);
    typeInto(0, QStringLiteral("64000"));    // Leasehold Improvements, last year
    typeInto(6, QStringLiteral("41600"));    // its depreciation, this year
    typeInto(15, QStringLiteral("30400"));   // vehicles' depreciation, first projection
    press("cmdNext");
    const std::vector<std::string> lines = linesOf(PageId::Question12a);
    ASSERT_EQ(lines.size(), 1u + 6u + 16u);
    EXPECT_EQ(lines[7], "[FIELD12a.7]\t=$64,000");
    EXPECT_EQ(lines[13], "[FIELD12a.13]\t=$41,600");
    EXPECT_EQ(lines[22], "[FIELD12a.22]\t=$30,400");

    // Two more projection years: the new columns keep "$0".
    core::state().gintYearProjection = 3;
    // With five columns the page has 6 + 4 × 5 = 26 cells; cells 0 to 15 are filled from the file
    // by place and cells 16 to 25 have no line.
    openPage(PageId::Question12a);
    ASSERT_EQ(cellCount(), 26);
    EXPECT_EQ(text("txtYear1", 15), QStringLiteral("$30,400"));
    for (int n = 16; n < 26; ++n)
        EXPECT_EQ(text("txtYear1", n), QStringLiteral("$0")) << "cell " << n;
}

TEST_F(BalanceSheetPages, Question12aScrollsToTheColumnTheFocusedCellStandsIn)
{
    setPlan({.newBusiness = false, .yearProjection = 5, .startMonth = 12,
             .currentYear = 2024});   // seven columns: scroll maximum 40
    openPage(PageId::Question12a);
    // Seven columns with three in view give the bar room to scroll; the cases below show column 3
    // at 10 and column 6 at 40.
    ASSERT_EQ(control("HScroll1")->scrollMaximum(), 40);
    struct Case {
        int from;
        int cell;   // reached with Tab
        int view;
    };
    // The last cell of a column scrolls for its own column, not the next one.
    for (const Case c : {Case{4, 5, 0}, Case{14, 15, 0}, Case{19, 20, 10}, Case{34, 35, 40}}) {
        cell(c.from)->setFocus();
        settle();
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), cell(c.cell));
        EXPECT_EQ(scrollValue(), c.view) << "cell " << c.cell;
    }
    // Shift+Tab from the first cell of a column enters the previous column at its last cell.
    key(Qt::Key_Tab);   // out of the grid: back to the first columns
    EXPECT_EQ(scrollValue(), 0);
    // Cell 31 is the first of column 6 (cells 31 to 35), so focusing it scrolls to the end.
    cell(31)->setFocus();
    settle();
    EXPECT_EQ(scrollValue(), 40);
    // Cell 30 is the last of column 5, which is already shown at 40.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), cell(30));
    EXPECT_EQ(scrollValue(), 40) << "column 5 was in view";
}

// ---- Question 12's computed cells.

TEST_F(BalanceSheetPages, Question12LocksAccountsReceivableAndInventoryInYearOneOrInEveryColumn)
{
    struct Case {
        bool newBusiness;
        int years;
        std::set<int> locked;
    };
    // A new business locks rows 1 and 2 of the first column alone, whatever its years; an existing
    // one locks 7c + 1 and 7c + 2 in every column c, so seven columns reach 43 and 44.
    const Case cases[] = {
        {true, 1, {1, 2}},
        {true, 3, {1, 2}},
        {true, 5, {1, 2}},
        {false, 1, {1, 2, 8, 9, 15, 16}},
        {false, 3, {1, 2, 8, 9, 15, 16, 22, 23, 29, 30}},
        {false, 5, {1, 2, 8, 9, 15, 16, 22, 23, 29, 30, 36, 37, 43, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.newBusiness ? "new, " : "existing, ") + std::to_string(c.years) + " years");
        setPlan({.newBusiness = c.newBusiness, .yearProjection = c.years, .startMonth = 12,
                 .currentYear = 2024});
        openPage(PageId::Question12);
        EXPECT_EQ(lockedCells(), c.locked);
        // A computed cell is left out of the tab order and takes the computed colours.
        for (const int n : c.locked) {
            EXPECT_FALSE(cell(n)->tabStop()) << "cell " << n;
            EXPECT_EQ(cell(n)->foreColor(), pages::computedTextColour()) << "cell " << n;
            EXPECT_EQ(cell(n)->backColor(), pages::computedBackgroundColour()) << "cell " << n;
        }
        // Every cell that is not computed is typed and saved; the computed ones never are.
        const int cells = cellCount();
        // Each free cell n gets 100 + n, so every saved line can be traced back to its cell.
        for (int n = 0; n < cells; ++n)
            if (!c.locked.contains(n))
                typeInto(n, QString::number(100 + n));
        press("cmdNext");
        const std::vector<std::string> lines = linesOf(PageId::Question12);
        // A header and four row-name lines, then one line per unlocked cell; locked cells get no
        // line.
        ASSERT_EQ(lines.size(), 1u + 4u + std::size_t(cells) - c.locked.size());
        for (std::size_t k = 5, n = 0; k < lines.size(); ++k, ++n) {
            while (c.locked.contains(int(n)))
                ++n;
            EXPECT_EQ(lines[k].substr(lines[k].find('=') + 1), "$" + std::to_string(100 + n)) << lines[k];
        }
    }
}

TEST_F(BalanceSheetPages, Question12ComputesItsFiguresFromTheKeptSession)
{
    struct Case {
        const char* what;
        bool newBusiness;
        int years;
        void (*figures)(core::SessionState&);
        std::vector<std::pair<int, QString>> cells;
    };
    // For a new business every sales-on-account entry is summed (400 + 1100 + 1200 = 2,700); for
    // an existing one, column 0 is 139,100 + 177,100 − 289,800 = 26,400 and column 1 is 0 − 1,234.
    const Case cases[] = {
        {"new, before Questions 15 and 15e", true, 3,
         [](core::SessionState& s) {
             s.galngSalesOnAccount[1][0] = 400;
             s.galngSalesOnAccount[11][0] = 1100;
             s.galngSalesOnAccount[6][1] = 1200;
         },
         {{1, QStringLiteral("$2,700")}, {2, QStringLiteral("$0")}, {8, QStringLiteral("$0")}}},
        {"new, after Questions 15 and 15e, receipts above sales", true, 1,
         [](core::SessionState& s) {
             s.galngSalesOnAccount[0][0] = 766;
             s.galngAccountReceivable[4] = 2000;
             s.gsInventory = "$12,400";
         },
         {{1, QStringLiteral("-$1,234")}, {2, QStringLiteral("$12,400")}}},
        {"existing, five years", false, 5,
         [](core::SessionState& s) {
             s.galngSalesOnAccount[0][0] = 139100;
             s.galngSalesOnAccount[0][1] = 177100;
             s.galngAccountReceivable[0] = 289800;
             s.galngAccountReceivable[1] = 1234;
             s.galngSalesOnAccount[6][4] = 35200;
             s.gasEndofInventory[0] = "$228,500";
             s.gasEndofInventory[6] = "$289,000";
         },
         {{1, QStringLiteral("$26,400")}, {2, QStringLiteral("$228,500")}, {8, QStringLiteral("-$1,234")},
          {9, QStringLiteral("$0")}, {43, QStringLiteral("$35,200")}, {44, QStringLiteral("$289,000")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh kept state and changes only its own figures before
        // reopening the plan.
        core::SessionState saved = keptState(c.years);
        c.figures(saved);
        browseKeptSession(saved, c.newBusiness);
        // A stale answer file cannot put a figure into a computed cell.
        fs::remove(pageFile(PageId::Question12));
        openPage(PageId::Question12);
        for (const auto& [n, figure] : c.cells) {
            EXPECT_EQ(text("txtYear1", n), figure) << "cell " << n;
            // The colour is checked only on locked cells; cell 8 of a new business is an ordinary
            // cell.
            if (lockedCells().contains(n)) {
                EXPECT_EQ(cell(n)->foreColor(), pages::computedTextColour()) << "black, even when negative";
            }
        }
        press("cmdNext");
        const std::string file = fileOf(PageId::Question12);
        // Only figures other than $0 are searched for, since free cells save $0 lines too.
        for (const auto& [n, figure] : c.cells)
            if (figure != QStringLiteral("$0")) {
                EXPECT_EQ(file.find("=" + figure.toStdString() + "\r\n"), std::string::npos)
                    << "computed figures are never saved";
            }
        // The case must leave no fatal report in the test folder.
        EXPECT_TRUE(folder.fatalReports().isEmpty());
    }
}

TEST_F(BalanceSheetPages, Question12RestoresRowNamesByTheirKeysAndCellsByPlace)
{
    // Saving the empty page first gives nineteen cell lines after the header and four row-name
    // lines, which are then edited by index.
    setPlan({.newBusiness = true});
    openPage(PageId::Question12);
    press("cmdNext");   // the file as the page writes it, under the link file's keys
    std::vector<std::string> lines = linesOf(PageId::Question12);
    ASSERT_EQ(lines.size(), 1u + 4u + 19u);
    lines[1] = "[FIELD12.1]\t=Money Market Account";
    lines[2] = "[FIELD12.99]\t=Renamed under another key";
    lines[3] = "[FIELD12.3]\t=Prepaid = Rent";
    lines[5] = "[FIELD12.5]\t=-$500";   // cell 0
    lines[6] = "a line without an equals sign";   // uses up cell 3
    lines[7] = "[FIELD12.7]\t=$500";    // cell 4
    lines[20] = "[FIELD12.20]\t=$20";   // cell 17
    lines.resize(21);                   // cells 18 to 20 get no line
    writeBytes(pageFile(PageId::Question12), crlf(lines));

    openPage(PageId::Question12);
    // Row names go by key: FIELD12.1 fills box 0, the unknown key leaves box 1 with its default,
    // and box 2 keeps everything after the first "=".
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Money Market Account"));
    EXPECT_EQ(text("txtProduct", 1), QStringLiteral("Other Current Asset")) << "a renamed key leaves the name";
    EXPECT_EQ(text("txtProduct", 2), QStringLiteral("Prepaid = Rent"));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("-$500"));
    EXPECT_EQ(cell(0)->foreColor(), pages::negativeTextColour());
    EXPECT_EQ(text("txtYear1", 3), QStringLiteral("$0"));
    EXPECT_EQ(text("txtYear1", 4), QStringLiteral("$500"));
    EXPECT_EQ(cell(4)->foreColor(), pages::answerTextColour());
    EXPECT_EQ(text("txtYear1", 17), QStringLiteral("$20"));
    EXPECT_EQ(text("txtYear1", 20), QStringLiteral("$0"));
    // Even with a file line in its place, cell 1 shows its computed figure.
    EXPECT_EQ(text("txtYear1", 1), QStringLiteral("$0")) << "computed, not read from the file";
}

TEST_F(BalanceSheetPages, Question12ExampleFillsTheComputedCellsFromItsExtraFileAndLeavesThemComputed)
{
    struct Case {
        bool newBusiness;
        std::vector<std::pair<int, QString>> example;
    };
    const Case cases[] = {
        {true, {{1, QStringLiteral("$1,100")}, {2, QStringLiteral("$12,400")}, {8, QStringLiteral("$1,300")}}},
        {false, {{1, QStringLiteral("$26,400")}, {2, QStringLiteral("$228,500")}, {44, QStringLiteral("$289,000")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newBusiness ? "new" : "existing");
        core::SessionState saved = keptState(5);
        // The one sale of 900 gives $900 in cell 1 for both business kinds, because it is in
        // column 0.
        saved.galngSalesOnAccount[0][0] = 900;
        browseKeptSession(saved, c.newBusiness);
        openPage(PageId::Question12);
        typeInto(0, QStringLiteral("4200"));
        const QString computed = text("txtYear1", 1);
        ASSERT_EQ(computed, QStringLiteral("$900"));

        // The example replaces the grid with the example file's figures in example colours and
        // locks those cells, including the computed ones.
        menu("mnuViewExample");
        ASSERT_TRUE(page().mbExample());
        EXPECT_EQ(text("txtProduct", 1), QStringLiteral("Prepaid Insurance").append(c.newBusiness ? "" : " and Rent"));
        for (const auto& [n, value] : c.example) {
            EXPECT_EQ(text("txtYear1", n), value) << "cell " << n;
            EXPECT_EQ(cell(n)->foreColor(), pages::exampleTextColour()) << "cell " << n;
            EXPECT_TRUE(cell(n)->locked()) << "cell " << n;
        }
        const std::string saved12 = fileOf(PageId::Question12);
        // Entering the example saves the typed answers first, so the $4,200 line is in the file
        // already.
        EXPECT_NE(saved12.find("=$4,200\r\n"), std::string::npos) << "saved on entering the example";

        // Back on the template, the typed value and the computed figures return, and the locked
        // cells take the computed style again.
        menu("mnuViewTemplate");
        EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$4,200"));
        EXPECT_EQ(text("txtYear1", 1), computed);
        EXPECT_EQ(text("txtYear1", 2), QStringLiteral("$0"));
        for (const int n : lockedCells()) {
            EXPECT_EQ(cell(n)->foreColor(), pages::computedTextColour()) << "cell " << n;
            EXPECT_EQ(cell(n)->backColor(), pages::computedBackgroundColour()) << "cell " << n;
            EXPECT_FALSE(cell(n)->tabStop()) << "cell " << n;
        }
        EXPECT_FALSE(cell(0)->locked());
        // Two locked cells for a new business, and two in each of seven columns (14) for an
        // existing five-year plan.
        EXPECT_EQ(lockedCells().size(), c.newBusiness ? 2u : 14u);
        press("cmdNext");
        // Next writes the same bytes as were saved on entering the example, so example figures
        // never reach the answer file.
        EXPECT_EQ(fileOf(PageId::Question12), saved12);
    }
}

TEST_F(BalanceSheetPages, MissingExampleFilesLeaveTheFieldsAsTheyAre)
{
    setPlan({.newBusiness = true});
    // With no example file, entering the example still sets mbExample but changes no field:
    // Question 12's computed cell stays $0 and Question 13 keeps the typed $75.
    fs::remove(folder.file("Template/Examples/enxsq12.txt"));
    fs::remove(folder.file("Template/Examples/e-nxq13.txt"));
    for (const PageId id : {PageId::Question12, PageId::Question13}) {
        openPage(id);
        typeInto(3, QStringLiteral("75"));
        menu("mnuViewExample");
        ASSERT_TRUE(page().mbExample());
        EXPECT_EQ(text("txtYear1", id == PageId::Question12 ? 1 : 3),
                  id == PageId::Question12 ? QStringLiteral("$0") : QStringLiteral("$75"));
        menu("mnuViewTemplate");
        EXPECT_FALSE(page().mbExample());
        EXPECT_EQ(text("txtYear1", 3), QStringLiteral("$75"));
    }
    // The reports are joined into the failure message so any fatal report shows in the test
    // output.
    EXPECT_TRUE(folder.fatalReports().isEmpty()) << folder.fatalReports().join('\n').toStdString();
}

// ---- The keyboard.

TEST_F(BalanceSheetPages, TabPassesTheComputedCellsAndEnterMovesOn)
{
    struct Case {
        bool newBusiness;
        std::vector<int> path;   // cells reached with Tab (or Enter) from the first
    };
    // Both paths pass the locked cells 1 and 2, and the existing plan also passes 8 and 9 on the
    // way from cell 6 to cell 10.
    const Case cases[] = {
        {true, {0, 3, 4, 5, 6, 7, 8, 9}},
        {false, {0, 3, 4, 5, 6, 7, 10, 11}},
    };
    for (const Case& c : cases) {
        setPlan({.newBusiness = c.newBusiness, .startMonth = 12, .currentYear = 2024});
        openPage(PageId::Question12);
        // On load nothing has the focus; the first Tab goes to the first row name, and Enter moves
        // on to the next.
        EXPECT_EQ(focused(), nullptr) << "no control has the focus at load";
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), control("txtProduct", 0)) << "Tab enters the first row name";
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), control("txtProduct", 1));
        cell(0)->setFocus();
        settle();
        for (std::size_t k = 1; k < c.path.size(); ++k) {
            // Odd steps press Tab and even steps Enter, so one path checks that both keys move
            // through the grid alike.
            key(k % 2 ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(focused(), cell(c.path[k])) << "step " << k;
        }
    }
}

TEST_F(BalanceSheetPages, NextAndBackWithTheirAccessKeysWalkFromQuestion11ToQuestion15)
{
    setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12, .currentYear = 2024});
    openPage(PageId::Question11);
    // Alt+N walks forward through the six balance-sheet pages to Question 15, then Alt+B walks the
    // same pages back.
    const std::vector<PageId> walk{PageId::Question12,  PageId::Question12a, PageId::Question12b,
                                   PageId::Question12c, PageId::Question13,  PageId::Question14,
                                   PageId::Question15};
    for (const PageId next : walk) {
        accessKey(Qt::Key_N);
        ASSERT_EQ(pageOnScreen(), next);
        // Question 12 gives no control the focus; the others give it to their first row name.
        if (next != PageId::Question15) {
            EXPECT_EQ(focused(), next == PageId::Question12 ? nullptr : control("txtProduct", 0))
                << core::catalogueEntry(next).shortName;
        }
    }
    // Starts one before the end, since Question 15 is on screen, and walks back to Question 12;
    // one more Alt+B returns to Question 11.
    for (auto back = walk.rbegin() + 1; back != walk.rend(); ++back) {
        accessKey(Qt::Key_B);
        ASSERT_EQ(pageOnScreen(), *back);
    }
    accessKey(Qt::Key_B);
    EXPECT_EQ(pageOnScreen(), PageId::Question11);
}

// ---- Bad input.

TEST_F(BalanceSheetPages, RejectedValuesGetTheirMessageAndTheSafeValue)
{
    setPlan({.newBusiness = true});
    struct Case {
        PageId page;
        int cell;
        const char* typed;
        QString message;   // empty: accepted
        QString shown;
    };
    // Shown for a negative value in a cell that must be positive; such a cell then shows $0.
    const QString range = QStringLiteral("Please enter a value greater than $0 and less than $99,999,999");
    // Negatives are accepted where a row may hold them (an overdrawn account, accumulated losses)
    // and rejected elsewhere; decimals are rounded to whole dollars.
    const Case cases[] = {
        {PageId::Question12, 0, "lots", kEnterCorrectValue, QStringLiteral("$0")},
        {PageId::Question12, 0, "-250", {}, QStringLiteral("-$250")},   // an overdrawn account
        {PageId::Question12a, 1, "-2800", range, QStringLiteral("$0")},  // depreciation is typed positive
        {PageId::Question13, 6, "1234.56", {}, QStringLiteral("$1,235")},
        {PageId::Question14, 2, "-5000", {}, QStringLiteral("-$5,000")},  // accumulated losses
        {PageId::Question14, 0, "-5000", range, QStringLiteral("$0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in cell " + std::to_string(c.cell));
        openPage(c.page);
        ScriptedDialogs dialogs;
        if (!c.message.isEmpty())
            dialogs.expectMessage(c.message);
        typeInto(c.cell, QString::fromLatin1(c.typed));
        // Exactly one message for a rejected value and none for an accepted one.
        EXPECT_EQ(dialogs.messages().size(), c.message.isEmpty() ? 0u : 1u);
        EXPECT_EQ(text("txtYear1", c.cell), c.shown);
        // The text colour follows the sign of what the cell finally shows.
        EXPECT_EQ(cell(c.cell)->foreColor(),
                  c.shown.contains('-') ? pages::negativeTextColour() : pages::answerTextColour());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(focused(), cell(c.cell)) << "the focus comes back";
        }
    }
}

TEST_F(BalanceSheetPages, AnswerFilesShorterOrLongerThanThePageFillWhatTheyHave)
{
    for (const PageId id : {PageId::Question12, PageId::Question13}) {
        SCOPED_TRACE(static_cast<int>(id));
        setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12, .currentYear = 2024});
        openPage(id);
        // Cell count of an existing one-year plan, three columns, before the grid grows.
        const int few = cellCount();
        typeInto(0, QStringLiteral("11"));
        typeInto(few - 1, QStringLiteral("99"));
        press("cmdNext");

        // Raising the years adds two columns: the saved cells come back by place and the new free
        // cells start at $0, while locked cells show computed figures instead.
        core::state().gintYearProjection = 3;   // raised: two more columns
        openPage(id);
        EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$11"));
        EXPECT_EQ(text("txtYear1", few - 1), QStringLiteral("$99"));
        for (int n = few; n < cellCount(); ++n)
            if (!cell(n)->locked()) {
                EXPECT_EQ(text("txtYear1", n), QStringLiteral("$0")) << "cell " << n;
            }
        typeInto(cellCount() - 1, QStringLiteral("77"));
        press("cmdNext");

        // With the file now longer than the page, only the first few lines are read, so the last
        // cell keeps $99 and saving drops the $77 whose cell no longer exists.
        core::state().gintYearProjection = 1;   // lowered: the file has more lines than the page has cells
        openPage(id);
        EXPECT_EQ(cellCount(), few);
        EXPECT_EQ(text("txtYear1", few - 1), QStringLiteral("$99"));
        press("cmdNext");
        EXPECT_EQ(fileOf(id).find("=$77\r\n"), std::string::npos);
        EXPECT_TRUE(folder.fatalReports().isEmpty());
    }
}

} // namespace
