// Question 1: choosing the session with Browse, the options and their question on a started
// session, the year box, Next's checks, the answer file, the example view and the failures.
#include "core/instruction_text.h"
#include "core/saved_session_form.h"
#include "core/session_files.h"
#include "core/text_file.h"
#include "pages/question1_year.h"
#include "tests/core/file_fixtures.h"
#include "tests/support/scripted_dialogs.h"
#include "user_message_texts.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QTest>

#include <optional>
#include <tuple>

using core::PageId;
using platform::MessageAnswer;
using platform::MessageIcon;
namespace fs = std::filesystem;

namespace {


constexpr int kRetail = 3;
constexpr int kCustom = 4;
constexpr int kExisting = 0;
constexpr int kNew = 1;

QString thisYear()
{
    return QString::number(pages::currentYear());
}

// A session state as a new session starts it.
core::SessionState newSessionState()
{
    core::SessionState s;
    core::InitGlobals(s);
    return s;
}

// The lines of a saved session of a new session with one line replaced (index from 0).
std::vector<std::string> savedSessionWith(std::size_t index, const std::string& line)
{
    std::vector<std::string> lines = core::savedSessionLines(newSessionState());
    lines.at(index) = line;
    return lines;
}

// An answers form as Finish writes one, of at least `minimumLines` lines: page blocks of a
// caption line, answers and an empty line.
std::string answersFormOf(std::size_t minimumLines)
{
    std::string form;
    std::size_t lines = 0;
    for (int page = 1; lines < minimumLines; page = page % 30 + 1, lines += 6)
        form += "[Question " + std::to_string(page) + " of 16]\r\n[FIELD1.1]=Retail\r\nLoan\t=$5,000\r\n"
                "Grant\t=$0\r\nCash\t=$1,200\r\n\r\n";
    return form;
}

class Question1 : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        open(PageId::Question1);
        ASSERT_EQ(pageOnScreen(), PageId::Question1);
    }

    void browse(const platform::FileChoice& choice, ScriptedDialogs& dialogs)
    {
        dialogs.expectFileOpen(choice);
        press("cmdBrowse");
    }

    // A new session Acme.QAW with a business name, Question 1 closed once (Next, then Back on
    // Question 2): its answer file exists, so the session has started.
    void startSession()
    {
        ScriptedDialogs dialogs;
        browse(newSessionChoice("Acme.QAW"), dialogs);
        control("txtBusinessName")->setText(QStringLiteral("Acme Bakery"));
        press("cmdNext");
        ASSERT_EQ(pageOnScreen(), PageId::Question2);
        press("cmdBack");
        ASSERT_EQ(pageOnScreen(), PageId::Question1);
        ASSERT_TRUE(core::sessionStarted());
    }

    void reopen()
    {
        frame.closePage(page());
        open(PageId::Question1);
    }

    void select(const char* group, int index) { control(group, index)->setValue(true); }

    fs::path workFolder() const { return plans() / "Acmeb"; }
    fs::path q1File() const { return workFolder() / "Acme-q1.txt"; }
};

TEST_F(Question1, FirstLoadStartsAFreshSessionStateAndShowsThisYear)
{
    const core::SessionState& s = core::state();
    EXPECT_EQ(s.gintYearProjection, 5);
    EXPECT_EQ(s.gintNbProduct, 10);
    EXPECT_EQ(s.gsTotalCost, "$0");
    EXPECT_EQ(text("txtCurrentYear"), thisYear());
    EXPECT_EQ(selectedOption("optType"), kCustom);
    EXPECT_EQ(selectedOption("optNewBusiness"), kExisting);
    EXPECT_FALSE(control("cmdBack")->enabled());
    EXPECT_EQ(text("txtInstructions"), QString::fromStdString(core::gsInstruction("e-eiq1.txt")));
    EXPECT_EQ(s.gfrmNext, PageId::Question2);
    EXPECT_EQ(s.gintCurrentQuestion, 1);
}

TEST_F(Question1, BrowseOffersSessionFilesInMyPlansAndANewNameStartsASession)
{
    ScriptedDialogs dialogs;
    core::state().gintNbProduct = 3;
    dialogs.expectFileOpen(std::nullopt);
    press("cmdBrowse");
    ASSERT_EQ(dialogs.fileOpenRequests().size(), 1u);
    const platform::FileOpenRequest& request = dialogs.fileOpenRequests()[0];
    EXPECT_EQ(request.filter, QStringLiteral("Q&A Wizard Files (*.QAW)|*.QAW"));
    EXPECT_EQ(request.initialFolder, QString::fromStdString(plans().string()) + QLatin1Char('/'));
    EXPECT_TRUE(request.hideReadOnly);
    EXPECT_TRUE(core::state().gsSessionFile.empty()) << "a cancelled dialog chooses nothing";

    browse(newSessionChoice("Acme.QAW"), dialogs);
    const core::SessionState& s = core::state();
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW")));
    EXPECT_EQ(s.gsFileTitle, "Acme.QAW");
    EXPECT_EQ(s.gsPlanName, "Acme");
    EXPECT_EQ(s.gsWorkFolder, workFolder().string() + "/");
    EXPECT_EQ(s.gintNbProduct, 10) << "a new session starts from the defaults";
    EXPECT_TRUE(fs::is_directory(workFolder()));
    EXPECT_FALSE(fs::exists(sessionPath("Acme.QAW"))) << "nothing is written before the page closes";
    EXPECT_FALSE(core::sessionStarted());
}

