// How long opening Question 4 with twelve month columns takes - the previous page closed (its
// answers saved), Question 4 built from its design with its 44 created cells, loaded with its
// link file and saved answers, and painted once - beside creating, showing and painting the
// same number of cells as plain line edits in one widget. Prints figures; asserts nothing.
//
//   open_question4_bench [runs] [program folder]
// The program folder defaults to the build's own (../program beside this executable).
#include "core/page_id.h"
#include "core/program_folder.h"
#include "core/session_lifecycle.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kCells = 48;   // twelve columns of four cells

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& step)
{
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    std::printf("%-58s median %7.2f ms  mean %7.2f ms  min %7.2f ms  max %7.2f ms  (%zu runs)\n", what,
                times[times.size() / 2], mean, times.front(), times.back(), times.size());
}

// Closes the page on screen, opens Question 4 and paints the frame.
double openQuestion4(shell::MDIWizard& frame)
{
    return millisecondsOf([&frame] {
        if (pages::WizardPage* previous = frame.pageOnScreen())
            frame.closePage(*previous);
        frame.showPage(core::PageId::Question4);
        frame.repaint();
    });
}

// One widget with kCells line edits of a cell's size, shown and painted.
double plainLineEdits()
{
    QWidget window;
    window.resize(1200, 200);
    window.show();
    const double time = millisecondsOf([&window] {
        for (int n = 0; n < kCells; ++n) {
            auto* edit = new QLineEdit(QStringLiteral("$0"), &window);
            edit->setAlignment(Qt::AlignRight);
            edit->setGeometry(100 * (n / 4), 61 + 23 * (n % 4), 91, 19);
            edit->show();
        }
        window.repaint();
    });
    return time;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../program"));
    core::setProgramFolder(QDir(program).absolutePath().toStdString());

    QTemporaryDir plans;
    const std::string session = QDir(plans.path()).filePath(QStringLiteral("Bench.QAW")).toStdString();
    if (core::OpenSessionFile("Bench.QAW", session) != core::SessionOpening::NewSession) {
        std::fprintf(stderr, "Could not start a session in %s\n", plans.path().toLocal8Bit().constData());
        return 1;
    }
    core::SessionState& s = core::state();
    s.gbNewBusiness = core::kTrue;
    s.gintNbProduct = 10;
    s.gintYearProjection = 3;
    s.gintStartMonth = 3;
    s.gintCurrentYear = 2025;

    shell::MDIWizard frame;
    if (!frame.load())
        return 1;
    frame.resize(1024, 768);
    frame.show();
    frame.showPage(core::PageId::Question3a);
    QCoreApplication::processEvents();

    std::vector<double> pageTimes;
    std::vector<double> plainTimes;
    // Both measured in the same run, alternately; the first round warms caches up and is dropped.
    for (int run = 0; run <= runs; ++run) {
        const double page = openQuestion4(frame);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double plain = plainLineEdits();
        QCoreApplication::processEvents();
        if (run == 0)
            continue;
        pageTimes.push_back(page);
        plainTimes.push_back(plain);
    }
    const int cells = int(frame.pageOnScreen()->form().array(QStringLiteral("txtYear1")).size());
    std::printf("Question 4, new business, %d cells on %s\n", cells, qPrintable(QGuiApplication::platformName()));
    report("open Question 4 (unload previous, load, first paint)", pageTimes);
    report("48 plain QLineEdit created, shown, painted in one widget", plainTimes);
    return 0;
}
