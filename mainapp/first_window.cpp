#include "mainapp/first_window.h"

#include "mainapp/answers_file.h"

#include <QFile>
#include <QString>

namespace mainapp {

namespace {

// The start of a plan opened without a switch, enough to tell a kept session from an answers
// form; empty when the file cannot be read (the plan window then says why).
std::string firstLineOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(4096).toStdString();
}

} // namespace

FirstWindow firstWindowFor(const core::MainApplicationRequest& request)
{
    const QString file = QString::fromStdString(request.sessionFile);
    if (!request.switchGiven)
        return core::switchForOpenedFile(firstLineOf(file)) == core::MainApplicationSwitch::Answers
            ? FirstWindow::Plan : FirstWindow::Home;
    if (request.which == core::MainApplicationSwitch::Answers)
        return FirstWindow::Plan;
    // A session the wizard left unfinished goes back to the home window; one that was finished
    // (its file now holds the answers form) is the plan itself.
    return !file.isEmpty() && loadAnswersFile(file).error.isEmpty() ? FirstWindow::Plan : FirstWindow::Home;
}

} // namespace mainapp