// An installed program folder has no My Plans of the user's: Browse offers My Plans in the
// documents folder the desktop names (XDG_DOCUMENTS_DIR in user-dirs.dirs), made on first use,
// and a new session's work folder goes there.
TEST_F(Question1, WithoutMyPlansInTheProgramFolderBrowseOffersTheDocumentsFolder)
{
    testfiles::TempFolder home;
    fs::create_directories(home / "config");
    fs::create_directories(home / "Papers");
    testfiles::writeBytes(home / "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + (home / "Papers") + "\"\n");
    // The test's configuration folder only while it runs, whatever way it ends.
    struct ConfigHomeRestored {
        bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        QByteArray value = qgetenv("XDG_CONFIG_HOME");
        ~ConfigHomeRestored() { wasSet ? qputenv("XDG_CONFIG_HOME", value) : qunsetenv("XDG_CONFIG_HOME"); }
    } restored;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home / "config"));
    fs::remove_all(plans());
    const std::string documentPlans = home / "Papers/My Plans";

    ScriptedDialogs dialogs;
    dialogs.expectFileOpen(std::nullopt);
    press("cmdBrowse");
    ASSERT_EQ(dialogs.fileOpenRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileOpenRequests()[0].initialFolder, QString::fromStdString(documentPlans + "/"));
    EXPECT_TRUE(fs::is_directory(documentPlans));

    const std::string session = documentPlans + "/Acme.QAW";
    browse({QStringLiteral("Acme.QAW"), QString::fromStdString(session)}, dialogs);
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(session));
    EXPECT_TRUE(fs::is_directory(documentPlans + "/Acmeb"));
    EXPECT_FALSE(fs::exists(plans())) << "nothing is made in the program folder";
}

// A name typed without an extension is no session file: nothing changes, nothing is said, and
// the page does not later look for answers of a session that was never chosen.
TEST_F(Question1, NameWithoutAnExtensionIsRefusedWithoutAMessage)
{
    {
        ScriptedDialogs dialogs;
        browse(newSessionChoice("Acme"), dialogs);
        EXPECT_TRUE(dialogs.messages().empty());
    }
    EXPECT_TRUE(core::state().gsFileTitle.empty());
    EXPECT_TRUE(text("txtFilePath").isEmpty());
    EXPECT_FALSE(fs::exists(plans() / "b"));
    ScriptedDialogs dialogs;   // no message on the next load
    reopen();
    EXPECT_EQ(pageOnScreen(), PageId::Question1);
}

TEST_F(Question1, NextWithoutASessionAsksForOneAndDoesNotMoveOn)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Select ''Browse'' to start a new Q and A session, or open a previously saved session."))
        .expectFileOpen(newSessionChoice("Acme.QAW"));
    control("txtBusinessName")->setText(QStringLiteral("Acme Bakery"));
    press("cmdNext");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(pageOnScreen(), PageId::Question1);
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW")));
}

TEST_F(Question1, NextWithoutABusinessNameAsksForItAndPutsTheFocusThere)
{
    ScriptedDialogs dialogs;
    browse(newSessionChoice("Acme.QAW"), dialogs);
    select("optNewBusiness", kNew);
    dialogs.expectMessage(QStringLiteral("What is the name of this business?"));
    press("cmdNext");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(pageOnScreen(), PageId::Question1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return control("txtBusinessName")->hasFocus(); }));
}

// Question 2 opens before Question 1 closes; it already has the wording of the options on
// screen, and Question 1 then writes its six lines.
TEST_F(Question1, NextOpensQuestion2AndThenWritesTheSixLines)
{
    ScriptedDialogs dialogs;
    select("optType", kRetail);
    select("optNewBusiness", kNew);
    browse(newSessionChoice("Acme.QAW"), dialogs);
    control("txtBusinessName")->setText(QStringLiteral("Acme = Bakery"));
    control("txtCurrentYear")->setText(QStringLiteral("2025"));
    press("cmdNext");

    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_EQ(text("txtInstructions"), QString::fromStdString(core::gsInstruction("e-niq2.txt")));
    EXPECT_EQ(readBytes(q1File()), crlf({"[Question 1 of 16]", "[FIELD1.1]=Retail", "[FIELD1.2]=New Business",
                                         "[FIELD1.4]=" + sessionPath("Acme.QAW"), "[FIELD1.5]=Acme = Bakery",
                                         "[FIELD1.6]=2025"}));
    const core::SessionState& s = core::state();
    EXPECT_EQ(s.gbNewBusiness, core::kTrue);
    EXPECT_EQ(s.gbCustomType, core::kFalse);
    EXPECT_EQ(s.gintCurrentYear, 2025);
    EXPECT_EQ(s.gabQuestionComplete[1], core::kTrue) << "Auto check is on";
}

