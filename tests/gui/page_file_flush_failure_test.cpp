// A page answer file whose flush to the disk fails on the background writer: the failure is
// reported as that page's failed save is (the fatal error report under "<Qn>SaveFile"), once,
// at the next point where the user is told: the next save, Finish, or closing the wizard
// (before keeping the session for later). Finish then makes no answers form.
#include "core/durability_queue.h"
#include "core/runtime_error.h"
#include "core/session_files.h"
#include "tests/support/scripted_dialogs.h"
#include "user_message_texts.h"
#include "wizard_fixture.h"

#include <functional>
#include <future>

using core::PageId;
using platform::MessageAnswer;
namespace fs = std::filesystem;

namespace {

const QString kFailedSaveReport = QStringLiteral("An error has occured in ''Q1SaveFile''");

class PageFileFlushFailure : public WizardFixture {
protected:
    // A session "Acme" chosen with Browse, Question 1 answered and left with Next (its answer
    // file saved), Question 2 on screen.
    void startSession()
    {
        open(PageId::Question1);
        ScriptedDialogs dialogs; // the file dialog only
        dialogs.expectFileOpen(newSessionChoice("Acme.QAW"));
        press("cmdBrowse");
        control("txtBusinessName")->setText(QStringLiteral("Acme Bakery"));
        press("cmdNext");
        ASSERT_EQ(pageOnScreen(), PageId::Question2);
        ASSERT_TRUE(wizard().waitForPageFiles());
    }

    // Question 1's answer file, as if its flush had met a full disk; returns once the writer has
    // met the failure (the work queued behind it has run), so that the next save finds it.
    void failQuestion1Flush()
    {
        core::DurabilityQueue& writer = wizard().pageFileWriter();
        writer.push("Q1SaveFile", [] { throw core::RuntimeError(core::ErrorNumber::DiskFull); });
        std::promise<void> reached;
        writer.push("reached", [&reached] { reached.set_value(); });
        reached.get_future().wait();
    }
};

TEST_F(PageFileFlushFailure, IsReportedOnceAsAFailedSaveAtTheNextPointTheUserIsTold)
{
    const struct {
        const char* road;
        PageId from;
        std::function<void(ScriptedDialogs&)> take;
        std::size_t messages; // the report, and what the road asks after it
    } roads[] = {
        {"the next save", PageId::Question2,
         [this](ScriptedDialogs& dialogs) {
             dialogs.expectMessage(kFailedSaveReport);
             press("cmdNext");
         },
         1},
        {"Finish", PageId::Conclusion,
         [this](ScriptedDialogs& dialogs) {
             dialogs.expectMessage(kFailedSaveReport);
             press("cmdNext");
         },
         1},
        {"File > Exit, before the session is kept for later", PageId::Conclusion,
         [this](ScriptedDialogs& dialogs) {
             dialogs.expectMessage(kFailedSaveReport)
                 .expectMessage(message_text::kKeepForLater, MessageAnswer::Cancel);
             menu("mnuFilesExit");
         },
         2},
    };
    startSession();
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        open(r.from);
        ASSERT_EQ(pageOnScreen(), r.from);
        const int reportsBefore = static_cast<int>(folder.fatalReports().size());
        failQuestion1Flush();
        {
            ScriptedDialogs dialogs;
            r.take(dialogs);
            ASSERT_EQ(dialogs.messages().size(), r.messages);
        }
        ASSERT_EQ(folder.fatalReports().size(), reportsBefore + 1);
        EXPECT_EQ(folder.fatalReports().back(), QStringLiteral("Q1SaveFile|Disk full|61"));
        EXPECT_TRUE(wizard().waitForPageFiles()) << "reported once";
        EXPECT_TRUE(fs::exists(pageFile(PageId::Question1)))
            << "Finish made no answers form, deleted nothing";
        EXPECT_FALSE(fs::exists(sessionPath("Acme.QAW"))
                     && readBytes(sessionPath("Acme.QAW")).starts_with("[Question 1"));
    }
}

} // namespace
