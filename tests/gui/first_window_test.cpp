// Which window the main planning application opens: the plan for a finished answers form,
// whichever way it was started, and the home window for a session the wizard left unfinished.
#include "planner_fixture.h"

#include "mainapp/first_window.h"

#include <QTemporaryDir>

namespace fs = std::filesystem;

namespace {

TEST(FirstWindow, APlanWhenTheFileIsAFinishedAnswersFormAndHomeOtherwise)
{
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    // The finished answers form is written by the planner support code into the temporary folder,
    // under a file name that has a space in it.
    const std::string finished = planner::writeExampleForm(folder, "e-nx", "finished plan.QAW").string();
    const std::string kept = (folder / "kept.QAW").string();
    // A file that holds only the one answer line question1=True, ending in CR LF, is what these
    // cases call a kept session.
    std::ofstream(kept, std::ios::binary) << "question1=True\r\n";
    // This path is never created, so the cases can name a file that does not exist.
    const std::string missing = (folder / "gone.QAW").string();

    using core::MainApplicationSwitch;
    // Only -q opens the plan for a kept session. Under -ns, or with the third flag false (the
    // cases labelled opened), a kept, missing or empty file opens the home window, while a
    // finished form opens the plan in every case.
    const struct {
        const char* what;
        core::MainApplicationRequest request;
        mainapp::FirstWindow expected;
    } cases[] = {
        {"-q finished", {MainApplicationSwitch::Answers, finished, true}, mainapp::FirstWindow::Plan},
        {"-q kept session: the plan window says why", {MainApplicationSwitch::Answers, kept, true}, mainapp::FirstWindow::Plan},
        {"-ns finished", {MainApplicationSwitch::NoAnswers, finished, true}, mainapp::FirstWindow::Plan},
        {"-ns kept session", {MainApplicationSwitch::NoAnswers, kept, true}, mainapp::FirstWindow::Home},
        {"-ns missing file", {MainApplicationSwitch::NoAnswers, missing, true}, mainapp::FirstWindow::Home},
        {"-ns without a session", {MainApplicationSwitch::NoAnswers, "", true}, mainapp::FirstWindow::Home},
        {"opened finished", {MainApplicationSwitch::NoAnswers, finished, false}, mainapp::FirstWindow::Plan},
        {"opened kept session", {MainApplicationSwitch::NoAnswers, kept, false}, mainapp::FirstWindow::Home},
    };
    // Each failure is reported with the label of its case.
    for (const auto& c : cases)
        EXPECT_EQ(mainapp::firstWindowFor(c.request), c.expected) << c.what;
}

} // namespace