TEST(Question1Year, EntriesBecomeFourDigitYears)
{
    const struct {
        const char* entry;
        const char* year;
    } cases[] = {
        {"1998", "1998"}, {"98", "1998"}, {"5", "2005"},   {"05", "2005"}, {"0", "2000"},   {"29", "2029"},
        {"30", "1930"},   {"99", "1999"}, {"0098", "1998"}, {"2040", "2040"}, {" 98 ", "1998"}, {"999", "0999"},
        {"", "2031"},     {"abc", "2031"}, {"19a8", "2031"}, {"-5", "2031"}, {"+5", "2031"},  {"5.5", "2031"},
        {"1e3", "2031"},  {"$98", "2031"}, {"1,99", "2031"}, {"12345", "2031"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pages::yearOfEntry(c.entry, 2031), c.year) << "\"" << c.entry << "\"";
}

TEST_F(Question1, YearBoxTakesItsYearWhenLeftAndWhenThePageSavesWithTheFocusInIt)
{
    ScriptedDialogs dialogs;
    browse(newSessionChoice("Acme.QAW"), dialogs);
    control("txtBusinessName")->setText(QStringLiteral("Acme Bakery"));
    platform::Control* year = control("txtCurrentYear");
    year->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([year] { return year->hasFocus(); }));
    QTest::keyClicks(year->widget(), QStringLiteral("98"));
    EXPECT_EQ(year->text(), QStringLiteral("98")) << "the whole text was selected when the box took the focus";
    QTest::keyClick(year->widget(), Qt::Key_Tab);
    EXPECT_EQ(year->text(), QStringLiteral("1998"));

    year->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([year] { return year->hasFocus(); }));
    QTest::keyClicks(year->widget(), QStringLiteral("5"));
    menu("mnuViewList");   // the page closes with the focus still in the year box
    EXPECT_NE(readBytes(q1File()).find("[FIELD1.6]=2005\r\n"), std::string::npos);
    EXPECT_EQ(core::state().gintCurrentYear, 2005);
}

struct OptionCase {
    const char* name;
    int startType;          // type of the started session (Custom or Retail)
    const char* group;      // the option clicked
    int index;
    std::optional<MessageAnswer> answer;   // nothing: no question may be asked
    int selectedAfter;
    bool reset;
};

