/*
 * Tests the wizard's session files against real files in a plans folder: WriteSavedSession and
 * ReadSavedSession for the 207-line saved-session form, ResetSession and DeleteAnswerFiles for the
 * page answer files, and CreateFile for Finish, which joins the page answer files into the answers
 * form in the session file and hands that file to the main application. Most tests pick the
 * session with chooseSession, fill the state from seed 1 or seed 2 with fillState, and compare
 * savedSessionLines of the state with formLines of a seed to tell what was read from what was
 * kept. The messages, reports and programEnds recorders show what the user would see, and a failed
 * reading or write must leave both the file and the state as they were. The Finish tests start
 * from a saved session and six page files written in their SetUp.
 */
#include "session_fixture.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The saved-session form

TEST_F(SessionFiles, SavedSessionFormIsExactly207CrLfLinesInTheirFixedOrder)
{
    // Seed 1 gives each value its own number, so a value in the wrong line shows up, as the table
    // below spells out.
    chooseSession();
    fillState(state(), 1);
    WriteSavedSession();
    const std::string bytes = readBytes(sessionPath());

    // The file must end in CR LF: the splitting loop only collects lines closed by CR LF, so a
    // trailing fragment would otherwise go uncounted.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start moves two bytes past each CR LF; for "A\r\nB\r\n" the loop takes "A" and "B" and stops
    // with start at 6, the size.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // 207 = 30 question flags + 60 cash sales + 60 sales on account + 12 receivables + 12
    // advertising totals + 12 end inventories + 6 dimensions + 6 target markets + 6 statistics + 3
    // totals.
    ASSERT_EQ(lines.size(), 207u);
    // A CR or LF left inside a line would show a value that carried a line break into the form.
    for (const auto& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;

    // The rows check both ends of each block. Grid keys run the first index fastest over 12
    // months, then the second over 5: galngCashSales11,4 sits at 31 + 11 + 12 × 4 = 90 and holds
    // 100000 + 1000 × 4 + 11 = 104011.
    const struct {
        int number;
        std::string text;
    } expected[] = {
        {1, "Question1=True"},
        {2, "Question2=False"},
        {30, "Question30=False"},
        {31, "galngCashSales0,0=100000"},
        {32, "galngCashSales1,0=100001"},
        {43, "galngCashSales0,1=101000"},
        {90, "galngCashSales11,4=104011"},
        {91, "galngSalesOnAccount0,0=-100000"},
        {150, "galngSalesOnAccount11,4=-100411"},
        {151, "galngAccountReceivable0=1001"},
        {162, "galngAccountReceivable11=1012"},
        {163, "galngTotalAdvertising0=2000"},
        {174, "galngTotalAdvertising11=2011"},
        {175, "gasEndofInventory0=$1,200"},
        {186, "gasEndofInventory11=$1,211"},
        {187, "gintYearProjection=3"},
        {188, "gintNbProduct=4"},
        {189, "gintDifAdvertising=2"},
        {190, "gintNbSegment=5"},
        {191, "gintNbDifMarket=6"},
        {192, "gintStartMonth=7"},
        {193, "gasTargetMarket0=Market 10"},
        {198, "gasTargetMarket5=Market 15"},
        {199, "gasStatistic0=Age 1\x96" "0"},  // the en dash in Windows-1252
        {204, "gasStatistic5=Age 1\x96" "5"},
        {205, "gsTotalCost=$1,000"},
        {206, "gsTotalAmount=$10,000"},
        {207, "gsInventory=-$100"},
    };
    // Line numbers in the table start at 1, hence the minus one.
    for (const auto& e : expected)
        EXPECT_EQ(lines[static_cast<std::size_t>(e.number - 1)], e.text) << "line " << e.number;
}

TEST_F(SessionFiles, SavedSessionReadsBackEveryValue)
{
    chooseSession();
    fillState(state(), 1);
    WriteSavedSession();
    // Seed 2 overwrites everything before the reading, so a match with formLines(1) proves that
    // every value came from the file and none was merely left as it was.
    fillState(state(), 2);

    EXPECT_TRUE(ReadSavedSession(sessionPath()));

    EXPECT_EQ(savedSessionLines(state()), formLines(1));
    EXPECT_TRUE(messages.empty());
}

// Each row changes one line of a saved session written from seed 1 and reads it into a state
// holding seed 2's values.
TEST_F(SessionFiles, SavedSessionValuesAreMatchedByKeyAndConverted)
{
    using Field = std::function<std::string(const SessionState&)>;
    // Each Field renders one member of the state as text, so rows of different types compare as
    // strings.
    const Field cash00 = [](const SessionState& s) { return std::to_string(s.galngCashSales[0][0]); };
    const Field question1 = [](const SessionState& s) { return std::to_string(s.gabQuestionComplete[1]); };
    const Field question30 = [](const SessionState& s) { return std::to_string(s.gabQuestionComplete[30]); };
    const Field products = [](const SessionState& s) { return std::to_string(s.gintNbProduct); };
    const Field market0 = [](const SessionState& s) { return s.gasTargetMarket[0]; };
    const Field totalCost = [](const SessionState& s) { return s.gsTotalCost; };
    // Each row replaces one line of seed 1's form and gives the member it should reach and that
    // member's text afterwards. Halves round to even: 12.5 reads 12, 13.5 reads 14, and the same
    // for 2.5 and 3.5 in a dimension. True reads as -1. A key is matched in any case and anywhere
    // in its line, and a line without its own key leaves seed 2's value (200000 for
    // galngCashSales0,0). Rows with complete false expect the whole of seed 2 to remain.
    const struct {
        const char* name;
        int line;
        std::string text;
        Field field;
        std::string value;
        bool complete;
    } cases[] = {
        {"figure 12.5 reads 12", 31, "galngCashSales0,0=12.5", cash00, "12", true},
        {"figure 13.5 reads 14", 31, "galngCashSales0,0=13.5", cash00, "14", true},
        {"negative figure", 31, "galngCashSales0,0=-3", cash00, "-3", true},
        {"empty figure reads 0", 31, "galngCashSales0,0=", cash00, "0", true},
        {"figure with text after it", 31, "galngCashSales0,0=7 apples", cash00, "7", true},
        {"figure without a number reads 0", 31, "galngCashSales0,0=abc", cash00, "0", true},
        {"key in another case", 31, "GALNGCASHSALES0,0=55", cash00, "55", true},
        {"key inside a longer line", 31, "x galngCashSales0,0=56", cash00, "56", true},
        {"line of another key keeps the value", 31, "galngCashSales1,0=99", cash00, "200000", true},
        {"line without its key keeps the value", 31, "something else", cash00, "200000", true},
        {"flag in lower case", 1, "question1=true", question1, "-1", true},
        {"first line without its key: no saved session", 1, "[Question 1 of 16]", question1, "0", false},
        {"first line of another key: no saved session", 1, "Question2=True", question1, "0", false},
        {"flag neither True nor False ends the reading", 30, "Question30=Maybe", question30, "-1", false},
        {"dimension 2.5 reads 2", 188, "gintNbProduct=2.5", products, "2", true},
        {"dimension 3.5 reads 4", 188, "gintNbProduct=3.5", products, "4", true},
        {"dimension matched by its bare name", 188, "GINTNBPRODUCT: =9", products, "9", true},
        {"dimension not a number ends the reading", 188, "gintNbProduct=many", products, "5", false},
        {"dimension beyond 16 bits ends the reading", 188, "gintNbProduct=70000", products, "5", false},
        {"dimension line without = ends the reading", 188, "gintNbProduct", products, "5", false},
        {"text holding =", 193, "gasTargetMarket0=Men=Women", market0, "Men=Women", true},
        {"empty text", 193, "gasTargetMarket0=", market0, "", true},
        {"total keeps what follows its first =", 205, "gsTotalCost=$1,000=x", totalCost, "$1,000=x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseSession();
        std::vector<std::string> lines = formLines(1);
        // Only the named line changes; the other 206 stay as seed 1 wrote them.
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        writeBytes(sessionPath(), crlfJoined(lines));
        // The state is refilled with seed 2 for every row, so a value kept from before can be told
        // from one read from the file.
        fillState(state(), 2);
        messages.clear();

        EXPECT_EQ(ReadSavedSession(sessionPath()), c.complete);

        EXPECT_EQ(c.field(state()), c.value);
        if (c.complete) {
            EXPECT_TRUE(messages.empty());
        } else {
            // A reading that is not complete gives exactly one message, the corrupt-file text with
            // the critical icon.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, kCorrupt);
            EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
            // A reading that fails takes nothing: not even the lines before the bad one.
            EXPECT_EQ(savedSessionLines(state()), formLines(2));
        }
    }
}

// Whole files that are not a saved session written by the wizard. Only a complete reading of a
// saved session is taken: any other file leaves every value as it was.
TEST_F(SessionFiles, SavedSessionFilesOfOtherShapes)
{
    // Written with crlfJoined, the CR LF inside this market splits its line in two, making 208
    // lines. The line of gasTargetMarket1 then holds "South" and each later line holds the line
    // meant for the key before it, so none of them match and they keep seed 2's values ("Market
    // 21", "-$200"); the reading still counts as complete.
    SessionState shifted;
    fillState(shifted, 1);
    shifted.gasTargetMarket[0] = "North\r\nSouth";

    // The same form with bare LF line ends still reads completely as seed 1.
    std::string lfOnly;
    for (const auto& line : formLines(1))
        lfOnly += line + "\n";
    // 206 lines: one line short of the form.
    std::vector<std::string> oneShort = formLines(1);
    oneShort.pop_back();
    std::vector<std::string> firstLineLost = formLines(1);
    firstLineLost.erase(firstLineLost.begin());
    firstLineLost.push_back("");

    // Afterwards seed 1's values show what was read, seed 2's what was kept.
    const struct {
        // question1, market0, market1 and inventory are the members read back afterwards: seed 1's
        // values show what was read, seed 2's what was kept.
        const char* name;
        std::string bytes;
        bool complete;
        Boolean question1;
        std::string market0;
        std::string market1;
        std::string inventory;
    } cases[] = {
        {"one line short: nothing is taken", crlfJoined(oneShort), false, kFalse, "Market 20", "Market 21", "-$200"},
        {"reset session file", "\r\n", false, kFalse, "Market 20", "Market 21", "-$200"},
        {"empty file", "", false, kFalse, "Market 20", "Market 21", "-$200"},
        {"short answers form", "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n", false, kFalse, "Market 20",
         "Market 21", "-$200"},
        {"answers form of 206 lines", answersFormOfLines(206), false, kFalse, "Market 20", "Market 21", "-$200"},
        {"answers form of exactly 207 lines", answersFormOfLines(207), false, kFalse, "Market 20", "Market 21",
         "-$200"},
        {"answers form of 208 lines", answersFormOfLines(208), false, kFalse, "Market 20", "Market 21", "-$200"},
        {"answers form of 2000 lines", answersFormOfLines(2000), false, kFalse, "Market 20", "Market 21", "-$200"},
        {"saved session whose first line was lost", crlfJoined(firstLineLost), false, kFalse, "Market 20",
         "Market 21", "-$200"},
        {"text with a line break shifts every later line", crlfJoined(savedSessionLines(shifted)), true, kTrue,
         "North", "Market 21", "-$200"},
        {"LF line ends", lfOnly, true, kTrue, "Market 10", "Market 11", "-$100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseSession();
        writeBytes(sessionPath(), c.bytes);
        fillState(state(), 2);
        messages.clear();

        EXPECT_EQ(ReadSavedSession(sessionPath()), c.complete);

        EXPECT_EQ(state().gabQuestionComplete[1], c.question1);
        EXPECT_EQ(state().gasTargetMarket[0], c.market0);
        EXPECT_EQ(state().gasTargetMarket[1], c.market1);
        EXPECT_EQ(state().gsInventory, c.inventory);
        if (!c.complete) {
            // A reading that is not complete takes no line at all, not even the ones before the
            // fault.
            EXPECT_EQ(savedSessionLines(state()), formLines(2)) << "nothing of the file is taken";
        }
        EXPECT_EQ(messages.size(), c.complete ? 0u : 1u);
        if (!messages.empty()) {
            EXPECT_EQ(messages[0].text, kCorrupt);
        }
        // Reading never changes the file it reads.
        EXPECT_EQ(readBytes(sessionPath()), c.bytes);
    }
}

// A plan dimension outside what Questions 3 and 3a can set (years 1 to 5, products 1 to 10,
// advertising media, segments and target markets 1 to 6, start month 1 to 12; no count can be
// 0, since the combo boxes offer no empty choice) is treated like a value that cannot be
// converted: the corrupt-file message, and nothing of the file is taken.
TEST_F(SessionFiles, SavedDimensionsMustLieWithinWhatQuestions3And3aCanSet)
{
    // Values round before the range check: "5.4" gives 5 and is accepted, "5.5" gives 6 and is
    // refused. Bounds: years 1 to 5, products 1 to 10, the other counts 1 to 6, start month 1 to
    // 12.
    const struct {
        int line;
        std::string key;
        std::string value;
        bool accepted;
    } cases[] = {
        {187, "gintYearProjection", "1", true},    {187, "gintYearProjection", "5", true},
        {187, "gintYearProjection", "0", false},   {187, "gintYearProjection", "6", false},
        {187, "gintYearProjection", "-1", false},  {187, "gintYearProjection", "32767", false},
        {187, "gintYearProjection", "-32768", false}, {187, "gintYearProjection", "5.4", true},
        {187, "gintYearProjection", "5.5", false},  // rounds to 6
        {187, "gintYearProjection", "0.5", false},  // rounds to 0
        {188, "gintNbProduct", "1", true},         {188, "gintNbProduct", "10", true},
        {188, "gintNbProduct", "0", false},        {188, "gintNbProduct", "11", false},
        {188, "gintNbProduct", "32767", false},
        {189, "gintDifAdvertising", "1", true},    {189, "gintDifAdvertising", "6", true},
        {189, "gintDifAdvertising", "0", false},   {189, "gintDifAdvertising", "7", false},
        {190, "gintNbSegment", "1", true},         {190, "gintNbSegment", "6", true},
        {190, "gintNbSegment", "0", false},        {190, "gintNbSegment", "7", false},
        {191, "gintNbDifMarket", "1", true},       {191, "gintNbDifMarket", "6", true},
        {191, "gintNbDifMarket", "0", false},      {191, "gintNbDifMarket", "7", false},
        {192, "gintStartMonth", "1", true},        {192, "gintStartMonth", "12", true},
        {192, "gintStartMonth", "0", false},       {192, "gintStartMonth", "13", false},
        {192, "gintStartMonth", "-12", false},
    };
    const auto dimension = [](const SessionState& s, int line) {
        const Integer SessionState::*fields[] = {&SessionState::gintYearProjection, &SessionState::gintNbProduct,
                                                 &SessionState::gintDifAdvertising, &SessionState::gintNbSegment,
                                                 &SessionState::gintNbDifMarket,    &SessionState::gintStartMonth};
        // line must lie between 187 and 192, or the index leaves the table.
        return s.*fields[line - 187];
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        chooseSession();
        std::vector<std::string> lines = formLines(1);
        // Makes sure the row's line really holds its key in the form, so a wrongly numbered row
        // fails here instead of testing another line.
        ASSERT_EQ(lines[static_cast<std::size_t>(c.line - 1)].rfind(c.key + "=", 0), 0u);
        lines[static_cast<std::size_t>(c.line - 1)] = c.key + "=" + c.value;
        writeBytes(sessionPath(), crlfJoined(lines));
        fillState(state(), 2);
        messages.clear();

        EXPECT_EQ(ReadSavedSession(sessionPath()), c.accepted);

        if (c.accepted) {
            EXPECT_TRUE(messages.empty());
            // No accepted row holds a half, so std::lround gives the same whole number as the
            // reading does.
            EXPECT_EQ(dimension(state(), c.line), static_cast<Integer>(std::lround(std::stod(c.value))));
            // gsInventory is the last line, and seed 1's "-$100" shows the reading went on to the
            // end after the dimension.
            EXPECT_EQ(state().gsInventory, "-$100") << "the rest of the file was read";
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, kCorrupt);
            EXPECT_EQ(savedSessionLines(state()), formLines(2)) << "nothing of the file is taken";
        }
    }
}


// A file that cannot be read, or that never ends, or ends far beyond any saved session, is
// reported at once as corrupt, naming the file and why; nothing of it is taken.
TEST_F(SessionFiles, SavedSessionThatCannotBeReadIsReportedAsCorruptNamingIt)
{
    const std::string notOrdinary = " (it is not an ordinary file but a pipe, a device or the like).";
    const std::string tooLarge = " (it is larger than any file the wizard writes).";
    // The pipe is declared outside the table so that the object its lambda makes stays alive while
    // ReadSavedSession runs.
    std::optional<PipeWithoutWriter> pipe;
    const struct {
        const char* what;
        std::function<void(const std::string& path)> make;
        std::string reason;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "."},
        {"a pipe", [&pipe](const std::string& path) { pipe.emplace(path); }, notOrdinary},
        {"a link to /dev/zero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, notOrdinary},
        {"Question1=True and line feeds beyond any saved session",
         [](const std::string& path) { writeBytes(path, "Question1=True\r\n" + std::string(kLargestReadableFile, '\n')); },
         tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's index in the table names its own file ("Session 0.QAW", "Session 1.QAW", ...),
        // so no row meets another row's entry.
        const std::string path = plans / ("Session " + std::to_string(&c - cases) + ".QAW");
        c.make(path);
        fillState(state(), 2);
        messages.clear();

        // Every kind of file here is refused: none is a saved session that can be read.
        EXPECT_FALSE(ReadSavedSession(path));

        ASSERT_EQ(messages.size(), 1u);
        // The message is the corrupt-file text, a blank line, "Path/File access error: ", the
        // path, then the reason; a folder gets just ".".
        EXPECT_EQ(messages[0].text, kCorrupt + "\r\n\r\nPath/File access error: " + path + c.reason);
        EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(savedSessionLines(state()), formLines(2));
    }
}

// Keeping a session for later must never lose the copy on disk: a write that fails leaves the
// previous saved session as it was and says why.
TEST_F(SessionFiles, SavingThatFailsKeepsThePreviousSaveAndSaysWhy)
{
    chooseSession();
    fillState(state(), 1);
    WriteSavedSession();
    const std::string saved = readBytes(sessionPath());
    fillState(state(), 2);

    try {
        // With diskFull in scope the write of seed 2's form, well over 1000 bytes, is expected to
        // fail and throw.
        FileSizeLimit diskFull(1000);
        WriteSavedSession();
        ADD_FAILURE() << "a failed save was not reported";
    } catch (const RuntimeError& error) {
        EXPECT_FALSE(error.description().empty());
    }
    // The failed write leaves seed 1's save byte for byte.
    EXPECT_EQ(readBytes(sessionPath()), saved);

    // Without the plans folder the write fails for another reason and must throw just the same.
    std::filesystem::remove_all(plans.path());
    EXPECT_THROW(WriteSavedSession(), RuntimeError);
}


TEST_F(SessionFiles, SessionCountsAsStartedOnceQuestionOneHasItsAnswerFile)
{
    // Neither choosing a session nor Question 2's page file alone makes it started; only Question
    // 1's page file does.
    EXPECT_FALSE(sessionStarted());
    chooseSession();
    EXPECT_FALSE(sessionStarted());
    writeBytes(pageFile("Acme-q2.txt"), "[Question 2 of 16]\r\n");
    EXPECT_FALSE(sessionStarted());
    writeBytes(pageFile("Acme-q1.txt"), "[Question 1 of 16]\r\n");
    EXPECT_TRUE(sessionStarted());
}

// ---------------------------------------------------------------------------------------------
// Resetting and deleting

TEST_F(SessionFiles, DeletingTakesOnlyThisPlansPageAnswerFiles)
{
    chooseSession();
    // Taken: "Acme-q" followed by a question number and ".txt" in any case, and also "Acme-q.txt";
    // kept: other plans, other suffixes, hidden names and the folder named like a page file.
    for (const char* name : {"Acme-q1.txt", "ACME-Q5.TXT", "Acme-q15a.txt", "Acme-q.txt", "Other-q1.txt",
                             "Acme-notes.txt", "Acme-q1.txt.bak", "Acme-q1.tx", ".Acme-q1.txt.4242.1"})
        writeBytes(pageFile(name), "[x]\r\n");
    std::filesystem::create_directory(pageFile("Acme-q9.txt"));

    DeleteAnswerFiles();

    EXPECT_EQ(namesIn(workFolder()), (std::set<std::string>{"Other-q1.txt", "Acme-notes.txt", "Acme-q1.txt.bak",
                                                            "Acme-q1.tx", ".Acme-q1.txt.4242.1", "Acme-q9.txt"}));
}

// The listing reads the folder and plan it is given, not the session on hand.
TEST_F(SessionFiles, PageAnswerFilesAreListedForTheFolderAndPlanGiven)
{
    chooseSession();
    for (const char* name : {"Other-q2.txt", "other-Q10.txt", "Other-q1.txt", "Acme-q1.txt"})
        writeBytes(pageFile(name), "[x]\r\n");
    // After the reset the listing cannot lean on the session on hand and must use its arguments
    // alone.
    resetSessionState();

    // The order ignores case: comparing "other-q1.txt" and "other-q10.txt", "." sorts before "0",
    // so q1, then q10, then q2. Byte order would instead put "other-Q10.txt" after both "Other"
    // names.
    EXPECT_EQ(pageAnswerFiles(workFolder() + "/", "Other"),
              (std::vector<std::string>{pageFile("Other-q1.txt"), pageFile("other-Q10.txt"), pageFile("Other-q2.txt")}));
    // An empty folder and a folder that does not exist both give no files rather than an error.
    EXPECT_TRUE(pageAnswerFiles("", "Other").empty());
    EXPECT_TRUE(pageAnswerFiles(plans / "Otherb/", "Other").empty());
}

TEST_F(SessionFiles, FileThatCannotBeDeletedIsSkippedAndTheOthersStillGo)
{
    chooseSession();
    for (const char* name : {"Acme-q1.txt", "Acme-q2.txt", "Acme-q3.txt"})
        writeBytes(pageFile(name), "[x]\r\n");
    // The immutable flag makes the file undeletable, even for root; ok() is false where the file
    // system refuses the flag.
    ImmutableFile stuck(pageFile("Acme-q2.txt"));
    if (!stuck.ok())
        GTEST_SKIP() << "this file system cannot make a file undeletable";

    DeleteAnswerFiles();

    // The deletion goes on past the file it cannot remove.
    EXPECT_EQ(namesIn(workFolder()), std::set<std::string>{"Acme-q2.txt"});
}

TEST_F(SessionFiles, ResetLeavesOneEmptyLineFreshStateAndNoPageFiles)
{
    chooseSession();
    fillState(state(), 1);
    WriteSavedSession();
    writeBytes(pageFile("Acme-q1.txt"), "[Question 1 of 16]\r\n");
    writeBytes(pageFile("Acme-q3.txt"), "[Question 3 of 16]\r\n");
    writeBytes(pageFile("Other-q1.txt"), "[Question 1 of 16]\r\n");

    // The reset writes a single CR LF, deletes this plan's page files only, and starts the state
    // afresh.
    ResetSession();

    EXPECT_EQ(readBytes(sessionPath()), "\r\n");
    EXPECT_EQ(namesIn(workFolder()), std::set<std::string>{"Other-q1.txt"});
    // A fresh state counts 10 products and holds every question flag false.
    EXPECT_EQ(state().gintNbProduct, 10);
    EXPECT_EQ(state().gabQuestionComplete[2], kFalse);
    EXPECT_FALSE(sessionStarted());
}

TEST_F(SessionFiles, ResetThatCannotWriteDeletesNothing)
{
    chooseSession();
    fillState(state(), 1);
    WriteSavedSession();
    const std::string saved = readBytes(sessionPath());
    writeBytes(pageFile("Acme-q1.txt"), "[Question 1 of 16]\r\n");

    {
        // With no room to write, the reset throws before it deletes anything: the session file
        // keeps its save and Question 1's page file stays, so the session still counts as started.
        FileSizeLimit diskFull(0);
        EXPECT_THROW(ResetSession(), RuntimeError);
    }

    EXPECT_EQ(readBytes(sessionPath()), saved);
    EXPECT_TRUE(sessionStarted());
}

// ---------------------------------------------------------------------------------------------
// A session file that is a link, or that may not be written

// Mode bits of a file or folder.
mode_t modeOf(const std::string& path)
{
    // If stat fails the zeroed struct gives mode 0, which no expected mode matches.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // 07777 keeps the permission bits together with setuid, setgid and sticky, dropping the file
    // type.
    return st.st_mode & 07777;
}

// A read-only session file (no write bit: refused for root as well) is never replaced: keeping
// the session for later and the reset say why, naming the file, and nothing is lost; the reset
// does not even start (the session state and the page answer files stay).
TEST_F(SessionFiles, ReadOnlySessionFileIsNeverReplaced)
{
    // Both ways of writing the session file must refuse a read-only one in the same way.
    const struct {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"keeping the session for later", [] { WriteSavedSession(); }},
        {"the reset on Question 1", [] { ResetSession(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseSession();
        fillState(state(), 1);
        WriteSavedSession();
        writeBytes(pageFile("Acme-q1.txt"), "[Question 1 of 16]\r\n");
        const std::string saved = readBytes(sessionPath());
        ::chmod(sessionPath().c_str(), 0444);
        fillState(state(), 2);

        try {
            c.write();
            ADD_FAILURE() << "a read-only session file was written";
        } catch (const RuntimeError& error) {
            // The error carries the permission-denied number and a description naming the quoted
            // path and the word "read-only".
            EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
            EXPECT_NE(error.description().find("\"" + sessionPath() + "\""), std::string::npos) << error.description();
            EXPECT_NE(error.description().find("read-only"), std::string::npos) << error.description();
        }

        EXPECT_EQ(readBytes(sessionPath()), saved);
        EXPECT_EQ(modeOf(sessionPath()), 0444u);
        // Nothing else, such as a leftover temporary file, appears beside the session file.
        EXPECT_EQ(namesIn(plans.path()), (std::set<std::string>{"Acme.QAW", "Acmeb"}));
        EXPECT_EQ(namesIn(workFolder()), std::set<std::string>{"Acme-q1.txt"});
        // The reset does not even clear the state: seed 2's values stay whole.
        EXPECT_EQ(savedSessionLines(state()), formLines(2)) << "the session on hand is kept whole";
        // The read-only file is removed so that the next row can write a new one.
        std::filesystem::remove(sessionPath());
    }
}

TEST_F(SessionFiles, SessionFileInAReadOnlyFolderIsNeverWritten)
{
    chooseSession();
    fillState(state(), 1);
    WriteSavedSession();
    const std::string saved = readBytes(sessionPath());
    ::chmod(plans.path().c_str(), 0555);
    fillState(state(), 2);

    try {
        WriteSavedSession();
        ADD_FAILURE() << "a session file in a read-only folder was written";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
        // This time the error names the folder rather than the file.
        EXPECT_NE(error.description().find("\"" + plans.path() + "\""), std::string::npos) << error.description();
    }
    ::chmod(plans.path().c_str(), 0755);
    EXPECT_EQ(readBytes(sessionPath()), saved);
    EXPECT_EQ(namesIn(plans.path()), (std::set<std::string>{"Acme.QAW", "Acmeb"}));
}

// A session file that is a symbolic link stays one: every write goes to the file it leads to,
// still whole or not at all, with its permissions.
TEST_F(SessionFiles, SessionFileThatIsALinkIsWrittenThroughTheLink)
{
    TempFolder shared;
    // Mode 0640 must survive every write through the link.
    writeBytes(shared / "Acme.QAW", "old\r\n");
    ::chmod((shared / "Acme.QAW").c_str(), 0640);
    std::filesystem::create_symlink(shared / "Acme.QAW", sessionPath());
    chooseSession();
    fillState(state(), 1);

    WriteSavedSession();
    EXPECT_TRUE(std::filesystem::is_symlink(sessionPath()));
    EXPECT_EQ(std::filesystem::read_symlink(sessionPath()), shared / "Acme.QAW");
    // textFileBytes(formLines(1)) is the byte form of seed 1's lines.
    EXPECT_EQ(readBytes(shared / "Acme.QAW"), textFileBytes(formLines(1)));
    EXPECT_EQ(modeOf(shared / "Acme.QAW"), 0640u);

    ResetSession();
    EXPECT_TRUE(std::filesystem::is_symlink(sessionPath()));
    // The reset's single CR LF also reaches the link's target.
    EXPECT_EQ(readBytes(shared / "Acme.QAW"), "\r\n");
    // No temporary file is left beside the target in the other folder.
    EXPECT_EQ(namesIn(shared.path()), std::set<std::string>{"Acme.QAW"});
    EXPECT_EQ(namesIn(plans.path()), (std::set<std::string>{"Acme.QAW", "Acmeb"}));

    writeBytes(pageFile("Acme-q1.txt"), "[Question 1 of 16]\r\n");
    CreateFile();
    EXPECT_TRUE(std::filesystem::is_symlink(sessionPath()));
    // The answers form is the one page file followed by CR LF.
    EXPECT_EQ(readBytes(shared / "Acme.QAW"), "[Question 1 of 16]\r\n\r\n");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(programEnds, 1);
    // The main application gets "-q" and the session file's path, which stays the link; up to ten
    // seconds are allowed for it to start.
    EXPECT_EQ(mainApplicationArguments(std::chrono::seconds(10)), (std::vector<std::string>{"-q", sessionPath()}));
}

// The page answer files go through the same writer: a read-only one is not replaced.
TEST_F(SessionFiles, ReadOnlyPageAnswerFileIsNeverReplaced)
{
    chooseSession();
    writeBytes(pageFile("Acme-q2.txt"), "[Question 2 of 16]\r\n[FIELD2.1]=May 2\r\n");
    ::chmod(pageFile("Acme-q2.txt").c_str(), 0444);

    try {
        // writeAnswerFile gets the path, the heading and key/value pairs; it throws here rather
        // than replace the file.
        writeAnswerFile(pageFile("Acme-q2.txt"), "Question 2 of 16", {{"[FIELD2.1]", "June 3"}});
        ADD_FAILURE() << "a read-only page answer file was written";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
        EXPECT_NE(error.description().find(pageFile("Acme-q2.txt")), std::string::npos) << error.description();
    }
    EXPECT_EQ(readBytes(pageFile("Acme-q2.txt")), "[Question 2 of 16]\r\n[FIELD2.1]=May 2\r\n");
}

// ---------------------------------------------------------------------------------------------
// Finish

class Finish : public SessionFiles {
protected:
    void SetUp() override
    {
        SessionFiles::SetUp();
        chooseSession();
        fillState(state(), 1);
        WriteSavedSession();
        savedSession = readBytes(sessionPath());
        // The page files are written in the order listed, which differs from the name order that
        // Finish must use.
        for (const auto& [name, bytes] : pages)
            writeBytes(pageFile(name), bytes);
        // Another plan's page file and a file with another suffix must survive Finish.
        writeBytes(pageFile("Other-q1.txt"), "[Question 1 of 16]\r\n[FIELD1.5]=Other\r\n");
        writeBytes(pageFile("Acme-notes.txt"), "notes\r\n");
    }

    // Written in an order unlike the listing's, one name in capitals.
    const std::vector<std::pair<std::string, std::string>> pages{
        {"Acme-q3a.txt", "[Question 3a of 16]\r\n[FIELD3a.1]=7\r\n"},
        {"Acme-q2.txt", "[Question 2 of 16]\r\n[FIELD2.1]=Caf\xE9\r\n[FIELD2.2]=\r\n"},
        {"Acme-q10.txt", "[Question 10 of 16]\r\nLoan\t=$5,000\r\nGrant\t=a=b\r\n"},
        {"ACME-Q12.TXT", "[Question 12 of 16]\r\nCash\t=-$1,200\r\n"},
        {"Acme-q1.txt", "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n"},
        {"Acme-q3.txt", "[Question 3 of 16]\r\n[FIELD3.1]=3\r\n"},
    };
    // The answers form those page files make: in name order, each followed by CR LF.
    const std::string joinedPages =
        "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n\r\n"
        "[Question 10 of 16]\r\nLoan\t=$5,000\r\nGrant\t=a=b\r\n\r\n"
        "[Question 12 of 16]\r\nCash\t=-$1,200\r\n\r\n"
        "[Question 2 of 16]\r\n[FIELD2.1]=Caf\xE9\r\n[FIELD2.2]=\r\n\r\n"
        "[Question 3 of 16]\r\n[FIELD3.1]=3\r\n\r\n"
        "[Question 3a of 16]\r\n[FIELD3a.1]=7\r\n\r\n";
    // Seed 1's saved bytes, which a Finish that fails must leave in the session file.
    std::string savedSession;
};

TEST_F(Finish, AnswersFormJoinsThePageFilesInNameOrderAndHandsItOn)
{
    CreateFile();

    // Name order ignoring case gives q1, q10, q12, q2, q3, q3a: "." sorts before digits and
    // letters, so "q1." comes before "q10" and "q3." before "q3a".
    EXPECT_EQ(readBytes(sessionPath()), joinedPages);
    // Only this plan's page files are gone, including the one named in capitals.
    EXPECT_EQ(namesIn(workFolder()), (std::set<std::string>{"Other-q1.txt", "Acme-notes.txt"}));
    EXPECT_EQ(namesIn(plans.path()), (std::set<std::string>{"Acme.QAW", "Acmeb"}));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(mainApplicationArguments(std::chrono::seconds(10)),
              (std::vector<std::string>{"-q", sessionPath()}));
}

// A failure before the answers form is complete loses nothing: the session file keeps its
// saved session, every page answer file stays, and the fatal error report takes over.
TEST_F(Finish, FailureBeforeTheAnswersFormIsInPlaceLosesNothing)
{
    const struct {
        const char* fault;
        std::function<void()> arrange;
        std::function<void()> finish;
    } cases[] = {
        {"the disk fills while the answers form is written", [] {},
         [] {
             // The limit stays in force only for this CreateFile.
             FileSizeLimit diskFull(100);
             CreateFile();
         }},
        {"a folder stands in place of the session file",
         [this] {
             // The saved session is moved aside and a folder takes the session file's name.
             std::filesystem::rename(sessionPath(), plans / "saved");
             std::filesystem::create_directory(sessionPath());
         },
         [] { CreateFile(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        c.arrange();
        // The entries of the plans folder before Finish, which the fault must leave unchanged.
        const auto sessionFolderBefore = namesIn(plans.path());
        reports.clear();

        c.finish();

        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].label, "CreateFile");
        EXPECT_EQ(namesIn(plans.path()), sessionFolderBefore);
        // Only the disk-full row still has a regular session file to compare.
        if (std::filesystem::is_regular_file(sessionPath())) {
            EXPECT_EQ(readBytes(sessionPath()), savedSession);
        }
        for (const auto& [name, bytes] : pages)
            EXPECT_EQ(readBytes(pageFile(name)), bytes) << name;
        // No program end and, further down, no hand-off: the fatal report stands in for both.
        EXPECT_EQ(programEnds, 0);
    }
    // 300 milliseconds of silence shows that the main application was never started.
    EXPECT_TRUE(mainApplicationArguments(std::chrono::milliseconds(300)).empty());
}

// Finish with a session file that may not be written: a message that names the file, nothing
// lost (the saved session and every page answer file stay), no fatal report, no hand-off, and
// the wizard stays where it was (on the Conclusion page) so that Finish can be chosen again.
TEST_F(Finish, ReadOnlySessionFileStopsFinishWithAMessageAndLosesNothing)
{
    ::chmod(sessionPath().c_str(), 0444);

    // Finish stops with a message instead of a fatal report, and the wizard stays on the
    // Conclusion page.
    CreateFile();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
    EXPECT_NE(messages[0].text.find("\"" + sessionPath() + "\""), std::string::npos) << messages[0].text;
    EXPECT_NE(messages[0].text.find("read-only"), std::string::npos) << messages[0].text;
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(readBytes(sessionPath()), savedSession);
    for (const auto& [name, bytes] : pages)
        EXPECT_EQ(readBytes(pageFile(name)), bytes) << name;
    EXPECT_TRUE(mainApplicationArguments(std::chrono::milliseconds(300)).empty());

    ::chmod(sessionPath().c_str(), 0644);
    // With the file writable again, a second Finish succeeds in full.
    messages.clear();
    CreateFile();
    EXPECT_TRUE(messages.empty());
    // The first 20 bytes are the heading "[Question 1 of 16]" and its CR LF.
    EXPECT_EQ(readBytes(sessionPath()).substr(0, 20), "[Question 1 of 16]\r\n");
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(mainApplicationArguments(std::chrono::seconds(10)), (std::vector<std::string>{"-q", sessionPath()}));
}

// Entries of the work folder that bear a page answer file's name but are no regular file (a
// pipe nothing writes to, links to devices that never end or hold nothing, a folder) are none
// of the session's files: Finish joins the real page files without them and leaves them be.
TEST_F(Finish, EntriesThatAreNoRegularFilesAreLeftOutAndLeftAlone)
{
    // Reading a pipe that nothing writes to could block, and /dev/zero never ends; Finish must
    // skip these as well as /dev/null and the folder.
    const PipeWithoutWriter pipe(pageFile("Acme-q5.txt"));
    std::filesystem::create_symlink("/dev/zero", pageFile("Acme-q6.txt"));
    std::filesystem::create_symlink("/dev/null", pageFile("Acme-q7.txt"));
    std::filesystem::create_directory(pageFile("Acme-q8.txt"));

    CreateFile();

    EXPECT_EQ(readBytes(sessionPath()), joinedPages);
    // The skipped entries are left in place, while the real page files are deleted.
    EXPECT_EQ(namesIn(workFolder()), (std::set<std::string>{"Other-q1.txt", "Acme-notes.txt", "Acme-q5.txt",
                                                             "Acme-q6.txt", "Acme-q7.txt", "Acme-q8.txt"}));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(Finish, MainApplicationThatCannotStartIsAFailureOfFinish)
{
    // Without the main application's program file, starting it fails with error 53.
    std::filesystem::remove(program / "QUORVAPP.EXE");

    CreateFile();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].label, "CreateFile");
    EXPECT_EQ(reports[0].number, 53);
    // The answers form is already in place and the page files are gone: the start comes after both
    // steps.
    EXPECT_EQ(readBytes(sessionPath()).substr(0, 20), "[Question 1 of 16]\r\n");
    EXPECT_EQ(namesIn(workFolder()), (std::set<std::string>{"Other-q1.txt", "Acme-notes.txt"}));
    EXPECT_EQ(programEnds, 0);
}

TEST_F(Finish, PageFileThatCannotBeDeletedDoesNotStopTheHandOff)
{
    // The undeletable page file is still joined into the answers form.
    ImmutableFile stuck(pageFile("Acme-q2.txt"));
    if (!stuck.ok())
        GTEST_SKIP() << "this file system cannot make a file undeletable";

    CreateFile();

    EXPECT_NE(readBytes(sessionPath()).find("[FIELD2.1]=Caf\xE9"), std::string::npos);
    // That file stays behind, yet Finish reports nothing and hands off.
    EXPECT_EQ(namesIn(workFolder()), (std::set<std::string>{"Acme-q2.txt", "Other-q1.txt", "Acme-notes.txt"}));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(mainApplicationArguments(std::chrono::seconds(10)),
              (std::vector<std::string>{"-q", sessionPath()}));
}

} // namespace
