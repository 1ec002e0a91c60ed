// A wizard that saves pages while its background writer is held, for the test that kills it
// (tests/gui/killed_while_flushing_test.cpp). Run with the program folder and the session file:
//
//   saving_wizard <program folder> <session file>
//
// It opens the session, then saves Questions 8, 10 and 11 with "old" in their first text box and
// waits until those files are on the disk, prints each page answer file's path and "durable",
// and waits for a line on its standard input. Then it holds the writer (a piece of work that
// waits for another byte on the standard input, which never comes), saves the same pages with
// "new", prints "saved" and waits to be killed. Should a save wait for the writer, "saved"
// never comes.
#include "core/answer_file.h"
#include "core/durability_queue.h"
#include "core/page_id.h"
#include "core/program_folder.h"
#include "core/session_lifecycle.h"
#include "pages/wizard_page.h"
#include "platform/control.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr core::PageId kPages[] = {core::PageId::Question8, core::PageId::Question10,
                                   core::PageId::Question11};

// Opens the page, puts `text` in its first text box and closes it, which saves it.
bool saveWith(shell::MDIWizard& frame, core::PageId id, const char* text)
{
    frame.showPage(id);
    pages::WizardPage* page = frame.pageOnScreen();
    platform::Control* box = page ? page->form().find(QStringLiteral("Text1"), 0) : nullptr;
    if (!box) {
        std::fprintf(stderr, "no first text box on the page\n");
        return false;
    }
    box->setText(QString::fromLatin1(text));
    frame.closePage(*page);
    QCoreApplication::processEvents();
    return true;
}

// Reads the standard input up to the end of a line.
void waitForLine()
{
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_US.UTF-8", 1);
    QApplication app(argc, argv);
    core::setProgramFolder(argv[1]);
    if (core::OpenSessionFile("Acme.QAW", argv[2]) != core::SessionOpening::NewSession)
        return 3;
    shell::MDIWizard frame;
    if (!frame.load())
        return 4;
    frame.show();

    for (core::PageId id : kPages)
        if (!saveWith(frame, id, "old"))
            return 5;
    if (!frame.waitForPageFiles())
        return 6;
    for (core::PageId id : kPages)
        std::printf("file %s\n", core::pageAnswerFilePath(id).c_str());
    std::printf("durable\n");
    std::fflush(stdout);
    waitForLine();

    frame.pageFileWriter().push("held", [] {
        char c = 0;
        [[maybe_unused]] const ssize_t never = ::read(STDIN_FILENO, &c, 1);
    });
    for (core::PageId id : kPages)
        if (!saveWith(frame, id, "new"))
            return 7;
    std::printf("saved\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