class Question1Options : public Question1, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Question1Options, AskOnlyWhenAStartedSessionChangesItsTypeOrWording)
{
    const OptionCase& c = GetParam();
    if (c.startType != kCustom) {
        select("optType", c.startType);
    }
    startSession();
    const std::string q1Before = readBytes(q1File());
    ASSERT_TRUE(fs::exists(pageFile(PageId::Question2)));
    core::state().gintNbProduct = 3;
    control("txtBusinessName")->setText(QStringLiteral("Edited since the last save"));
    {
        ScriptedDialogs dialogs;
        if (c.answer)
            dialogs.expectMessage(message_text::kOverwriteSession, *c.answer);
        select(c.group, c.index);
        if (c.answer) {
            ASSERT_EQ(dialogs.messages().size(), 1u) << "asked once";
            EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
            EXPECT_EQ(dialogs.messages()[0].buttons, platform::MessageButtons::YesNo);
        }
    }
    EXPECT_EQ(selectedOption(c.group), c.selectedAfter);
    const core::SessionState& s = core::state();
    EXPECT_EQ(s.gbCustomType, core::toBoolean(selectedOption("optType") == kCustom));
    EXPECT_EQ(s.gbNewBusiness, core::toBoolean(selectedOption("optNewBusiness") == kNew));
    EXPECT_EQ(text("Label7"), selectedOption("optNewBusiness") == kNew
                                  ? QStringLiteral("What will be the first year of this business? ")
                                  : QStringLiteral("What is the current year of this business?"));
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Edited since the last save"));
    if (c.reset) {
        EXPECT_EQ(readBytes(sessionPath("Acme.QAW")), "\r\n");
        EXPECT_FALSE(fs::exists(q1File()));
        EXPECT_FALSE(fs::exists(pageFile(PageId::Question2)));
        EXPECT_EQ(s.gintNbProduct, 10);
    } else {
        EXPECT_EQ(readBytes(q1File()), q1Before);
        EXPECT_TRUE(fs::exists(pageFile(PageId::Question2)));
        EXPECT_FALSE(fs::exists(sessionPath("Acme.QAW")));
        EXPECT_EQ(s.gintNbProduct, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Question1, Question1Options,
    ::testing::Values(
        OptionCase{"CustomOffYesResets", kCustom, "optType", kRetail, MessageAnswer::Yes, kRetail, true},
        OptionCase{"CustomOffNoPutsCustomBack", kCustom, "optType", kRetail, MessageAnswer::No, kCustom, false},
        OptionCase{"CustomOnNoPutsTheTypeBack", kRetail, "optType", kCustom, MessageAnswer::No, kRetail, false},
        OptionCase{"BetweenTwoOtherTypesNeverAsks", kRetail, "optType", 0, std::nullopt, 0, false},
        OptionCase{"NewBusinessYesResets", kCustom, "optNewBusiness", kNew, MessageAnswer::Yes, kNew, true},
        OptionCase{"NewBusinessNoPutsExistingBack", kCustom, "optNewBusiness", kNew, MessageAnswer::No, kExisting,
                   false}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(Question1, ArrowKeysChooseTheBusinessTypeAndTheWording)
{
    ScriptedDialogs dialogs;
    browse(newSessionChoice("Acme.QAW"), dialogs);
    control("optType", kCustom)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(selectedOption("optType"), kRetail);
    EXPECT_EQ(QApplication::focusWidget(), control("optType", kRetail)->widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(selectedOption("optType"), kCustom);

    control("optNewBusiness", kExisting)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(selectedOption("optNewBusiness"), kNew);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(selectedOption("optNewBusiness"), kExisting);
}

TEST_F(Question1, OptionsNeverAskBeforeQuestion1HasClosedWithTheSession)
{
    ScriptedDialogs dialogs;   // no question may be asked
    browse(newSessionChoice("Acme.QAW"), dialogs);
    select("optType", kRetail);
    select("optNewBusiness", kNew);
    EXPECT_EQ(core::state().gbCustomType, core::kFalse);
    EXPECT_EQ(core::state().gbNewBusiness, core::kTrue);
    EXPECT_EQ(text("txtInstructions"), QString::fromStdString(core::gsInstruction("e-niq1.txt")));
}

// A session kept for later: Browse reads its saved-session form and fills the page from its
// answer file, without asking; from then on a change of type asks at once.
TEST_F(Question1, SavedSessionComesBackWithItsAnswers)
{
    fs::create_directories(workFolder());
    writeBytes(q1File(), crlf({"[Question 1 of 16]", "[FIELD1.1]=Retail", "[FIELD1.2]=New Business",
                               "[FIELD1.4]=/elsewhere/Acme.QAW", "[FIELD1.5]=Acme Bakery", "[FIELD1.6]=2024"}));
    core::SessionState saved = newSessionState();
    saved.gintNbProduct = 4;
    saved.gintStartMonth = 3;
    saved.gabQuestionComplete[1] = core::kTrue;
    saved.gsTotalCost = "$12,500";
    writeBytes(sessionPath("Acme.QAW"), crlf(core::savedSessionLines(saved)));

    ScriptedDialogs dialogs;   // opening a saved session asks nothing
    browse(newSessionChoice("Acme.QAW"), dialogs);
    EXPECT_EQ(selectedOption("optType"), kRetail);
    EXPECT_EQ(selectedOption("optNewBusiness"), kNew);
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Acme Bakery"));
    EXPECT_EQ(text("txtCurrentYear"), QStringLiteral("2024"));
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW"))) << "where the file is now";
    const core::SessionState& s = core::state();
    EXPECT_EQ(s.gintNbProduct, 4);
    EXPECT_EQ(s.gintStartMonth, 3);
    EXPECT_EQ(s.gsTotalCost, "$12,500");
    EXPECT_EQ(s.gbNewBusiness, core::kTrue);
    EXPECT_EQ(s.gbCustomType, core::kFalse);

    dialogs.expectMessage(message_text::kOverwriteSession, MessageAnswer::No);
    select("optType", kCustom);
    EXPECT_EQ(selectedOption("optType"), kRetail);
}

TEST_F(Question1, SavedSessionWithoutItsQuestion1AnswersIsTakenWithAMessage)
{
    core::SessionState saved = newSessionState();
    saved.gintNbProduct = 6;
    writeBytes(sessionPath("Acme.QAW"), crlf(core::savedSessionLines(saved)));
    ScriptedDialogs dialogs;
    dialogs.expectFileOpen(newSessionChoice("Acme.QAW")).expectMessage(message_text::kMissingFiles);
    press("cmdBrowse");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(core::state().gsSessionFile, sessionPath("Acme.QAW"));
    EXPECT_EQ(core::state().gintNbProduct, 6);
    EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW")));
}

// Files that are no saved session are reported; the session chosen before goes on, with every
// figure it had, and the file chosen is never written over.
TEST_F(Question1, FilesThatAreNoSavedSessionAreReportedAndTheSessionGoesOn)
{
    startSession();
    core::state().gintNbProduct = 3;
    core::state().gabQuestionComplete[5] = core::kTrue;
    const core::SessionState before = core::state();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a finished session (answers form)",
         crlf({"[Question 1 of 16]", "[FIELD1.1]=Retail", "[FIELD1.5]=Other", "", "[Question 2 of 16]",
               "[FIELD2.1]=May 2", ""})},
        {"a reset session", "\r\n"},
        {"an empty file", ""},
        {"another program's file", std::string("%PDF-1.4\n\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\n")},
        {"a saved session with a figure that is no number", crlf(savedSessionWith(187, "gintNbProduct=many"))},
        // A finished plan is always longer than a saved session: no line carries its key.
        {"a finished session of 210 lines", answersFormOf(210)},
        {"a finished session of 1200 lines", answersFormOf(1200)},
        {"a saved session whose first line is not its first key", crlf(savedSessionWith(0, "[Question 1 of 16]"))},
        // Plan dimensions beyond what Questions 3 and 3a can set.
        {"a saved session of 32767 years", crlf(savedSessionWith(186, "gintYearProjection=32767"))},
        {"a saved session of 11 products", crlf(savedSessionWith(187, "gintNbProduct=11"))},
        {"a saved session of 7 advertising media", crlf(savedSessionWith(188, "gintDifAdvertising=7"))},
        {"a saved session of no segment", crlf(savedSessionWith(189, "gintNbSegment=0"))},
        {"a saved session of -1 target markets", crlf(savedSessionWith(190, "gintNbDifMarket=-1"))},
        {"a saved session starting in month 13", crlf(savedSessionWith(191, "gintStartMonth=13"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(sessionPath("Other.QAW"), c.bytes);
        {
            ScriptedDialogs dialogs;
            dialogs.expectFileOpen(newSessionChoice("Other.QAW")).expectMessage(message_text::kCorruptFile);
            press("cmdBrowse");
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        }
        const core::SessionState& s = core::state();
        EXPECT_EQ(s.gsSessionFile, sessionPath("Acme.QAW"));
        EXPECT_EQ(s.gsWorkFolder, workFolder().string() + "/");
        EXPECT_EQ(s.gintNbProduct, 3);
        EXPECT_EQ(s.gabQuestionComplete[5], core::kTrue);
        EXPECT_EQ(s.gsFileTitle, "Acme.QAW");
        EXPECT_EQ(s.gsPlanName, "Acme");
        EXPECT_EQ(core::savedSessionLines(s), core::savedSessionLines(before)) << "every value as it was";
        EXPECT_EQ(readBytes(sessionPath("Other.QAW")), c.bytes);
        EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW")));
        EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Acme Bakery"));
        EXPECT_FALSE(fs::exists(plans() / "Otherb")) << "no work folder is left for it";
    }
    const std::string other = readBytes(sessionPath("Other.QAW"));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
    menu("mnuFileMainMenu");
    EXPECT_EQ(readBytes(sessionPath("Other.QAW")), other);
    EXPECT_EQ(readBytes(sessionPath("Acme.QAW")), crlf(core::savedSessionLines(core::state())));
}

// Files that never end (a pipe nothing writes to, a link to a device) or that end far beyond
// any saved session are refused at once, naming the file: the wizard neither waits nor fills
// its memory, and the session chosen before goes on.
TEST_F(Question1, FilesThatNeverEndAreRefusedAtOnceAndTheSessionGoesOn)
{
    startSession();
    const core::SessionState before = core::state();
    const testfiles::PipeWithoutWriter pipe(sessionPath("Pipe.QAW"));
    fs::create_symlink("/dev/zero", sessionPath("Zero.QAW"));
    writeBytes(sessionPath("Huge.QAW"), "Question1=True\r\n" + std::string(core::kLargestReadableFile, '\n'));
    for (const char* title : {"Pipe.QAW", "Zero.QAW", "Huge.QAW"}) {
        SCOPED_TRACE(title);
        {
            ScriptedDialogs dialogs;
            dialogs.expectFileOpen(newSessionChoice(title)).expectMessage(message_text::kCorruptFile);
            press("cmdBrowse");
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_TRUE(dialogs.messages()[0].text.contains(QString::fromStdString(sessionPath(title))))
                << dialogs.messages()[0].text.toStdString();
        }
        EXPECT_EQ(core::state().gsSessionFile, sessionPath("Acme.QAW"));
        EXPECT_EQ(core::savedSessionLines(core::state()), core::savedSessionLines(before));
        EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Acme Bakery"));
    }
    EXPECT_FALSE(pipe.readerWaited());
}

// Names the session could not keep are refused at Browse, before anything is made, and the
// session chosen before goes on: a name whose page answer files would pass the length a file
// name may have (which used to end the wizard at Next, losing Question 1's answers), and a link
// that leads to no file (keeping the session for later would create the file it points to).
TEST_F(Question1, NamesTheSessionCannotKeepAreRefusedAtBrowse)
{
    startSession();
    const testfiles::TempFolder elsewhere;
    fs::create_symlink(elsewhere / "Gone.QAW", sessionPath("Dangling.QAW"));
    const std::string longTitle = std::string(250, 'p') + ".QAW";
    const struct {
        std::string title;
        QString message;
    } cases[] = {
        {longTitle, QStringLiteral("is too long for the files this plan keeps")},
        {"Dangling.QAW", QString::fromStdString("\"" + sessionPath("Dangling.QAW") + "\" is a link to \"" + (elsewhere / "Gone.QAW")
                                                 + "\", which does not exist.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        {
            ScriptedDialogs dialogs;
            dialogs.expectFileOpen(newSessionChoice(c.title)).expectMessage(c.message);
            press("cmdBrowse");
            EXPECT_EQ(dialogs.messages().size(), 1u);
            if (!dialogs.messages().empty()) {
                EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
            }
        }
        EXPECT_EQ(core::state().gsSessionFile, sessionPath("Acme.QAW"));
        EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW")));
    }
    EXPECT_FALSE(fs::exists(plans() / (std::string(250, 'p') + "b")));
    EXPECT_FALSE(fs::exists(plans() / "Danglingb"));

    ScriptedDialogs dialogs;
    dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
    menu("mnuFileMainMenu");
    EXPECT_FALSE(fs::exists(elsewhere / "Gone.QAW"));
    EXPECT_EQ(readBytes(sessionPath("Acme.QAW")), crlf(core::savedSessionLines(core::state())));
}

// Twin.QAW and a new Twin.v2.QAW would share the work folder Twinb/. While Twin.QAW exists, the
// new name is refused with a message naming both; the user types a name that differs before
// the first dot, and Twin's answers stay as they were.
TEST_F(Question1, NewNameWhoseWorkFolderHoldsAnotherSessionIsRefused)
{
    const std::string twinAnswers = crlf({"[Question 1 of 16]", "[FIELD1.1]=Retail", "[FIELD1.2]=Existing Business",
                                          "[FIELD1.4]=" + sessionPath("Twin.QAW"), "[FIELD1.5]=Twin One", "[FIELD1.6]=2024"});
    fs::create_directories(plans() / "Twinb");
    writeBytes(plans() / "Twinb" / "Twin-q1.txt", twinAnswers);
    writeBytes(sessionPath("Twin.QAW"), crlf(core::savedSessionLines(newSessionState())));
    {
        ScriptedDialogs dialogs;
        dialogs.expectFileOpen(newSessionChoice("Twin.v2.QAW"))
            .expectMessage(QString::fromStdString("The plan \"" + sessionPath("Twin.v2.QAW") + "\" would keep its answers in the folder \""
                                                  + (plans() / "Twinb/").string() + "\", where the plan \"" + sessionPath("Twin.QAW")
                                                  + "\" keeps its own"));
        press("cmdBrowse");
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("differs from \"Twin\"")));
    }
    EXPECT_EQ(core::state().gsSessionFile, "");
    EXPECT_EQ(text("txtFilePath"), QString());

    ScriptedDialogs dialogs;
    browse(newSessionChoice("Twin2.QAW"), dialogs);
    ASSERT_EQ(core::state().gsSessionFile, sessionPath("Twin2.QAW"));
    control("txtBusinessName")->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Twin Two"));
    // A brand-new session: switching to New Business has nothing to overwrite and asks nothing.
    control("optNewBusiness", kExisting)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(selectedOption("optNewBusiness"), kNew);
    EXPECT_TRUE(dialogs.messages().empty());
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_EQ(readBytes(plans() / "Twinb" / "Twin-q1.txt"), twinAnswers);
    EXPECT_NE(readBytes(plans() / "Twin2b" / "Twin2-q1.txt").find("[FIELD1.5]=Twin Two\r\n"), std::string::npos);
}

// Answers whose session file was deleted outside the wizard are taken over by a new name that
// shares their work folder, as before.
TEST_F(Question1, AnswersWhoseSessionFileIsGoneAreTakenOver)
{
    fs::create_directories(plans() / "Twinb");
    writeBytes(plans() / "Twinb" / "Twin-q1.txt",
               crlf({"[Question 1 of 16]", "[FIELD1.1]=Retail", "[FIELD1.4]=" + sessionPath("Twin.QAW"), "[FIELD1.5]=Twin One"}));
    ScriptedDialogs dialogs;
    browse(newSessionChoice("Twin.v2.QAW"), dialogs);
    EXPECT_EQ(core::state().gsSessionFile, sessionPath("Twin.v2.QAW"));
    EXPECT_TRUE(core::sessionStarted());
}

TEST_F(Question1, FolderThatCannotBeWrittenIsRefusedWithAMessage)
{
    // A file where the session's work folder goes.
    writeBytes(plans() / "Acmeb", "not a folder");
    // A folder that takes no new files, even for an administrator.
    fs::create_directories(plans() / "Locked");
    testfiles::ImmutableFile locked((plans() / "Locked").string());

    struct Case {
        const char* what;
        platform::FileChoice choice;
        fs::path folder;
    };
    std::vector<Case> cases{{"a file stands where the work folder goes", newSessionChoice("Acme.QAW"), plans() / "Acmeb"}};
    if (locked.ok())
        cases.push_back({"a folder that takes no new files",
                         {QStringLiteral("Acme.QAW"), QString::fromStdString((plans() / "Locked" / "Acme.QAW").string())},
                         plans() / "Locked"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        dialogs.expectFileOpen(c.choice).expectMessage(
            QStringLiteral("The plan cannot be kept in \"%1\": ").arg(QString::fromStdString(c.folder.string())));
        press("cmdBrowse");
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(core::state().gsSessionFile.empty());
        EXPECT_TRUE(text("txtFilePath").isEmpty());
    }
    if (!locked.ok())
        GTEST_SKIP() << "this file system cannot make a folder immutable";
}

// A session file that may not be written is not taken: a message naming it (or the folder),
// and the session chosen before goes on. Read-only is decided by the permission bits too, so
// this holds when the tests run as root.
TEST_F(Question1, ReadOnlySessionFileOrFolderIsRefusedAndTheSessionGoesOn)
{
    startSession();
    core::state().gintNbProduct = 3;
    const core::SessionState before = core::state();
    const std::string saved = crlf(core::savedSessionLines(newSessionState()));
    // A saved session that has become read-only.
    writeBytes(sessionPath("Other.QAW"), saved);
    fs::permissions(sessionPath("Other.QAW"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A link to it.
    fs::create_symlink(sessionPath("Other.QAW"), sessionPath("Linked.QAW"));
    // A folder that takes no new files (no write bit).
    fs::create_directories(plans() / "Shelf");
    fs::permissions(plans() / "Shelf", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                           | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const struct {
        const char* what;
        platform::FileChoice choice;
        std::string named;
    } cases[] = {
        {"a read-only saved session", newSessionChoice("Other.QAW"),
         "the file \"" + sessionPath("Other.QAW") + "\" is read-only"},
        {"a link to a read-only saved session", newSessionChoice("Linked.QAW"),
         "the file \"" + sessionPath("Other.QAW") + "\" is read-only"},
        {"a new name in a read-only folder",
         {QStringLiteral("New.QAW"), QString::fromStdString((plans() / "Shelf" / "New.QAW").string())},
         "\"" + (plans() / "Shelf").string() + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ScriptedDialogs dialogs;
            dialogs.expectFileOpen(c.choice).expectMessage(QString::fromStdString(c.named));
            press("cmdBrowse");
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        }
        const core::SessionState& s = core::state();
        EXPECT_EQ(s.gsSessionFile, sessionPath("Acme.QAW"));
        EXPECT_EQ(s.gsFileTitle, "Acme.QAW");
        EXPECT_EQ(core::savedSessionLines(s), core::savedSessionLines(before));
        EXPECT_EQ(text("txtFilePath"), QString::fromStdString(sessionPath("Acme.QAW")));
        EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Acme Bakery"));
    }
    EXPECT_FALSE(fs::exists(plans() / "Otherb"));
    EXPECT_FALSE(fs::exists(plans() / "Linkedb"));
    EXPECT_TRUE(fs::is_empty(plans() / "Shelf"));

    ScriptedDialogs dialogs;
    dialogs.expectMessage(message_text::kKeepForLater, MessageAnswer::Yes);
    menu("mnuFileMainMenu");
    EXPECT_EQ(readBytes(sessionPath("Other.QAW")), saved);
    EXPECT_TRUE(fs::is_symlink(sessionPath("Linked.QAW")));
    EXPECT_EQ(readBytes(sessionPath("Acme.QAW")), crlf(core::savedSessionLines(core::state())));
    fs::permissions(plans() / "Shelf", fs::perms::owner_all);
}

// The reset that a change of type asks for, with a session file that has become read-only:
// the message names the file, the option goes back, and nothing is lost (the session file, the
// page answer files and the session state stay).
TEST_F(Question1, ResetWithAReadOnlySessionFileChangesNothingAndSaysWhy)
{
    startSession();
    core::state().gintNbProduct = 3;
    core::WriteSavedSession();
    const std::string saved = readBytes(sessionPath("Acme.QAW"));
    const std::string q1Saved = readBytes(q1File());
    fs::permissions(sessionPath("Acme.QAW"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const core::SessionState before = core::state();

    for (const auto& [group, index, restored] :
         {std::tuple{"optType", kRetail, kCustom}, std::tuple{"optNewBusiness", kNew, kExisting}}) {
        SCOPED_TRACE(group);
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(message_text::kOverwriteSession, MessageAnswer::Yes)
                .expectMessage(QStringLiteral("the file \"%1\" is read-only").arg(QString::fromStdString(sessionPath("Acme.QAW"))));
            select(group, index);
            ASSERT_EQ(dialogs.messages().size(), 2u);
            EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Critical);
        }
        EXPECT_EQ(selectedOption(group), restored);
        EXPECT_EQ(readBytes(sessionPath("Acme.QAW")), saved);
        EXPECT_EQ(readBytes(q1File()), q1Saved);
        EXPECT_TRUE(fs::exists(pageFile(PageId::Question2)));
        EXPECT_EQ(core::savedSessionLines(core::state()), core::savedSessionLines(before));
        EXPECT_EQ(core::state().gbCustomType, core::kTrue);
        EXPECT_EQ(core::state().gbNewBusiness, core::kFalse);
        EXPECT_EQ(pageOnScreen(), PageId::Question1);
        EXPECT_TRUE(folder.fatalReports().isEmpty());
    }
}

TEST_F(Question1, MissingAnswerFileOnALaterLoadIsReportedAndThePageOpens)
{
    startSession();
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    fs::remove(q1File());
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("The saved answers to Question 1 of this plan could not be found"));
    press("cmdBack");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Error"));
    ASSERT_EQ(pageOnScreen(), PageId::Question1);
    EXPECT_TRUE(text("txtBusinessName").isEmpty());
    EXPECT_EQ(text("txtCurrentYear"), thisYear());
}

// The example shows the example file of the wording; its options are not the user's, so the
// session keeps the user's type and wording; leaving it (also by Next) brings the answers back.
TEST_F(Question1, ExampleViewShowsTheExampleAndBringsTheAnswersBack)
{
    select("optNewBusiness", kNew);
    startSession();
    control("txtBusinessName")->setText(QStringLiteral("Typed before the example"));
    menu("mnuViewExample");
    ASSERT_TRUE(page().mbExample());
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Brightside Pet Grooming"));
    EXPECT_EQ(selectedOption("optType"), 0) << "Service";
    EXPECT_TRUE(control("txtBusinessName")->locked());
    EXPECT_TRUE(control("txtCurrentYear")->locked());
    EXPECT_EQ(core::state().gbCustomType, core::kTrue);
    EXPECT_EQ(core::state().gbNewBusiness, core::kTrue);
    EXPECT_NE(readBytes(q1File()).find("[FIELD1.5]=Typed before the example\r\n"), std::string::npos)
        << "the answers are saved on the way in";

    menu("mnuViewTemplate");
    EXPECT_FALSE(page().mbExample());
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Typed before the example"));
    EXPECT_EQ(selectedOption("optType"), kCustom);
    EXPECT_FALSE(control("txtBusinessName")->locked());

    menu("mnuViewExample");
    press("cmdNext");
    ASSERT_EQ(pageOnScreen(), PageId::Question2);
    EXPECT_NE(readBytes(q1File()).find("[FIELD1.1]=Custom\r\n"), std::string::npos);
    EXPECT_EQ(core::state().gbCustomType, core::kTrue);
}

TEST_F(Question1, ExampleLeftBeforeAnySessionEmptiesTheSessionFields)
{
    control("txtBusinessName")->setText(QStringLiteral("Not kept"));
    menu("mnuViewExample");
    EXPECT_EQ(text("txtBusinessName"), QStringLiteral("Harbor Street Hardware"));
    menu("mnuViewTemplate");
    EXPECT_TRUE(text("txtBusinessName").isEmpty());
    EXPECT_TRUE(text("txtFilePath").isEmpty());
    EXPECT_EQ(text("txtCurrentYear"), thisYear());
}

// Each failure on its own: in the program the report ends the wizard.
TEST_F(Question1, FailuresEndThroughTheReportUnderQuestion1sLabels)
{
    const auto setAside = [this](const char* file) {
        fs::rename(folder.file(file), folder.file(file).string() + ".aside");
    };
    const auto chooseSession = [this] {
        ScriptedDialogs dialogs;
        browse(newSessionChoice("Acme.QAW"), dialogs);
    };
    const struct {
        const char* label;
        std::function<void()> prepare;
        std::optional<QString> question;   // answered Yes before the failure
        std::function<void()> fail;
    } cases[] = {
        {"Q1FormLoad", [&] { setAside("Template/Images/example.bmp"); }, std::nullopt, [this] { reopen(); }},
        {"gInitControl", [&] { setAside("Template/Examples/e-exq1.txt"); }, std::nullopt,
         [this] { menu("mnuViewExample"); }},
        {"sspExample_MouseUp", [&] { setAside("Template/Images/Template.bmp"); }, std::nullopt,
         [this] { menu("mnuViewExample"); }},
        {"Q1LoadCompleteIcon", [&] { setAside("Template/Images/Complete.bmp"); }, std::nullopt,
         [this] { menu("mnuPrefComplete"); }},
        {"Q1SaveFile", chooseSession, std::nullopt,
         [this] {
             control("txtBusinessName")->setText(QStringLiteral("Acme Bakery"));
             fs::remove(workFolder());
             writeBytes(workFolder(), "a file in place of the work folder");
             press("cmdNext");
         }},
        {"optType_Click",
         [this] {
             startSession();
             fs::create_directory(sessionPath("Acme.QAW"));   // the reset cannot write the session file
         },
         message_text::kOverwriteSession, [this] { select("optType", kRetail); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.prepare();
        const qsizetype before = folder.fatalReports().size();
        {
            ScriptedDialogs dialogs;
            if (c.question)
                dialogs.expectMessage(*c.question, MessageAnswer::Yes);
            dialogs.expectMessage(QStringLiteral("An error has occured in ''%1''").arg(QString::fromLatin1(c.label)));
            c.fail();
        }
        ASSERT_EQ(folder.fatalReports().size(), before + 1);
        EXPECT_TRUE(folder.fatalReports().last().startsWith(QString::fromLatin1(c.label) + QLatin1Char('|')));
        // The next case starts afresh, with every program file, on a page of its own.
        for (const auto& entry : fs::recursive_directory_iterator(folder.file("Template")))
            if (entry.path().extension() == ".aside")
                fs::rename(entry.path(), fs::path(entry.path()).replace_extension());
        core::resetSessionState();
        while (frame.pageOnScreen())
            frame.closePage(page());
        fs::remove_all(workFolder());
        fs::remove_all(sessionPath("Acme.QAW"));
        open(PageId::Question1);
    }
}

} // namespace
